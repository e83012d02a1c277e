// Game 21, zombie race: two zombies shamble after a victim who strolls to
// the right along a gloomy lane. Each tap moves the player's zombie one step.
// The first zombie to reach the victim bites: nobody walks any more, and each
// bite (one round of the attack picture) is a point, so the first to arrive
// wins after five bites. No restarts within a match.
#pragma once

#include "kit/match.h"
#include "kit/player_button.h"
#include "kit/sides.h"
#include "runtime/api.h"

namespace game21 {

inline constexpr kit::Scores kScores{21};

// ---- tuning ------------------------------------------------------------------
// Stepping: one tap moves the zombie this far and shows the next of its ten
// walking pictures; the step sound (game 9's rope swish) plays softer here.
constexpr double kStepPx = 8;
constexpr int kWalkFrames = 10;
constexpr double kStepGain = 0.3;

// Attacking: the bite animation, sub-images per frame (six pictures, one bite
// every 20 frames).
constexpr double kAttackAnimSpeed = 0.3;

// The victim: starts at x 300..900, strolls 1 px a frame until x 1150, then
// stands idling; blood from its place and 16 px up and left while caught.
constexpr double kVictimStartMin = 300, kVictimStartMax = 900;
constexpr double kVictimWalk = 1, kVictimStopX = 1150;
constexpr double kVictimWalkAnim = 0.2, kVictimIdleAnim = 0.1;
constexpr double kBloodOffset = 16;

// Layout: red's zombie walks the back lane, blue's the front one (their
// feet at these heights), the victim between them so either can reach it
// (its middle at kVictimY, its feet kVictimFeet lower).
constexpr double kZombieStartX = 90;
constexpr double kLaneRedY = 430, kLaneBlueY = 500;
constexpr double kVictimY = 420, kVictimFeet = 45;

// Drawing: the soft shadow under every figure.
constexpr double kShadowAlpha = 0.25;

// Physics: 50 px per metre and no gravity (the lane is seen from the side and
// nothing falls). The zombies are sensors moved by hand (8 px a tap), so a
// catch never shoves the victim; the victim is a fixed-rotation dynamic body
// moved by hand as well. Only their touch matters: no friction, no bounce.
constexpr double kPixelsPerMetre = 50;
constexpr double kGravity = 0;

// ---- entity types ------------------------------------------------------------

struct obj_victima;

// What both zombies do; the side says whose counter and pictures.
struct Zombie : zr::Entity {
    using Base = zr::Entity;
    int atacando = 0;  // 1 once it touched the victim
    ZR_VARS(atacando)

    void on_step() override;
    void on_animation_end() override;
    void on_draw() override;
    void touch_victim(obj_victima& v);
    void button_pressed();  // a tap: one step, if the race is still on

    virtual int side() const = 0;  // 1 red, 2 blue
    static Zombie* of_side(int side);
};

struct obj_zombi1 : Zombie {
    ZR_ENTITY(obj_zombi1, Zombie)
    int side() const override { return 1; }
};
struct obj_zombi2 : Zombie {
    ZR_ENTITY(obj_zombi2, Zombie)
    int side() const override { return 2; }
};

// The victim, strolling to the right until caught.
struct obj_victima : zr::Entity {
    ZR_ENTITY(obj_victima, zr::Entity)
    int muerto = 0;   // 1 once caught
    int sonidos = 0;  // 1 once its scream played
    ZR_VARS(muerto, sonidos)

    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void touch_zombie(Zombie& z);
};

struct obj_boton1j21 : kit::PlayerButton<1, Zombie> {
    ZR_ENTITY(obj_boton1j21, kit::HoldButton1)
};
struct obj_boton2j21 : kit::PlayerButton<2, Zombie> {
    ZR_ENTITY(obj_boton2j21, kit::HoldButton2)
};

}  // namespace game21
