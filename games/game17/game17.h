// Game 17, hammer strike: a fairground mallet hangs over each player. One press
// ducks the player for 30 frames (the next duck 45 frames after the press) and,
// at the same moment, drops the mallet hanging over the opponent, if it is
// resting at the top. A mallet that lands on a standing player scores for the
// other side, once per drop. A bar between the rigs spins ever faster.
#pragma once

#include <cstdint>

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
// How far a hammer reaches into a stop it has run into: enough for the contact
// to be reported, never past it.
constexpr double kStopOverlap = 2;

// Players (frames).
constexpr int kDuckFrames = 30;    // a duck lasts this long
constexpr int kDuckCooldown = 45;  // from one press that ducks to the next
constexpr int kHurtFrames = 5;     // the damage look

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
// over.
struct Hammer : zr::Entity {
    using Base = zr::Entity;
    int movimiento = 0;  // 0 resting, 1 falling, -1 rising
    double variablebajar = kDropSpeed;
    int puedolastimar = 1;
    int puedogolpear = 1;
    ZR_VARS(movimiento, variablebajar, puedolastimar, puedogolpear)

    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void touch_top(obj_sensorbolaj5_sup_new& s);
    void touch_bottom(obj_lower_stopj17& s);
    // Dropped by the opponent's press: only from rest at the top.
    void drop();

private:
    void fall(double dy);
    void climb(double dy);
};

struct bola1_j5_new : Hammer {
    ZR_ENTITY(bola1_j5_new, Hammer)
};
struct bola2_j5_new : Hammer {
    ZR_ENTITY(bola2_j5_new, Hammer)
};

struct Player : zr::Entity {
    using Base = zr::Entity;
    int agachado = 0;
    ZR_VARS(agachado)

    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override;
    void struck_by(Hammer& h);

    virtual int side() const = 0;  // 1 red, 2 blue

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

// The buttons: a press ducks the player, if the last duck was long enough
// ago, and drops the opponent's hammer. Timer 0 ends the duck, timer 1 the
// cool-down.
template <int Side, class PlayerN>
struct StrikeButton : kit::PlayerButton<Side, PlayerN> {
    using Base = kit::PlayerButton<Side, PlayerN>;
    int puedoagacharme = 1;
    ZR_VARS(puedoagacharme)

    void on_press() override;
    void on_timer(int n) override;
};

struct obj_boton1j17 : StrikeButton<1, obj_jugador1j5_new> {
    ZR_ENTITY(obj_boton1j17, kit::HoldButton1)
};
struct obj_boton2j17 : StrikeButton<2, obj_jugador2j5_new> {
    ZR_ENTITY(obj_boton2j17, kit::HoldButton2)
};

}  // namespace game17
