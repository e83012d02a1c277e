// Game 36, karate chop: two karate fighters stand at a bench where, after a
// short pause, a log (four times in five) or a little animal (once in five)
// is put. A press is a chop: the first to chop the log breaks it and scores.
// Chopping while an animal sits there is a foul: the rival scores, and the
// animal stays a little longer. The arena never restarts; 5 points win.
#pragma once

#include "kit/match.h"
#include "kit/player_button.h"
#include "runtime/api.h"

namespace game36 {

inline constexpr kit::Scores kScores{36};

// ---- tuning ------------------------------------------------------------------
// The bench (frames). The next item comes 30 to 90 frames after the last one
// is gone: a log with chance 4/5, an animal with 1/5, 100 px above the bench.
constexpr double kPauseMin = 30, kPauseMax = 90;
constexpr int kAnimalLot[] = {0, 0, 0, 0, 1};  // 0 log, 1 animal
constexpr double kItemAbove = 100;

// Chops and fouls (frames).
constexpr int kChopFrames = 5;      // a fighter's chop pose; no chop meanwhile
constexpr double kHalfOffset = 32;  // the halves start above and below the log's centre
constexpr int kAnimalStay = 90;     // an animal nobody fouls leaves after this
constexpr int kFoulStay = 60;       // each foul starts its stay again
constexpr double kFoulScale = 1.1;  // the animal puffs up when chopped at
constexpr int kChopChips = 8;       // wood chips of a broken log

// Breathing: the vertical scale between the two bounds, this much a frame.
constexpr double kBreathRed = 0.0012, kBreathBlue = 0.0011;
constexpr double kBreathLow = 0.98, kBreathHigh = 0.99;
constexpr double kAnimalBreath = 0.002, kAnimalLow = 0.95, kAnimalHigh = 0.99;
constexpr int kAnimalFrames = 20;

// Stands under the fighters: from the fighter's position.
constexpr double kStandDx = 40, kStandDy = 155;

// Arena (px).
constexpr double kBenchX = 640, kBenchY = 478;
constexpr double kRedX = 470, kBlueX = 810, kFighterY = 443;
constexpr double kFloorY = 610;  // where the halves come to rest

// Physics: scale 50 px per metre, gravity 20 m/s^2 down (a little more than
// the Earth's, so the halves drop smartly). Each half is a 56 x 56 px box
// (1.12 m) of density 0.08 -> 0.1 kg: the chop's impulse of 1 N s throws it
// at up to 10 m/s (8 px a frame), the upper one about 115 px up first, and a
// torque of 5 N m for one step spins it at up to 4 degrees a frame. Friction
// 0.6 and a little bounce (0.25) let them tumble and settle on the floor in
// front of the bench; the floor and the two side walls keep them in the
// arena. Nothing else has a body.
constexpr double kPixelsPerMetre = 50;
constexpr double kGravity = 20;
constexpr double kHalfSize = 56, kHalfDensity = 0.08;
constexpr double kHalfFriction = 0.6, kHalfRestitution = 0.25;
constexpr double kHalfImpulse = 1, kHalfTorque = 5;

// ---- entity types ------------------------------------------------------------

// A fighter (red and blue share the behaviour; the side gives the breath,
// the stand's place and the key).
struct Fighter : zr::Entity {
    int golpeando = 0;     // 1 during a chop
    int puedogolpear = 1;  // 1 while the fighter may chop
    int achicar = 1;       // 1 while its breathing shrinks it
    void vars(zr::VarVisitor& v) override {
        v.visit("golpeando", golpeando);
        v.visit("puedogolpear", puedogolpear);
        v.visit("achicar", achicar);
    }
    virtual int side() const = 0;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override;
    // The chop of a press: the log's point when it can, then the chop pose.
    void chop();
};

struct obj_jugador1j12_new_new : Fighter {
    ZR_ENTITY(obj_jugador1j12_new_new, zr::Entity)
    int side() const override { return 1; }
};
struct obj_jugador2j12_new_new : Fighter {
    ZR_ENTITY(obj_jugador2j12_new_new, zr::Entity)
    int side() const override { return 2; }
};
Fighter* fighter(int side);

// The bench: puts logs and animals on itself.
struct obj_banqueta : zr::Entity {
    ZR_ENTITY(obj_banqueta, zr::Entity)
    int crear = 1;     // 1 while a new item may be scheduled
    int quecrear = 0;  // 0 a log, 1 an animal
    ZR_VARS(crear, quecrear)
    void on_step() override;
    void on_timer(int n) override;
};

// The log to chop; a tap on it takes it away without a point.
struct obj_tronco_box : zr::Entity {
    ZR_ENTITY(obj_tronco_box, zr::Entity)
    void on_pointer_pressed() override;
};

// An animal that must not be chopped.
struct obj_animalitos : zr::Entity {
    ZR_ENTITY(obj_animalitos, zr::Entity)
    int achicar = 1;  // 1 while its breathing shrinks it
    ZR_VARS(achicar)
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    // A chop at it: it cries and stays on.
    void fouled();
};

// The two halves of a broken log.
struct obj_part1 : zr::Entity {
    ZR_ENTITY(obj_part1, zr::Entity)
    void on_create() override;
};
struct obj_part2 : zr::Entity {
    ZR_ENTITY(obj_part2, zr::Entity)
    void on_create() override;
};

// The dojo floor and side walls that keep the halves in (invisible).
struct obj_pisoj36 : zr::Entity {
    ZR_ENTITY(obj_pisoj36, zr::Entity)
};

// A paper lantern of the dojo, swinging gently.
struct obj_farolj36 : zr::Entity {
    ZR_ENTITY(obj_farolj36, zr::Entity)
    void on_create() override;
    void on_step() override;

private:
    double phase_ = 0;
};

// ---- buttons -------------------------------------------------------------------

// Both buttons: a press is a chop, then a foul if an animal is there, then
// the swish.
template <int Side>
struct ChopButton : kit::SideButton<Side> {
    void on_press() override;
};

struct obj_boton1j36 : ChopButton<1> {
    ZR_ENTITY(obj_boton1j36, kit::HoldButton1)
    void on_button_create() override;  // the card, the first two times
};
struct obj_boton2j36 : ChopButton<2> {
    ZR_ENTITY(obj_boton2j36, kit::HoldButton2)
};

// The card explains the game: no item comes and presses do nothing.
bool card_up();

}  // namespace game36
