// Game 7, paramotor shoot-out: each player flies a motorised paraglider over a
// walled field. Button up, the flier hovers and turns on the spot; held, it
// flies straight ahead and fires a shell every 30 frames, with a small recoil.
// A press also flips the way it turns. Shells bounce off the walls and burst at
// their fifth wall contact; a shell on a flier scores for its opponent.
#pragma once

#include "kit/match.h"
#include "kit/player_button.h"
#include "kit/sides.h"
#include "kit/walls.h"
#include "runtime/api.h"

namespace game07 {

inline constexpr kit::Scores kScores{7};

// ---- tuning ------------------------------------------------------------------
// Fliers (degrees and px per frame, frames).
constexpr double kTurnPerFrame = 4;  // while hovering
constexpr double kThrustStep = 6;    // while thrusting
// The field inside the outer wall, and how close a flier's centre comes to it.
constexpr double kFieldLeft = 40, kFieldRight = 1240, kFieldTop = 40, kFieldBottom = 560;
constexpr double kFlierRadius = 30;
constexpr int kMotorSlow = 15, kMotorFast = 5;  // frames between motor sounds
constexpr int kHitParticles = 20;

// The charge, in held frames: two steps shown on the flier, then the shot.
constexpr int kChargeOne = 16, kChargeTwo = 25, kFireAt = 30;
constexpr double kShellMuzzle = 60;  // px ahead of the flier
constexpr double kShellImpulse = 600;
constexpr double kRecoilImpulse = 30;

// Shells.
constexpr double kShellMinSpeed = 2;  // px per frame
constexpr int kShellMaxBounces = 5;   // wall-contact frames before a shell bursts
constexpr int kBurstParticles = 30;
constexpr double kPuffFade = 0.05;  // smoke puff opacity per frame
constexpr uint32_t kExplosionRed = 0xFF0000;

// Physics: seen from above, no gravity, 50 px per metre. The fliers move by
// position; their bodies are sensors (they report shells and are never shoved
// by them) and weigh 60 kg, so the recoil impulse of 30 backs them off at
// 0.42 px per frame at 60 frames per second (0.83 at 30). The recoil is never
// damped: it adds up while the button stays held (a flier held for ten shots
// flies at a third less than its 6 px), and the first hovering frame clears it.
// Shells weigh 41.7 kg: the impulse of 600 sends them at 12 px per frame at 60
// (24 at 30), always well ahead of a flier that flies 6 px per frame, so a
// flier cannot run into the shell it has just fired. Walls are fixed, smooth
// and dead: the shell's own restitution sets the bounce.
constexpr double kPixelsPerMetre = 50;
constexpr double kGravity = 0;

constexpr double kFlierMass = 60;  // kg, sets the body's density
constexpr double kShellRadius = 8;
constexpr double kShellMass = 41.7;  // kg
constexpr double kShellRestitution = 1;
constexpr double kShellFriction = 0;
constexpr double kWallFriction = 0, kWallRestitution = 0;

// ---- walls --------------------------------------------------------------------------
// The field's stone border and the stone blocks inside it: shells bounce off
// both alike. Game 31's arena places obj_solidoj7 too.
struct obj_solidoj7 : kit::TiledWall {
    ZR_ENTITY(obj_solidoj7, zr::Entity)
};
struct obj_solido2j7 : kit::TiledWall {
    ZR_ENTITY(obj_solido2j7, zr::Entity)
};

// ---- fliers ----------------------------------------------------------------------------

struct obj_proyectilj7;

// The flier steering's stopped half: the body turns on the spot by `turn`
// degrees a frame (lowering its angle) and is held still. Game 19's cars
// steer the same way.
inline void turn_on_spot(zr::Entity& e, double turn) {
    e.set_body_angle(e.body_angle() - turn);
    e.set_velocity(0, 0);
}

// Both fliers.
struct Flier : zr::Entity {
    using Base = zr::Entity;
    int avanzando = 0;  // 1 while the player holds the button
    double rotacion = kTurnPerFrame;
    int velocidadmotor = kMotorSlow;
    int puedesonarcarga1 = 0, puedesonarcarga2 = 0;
    ZR_VARS(avanzando, rotacion, velocidadmotor, puedesonarcarga1, puedesonarcarga2)

    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_draw() override;
    void touch_shell(obj_proyectilj7& s);

    // The button's hooks: held, it flies ahead; a press flips the turn.
    void button_held() { avanzando = 1; }
    void button_pressed() {
        rotacion = rotacion == kTurnPerFrame ? -kTurnPerFrame : kTurnPerFrame;
        kit::sfx_unless_over("snd_girarj7");  // the motor blips as the turn flips
    }
    void button_released() { avanzando = 0; }

    virtual int side() const = 0;  // 1 red, 2 blue
};

struct obj_jugador1j7 : Flier {
    ZR_ENTITY(obj_jugador1j7, Flier)
    int side() const override { return 1; }
};
struct obj_jugador2j7 : Flier {
    ZR_ENTITY(obj_jugador2j7, Flier)
    int side() const override { return 2; }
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
    void touch_border(obj_solidoj7&) { bounce(); }
    void touch_block(obj_solido2j7&) { bounce(); }
    void touch_shell(obj_proyectilj7& other);
    void touch_red(obj_jugador1j7&);
    void touch_blue(obj_jugador2j7&);

private:
    void bounce();
};

// One puff of a shell's smoke trail.
struct obj_rastroj7 : zr::Entity {
    ZR_ENTITY(obj_rastroj7, zr::Entity)
    void on_create() override;
    void on_step() override;
};

// ---- buttons -------------------------------------------------------------------------------

// Held, the flier flies ahead and charges a shot; a press flips the way it
// turns. The button shows the charge on the flier and fires every 30 held
// frames.
template <int Side, class FlierN>
struct ChargeButton : kit::PlayerButton<Side, FlierN> {
    using Base = kit::PlayerButton<Side, FlierN>;
    int contador = 0;  // frames held since the last shot or release
    ZR_VARS(contador)

    void on_hold() override;
    void on_release() override;
    void on_button_step() override;
};

struct obj_boton1j7 : ChargeButton<1, obj_jugador1j7> {
    ZR_ENTITY(obj_boton1j7, kit::HoldButton1)
};
struct obj_boton2j7 : ChargeButton<2, obj_jugador2j7> {
    ZR_ENTITY(obj_boton2j7, kit::HoldButton2)
};

}  // namespace game07
