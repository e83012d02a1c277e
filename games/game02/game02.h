// Axe duel on moving platforms: two warriors ride hover platforms over a lava
// lake in a volcano. Holding the button swings the throw power up and down;
// letting go throws the axe towards the other side. Without an axe a press
// jumps. Play runs on without restarts until a side has 5 points.
#pragma once

#include "kit/hold_button.h"
#include "kit/shared.h"
#include "runtime/api.h"

namespace game02 {

// ---- tuning ------------------------------------------------------------------
// 50 px per metre, gravity 28 m/s^2 (y down): a throw at power 80 comes down
// about 620 px away (the other warrior) after about 1 s, full power carries
// to the far wall, and a jump rises about 105 px and lasts about 0.75 s, the
// same in seconds at 30, 40 and 60 fps. The impulses and torques of the rules
// (0.02 x power for a throw, 0.6 for a jump, 3 for the spin) are fixed; the
// masses below are chosen for them.
constexpr double kPixelsPorMetro = 50;
constexpr double kGravedad = 28;

// Warrior: body 70 x 110 px (3.08 m^2) -> about 0.054 kg.
constexpr double kDensidadJugador = 0.0175;
constexpr double kFriccionJugador = 0.6;
constexpr double kRestitucionJugador = 0.0;

// Axe: about 0.085 kg (its outline is about 1100 px^2) with a small moment of
// inertia, so the torque of 3 spins it two or three times a second.
constexpr double kDensidadHacha = 0.19;
constexpr double kFriccionHacha = 0.3;
constexpr double kRestitucionHacha = 0.45;
constexpr double kAmortiguacionHacha = 0.05;
constexpr double kGiroHacha = 0.1;  // angular damping

// Platforms and obstacles are kinematic: they move only as their rules say.
constexpr double kFriccionPlataforma = 0.8;
constexpr double kRestitucionRoca = 0.3;
constexpr double kRestitucionPared = 0.3;

// Rules (px per frame, frames, px).
constexpr double kVelPlataforma = 5, kAccPlataforma = 0.5;
constexpr double kVelRoca = 5, kAccRoca = 0.5;
constexpr double kAnimPlataformaMin = 0.1, kAnimPlataformaMax = 0.3;
constexpr double kPasoFuerza = 5, kFuerzaAlta = 95, kFuerzaBaja = 5;
constexpr double kImpulsoPorFuerza = 0.02;
constexpr double kTorqueHacha = 3;
constexpr double kImpulsoSalto = 0.6;
constexpr int kRecarga = 90;
constexpr int kDano = 5;
constexpr double kDistanciaGemela = 50;  // the axe must get this far from its thrower
constexpr int kGolpesMax = 10;
constexpr double kEstela = 30;
constexpr int kParticulasBlanco = 50, kParticulasRotura = 50, kBurbujasHacha = 20;
// A warrior still rising from his jump has not landed, though his feet may
// still touch the platform for the frame of the jump.
constexpr double kVelAterrizaje = -1;  // px per frame, upwards negative

// ---- entity types ------------------------------------------------------------

struct obj_sensor1j2 : zr::Entity {
    ZR_ENTITY(obj_sensor1j2, zr::Entity)
};
struct obj_sensor2j2 : zr::Entity {
    ZR_ENTITY(obj_sensor2j2, zr::Entity)
};
struct obj_sensor3j2 : zr::Entity {
    ZR_ENTITY(obj_sensor3j2, zr::Entity)
};
struct obj_sensor4j2 : zr::Entity {
    ZR_ENTITY(obj_sensor4j2, zr::Entity)
};
struct obj_sensor1asteroid : zr::Entity {
    ZR_ENTITY(obj_sensor1asteroid, zr::Entity)
};
struct obj_sensor2asteroid : zr::Entity {
    ZR_ENTITY(obj_sensor2asteroid, zr::Entity)
};

// The rock walls and ceiling that keep axes in play.
struct obj_paredj2 : zr::Entity {
    ZR_ENTITY(obj_paredj2, zr::Entity)
};

struct obj_plataforma1j2 : zr::Entity {
    ZR_ENTITY(obj_plataforma1j2, zr::Entity)
    int reversa = 0;
    ZR_VARS(reversa)
    void on_step() override;
    void tocar_izquierda(obj_sensor1j2&) { reversa = 0; }
    void tocar_derecha(obj_sensor2j2&) { reversa = 1; }
};

struct obj_plataforma2j2 : zr::Entity {
    ZR_ENTITY(obj_plataforma2j2, zr::Entity)
    int reversa = 0;
    ZR_VARS(reversa)
    void on_step() override;
    void tocar_derecha(obj_sensor3j2&) { reversa = 0; }
    void tocar_izquierda(obj_sensor4j2&) { reversa = 1; }
};

// The two floating rocks between the platforms; they differ only in where
// they start and in the knock they make.
struct RocaJ2 : zr::Entity {
    using Base = zr::Entity;
    int haciaarriba = 1;
    ZR_VARS(haciaarriba)
    void on_step() override;
    void tocar_arriba(obj_sensor1asteroid&) { haciaarriba = 0; }
    void tocar_abajo(obj_sensor2asteroid&) { haciaarriba = 1; }
};

struct obj_asteroid1j2 : RocaJ2 {
    ZR_ENTITY(obj_asteroid1j2, RocaJ2)
};

struct obj_asteroid2j2 : RocaJ2 {
    ZR_ENTITY(obj_asteroid2j2, RocaJ2)
    obj_asteroid2j2() { haciaarriba = 0; }
};

struct obj_lavaj2 : zr::Entity {
    ZR_ENTITY(obj_lavaj2, zr::Entity)
    void on_create() override;
    void on_timer(int n) override;
};

struct obj_lava_sube : zr::Entity {
    ZR_ENTITY(obj_lava_sube, zr::Entity)
    void on_create() override;
    void on_step() override;
};

struct obj_proyectil1;
struct obj_proyectil2;
struct obj_proyectil1_inv;
struct obj_proyectil2_inv;

// What the two warriors share; the side-specific parts are the few virtuals.
struct JugadorJ2 : zr::Entity {
    using Base = zr::Entity;
    int salto = 0;
    int armado = 1;
    int masfuerza = 1;
    double fuerza = 0;
    int juntaplataforma = 0;
    ZR_VARS(salto, armado, masfuerza, fuerza, juntaplataforma)

