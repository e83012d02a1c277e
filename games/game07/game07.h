// Paramotor shoot-out: each player flies a motorised paraglider over a walled
// field. Button up, the flier hovers and turns on the spot; held, it flies
// straight ahead and fires a shell every 30 frames, with a small recoil. A
// press also flips the way it turns. Shells bounce off the walls and burst at
// their fifth wall contact; a shell on a flier scores for its opponent.
//
// Shared with other arenas: the fliers' steering and the wall types
// obj_solidoj7 and obj_solido2j7.
#pragma once

#include "games/game06/game06.h"
#include "runtime/api.h"

namespace game07 {

// ---- tuning ------------------------------------------------------------------
// Seen from above, no gravity, 50 px per metre. The fliers move by position;
// their bodies are sensors (they report shells and are never shoved by them)
// and weigh 60 kg, so the recoil impulse of 30 backs them off at 0.42 px per
// frame at 60 frames per second (0.83 at 30). The recoil is never damped: it
// adds up while the button stays held (a flier held for ten shots flies at
// a third less than its 6 px), and the first hovering frame clears it.
// Shells weigh 41.7 kg: the impulse of 600 sends
// them at 12 px per frame at 60 (24 at 30), always well ahead of a flier that
// flies 6 px per frame, so a flier cannot run into the shell it has just fired.
constexpr double kPixelsPorMetro = 50;
constexpr double kGravedad = 0;

constexpr double kGiro = 4;                        // degrees per frame while hovering
constexpr double kPaso = 6;                        // px per frame while thrusting
// The field inside the outer wall, and how close a flier's centre comes to it.
constexpr double kCampoIzquierda = 40, kCampoDerecha = 1240, kCampoArriba = 40, kCampoAbajo = 560;
constexpr double kRadioParapente = 30;
constexpr int kMotorLento = 15, kMotorRapido = 5;  // frames between motor sounds
constexpr double kMasaParapente = 60;              // kg, sets the body's density
constexpr double kRetroceso = 30;                  // recoil impulse

constexpr int kCargaUno = 16, kCargaDos = 25, kDisparo = 30;  // held frames
constexpr double kSalidaProyectil = 60;                       // px ahead of the flier
constexpr double kImpulsoProyectil = 600;
constexpr double kRadioProyectil = 8;
constexpr double kMasaProyectil = 41.7;  // kg
constexpr double kRestitucionProyectil = 1;
constexpr double kFriccionProyectil = 0;
constexpr double kVelocidadMinimaProyectil = 2;  // px per frame
constexpr int kGolpesMaximos = 5;                // wall-contact frames before a shell bursts
// Walls are fixed, smooth and dead: the shell's own restitution sets the bounce.
constexpr double kFriccionPared = 0, kRestitucionPared = 0;

constexpr int kParticulasGolpe = 20;
constexpr int kParticulasProyectil = 30;
constexpr double kDesfumado = 0.05;  // smoke puff opacity per frame

// Debris of each flier (also used by the space ships).
inline constexpr const char* kEscombroRojo = "spr_escombroj7_rojo";
inline constexpr const char* kEscombroAzul = "spr_escombroj7_azul";

// ---- walls --------------------------------------------------------------------------
// The field's stone border and the stone blocks inside it: shells bounce off
// both alike.
struct obj_solidoj7 : game06::ParedMosaico {
    ZR_ENTITY(obj_solidoj7, zr::Entity)
};
struct obj_solido2j7 : game06::ParedMosaico {
    ZR_ENTITY(obj_solido2j7, zr::Entity)
};

// ---- fliers ----------------------------------------------------------------------------

struct obj_proyectilj7;

struct ParapenteJ7 : zr::Entity {
    using Base = zr::Entity;
    int avanzando = 0;  // 1 while the player holds the button
    double rotacion = kGiro;
    int velocidadmotor = kMotorLento;
    int puedesonarcarga1 = 0, puedesonarcarga2 = 0;
    ZR_VARS(avanzando, rotacion, velocidadmotor, puedesonarcarga1, puedesonarcarga2)

    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_draw() override;
    void tocar_proyectil(obj_proyectilj7& p);

    virtual int lado() const = 0;  // 1 red, 2 blue
};

struct obj_jugador1j7 : ParapenteJ7 {
    ZR_ENTITY(obj_jugador1j7, ParapenteJ7)
    int lado() const override { return 1; }
};
struct obj_jugador2j7 : ParapenteJ7 {
    ZR_ENTITY(obj_jugador2j7, ParapenteJ7)
    int lado() const override { return 2; }
};

// ---- shells ------------------------------------------------------------------------------

struct obj_proyectilj7 : zr::Entity {
    ZR_ENTITY(obj_proyectilj7, zr::Entity)
    int golpes = 0;  // wall-contact frames
    ZR_VARS(golpes)

    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_outside_room() override { destroy(); }
    void on_destroy() override;
    void tocar_pared(obj_solidoj7&) { rebote(); }
    void tocar_pared2(obj_solido2j7&) { rebote(); }
    void tocar_proyectil(obj_proyectilj7& otro);
    void tocar_rojo(obj_jugador1j7&);
    void tocar_azul(obj_jugador2j7&);

private:
    void rebote();
};

// One puff of a shell's smoke trail.
struct obj_rastroj7 : zr::Entity {
    ZR_ENTITY(obj_rastroj7, zr::Entity)
    void on_create() override;
    void on_step() override;
};

}  // namespace game07
