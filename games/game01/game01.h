// Game 1: spin-and-run football, seen from above. A footballer turns on the
// spot while its player's button is up and runs straight ahead while it is
// held; the footballers push the ball with their bodies, and a ball in a goal
// scores for the side that attacks it. The room restarts 90 frames after a
// goal, until one side has 5.
#pragma once

#include "kit/match.h"
#include "kit/player_button.h"
#include "runtime/api.h"

namespace game01 {

inline constexpr kit::Scores kScores{1};

// ---- tuning ---------------------------------------------------------------------
// Rules.
constexpr double kTurnPerFrame = 4;     // degrees: a full turn in 90 frames
constexpr double kRunForce = 250;       // at the body's centre, straight ahead
constexpr double kRunAnimDivisor = 24;  // running animation speed = body speed / 24
constexpr double kBumpRearmGap = 50;    // px apart before the next bump sound
constexpr double kKickImpulse = 10;     // ball, away from the footballer, every touching frame
constexpr double kLiftSpeed = 18;       // px/frame: a faster ball looks lifted
constexpr double kLiftGrow = 0.03, kLiftShrink = 0.04, kLiftMaxScale = 1.4;
constexpr double kLandScale = 1.2;      // the landing sound plays coming down through it
constexpr double kShadowDrop = 100;     // ball shadow offset per unit of extra scale
constexpr double kBorderRearmGap = 10;  // px off the boards before the next border sound
constexpr int kRestartFrames = 90;
constexpr double kFootballerShadowOffset = 10;

// Pitch: the inner edges of the boards and the goal mouths (px).
constexpr double kLeft = 60, kRight = 1220, kTop = 40, kBottom = 680;
constexpr double kMouthTop = 280, kMouthBottom = 440;
constexpr double kPostWidth = 18;    // the sides of a goal box
constexpr double kNetDepth = 14;     // the net at the back of a goal box
constexpr double kBenchWidth = 250;  // the benches take the bottom corners
constexpr double kBenchTop = 500;

// Physics: scale 50 px per metre, no gravity (the pitch is seen from above).
// Footballer: disc of 32 px (0.64 m), density 0.95 -> 1.22 kg. The running
//   force of 250 N against a linear damping of 7.5 /s gives a top speed of
//   about 22 px/frame, reached in a quarter of a second: the 1160 px pitch in
//   about a second.
// Ball: disc of 22 px (0.44 m), density 1.3 -> 0.79 kg. Each touching frame's
//   kick of 10 N s adds about 10 px/frame: a footballer at full speed sends it
//   off at 25-28 px/frame, lifted for a dozen frames before it comes down; one
//   that barely moves pokes it away at 10-18. A linear damping of 0.9 /s lets
//   a good shot roll the length of the pitch; the ball rests about three
//   seconds after a kick. The ball itself has no bounce (a touching pair
//   bounces with the larger of its two restitutions): it rebounds off the
//   boards (0.75), the posts (0.5) and the footballers (0.4) and dies in the
//   net (0). Friction 0.3 on ball and footballers, 0.2 on boards, posts, nets.
constexpr double kPixelsPerMetre = 50;

constexpr double kFootballerRadius = 32;  // the art reaches 35 px out, outline included
constexpr double kFootballerDensity = 0.95;
constexpr double kFootballerFriction = 0.3;
constexpr double kFootballerRestitution = 0.4;
constexpr double kFootballerLinearDamping = 7.5;
constexpr double kFootballerAngularDamping = 8;

constexpr double kBallRadius = 22;
constexpr double kBallDensity = 1.3;
constexpr double kBallFriction = 0.3;
constexpr double kBallRestitution = 0.0;
constexpr double kBallLinearDamping = 0.9;
constexpr double kBallAngularDamping = 1.5;

constexpr double kBoardFriction = 0.2;
constexpr double kBoardRestitution = 0.75;
constexpr double kPostRestitution = 0.5;
constexpr double kNetRestitution = 0.0;

// ---- the spin-and-run runner ---------------------------------------------------------
// The footballers' control, shared with the food race (game 13) and the
// paintball fight (game 25): a body that turns on the spot while its key is up
// and runs straight ahead while it is held.

// What a runner's picture does while it turns on the spot.
enum class TurningPose {
    Standing,   // animation stopped on the first picture (the footballers)
    Shuffling,  // the picture keeps moving at `shuffle_speed`
    Frozen,     // animation stopped on whatever picture it shows
};

struct SpinRun {
    double turn = kTurnPerFrame;  // body degrees a frame while up (+: clockwise on screen)
    double facing = 0;            // running direction off the drawn angle (180: picture faces back)
    double force = kRunForce;     // at the body's centre, while held
    TurningPose pose = TurningPose::Standing;
    double shuffle_speed = 0;  // sub-images a frame, for TurningPose::Shuffling
};

// One frame of a runner: turning (standing still) while `running` is 0,
// otherwise running with its rotation fixed and its picture moving with its
// speed.
void spin_and_run(zr::Entity& f, int running, const SpinRun& how);

// The bump of two runners: with sound on, once per contact while `golpeamos`
// is 0 and no bump is sounding; the caller re-arms it when they are apart.
void bump_sound(int& golpeamos);

// ---- entity types ------------------------------------------------------------------

struct obj_jugadorj1;
struct obj_jugador2j1;

// The border walls of the pitch (unit box, sized by the layout; the boards
// themselves are part of the pitch picture).
struct obj_solidoj1 : zr::Entity {
    ZR_ENTITY(obj_solidoj1, zr::Entity)
};

// The sides of the goal boxes, posts at their front ends.
struct obj_solido_arcos : zr::Entity {
    ZR_ENTITY(obj_solido_arcos, zr::Entity)
};

// The goal defended by player 1 (left) and by player 2 (right): the net at the
// back of the goal box, under the goal's picture.
struct obj_arco1 : zr::Entity {
    ZR_ENTITY(obj_arco1, zr::Entity)
};
struct obj_arco2 : zr::Entity {
    ZR_ENTITY(obj_arco2, zr::Entity)
};

struct obj_pelota : zr::Entity {
    ZR_ENTITY(obj_pelota, zr::Entity)
    int gol = 0;       // 1 once this ball has scored
    int vaasonar = 0;  // 1 while lifted: the landing sound is due
    int sonar = 1;     // 1 when the border sound may play
    ZR_VARS(gol, vaasonar, sonar)

    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_timer(int n) override;

