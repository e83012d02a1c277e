// Game 5, duck the falling weight: a heavy weight hangs above each player,
// drops at random moments and speeds and climbs back up ticking. A press ducks
// the player for 30 frames, and the next duck is possible 45 frames after the
// press; a weight that lands on a standing player scores for the other side,
// once per drop. Play is continuous until one side has 5.
#pragma once

#include <cstdint>

#include "kit/match.h"
#include "kit/player_button.h"
#include "kit/sides.h"
#include "runtime/api.h"

namespace game05 {

inline constexpr kit::Scores kScores{5};

// ---- tuning ------------------------------------------------------------------
// Weights (px per frame, frames).
constexpr double kFirstDropSpeedMin = 5, kFirstDropSpeedMax = 50;  // the first drop
constexpr double kDropSpeedMin = 5, kDropSpeedMax = 80;            // every later drop
constexpr double kFirstWaitMin = 20, kFirstWaitMax = 100;
constexpr double kWaitMin = 50, kWaitMax = 200;
constexpr double kClimbSpeed = 10;
constexpr double kThudRearmGap = 5;  // gap to the bottom stop that re-arms the thud
constexpr int kTickFrames = 10;      // between ticks while climbing
// How far a weight reaches into a stop it has run into: enough for the
// contact to be reported, never past it.
constexpr double kStopOverlap = 2;

// Players (frames).
constexpr int kDuckFrames = 30;    // a duck lasts this long
constexpr int kDuckCooldown = 45;  // from one press that ducks to the next
constexpr int kHurtFrames = 5;     // the damage look

// Drawing: the chain's links and where it meets the ring, and the drop height
// over which the floor shadow grows.
constexpr double kChainLink = 20, kChainRing = 68;
constexpr double kDropHeight = 305;

// Physics: nothing in this arena moves freely. The weights are moved by direct
// position steps, so the room has no gravity and the weights are sensor bodies
// (their contacts are reported, never resolved). 50 px per metre.
constexpr double kPixelsPerMetre = 50;
constexpr double kGravity = 0;
constexpr double kWeightDensity = 4.0;
constexpr double kWeightFriction = 0.0;
constexpr double kWeightRestitution = 0.0;
constexpr double kWeightDamping = 0.0;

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
struct Weight : zr::Entity {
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
    void touch_top(obj_sensorbolaj5_sup& s);
    void touch_bottom(obj_sensorbolaj5_inf& s);

private:
    void fall(double dy);
    void climb(double dy);
};

struct bola1_j5 : Weight {
    ZR_ENTITY(bola1_j5, Weight)
};
struct bola2_j5 : Weight {
    ZR_ENTITY(bola2_j5, Weight)
};

struct Player : zr::Entity {
    using Base = zr::Entity;
    int agachado = 0;
    ZR_VARS(agachado)

    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override;
    void struck_by(Weight& w);

    virtual int side() const = 0;  // 1 red, 2 blue

private:
    Weight* own_weight() const;
};

struct obj_jugador1j5 : Player {
    ZR_ENTITY(obj_jugador1j5, Player)
    int side() const override { return 1; }
    void touch_weight(bola1_j5& w) { struck_by(w); }
};
struct obj_jugador2j5 : Player {
    ZR_ENTITY(obj_jugador2j5, Player)
    int side() const override { return 2; }
    void touch_weight(bola2_j5& w) { struck_by(w); }
};

// The buttons: a press ducks the player, if the last duck was long enough
// ago. Timer 0 ends the duck, timer 1 the cool-down.
template <int Side, class PlayerN>
struct DuckButton : kit::PlayerButton<Side, PlayerN> {
    using Base = kit::PlayerButton<Side, PlayerN>;
    int puedoagacharme = 1;
    ZR_VARS(puedoagacharme)

    void on_press() override;
    void on_timer(int n) override;
};

struct obj_boton1j5 : DuckButton<1, obj_jugador1j5> {
    ZR_ENTITY(obj_boton1j5, kit::HoldButton1)
};
struct obj_boton2j5 : DuckButton<2, obj_jugador2j5> {
    ZR_ENTITY(obj_boton2j5, kit::HoldButton2)
};

}  // namespace game05
