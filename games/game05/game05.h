// Duck the falling weight: a heavy weight hangs above each player, drops at
// random moments and speeds and climbs back up ticking. A press ducks the
// player for a moment; a weight that lands on a standing player scores for
// the other side.
#pragma once

#include "kit/hold_button.h"
#include "kit/shared.h"
#include "runtime/api.h"

namespace game05 {

// ---- tuning ------------------------------------------------------------------
// Nothing in this arena moves freely: the weights are moved by direct position
// steps, so the room has no gravity and the weights are sensor bodies (their
// contacts are reported, never resolved). 50 px per metre.
constexpr double kPixelsPorMetro = 50;
constexpr double kGravedad = 0;
constexpr double kDensidadBola = 4.0;
constexpr double kFriccionBola = 0.0;
constexpr double kRestitucionBola = 0.0;
constexpr double kAmortiguacionBola = 0.0;

// Weights (px per frame, frames).
constexpr double kBajarPrimeraMin = 5, kBajarPrimeraMax = 50;  // the first drop
constexpr double kBajarMin = 5, kBajarMax = 80;                // every later drop
constexpr double kEsperaPrimeraMin = 20, kEsperaPrimeraMax = 100;
constexpr double kEsperaMin = 50, kEsperaMax = 200;
constexpr double kSubida = 10;          // climbing speed
constexpr double kDistanciaSonido = 5;  // gap to the bottom stop that re-arms the thud
constexpr int kTicTac = 10;             // frames between ticks while climbing
// How far a weight reaches into a stop it has run into: enough for the
// contact to be reported, never past it.
constexpr double kSolape = 2;

// Drawing: the chain's links and where it meets the ring, and the drop
// height over which the floor shadow grows.
constexpr double kEslabon = 20, kArgolla = 68;
constexpr double kRecorrido = 305;

// Players (frames).
constexpr int kAgachado = 30;  // a duck lasts this long
constexpr int kRecarga = 45;   // from one duck to the next
constexpr int kDano = 5;       // the damage look

// ---- entity types ------------------------------------------------------------

// The stops at the top and the bottom of each weight's path.
struct obj_sensorbolaj5_sup : zr::Entity {
    ZR_ENTITY(obj_sensorbolaj5_sup, zr::Entity)
};
struct obj_sensorbolaj5_inf : zr::Entity {
    ZR_ENTITY(obj_sensorbolaj5_inf, zr::Entity)
};

// Both weights behave alike; the two types only tell which player each hangs
// over.
struct BolaJ5 : zr::Entity {
    using Base = zr::Entity;
    int movimiento = 0;  // 0 still, 1 falling, -1 rising
    double variablebajar = 0;
    double tiempobajar = 0;
    int puedosonarcaida = 1;
    int puedolastimar = 1;
    ZR_VARS(movimiento, variablebajar, tiempobajar, puedosonarcaida, puedolastimar)

    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override;
    void tocar_tope(obj_sensorbolaj5_sup& s);
    void tocar_fondo(obj_sensorbolaj5_inf& s);

private:
    void bajar(double dy);
    void subir(double dy);
};

struct bola1_j5 : BolaJ5 {
    ZR_ENTITY(bola1_j5, BolaJ5)
};
struct bola2_j5 : BolaJ5 {
    ZR_ENTITY(bola2_j5, BolaJ5)
};

struct JugadorJ5 : zr::Entity {
    using Base = zr::Entity;
    int agachado = 0;
    ZR_VARS(agachado)

    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override;
    void golpe(BolaJ5& bola);

protected:
    virtual const char* sprite_normal() const = 0;
    virtual const char* puntaje_rival() const = 0;
    virtual uint32_t tinte_dano() const = 0;
    virtual BolaJ5* mi_bola() const = 0;
};

struct obj_jugador1j5 : JugadorJ5 {
    ZR_ENTITY(obj_jugador1j5, JugadorJ5)
    void tocar_bola(bola1_j5& b) { golpe(b); }

protected:
    const char* sprite_normal() const override { return "spr_jugador1j5"; }
    const char* puntaje_rival() const override { return "puntajej2j5"; }
    uint32_t tinte_dano() const override { return 0xFFB3B6; }
    BolaJ5* mi_bola() const override { return zr::first<bola1_j5>(); }
};

struct obj_jugador2j5 : JugadorJ5 {
    ZR_ENTITY(obj_jugador2j5, JugadorJ5)
    void tocar_bola(bola2_j5& b) { golpe(b); }

protected:
    const char* sprite_normal() const override { return "spr_jugador2_j5"; }
    const char* puntaje_rival() const override { return "puntajej1j5"; }
    uint32_t tinte_dano() const override { return 0xB3D6FF; }
    BolaJ5* mi_bola() const override { return zr::first<bola2_j5>(); }
};

// The buttons: a press ducks the player, if the last duck was long enough
// ago. Timer 0 ends the duck, timer 1 the cool-down.
template <class Boton, class Jugador>
struct BotonJ5 : Boton {
    using Base = Boton;
    int puedoagacharme = 1;
    ZR_VARS(puedoagacharme)

    void on_press() override {
        Jugador* j = zr::first<Jugador>();
        if (!j || puedoagacharme != 1 || j->agachado != 0) return;
        j->agachado = 1;
        kit::sfx("snd_lanzarj2");
        this->set_timer(0, kAgachado);
        this->set_timer(1, kRecarga);
        puedoagacharme = 0;
    }
    void on_timer(int n) override {
        if (n == 0) {
            if (Jugador* j = zr::first<Jugador>()) j->agachado = 0;
        } else if (n == 1) {
            puedoagacharme = 1;
        }
    }
};

struct obj_boton1j5 : BotonJ5<kit::HoldButton1, obj_jugador1j5> {
    ZR_ENTITY(obj_boton1j5, kit::HoldButton1)
};
struct obj_boton2j5 : BotonJ5<kit::HoldButton2, obj_jugador2j5> {
    ZR_ENTITY(obj_boton2j5, kit::HoldButton2)
};

}  // namespace game05