    void on_step() override;
    void on_timer(int n) override;
    void on_animation_end() override;
    void on_draw() override;

    void cargar();     // button held
    bool lanzar();     // button released; true when an axe was thrown
    void saltar();     // button pressed
    void aterrizar();  // touching his own platform
    void herido();     // the other axe or his own axe's twin

    virtual bool hacha_en_juego() const = 0;

protected:
    virtual const char* sprite_normal() const = 0;
    virtual const char* sprite_salto() const = 0;
    virtual const char* sprite_dano() const = 0;
    virtual const char* sprite_hacha() const = 0;
    virtual zr::Entity* mi_plataforma() const = 0;
    virtual zr::Entity* nueva_hacha() = 0;  // spawned where he holds it
    virtual double direccion_tiro() const = 0;
    virtual double torque_tiro() const = 0;
};

struct obj_jugador1j2 : JugadorJ2 {
    ZR_ENTITY(obj_jugador1j2, JugadorJ2)
    void tocar_plataforma(obj_plataforma1j2&) { aterrizar(); }
    void tocar_hacha(obj_proyectil2&) { herido(); }
    void tocar_gemela(obj_proyectil1_inv&) { herido(); }
    bool hacha_en_juego() const override;

protected:
    const char* sprite_normal() const override { return "spr_jugador1j2"; }
    const char* sprite_salto() const override { return "spr_jugador1j2s"; }
    const char* sprite_dano() const override { return "spr_jugador1j2dano"; }
    const char* sprite_hacha() const override { return "sprite193"; }
    zr::Entity* mi_plataforma() const override;
    zr::Entity* nueva_hacha() override;
    double direccion_tiro() const override { return 45; }
    double torque_tiro() const override { return kTorqueHacha; }
};

struct obj_jugador2j2 : JugadorJ2 {
    ZR_ENTITY(obj_jugador2j2, JugadorJ2)
    void tocar_plataforma(obj_plataforma2j2&) { aterrizar(); }
    void tocar_hacha(obj_proyectil1&) { herido(); }
    void tocar_gemela(obj_proyectil2_inv&) { herido(); }
    bool hacha_en_juego() const override;

protected:
    const char* sprite_normal() const override { return "spr_jugador2j2"; }
    const char* sprite_salto() const override { return "spr_jugador2j2s"; }
    const char* sprite_dano() const override { return "spr_jugador2j2dano"; }
    const char* sprite_hacha() const override { return "sprite194"; }
    zr::Entity* mi_plataforma() const override;
    zr::Entity* nueva_hacha() override;
    double direccion_tiro() const override { return 135; }
    double torque_tiro() const override { return -kTorqueHacha; }
};

// A thrown axe. It never touches its own thrower; once it has been more than
// 50 px away from him it drags a hidden twin along, and only the twin can hit
// him when the axe falls back on him.
struct HachaJ2 : zr::Entity {
    using Base = zr::Entity;
    int cree = 0;
    int golpes = 0;
    zr::Ref<zr::Entity> invisible;
    ZR_VARS(cree, golpes)

    void on_step() override;
    void on_end_step() override;
    void on_outside_room() override { destroy(); }
    void on_destroy() override;

