// Log dodge: a wedge in the middle of a lumber camp drops logs to its left and
// right; they roll down to the two jumpers, who can only jump over them. A log
// that touches a jumper scores for the other side. The room runs at 30 frames
// per second, and every count below is in those frames.
#pragma once

#include "kit/match.h"
#include "kit/player_button.h"
#include "runtime/api.h"

namespace game03 {

inline constexpr kit::Scores kScores{3};

// ---- tuning ------------------------------------------------------------------
// Physics: 50 px per metre; gravity 200 m/s^2 (y down) for a quick, snappy hop
// at 30 fps (the world steps 1/60 s per frame at every rate). Jumper: 56 x 126 px of body (2.82
// m^2), about 9.3 kg, so the 300 impulse lifts him about 115 px and keeps him off the ground for
// about 19 frames; a log rolling in is cleared by a jump 3 to 9 frames before it would strike.
// Logs: 30 px radius, grippy so they roll instead of sliding, a little bounce on the wedge; the
// drag takes the speed of the drop from the top edge down to about 16 px per frame where they reach
// a jumper, some 14 frames after landing on the wedge (35 after leaving the top edge), and still
// lets them roll off past the screen edge. Ground, logs and jumpers always collide.
constexpr double kPixelsPerMetre = 50;
constexpr double kGravity = 200;

constexpr double kJumperDensity = 3.3;
constexpr double kJumperFriction = 0.3;
constexpr double kJumperRestitution = 0.0;
constexpr double kJumpImpulse = 300;

constexpr double kLogDensity = 1.0;
constexpr double kLogFriction = 0.9;
constexpr double kLogRestitution = 0.15;
constexpr double kLogLinearDamping = 1.8;
constexpr double kLogAngularDamping = 1.2;

constexpr double kGroundFriction = 0.9;
constexpr double kWedgeFriction = 0.4;
constexpr int kGroundGroup = 1;

// Rules (px, frames).
constexpr double kStandingGap = 2;      // gap to the ground that still counts as standing
constexpr double kJumpAnimSpeed = 0.4;  // sub-images per frame while in the air
constexpr int kHurtFrames = 4;          // frames of the damage look
constexpr int kDropIntervalMin = 30, kDropIntervalMax = 90;
constexpr double kDropNear = 50, kDropFar = 100;  // drop zones beside the wedge
constexpr int kSplinters = 30;
constexpr double kLogRadius = 30;                          // its body and picture
constexpr double kRoomHeight = 720;                        // below this a log is out of play
constexpr double kCloud1Speed = 0.6, kCloud2Speed = -0.9;  // px per frame

// ---- entity types ------------------------------------------------------------

struct obj_sueloj3 : zr::Entity {
    ZR_ENTITY(obj_sueloj3, zr::Entity)
};

struct obj_trianguloj3 : zr::Entity {
    ZR_ENTITY(obj_trianguloj3, zr::Entity)
    void on_create() override;
    void on_timer(int n) override;
};

struct Jumper : zr::Entity {
    using Base = zr::Entity;
    int tocando = 0;
    ZR_VARS(tocando)

    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void jump();
    void struck();
    void button_pressed() { jump(); }  // a press jumps, if he stands on the ground

protected:
    virtual const char* sprite_standing() const = 0;
    virtual const char* sprite_hurt() const = 0;
};

struct obj_troncoj3;

struct obj_jugador1j3 : Jumper {
    ZR_ENTITY(obj_jugador1j3, Jumper)
    void touch_log(obj_troncoj3&) { struck(); }

protected:
    const char* sprite_standing() const override { return "spr_jugador1j3"; }
    const char* sprite_hurt() const override { return "spr_jugador1j3dano"; }
};

struct obj_jugador2j3 : Jumper {
    ZR_ENTITY(obj_jugador2j3, Jumper)
    void touch_log(obj_troncoj3&) { struck(); }

protected:
    const char* sprite_standing() const override { return "spr_jugador2j3"; }
    const char* sprite_hurt() const override { return "spr_jugador2j3dano"; }
};

struct obj_troncoj3 : zr::Entity {
    ZR_ENTITY(obj_troncoj3, zr::Entity)
    int sone = 0;
    ZR_VARS(sone)

    void on_create() override;
    void on_step() override;  // gone once it has fallen out of play
    void touch_red(obj_jugador1j3& j);
    void touch_blue(obj_jugador2j3& j);
    void touch_wedge(obj_trianguloj3& c);

private:
    void break_up(int side);  // a point for the side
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
struct obj_boton1j3 : kit::PlayerButton<1, obj_jugador1j3> {
    ZR_ENTITY(obj_boton1j3, kit::HoldButton1)
};
struct obj_boton2j3 : kit::PlayerButton<2, obj_jugador2j3> {
    ZR_ENTITY(obj_boton2j3, kit::HoldButton2)
};

}  // namespace game03