    void touch_jugador1(obj_jugadorj1& j);
    void touch_jugador2(obj_jugador2j1& j);
    void touch_borde(obj_solidoj1& w);
    void touch_palo(obj_solido_arcos& p);
    void touch_arco1(obj_arco1& a);
    void touch_arco2(obj_arco2& a);

private:
    void kicked_by(const zr::Entity& footballer);
    void goal(int side);  // a point for the side
};

struct obj_jugadorj1 : zr::Entity {
    ZR_ENTITY(obj_jugadorj1, zr::Entity)
    int avanzando = 0;       // 1 while player 1's key is held
    int golpeamos = 0;       // 1 after the bump sound, until the two are apart
    int puedesonarpaso = 1;  // footstep armed
    int indice = 0;          // the running picture, rounded
    ZR_VARS(avanzando, golpeamos, puedesonarpaso, indice)

    void on_step() override;
    void on_draw() override;
    void touch_rival(obj_jugador2j1& other);
    void button_held() { avanzando = 1; }
    void button_pressed() { kit::sfx_unless_over("snd_arranque1j1"); }  // pushes off
    void button_released() { avanzando = 0; }
};

struct obj_jugador2j1 : zr::Entity {
    ZR_ENTITY(obj_jugador2j1, zr::Entity)
    int avanzando = 0;
    int puedesonarpaso = 1;
    int indice = 0;
    ZR_VARS(avanzando, puedesonarpaso, indice)

    void on_step() override;
    void on_draw() override;
    void button_held() { avanzando = 1; }
    void button_pressed() { kit::sfx_unless_over("snd_arranque2j1"); }
    void button_released() { avanzando = 0; }
};

// The hold buttons: a footballer runs while its player's button is held.
struct obj_boton1j1 : kit::PlayerButton<1, obj_jugadorj1> {
    ZR_ENTITY(obj_boton1j1, kit::HoldButton1)
};
struct obj_boton2j1 : kit::PlayerButton<2, obj_jugador2j1> {
    ZR_ENTITY(obj_boton2j1, kit::HoldButton2)
};

// A flower beside the pitch that sways at its own pace.
struct obj_flor_football : zr::Entity {
    ZR_ENTITY(obj_flor_football, zr::Entity)
    void on_create() override;
};

}  // namespace game01
