// Game 31, pizza grab: a pizza spins in the middle of the table and each
// player has a hand at its edge, red's on the left and blue's on the right.
// A press darts the hand at the pizza for a moment and pulls it back; a hand
// still out or on its way back cannot be sent again. The first hand on the
// pizza takes it, and its side scores 20 frames later.
#pragma once

#include "games/game07/game07.h"
#include "kit/match.h"
#include "kit/player_button.h"
#include "runtime/api.h"

namespace game31 {

inline constexpr kit::Scores kScores{31};

// ---- tuning ------------------------------------------------------------------
// Hands (px, frames). The hand's x is the shoulder end of the arm; the palm
// sits 250 px further towards the pizza.
constexpr double kStep = 20;            // px a frame, out and back
constexpr double kRedReachX = 340;      // red stops reaching at the first x of 340 or more
constexpr double kBlueReach = 212;      // blue reaches while x is beyond start - 212
constexpr int kReachFrames = 15;        // timer 0 after a press: the reach is over
constexpr int kPointDelay = 20;         // timer 1 after a grab: the point
constexpr double kPalmOffset = 250;     // the held pizza is drawn this far ahead of x
constexpr double kPositionSlack = 0.5;  // px: how far a body's float position may drift
// The palm: the only part of the arm that takes the pizza (px from x, towards
// the pizza).
constexpr double kPalmBack = 205, kPalmFront = 300, kPalmHalfHeight = 44;

// The table. Red starts 220 px short of its 340 so that both hands reach
// 11 steps (220 px): the two sides are mirror images about x 640.
constexpr double kTableY = 300;
constexpr double kRedStartX = 120, kBlueStartX = 1160;
constexpr double kPizzaX = 640, kPizzaRadius = 80;
constexpr double kPizzaTurn = 5;  // degrees a frame, clockwise on screen

// The next turn: red's button schedules the restart once the pizza is gone.
constexpr int kRestartDelay = 60;

// Physics: seen from above, no gravity, 50 px per metre. The hands move by
// position along a slider to the static obj_solidoj7 (the counter's stone
// edge at the top), which keeps each on its line and upright; the joined
// bodies never collide. The hands are sensors: they report the pizza and
// never shove it, so a pizza a hand touches is always still where it was
// laid. The pizza is dynamic, nothing pushes it, and its angle is set each
// frame.
constexpr double kPixelsPerMetre = 50;
constexpr double kGravity = 0;
constexpr double kHandDensity = 1;
constexpr double kPizzaDensity = 1;

// ---- the pizza ----------------------------------------------------------------
struct obj_pizza : zr::Entity {
    ZR_ENTITY(obj_pizza, zr::Entity)
    void on_step() override;
    void on_draw() override;
};

// ---- hands --------------------------------------------------------------------
struct Hand : zr::Entity {
    using Base = zr::Entity;
    int avanzar = 0;       // 1 while the hand reaches out
    int puedoavanzar = 1;  // 1 while the hand may be sent
    int tengopizza = 0;    // 1 while it holds the pizza
    double xinicial = 0, yinicial = 0;
    ZR_VARS(avanzar, puedoavanzar, tengopizza, xinicial, yinicial)

    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override;
    void touch_pizza(obj_pizza& p);

    // The button's press: the hand darts out if it is ready.
    void button_pressed();

    // Px travelled from the start towards the pizza.
    double reach() const { return side() == 1 ? x - xinicial : xinicial - x; }
    virtual int side() const = 0;  // 1 red, 2 blue
    static Hand* of_side(int side);

private:
    void grab(obj_pizza& p);
};

struct obj_mano1j31 : Hand {
    ZR_ENTITY(obj_mano1j31, Hand)
    int side() const override { return 1; }
};
struct obj_mano2j31 : Hand {
    ZR_ENTITY(obj_mano2j31, Hand)
    int side() const override { return 2; }
};

// ---- buttons ------------------------------------------------------------------
// Red's button also runs the turns: once the pizza is gone it schedules the
// restart (timer 0).
struct obj_boton1j31 : kit::PlayerButton<1, Hand> {
    ZR_ENTITY(obj_boton1j31, kit::HoldButton1)
    int reini = 0;  // 1 once the restart is scheduled
    ZR_VARS(reini)
    void on_button_step() override;
    void on_timer(int n) override;
};
struct obj_boton2j31 : kit::PlayerButton<2, Hand> {
    ZR_ENTITY(obj_boton2j31, kit::HoldButton2)
};

}  // namespace game31
