// Game 27, balloon archery: the archers of the archery duel stand on either
// side while balloons drift down through the middle. Holding the button draws
// the bow, the release shoots; every balloon an arrow pops is a point for
// that arrow's side. The archers cannot hit each other: arrows stick only in
// the arena's one-sided catches. Six arenas, one picked at random.
#pragma once

#include "games/game15/game15.h"
#include "kit/match.h"
#include "kit/player_button.h"
#include "runtime/api.h"

namespace game27 {

inline constexpr kit::Scores kScores{27};

// ---- tuning ------------------------------------------------------------------
// Drawing the bow: a little slower than the duel's (0.4): the last bow
// picture after 30 held frames; the power still fills in 25.
constexpr double kDrawStep = 0.1;

// Balloons: the first after 30..90 frames, then every 30..120; they enter
// above the screen at x 300..980 and vanish unpopped below y 620.
constexpr int kFirstDropMin = 30, kFirstDropMax = 90;
constexpr int kDropGapMin = 30, kDropGapMax = 120;
constexpr double kDropX0 = 300, kDropX1 = 980, kDropY = -30;
constexpr double kBalloonGoneY = 620;
constexpr int kPopSparks = 20;

// Arrows: past this many of a side's arrows in the arena the oldest goes
// (faded ones stay in play unseen, so without it they would pile up).
constexpr int kMaxArrowsPerSide = 30;

// Physics: the duel's world (50 px per metre, gravity 12 m/s^2) and arrows.
// A balloon is a 30 px circle sensor of density 0.05 with linear damping
// 4.5: it falls at a steady 2.7 m/s (2.2 px a frame), about five seconds
// from the top to y 620, and only its touches count, so an arrow flies on
// through it and can take the next one too. Ground and platforms are static
// bodies arrows glance off; the catches hold an arrow by a locked hinge.
constexpr double kBalloonDensity = 0.05;
constexpr double kBalloonDamping = 4.5;

// ---- entity types ------------------------------------------------------------

// Ground and the archers' platforms: arrows land on them and lie there.
struct obj_suelo27 : zr::Entity {
    ZR_ENTITY(obj_suelo27, zr::Entity)
};

struct Arrow : game15::Arrow {
    using Base = game15::Arrow;
    void touch_catch(game15::obj_solidoladoj15& body);

protected:
    bool removed_when_faded() const override { return false; }
};
struct obj_flecharoja_new : Arrow {
    ZR_ENTITY(obj_flecharoja_new, Arrow)
    int side() const override { return 1; }
};
struct obj_flechaazul_new : Arrow {
    ZR_ENTITY(obj_flechaazul_new, Arrow)
    int side() const override { return 2; }
};

struct obj_globorojo : zr::Entity {
    ZR_ENTITY(obj_globorojo, zr::Entity)
    void on_create() override;
    void on_step() override;
    void touch_red(obj_flecharoja_new& a) { pop(a); }
    void touch_blue(obj_flechaazul_new& a) { pop(a); }

private:
    void pop(const Arrow& a);
};

struct Archer : game15::Archer {
    using Base = game15::Archer;
    void on_step() override;
    void on_draw() override;

    void button_held();
    void button_pressed();
    void button_released();

    static Archer* of_side(int side);

private:
    void shoot();
};
struct obj_arquero1_new : Archer {
    ZR_ENTITY(obj_arquero1_new, Archer)
    int side() const override { return 1; }
};
struct obj_arquero2_new : Archer {
    ZR_ENTITY(obj_arquero2_new, Archer)
    int side() const override { return 2; }
};

// The red button also drops the balloons and shows the card.
struct obj_boton1j27 : kit::PlayerButton<1, Archer> {
    ZR_ENTITY(obj_boton1j27, kit::HoldButton1)
    void on_button_create() override;
    void on_timer(int n) override;
};
struct obj_boton2j27 : kit::PlayerButton<2, Archer> {
    ZR_ENTITY(obj_boton2j27, kit::HoldButton2)
};

// Whether the archers are held back: the card is up or the match is won.
bool held_back();

}  // namespace game27
