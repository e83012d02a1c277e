// Space dogfight with power-ups: two little ships in an arena that wraps
// around. Button up, a ship spins on the spot; held, it stops spinning and
// thrusts the way it faces. Ships have no guns: the double-shot pick-up makes
// its taker fire pairs of bullets for 90 frames, and the ring pick-up fires
// sixteen bullets of its taker's colour all around at once. A bullet on the
// other ship scores for its owner.
//
// Shared with other arenas: the ring's directions and the ships' art.
#pragma once

#include <array>

#include "runtime/api.h"

namespace game08 {

// ---- tuning ------------------------------------------------------------------
// Space: no gravity, 50 px per metre. A ship weighs about 83 kg, so a thrust
// impulse of 60 a frame adds 0.6 px per frame each frame at 60 frames per
// second (1.2 at 30): from rest to the 10 px per frame limit in about 0.28 s at
// any rate. A light damping lets a coasting ship drift to a halt in a few
// seconds. Bullets weigh 31 kg: the impulse of 600 sends them at 16 px per
// frame at 60, faster than a ship can fly, so a ship never catches up with its
// own pair.
constexpr double kPixelsPorMetro = 50;
constexpr double kGravedad = 0;

constexpr double kGiro = 4;                 // degrees per frame while spinning
constexpr double kEmpuje = 60;              // thrust impulse per frame
constexpr double kVelocidadMaxima = 10;     // px per frame, each component
constexpr double kMasaNave = 83;            // kg
constexpr double kAmortiguacionNave = 0.5;  // 1/s
constexpr double kRestitucionNave = 0.6;    // ships bounce off each other
constexpr double kFriccionNave = 0.1;

constexpr int kPoder = 90;        // frames of double shot
constexpr int kCadencia = 10;     // frames between two pairs
constexpr double kLadoBala = 23;  // px to each side of the ship
constexpr double kImpulsoBala = 600;
constexpr double kRadioBala = 5;
constexpr double kMasaBala = 31;         // kg
constexpr int kRastro = 2;               // frames between two exhaust puffs
constexpr double kDetras = 32;           // px behind the ship
constexpr double kDesfumado = 0.05;      // exhaust puff opacity per frame
constexpr double kSeparacionSonido = 5;  // px apart before the bump sound re-arms
constexpr int kParticulas = 30;

// The arena wraps 1280 px across; the top edge wraps to just above the floor.
constexpr double kAncho = 1280;
constexpr double kBajadaRojo = 600, kBajadaAzul = 580;
constexpr double kPiso = 600;  // the floor's top edge

// Pick-ups.
constexpr double kZonaX0 = 100, kZonaX1 = 1180, kZonaY0 = 100, kZonaY1 = 480;
constexpr int kMaxDobles = 2;
constexpr double kRadioAnillo = 50;  // px from the ring pick-up's centre
constexpr int kFinAnillo = 4;        // frames from the ring to the pick-up's end
// The ring's sixteen directions in degrees: every 22.5 degrees, rounded down.
constexpr std::array<double, 16> kDireccionesAnillo = {0,   22,  45,  67,  90,  112, 135, 157,
                                                       180, 202, 225, 247, 270, 292, 315, 337};

// Sparkles of the red button (frames; the area they appear in).
constexpr int kPrimerBrillo = 30;
constexpr int kBrilloMin = 1, kBrilloMax = 20;

// ---- types ---------------------------------------------------------------------------

struct obj_proyectilj8;
struct obj_proyectil2j8;
struct obj_ganardisparos;
struct obj_jugador2j8;

// The floor along the bottom of the arena.
struct obj_pisoj8 : zr::Entity {
    ZR_ENTITY(obj_pisoj8, zr::Entity)
};

struct NaveJ8 : zr::Entity {
    using Base = zr::Entity;
    int avanzando = 0;        // 1 while the player holds the button
    int relojdisparando = 0;  // frames of double shot left
    int cree = 0;             // 1 once this ship has handed over to its wrapped copy
    ZR_VARS(avanzando, relojdisparando, cree)

    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_outside_room() override;
    void on_destroy() override;
    void take_over(zr::Entity& from) override;
    void tocar_doble(obj_ganardisparos& g);
    void tocar_piso(obj_pisoj8&);

    virtual int lado() const = 0;  // 1 red, 2 blue

protected:
    void estallar();                  // the burst of a ship hit by a bullet
    virtual void vigilar_choque() {}  // red only: re-arms the bump sound

private:
    void envolver(double nx, double ny);
    void disparar_par();
};

struct obj_jugador1j8 : NaveJ8 {
    ZR_ENTITY(obj_jugador1j8, NaveJ8)
    int puedosonar = 1;  // 1 while the ship-to-ship bump may sound
    ZR_VARS(puedosonar)
    int lado() const override { return 1; }
    void vigilar_choque() override;
    void tocar_nave(obj_jugador2j8&);
    void tocar_bala(obj_proyectil2j8&) { estallar(); }
};

struct obj_jugador2j8 : NaveJ8 {
    ZR_ENTITY(obj_jugador2j8, NaveJ8)
    int lado() const override { return 2; }
    void tocar_bala(obj_proyectilj8&) { estallar(); }
};

// Both bullets. A bullet that hits a ship ends at the end of the frame, so the
// ship still gets its own contact with it.
struct BalaJ8 : zr::Entity {
    using Base = zr::Entity;
    bool acerto = false;
    void on_create() override;
    void on_step() override;
    void on_end_step() override {
        if (acerto) destroy();
    }
    void on_outside_room() override { destroy(); }
    void tocar_piso(obj_pisoj8&) {
        if (!acerto) destroy();
    }

protected:
    void acertar(const char* puntaje);
};

struct obj_proyectilj8 : BalaJ8 {
    ZR_ENTITY(obj_proyectilj8, BalaJ8)
    void tocar_azul(obj_jugador2j8&) { acertar("puntajej1j8"); }
};
struct obj_proyectil2j8 : BalaJ8 {
    ZR_ENTITY(obj_proyectil2j8, BalaJ8)
    void tocar_rojo(obj_jugador1j8&) { acertar("puntajej2j8"); }
};

struct obj_ganardisparos : zr::Entity {
    ZR_ENTITY(obj_ganardisparos, zr::Entity)
};

struct obj_disparocircular : zr::Entity {
    ZR_ENTITY(obj_disparocircular, zr::Entity)
    int creedisparos = 0;  // 1 once it has fired
    ZR_VARS(creedisparos)
    void on_timer(int n) override;
    void tocar_rojo(obj_jugador1j8&);
    void tocar_azul(obj_jugador2j8&);

private:
    template <class Bala>
    void disparar();
};

struct obj_sensorj8 : zr::Entity {
    ZR_ENTITY(obj_sensorj8, zr::Entity)
    void on_step() override;
};

// One puff of a thrusting ship's exhaust.
struct obj_rastro : zr::Entity {
    ZR_ENTITY(obj_rastro, zr::Entity)
    void on_step() override;
};

}  // namespace game08
