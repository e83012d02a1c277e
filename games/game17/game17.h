// Game 17, hammer strike: a fairground mallet hangs over each player. One press
// ducks the player for 30 frames (the next duck 45 frames after the press) and,
// at the same moment, drops the mallet hanging over the opponent, if it is
// resting at the top. A mallet that lands on a standing player scores for the
// other side, once per drop. A bar between the rigs spins ever faster.
#pragma once

#include <cstdint>

#include "games/game05/game05.h"
#include "kit/match.h"
#include "kit/player_button.h"
#include "kit/sides.h"
#include "runtime/api.h"

namespace game17 {

inline constexpr kit::Scores kScores{17};

// ---- tuning ------------------------------------------------------------------
// Hammers (px per frame).
constexpr double kDropSpeed = 60;   // `variablebajar`
constexpr double kClimbSpeed = 20;  // back up after the bottom stop

// Players (frames): they duck as in the weight game.
constexpr int kDuckFrames = game05::kDuckFrames;      // a duck lasts this long
constexpr int kDuckCooldown = game05::kDuckCooldown;  // from one press that ducks to the next
constexpr int kHurtFrames = 5;                        // the damage look

// The spinning bar: the torque starts at -50000 and grows by 20000 a frame
// (negative turns it counterclockwise on screen). The bar is made heavy enough
// that the growth shows over a match: 0.7 degree per frame after 10 s, 3
// after 20 s, 6 after 30 s. However long a match lasts it never turns faster than
// kBarMaxSpin, and the torque handed to the world never passes kBarMaxTorque,
// so the bar can never blur into a strobe or overflow the world.
constexpr double kBarStartTorque = -50000;
constexpr double kBarTorqueStep = 20000;
constexpr double kBarMaxTorque = 2.0e8;
constexpr double kBarMaxSpin = 9;  // degrees per frame

// Drawing: the drop height over which the floor shadow grows, the rope's width.
constexpr double kDropHeight = 300;
constexpr double kRopeWidth = 5;

// Physics: the hammers are moved by direct position steps, so the room has no
// gravity and the hammers are sensor bodies (their contacts are reported,
// never resolved). The bar is the only free body: a dynamic plank on a hinge,
// colliding with nothing (the hammers are sensors and nothing else moves).
// Its density sets its inertia against the fixed torque ramp. 50 px per metre.
constexpr double kPixelsPerMetre = 50;
constexpr double kGravity = 0;
constexpr double kHammerDensity = 4.0;
constexpr double kBarDensity = 1.4e7;
constexpr double kBarDamping = 0.0;

// ---- entity types ------------------------------------------------------------

// The stops at the top and the bottom of each hammer's path.
struct obj_sensorbolaj5_sup_new : zr::Entity {
    ZR_ENTITY(obj_sensorbolaj5_sup_new, zr::Entity)
};
struct obj_lower_stopj17 : zr::Entity {
    ZR_ENTITY(obj_lower_stopj17, zr::Entity)
};

// Both hammers behave alike; the two types only tell which player each hangs
// over. A hammer hangs and moves as the weight game's weights do (movimiento 0
// is resting at the top).
struct Hammer : game05::HangingWeight<obj_sensorbolaj5_sup_new, obj_lower_stopj17> {
    using Base = game05::HangingWeight<obj_sensorbolaj5_sup_new, obj_lower_stopj17>;
    int puedolastimar = 1;
    int puedogolpear = 1;
    ZR_VARS(puedolastimar, puedogolpear)

    Hammer() { variablebajar = kDropSpeed; }
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void touch_top(obj_sensorbolaj5_sup_new& s);
    void touch_bottom(obj_lower_stopj17& s);
    // Dropped by the opponent's press: only from rest at the top.
    void drop();
};

struct bola1_j5_new : Hammer {
    ZR_ENTITY(bola1_j5_new, Hammer)
};
struct bola2_j5_new : Hammer {
    ZR_ENTITY(bola2_j5_new, Hammer)
};

struct Player : game05::DuckingPlayer {
    using Base = game05::DuckingPlayer;

    void on_timer(int n) override;
    void on_draw() override;
    void struck_by(Hammer& h);

private:
    Hammer* own_hammer() const;
};

struct obj_jugador1j5_new : Player {
    ZR_ENTITY(obj_jugador1j5_new, Player)
    int side() const override { return 1; }
    void touch_hammer(bola1_j5_new& h) { struck_by(h); }
};
struct obj_jugador2j5_new : Player {
    ZR_ENTITY(obj_jugador2j5_new, Player)
    int side() const override { return 2; }
    void touch_hammer(bola2_j5_new& h) { struck_by(h); }
};

// The bar's hinge point and the bar that spins on it.
struct obj_anclabarraj5_new : zr::Entity {
    ZR_ENTITY(obj_anclabarraj5_new, zr::Entity)
};
struct obj_barra_new : zr::Entity {
    int anclado = 0;
    double rotacion = kBarStartTorque;
    ZR_VARS(anclado, rotacion)
    ZR_ENTITY(obj_barra_new, zr::Entity)

    void on_step() override;
    void on_end_step() override;
    void on_draw() override;
};

// The buttons: a press ducks the player as in the weight game (timer 0 ends
// the duck, timer 1 the cool-down) and drops the opponent's hammer.
template <int Side, class PlayerN>
struct StrikeButton : game05::DuckButton<Side, PlayerN> {
    using Base = game05::DuckButton<Side, PlayerN>;

    void on_press() override;
};

struct obj_boton1j17 : StrikeButton<1, obj_jugador1j5_new> {
    ZR_ENTITY(obj_boton1j17, kit::HoldButton1)
};
struct obj_boton2j17 : StrikeButton<2, obj_jugador2j5_new> {
    ZR_ENTITY(obj_boton2j17, kit::HoldButton2)
};

}  // namespace game17
