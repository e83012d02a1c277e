// Game 30, sliding paddle ball: the ball of game 18 flies on the diagonals
// between red's goal on the left and blue's on the right, a little faster
// every frame. Each paddle slides up and down without stopping, turning back
// at the fences; a press reverses it at once. A ball in a goal scores for the
// other side and a new one is served from the centre in the next frame.
#pragma once

#include "games/game06/game06.h"
#include "games/game18/game18.h"
#include "kit/match.h"
#include "kit/player_button.h"
#include "kit/sides.h"
#include "kit/walls.h"
#include "runtime/api.h"

namespace game30 {

inline constexpr kit::Scores kScores{30};

using game06::obj_solidoj6balas;

// ---- tuning ------------------------------------------------------------------
// The ball is game 18's: served at (640, 288) on one of two diagonals, 8 px a
// frame per axis, 0.02 faster every frame, sparkles behind it.
constexpr double kServeX = game18::kServeX, kServeY = game18::kServeY;
constexpr double kBallRadius = game18::kBallRadius;

// The paddles slide without stopping and turn back at the fences.
constexpr double kPaddleSpeed = 10;        // px per frame, up or down
constexpr double kPaddleAnimSpeed = 0.15;  // sub-images per frame
constexpr kit::BySide<double> kPaddleX{250, 1030};
constexpr double kPaddleHalfWidth = 14, kPaddleHalfHeight = 64;
// Both start level with the serve, red going up and blue going down. Every
// place a paddle stands is this start plus whole steps of 10 px, so the
// fences are laid out to be met at one of them, 4 px deep: the bounding-box
// test then sees the contact whatever the rounding of the body's position.
constexpr double kPaddleStartY = 300;
constexpr kit::BySide<int> kStartUp{1, 0};  // `arriba`

// Arena (px): the fences' inner edges, the goals' mouths and the springs.
constexpr double kFieldTop = 20, kFieldBottom = 580;
constexpr double kWallThickness = 32;
constexpr double kGoalDepth =
    game18::kGoalDepth;                  // game 18's goals: red's x 0..196, blue's 1084..1280
constexpr double kSpringHalfWidth = 34;  // round each paddle's x
constexpr double kSpringTop = kFieldBottom - 2;  // a little proud of the bottom fence
constexpr double kSpringBottom = kFieldBottom + 22;
constexpr double kContactDepth = 4;  // how far a paddle runs into a fence before turning
static_assert(static_cast<int>(kPaddleStartY - kPaddleHalfHeight - kFieldTop + kContactDepth) %
                      static_cast<int>(kPaddleSpeed) ==
                  0,
              "a paddle going up meets the top fence on a step");
static_assert(static_cast<int>(kFieldBottom + kContactDepth - kPaddleStartY - kPaddleHalfHeight) %
                      static_cast<int>(kPaddleSpeed) ==
                  0,
              "a paddle going down meets the bottom fence on a step");

// Physics: seen from above, no gravity, 50 px per metre, as game 18. The ball
// is a fast body with restitution 1 and its velocity forced onto the
// diagonals every frame; the paddles are kinematic bodies placed by setting
// their position (never knocked back, and they pass through the static fences
// and springs, which they sense by their bounding boxes); the goals are
// static; the springs are static bodies nothing collides with.
constexpr double kPixelsPerMetre = game18::kPixelsPerMetre;

// ---- entity types --------------------------------------------------------------

struct obj_tablaroja_new;
struct obj_tablaazul_new;
struct obj_arcorojoj30;
struct obj_arcoazulj30;

// The ball: game 18's, with this arena's paddles, goals and sounds. Red's
// button serves one whenever none is in play.
struct obj_esferaj6_new : game18::obj_esferaj6 {
    ZR_ENTITY(obj_esferaj6_new, game18::obj_esferaj6)

    void touch_red_paddle(obj_tablaroja_new&) { off_paddle(); }
    void touch_blue_paddle(obj_tablaazul_new&) { off_paddle(); }
    void touch_fence(obj_solidoj6balas&);
    void touch_red_goal(obj_arcorojoj30&) { goal(2); }
    void touch_blue_goal(obj_arcoazulj30&) { goal(1); }

private:
    void off_paddle();
    void goal(int side);  // a point for the side
};

// A side's paddle, always sliding up or down.
struct SlidingPaddle : zr::Entity {
    using Base = zr::Entity;
    int arriba = 1;  // 1 moving up, 0 moving down
    ZR_VARS(arriba)

    static SlidingPaddle* of_side(int side);
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void button_pressed();  // reverses it
};
struct obj_tablaroja_new : SlidingPaddle {
    ZR_ENTITY(obj_tablaroja_new, SlidingPaddle)
    obj_tablaroja_new() { arriba = kStartUp[1]; }
};
struct obj_tablaazul_new : SlidingPaddle {
    ZR_ENTITY(obj_tablaazul_new, SlidingPaddle)
    obj_tablaazul_new() { arriba = kStartUp[2]; }
};

// The goals behind the paddles, red's on the left and blue's on the right: a
// net tiled down each, sized by the layout.
struct obj_arcorojoj30 : kit::TiledWall {
    ZR_ENTITY(obj_arcorojoj30, zr::Entity)
};
struct obj_arcoazulj30 : kit::TiledWall {
    ZR_ENTITY(obj_arcoazulj30, zr::Entity)
};

// A spring in the bottom fence under each paddle's run: a paddle going down
// bounces back up off it.
struct obj_solidorefuerzo : zr::Entity {
    ZR_ENTITY(obj_solidorefuerzo, zr::Entity)
};

// The hold buttons: a press reverses the side's paddle; red's button also
// serves the ball.
struct obj_boton1j30 : kit::PlayerButton<1, SlidingPaddle> {
    ZR_ENTITY(obj_boton1j30, kit::HoldButton1)
    void on_button_step() override;
};
struct obj_boton2j30 : kit::PlayerButton<2, SlidingPaddle> {
    ZR_ENTITY(obj_boton2j30, kit::HoldButton2)
};

}  // namespace game30