    // Contacts shared by both axes.
    void tocar_plataforma() { sonar_golpe("snd_hachapared"); }
    void tocar_roca(const char* sonido) { sonar_golpe(sonido); }
    void tocar_pared();
    void tocar_lava();
    void en_el_blanco(const char* puntaje);

protected:
    virtual zr::Entity* lanzador() const = 0;
    virtual zr::Entity* nueva_gemela() = 0;
    // The two axes break at the end of the frame in which they meet, so both
    // sides of the meeting are judged while both still exist.
    bool romper = false;

private:
    void sonar_golpe(const char* sonido);
};

struct obj_proyectil1 : HachaJ2 {
    ZR_ENTITY(obj_proyectil1, HachaJ2)
    void tocar_rival(obj_jugador2j2&) { en_el_blanco("puntajej1j2"); }
    void tocar_hacha(obj_proyectil2& otra);
    void tocar_plat1(obj_plataforma1j2&) { tocar_plataforma(); }
    void tocar_plat2(obj_plataforma2j2&) { tocar_plataforma(); }
    void tocar_roca1(obj_asteroid1j2&) { tocar_roca("snd_obst1"); }
    void tocar_roca2(obj_asteroid2j2&) { tocar_roca("snd_obst2"); }
    void tocar_pared(obj_paredj2&) { HachaJ2::tocar_pared(); }
    void tocar_lava(obj_lavaj2&) { HachaJ2::tocar_lava(); }

protected:
    zr::Entity* lanzador() const override;
    zr::Entity* nueva_gemela() override;
};

struct obj_proyectil2 : HachaJ2 {
    ZR_ENTITY(obj_proyectil2, HachaJ2)
    void tocar_rival(obj_jugador1j2&) { en_el_blanco("puntajej2j2"); }
    void tocar_hacha(obj_proyectil1&) { romper = true; }
    void tocar_plat1(obj_plataforma1j2&) { tocar_plataforma(); }
    void tocar_plat2(obj_plataforma2j2&) { tocar_plataforma(); }
    void tocar_roca1(obj_asteroid1j2&) { tocar_roca("snd_obst1"); }
    void tocar_roca2(obj_asteroid2j2&) { tocar_roca("snd_obst2"); }
    void tocar_pared(obj_paredj2&) { HachaJ2::tocar_pared(); }
    void tocar_lava(obj_lavaj2&) { HachaJ2::tocar_lava(); }

protected:
    zr::Entity* lanzador() const override;
    zr::Entity* nueva_gemela() override;
};

struct GemelaJ2 : zr::Entity {
    using Base = zr::Entity;
    void on_step() override;
    void golpe_propio(const char* puntaje);

protected:
    virtual bool hacha_en_juego() const = 0;
    virtual void destruir_hacha() = 0;
};

struct obj_proyectil1_inv : GemelaJ2 {
    ZR_ENTITY(obj_proyectil1_inv, GemelaJ2)
    void tocar_dueno(obj_jugador1j2&) { golpe_propio("puntajej2j2"); }

protected:
    bool hacha_en_juego() const override { return zr::exists<obj_proyectil1>(); }
    void destruir_hacha() override { zr::destroy_all<obj_proyectil1>(); }
};

struct obj_proyectil2_inv : GemelaJ2 {
    ZR_ENTITY(obj_proyectil2_inv, GemelaJ2)
    void tocar_dueno(obj_jugador2j2&) { golpe_propio("puntajej1j2"); }

protected:
    bool hacha_en_juego() const override { return zr::exists<obj_proyectil2>(); }
    void destruir_hacha() override { zr::destroy_all<obj_proyectil2>(); }
};

// The buttons. Holding charges, letting go throws, and without an axe a press
// jumps. Timer 0 is the reload check: 90 frames after a throw, and again
// every 90 frames until the thrown axe is gone.
template <class Boton, class Jugador>
struct BotonJ2 : Boton {
    using Base = Boton;

    void on_hold() override {
        if (Jugador* j = zr::first<Jugador>()) j->cargar();
    }
    void on_release() override {
        if (Jugador* j = zr::first<Jugador>())
            if (j->lanzar()) this->set_timer(0, kRecarga);
    }
    void on_press() override {
        if (Jugador* j = zr::first<Jugador>()) j->saltar();
    }
    void on_timer(int n) override {
        if (n != 0) return;
        Jugador* j = zr::first<Jugador>();
        if (j && !j->hacha_en_juego()) {
            j->armado = 1;
            if (!kit::win_shown()) kit::sfx("snd_recarga1j2");
        } else {
            this->set_timer(0, kRecarga);
        }
    }
};

struct obj_boton1j2 : BotonJ2<kit::HoldButton1, obj_jugador1j2> {
    ZR_ENTITY(obj_boton1j2, kit::HoldButton1)
};
struct obj_boton2j2 : BotonJ2<kit::HoldButton2, obj_jugador2j2> {
    ZR_ENTITY(obj_boton2j2, kit::HoldButton2)
};

}  // namespace game02
