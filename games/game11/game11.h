// Game 11, plane dogfight: red flies to the right, blue to the left, over a
// field that wraps around at the sides. Held, the button pushes the plane
// forward and up; let go, it sinks. Touching the ground is a crash, a rival
// bullet shoots a plane down: either way the other side scores. Ammunition
// boxes arm a plane for a while; the ring box throws heavy bullets all round.
// Game 23's towing planes derive from the planes here (Plane).
#pragma once

#include <array>

#include "kit/match.h"
#include "kit/player_button.h"
#include "kit/sides.h"
#include "runtime/api.h"

namespace game11 {

inline constexpr kit::Scores kScores{11};

// ---- tuning ------------------------------------------------------------------
// Flight: an impulse of 1 a held frame, 32 degrees above the nose; the nose
// follows the climb, 8 degrees per px a frame of vertical speed.
constexpr double kThrust = 1;
constexpr double kThrustAboveNose = 32;
constexpr double kNosePerSink = 8;
constexpr double kPropellerBase = 0.05, kPropellerPerSpeed = 1.0 / 5;  // sub-images a frame

// Engine: frames between two propeller sounds, and their loudness in this game.
constexpr int kEngineFast = 5, kEngineSlow = 15;
constexpr double kEngineGain = 0.4;

// Exhaust: a puff 32 px behind, a little below the tail; it fades in 20 frames.
constexpr double kExhaustBehind = 32;
constexpr double kPuffFade = 0.05;
constexpr double kPuffScaleMin = 0.6, kPuffScaleMax = 1.4;

// Arming: a bullet every 15 frames for 120 frames after a box (8 bullets); a
// box taken in the first 15 frames of a plane's life is cancelled.
constexpr int kShotEvery = 15, kArmedFrames = 120, kEarlyDisarm = 15;
constexpr double kBulletImpulse = 300;
constexpr int kSparksPerFrame = 2;
constexpr double kSparkSpread = 15;

// Sound cool-downs (frames) and the roof sound's height limit.
constexpr int kRoofSoundRest = 60, kBumpSoundRest = 60;
constexpr double kRoofSoundBelowY = 360;

// The arena: 1280 px across, wrapping; the ground's top edge, the roof's
// bottom edge; a round restarts 60 frames after a plane is lost.
constexpr double kArenaWidth = 1280;
constexpr double kGroundY = 604, kRoofY = 0;
constexpr int kRestartFrames = 60;
constexpr int kExplosionPieces = 50;

// Pick-ups: up to two ammunition boxes and one ring box at random free
// spots; the ring is sixteen heavy bullets 150 px out, thrown with 600.
constexpr double kPickupX0 = 100, kPickupX1 = 1180, kPickupY0 = 100, kPickupY1 = 480;
constexpr int kAmmoBoxes = 2;
constexpr double kAmmoTurn = -2, kRingBoxTurn = 1;  // physics degrees a frame
constexpr double kRingRadius = 150;
constexpr double kRingImpulse = 600;
constexpr int kRingEndFrames = 4;
constexpr int kRingSmoke = 20;
// Every 22.5 degrees rounded down; the sixteenth fills the gap at 247 as the
// space dogfight's ring does.
constexpr std::array<double, 16> kRingDirections = {0,   22,  45,  67,  90,  112, 135, 157,
                                                    180, 202, 225, 270, 292, 315, 337, 247};

// The unused ballast body: its angle kept within 45 degrees either way.
constexpr double kMasaTilt = 45;
constexpr double kMasaPushX = 0.5, kMasaPushY = -1;

// Physics: 50 px per metre, gravity 1.2 m/s^2 (0.017 px per frame per frame).
// A plane weighs 8 kg with a linear damping of 0.6/s: the thrust of 1 a frame
// is 7.5 m/s^2, so a plane held for a second flies 6 px a frame and climbs
// 2.4, its nose rising with the climb; let go it glides down at up to 1.7 px
// a frame, nose low, keeping half its speed after a second. The sink stays
// that slow so that thrust, 32 degrees above a nose that dips 8 degrees per
// px a frame of sinking, still lifts a gliding plane (a faster sink would
// point the thrust at the ground). About three frames held in ten keep it
// level at 2.6 px a frame. Planes start at 5 px a frame forward (a plane is
// never seen hanging still in the air) and keep a fixed rotation (their
// angle is set from their climb). Bullets weigh 16 kg: the shot of 300 sends
// them at 16 px a frame, arcing a little under gravity. Ring bullets weigh
// 50 kg and leave at 10 px a frame: a hit carries a plane off with them.
// Ground and roof are static and dead; the boxes are sensors.
constexpr double kPixelsPerMetre = 50;
constexpr double kGravity = 1.2;
constexpr double kPlaneMass = 8, kPlaneDamping = 0.6;
constexpr double kLaunchSpeed = 5;  // px a frame, forward, on creation
constexpr double kPlaneRestitution = 0.3, kPlaneFriction = 0.2;
constexpr double kBulletRadius = 6, kBulletMass = 16;
constexpr double kRingBulletRadius = 11, kRingBulletMass = 50;
constexpr double kMasaMass = 4, kMasaHalf = 20;  // a 40 px block

// ---- arena -------------------------------------------------------------------------

// The ground along the bottom and the roof along the top: no behaviour.
struct obj_suelo_j11 : zr::Entity {
    ZR_ENTITY(obj_suelo_j11, zr::Entity)
};
struct obj_techo_j11 : zr::Entity {
    ZR_ENTITY(obj_techo_j11, zr::Entity)
};

// ---- planes ------------------------------------------------------------------------

struct obj_balaj11;
struct obj_bala2j11;
struct obj_munij11;
struct obj_avion2j11;

// Both planes. The steps of a frame are split into pieces so that planes
// of other games can put them in their own order.
struct Plane : zr::Entity {
    using Base = zr::Entity;
    int avanzando = 0;        // 1 while the button is held: thrust on
    int disparando = 0;       // 1 while armed
    int velocidadmotor = 15;  // frames between two engine sounds
    int puedosonartecho = 1;  // 1 = the roof sound may play
    ZR_VARS(avanzando, disparando, velocidadmotor, puedosonartecho)

    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_outside_room() override;
    void on_destroy() override;

