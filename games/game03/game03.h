// Log dodge: a wedge in the middle of a lumber camp drops logs to its left and
// right; they roll down to the two jumpers, who can only jump over them. A log
// that touches a jumper scores for the other side. The room runs at 30 frames
// per second, and every count below is in those frames.
#pragma once

#include "kit/hold_button.h"
#include "runtime/api.h"

namespace game03 {

// ---- tuning ------------------------------------------------------------------
// 50 px per metre; gravity 200 m/s^2 (y down) for a quick, snappy hop at 30 fps
// (the world steps 1/60 s per frame).
constexpr double kPixelsPorMetro = 50;
constexpr double kGravedad = 200;

// Jumper: 56 x 126 px of body (2.82 m^2): about 9.3 kg, so the 300 impulse
// lifts him about 115 px and keeps him off the ground for about 19 frames. A
// log rolling in is cleared by a jump 3 to 9 frames before it would strike.
constexpr double kDensidadJugador = 3.3;
constexpr double kFriccionJugador = 0.3;
constexpr double kRestitucionJugador = 0.0;
constexpr double kImpulsoSalto = 300;

// Logs: 30 px radius, grippy so they roll instead of sliding, a little bounce
// on the wedge. The drag takes the speed of the drop from the top edge down
// to about 16 px per frame where they reach a jumper, some 14 frames after
// landing on the wedge (35 after leaving the top edge), and still lets them
// roll off past the screen edge.
constexpr double kDensidadTronco = 1.0;
constexpr double kFriccionTronco = 0.9;
constexpr double kRestitucionTronco = 0.15;
constexpr double kAmortiguacionTronco = 1.8;
constexpr double kGiroTronco = 1.2;  // angular damping

// Ground and wedge.
constexpr double kFriccionSuelo = 0.9;
constexpr double kFriccionCuna = 0.4;

constexpr int kGrupoSuelo = 1;  // ground, logs and jumpers always collide

// Rules (px, frames).
constexpr double kPisando = 2;      // gap to the ground that still counts as standing
constexpr double kAnimSalto = 0.4;  // sub-images per frame while in the air
constexpr int kDano = 4;            // frames of the damage look
constexpr int kIntervaloMin = 30, kIntervaloMax = 90;
constexpr double kZonaCerca = 50, kZonaLejos = 100;  // drop zones beside the wedge
constexpr int kAstillas = 30;
constexpr double kNube1 = 0.6, kNube2 = -0.9;  // px per frame

// ---- entity types ------------------------------------------------------------

struct obj_sueloj3 : zr::Entity {
    ZR_ENTITY(obj_sueloj3, zr::Entity)
};

struct obj_trianguloj3 : zr::Entity {
    ZR_ENTITY(obj_trianguloj3, zr::Entity)
    void on_create() override;
    void on_timer(int n) override;
};

struct JugadorJ3 : zr::Entity {
    using Base = zr::Entity;
    int tocando = 0;
    ZR_VARS(tocando)

    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void saltar();
    void golpeado();

protected:
    virtual const char* sprite_normal() const = 0;
    virtual const char* sprite_dano() const = 0;
};

struct obj_troncoj3;

struct obj_jugador1j3 : JugadorJ3 {
    ZR_ENTITY(obj_jugador1j3, JugadorJ3)
    void tocar_tronco(obj_troncoj3&) { golpeado(); }

protected:
    const char* sprite_normal() const override { return "spr_jugador1j3"; }
    const char* sprite_dano() const override { return "spr_jugador1j3dano"; }
};

struct obj_jugador2j3 : JugadorJ3 {
    ZR_ENTITY(obj_jugador2j3, JugadorJ3)
    void tocar_tronco(obj_troncoj3&) { golpeado(); }

protected:
    const char* sprite_normal() const override { return "spr_jugador2j3"; }
    const char* sprite_dano() const override { return "spr_jugador2j3dano"; }
};

struct obj_troncoj3 : zr::Entity {
    ZR_ENTITY(obj_troncoj3, zr::Entity)
    int sone = 0;
    ZR_VARS(sone)

    void on_create() override;
    void tocar_rojo(obj_jugador1j3& j);
    void tocar_azul(obj_jugador2j3& j);
    void tocar_cuna(obj_trianguloj3& c);

private:
    void romper(const char* puntaje);
};

struct obj_nube1 : zr::Entity {
    ZR_ENTITY(obj_nube1, zr::Entity)
    void on_step() override;
    void on_outside_room() override { destroy(); }
};

struct obj_nube2 : zr::Entity {
    ZR_ENTITY(obj_nube2, zr::Entity)
    void on_step() override;
    void on_outside_room() override { destroy(); }
};

// The buttons: a press jumps, if the jumper stands on the ground.
struct obj_boton1j3 : kit::HoldButton1 {
    ZR_ENTITY(obj_boton1j3, kit::HoldButton1)
    void on_press() override {
        if (obj_jugador1j3* j = zr::first<obj_jugador1j3>()) j->saltar();
    }
};
struct obj_boton2j3 : kit::HoldButton2 {
    ZR_ENTITY(obj_boton2j3, kit::HoldButton2)
    void on_press() override {
        if (obj_jugador2j3* j = zr::first<obj_jugador2j3>()) j->saltar();
    }
};

}  // namespace game03
