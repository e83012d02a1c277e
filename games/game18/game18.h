// Game 18, four-lane paddle ball: a ball flies on the diagonals between red's
// goal on the left and blue's on the right, a little faster every frame. Each
// side guards its goal with a paddle that stands in one of four lanes; a press
// moves it one lane on (red's down, blue's up, wrapping round). A ball in a
// goal scores for the other side and a new one is served from the centre.
#pragma once

#include "games/game06/game06.h"
#include "kit/match.h"
#include "kit/player_button.h"
#include "kit/sides.h"
#include "kit/walls.h"
#include "runtime/api.h"

namespace game18 {

inline constexpr kit::Scores kScores{18};

using game06::obj_solidoj6balas;

// ---- tuning ------------------------------------------------------------------
// The ball: always on a diagonal, `velocidad` px a frame on each axis.
constexpr double kServeSpeed = 8;                           // px per frame per axis
constexpr double kSpeedGrowth = 0.02;                       // px per frame, every frame, no cap
constexpr double kServeImpulse[2][2] = {{-3, -2}, {3, 2}};  // by `sentido`
constexpr double kServeX = 640, kServeY = 288;
constexpr int kSparkleOneIn = 4;       // chance of a trail sparkle a frame
constexpr double kSparkleSpread = 32;  // px round the ball
// A ball this far outside the room has got past everything: it is taken out
// and served again, as after a goal (no point).
constexpr double kOutMargin = 64;

// The paddles: the lanes' y, and where each paddle stands.
constexpr double kLaneY[4] = {74, 221, 368, 515};
constexpr int kLanes = 4;
constexpr int kRedStartLane = 0, kBlueStartLane = 3;
constexpr kit::BySide<double> kPaddleX{250, 1030};               // clear of the buttons
constexpr double kPaddleHalfWidth = 14, kPaddleHalfHeight = 66;  // 15 px between lanes

// Arena (px): the walls' inner edges and the goals' mouths.
constexpr double kFieldTop = 12, kFieldBottom = 580;
constexpr double kWallThickness = 32;
constexpr double kGoalDepth = 196;  // red's goal x 0..196, blue's 1084..1280, under the buttons

// Physics: seen from above, no gravity, 50 px per metre. The ball's velocity
// is set every frame, so its mass only matters to how hard it shoves; it is a
// fast body (continuous collision) so that however fast it grows it never
// passes through a wall, a paddle or a goal in one step. It bounces on
// everything (restitution 1, no friction, no spin): a bounce flips a sign and
// the diagonal forcing puts it back at `velocidad`. The paddles are kinematic
// bodies moved by setting their position, never knocked back by the ball; the
// walls and goals are static.
constexpr double kPixelsPerMetre = 50;
constexpr double kBallRadius = 16;
constexpr double kBallDensity = 1;
constexpr double kBallRestitution = 1;

// ---- entity types --------------------------------------------------------------

struct obj_tablaroja;
struct obj_tablaazul;
struct obj_arcorojoj18;
struct obj_arcoazulj18;

// The ball. Red's button serves one whenever none is in play.
struct obj_esferaj6 : zr::Entity {
    ZR_ENTITY(obj_esferaj6, zr::Entity)
    double velocidad = kServeSpeed;  // px per frame on each axis
    int sentido = 0;                 // serve: 0 up-left, 1 down-right
    ZR_VARS(velocidad, sentido)

    void on_create() override;
    void on_step() override;
    void on_draw() override;

    void touch_red_paddle(obj_tablaroja&) { bounced("snd_golpepelota"); }
    void touch_blue_paddle(obj_tablaazul&) { bounced("snd_golpepelota"); }
    void touch_wall(obj_solidoj6balas&) { bounced("snd_click_new"); }
    void touch_red_goal(obj_arcorojoj18&) { goal(2); }
    void touch_blue_goal(obj_arcoazulj18&) { goal(1); }

private:
    void bounced(const char* sound);
    void goal(int side);  // a point for the side
};

// A side's paddle, standing in lane `posicion`.
struct Paddle : zr::Entity {
    using Base = zr::Entity;
    int posicion = 0;  // lane 0..3 from the top
    ZR_VARS(posicion)

    virtual int side() const = 0;
    static Paddle* of_side(int side);
    void on_step() override;
    void on_draw() override;
    void button_pressed();  // one lane on
};
struct obj_tablaroja : Paddle {
    ZR_ENTITY(obj_tablaroja, Paddle)
    obj_tablaroja() { posicion = kRedStartLane; }
    int side() const override { return 1; }
};
struct obj_tablaazul : Paddle {
    ZR_ENTITY(obj_tablaazul, Paddle)
    obj_tablaazul() { posicion = kBlueStartLane; }
    int side() const override { return 2; }
};

// The goals behind the paddles, red's on the left and blue's on the right: a
// net tiled down each, sized by the layout.
struct obj_arcorojoj18 : kit::TiledWall {
    ZR_ENTITY(obj_arcorojoj18, zr::Entity)
};
struct obj_arcoazulj18 : kit::TiledWall {
    ZR_ENTITY(obj_arcoazulj18, zr::Entity)
};
// A goal's type: a static box of kGoalDepth by one net tile, which the
// layout's scale stretches down the goal mouth (game 30's goals too).
void define_goal(zr::TypeInfo& t, const char* sprite);

// The hold buttons: a press moves the side's paddle one lane on; red's button
// also serves the ball.
struct obj_boton1j18 : kit::PlayerButton<1, Paddle> {
    ZR_ENTITY(obj_boton1j18, kit::HoldButton1)
    void on_button_step() override;
};
struct obj_boton2j18 : kit::PlayerButton<2, Paddle> {
    ZR_ENTITY(obj_boton2j18, kit::HoldButton2)
};

}  // namespace game18