    void button_held() { avanzando = 1; }
    void button_released() { avanzando = 0; }

    void touch_ground(obj_suelo_j11&) { shot_down(); }
    void touch_roof(obj_techo_j11&);
    void touch_ammo(obj_munij11& box);

    virtual int side() const = 0;  // 1 red (flies right), 2 blue (flies left)
    static Plane* of_side(int side);
    // The drawn angle the plane faces along: 0 for red, 180 for blue, plus
    // its own drawn angle.
    double nose() const { return angle + (side() == 1 ? 0 : 180); }

    // Crashed or hit: the other side scores and the plane goes up in pieces.
    void shot_down();

protected:
    // The pieces of a frame.
    void thrust(double direction);  // while avanzando
    void spin_propeller();
    void set_engine_gap(int idle);
    void puff(double direction);  // while avanzando
    // Armed for kArmedFrames.
    void arm();
    // The sound of the engine, louder or softer by game.
    virtual double engine_gain() const { return kEngineGain; }
    // The counters a lost plane scores on.
    virtual const kit::Scores& scores() const { return kScores; }
    // Timers 4 and 5: sound cool-downs, each plane type its own.
    virtual void on_rest_timer(int n);
};

struct obj_avion1j11 : Plane {
    ZR_ENTITY(obj_avion1j11, Plane)
    int puedosonarimpacto = 1;  // 1 = the bump sound may play
    ZR_VARS(puedosonarimpacto)
    int side() const override { return 1; }
    void touch_bullet(obj_bala2j11&) { shot_down(); }
    void touch_plane(obj_avion2j11&) { bump(); }

protected:
    virtual void bump();
    void on_rest_timer(int n) override;
};

struct obj_avion2j11 : Plane {
    ZR_ENTITY(obj_avion2j11, Plane)
    int side() const override { return 2; }
    void touch_bullet(obj_balaj11&) { shot_down(); }
};

// ---- shots ----------------------------------------------------------------------------

// Both bullets: fly along their motion trailing sparks; a bullet on the
// rival plane ends (the plane scores the point itself).
struct PlaneBullet : zr::Entity {
    using Base = zr::Entity;
    void on_create() override;
    void on_step() override;
    void on_outside_room() override { destroy(); }
};
struct obj_balaj11 : PlaneBullet {
    ZR_ENTITY(obj_balaj11, PlaneBullet)
    void touch_plane(obj_avion2j11&) { destroy(); }
};
struct obj_bala2j11 : PlaneBullet {
    ZR_ENTITY(obj_bala2j11, PlaneBullet)
    void touch_plane(obj_avion1j11&) { destroy(); }
};

// A side's bullet type: row 0 red, row 1 blue.
inline const kit::SideTypes<1> kBullets{{{
    {&obj_balaj11::type_info},
    {&obj_bala2j11::type_info},
}}};

// A heavy bullet of the ring: it scores nothing, it shoves.
struct obj_balacirc_j11 : zr::Entity {
    ZR_ENTITY(obj_balacirc_j11, zr::Entity)
    void on_outside_room() override { destroy(); }
    void touch_red(obj_avion1j11&) { destroy(); }
    void touch_blue(obj_avion2j11&) { destroy(); }
};

// ---- pick-ups -------------------------------------------------------------------------

struct obj_munij11 : zr::Entity {
    ZR_ENTITY(obj_munij11, zr::Entity)
    void on_create() override;
    void on_step() override;
};

struct obj_municmulti_j11 : zr::Entity {
    ZR_ENTITY(obj_municmulti_j11, zr::Entity)
    int creedisparos = 0;  // 1 once the ring has gone
    double distancia = kRingRadius;
    ZR_VARS(creedisparos, distancia)
    void on_step() override;
    void on_timer(int n) override;
    void touch_red(obj_avion1j11&) { release(1); }
    void touch_blue(obj_avion2j11&) { release(2); }

private:
    void release(int taker);
};

// ---- exhaust and ballast ---------------------------------------------------------------

// A puff of exhaust behind a thrusting plane (games 23 and 35 too).
struct obj_rastroavion : zr::Entity {
    ZR_ENTITY(obj_rastroavion, zr::Entity)
    void on_create() override;
    void on_step() override;
};

// A ballast body that tilts no more than 45 degrees and is pushed up and on
// while its avanzando is 1. No arena of this game holds one.
struct obj_masa1j11 : zr::Entity {
    ZR_ENTITY(obj_masa1j11, zr::Entity)
    int avanzando = 0;
    ZR_VARS(avanzando)
    void on_step() override;
};

// ---- buttons --------------------------------------------------------------------------

// Red's button also keeps the boxes coming and restarts the round after a
// plane is lost.
struct obj_boton1j11 : kit::PlayerButton<1, Plane> {
    ZR_ENTITY(obj_boton1j11, kit::HoldButton1)
    int alarmareinicio = 0;  // 1 once a restart is on its way
    ZR_VARS(alarmareinicio)
    void on_button_create() override;
    void on_button_step() override;
    void on_timer(int n) override;
};
struct obj_boton2j11 : kit::PlayerButton<2, Plane> {
    ZR_ENTITY(obj_boton2j11, kit::HoldButton2)
};

}  // namespace game11
