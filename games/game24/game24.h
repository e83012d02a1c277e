// Game 24, raindrop catch: the rain game turned round. Each side's little
// figure walks its half of a garden without stopping, a bucket on its head;
// a press turns it round. A drop that lands in the bucket is a point for that
// side, one that hits the figure lower down bounces off. Lightning now and
// then lets loose ten drops at once. Play is continuous until one side has 5.
#pragma once

#include "games/game12/game12.h"
#include "kit/match.h"
#include "kit/player_button.h"
#include "kit/sides.h"
#include "runtime/api.h"

namespace game24 {

inline constexpr kit::Scores kScores{24};

// ---- tuning ------------------------------------------------------------------
// The halves of the garden (x of a catcher's position), as in the rain game.
constexpr kit::BySide<double> kLeftBound{40, 680};
constexpr kit::BySide<double> kRightBound{600, 1240};

// Catchers (px per frame, px).
constexpr double kWalkStep = 4;
constexpr double kWalkAnimSpeed = 0.2;
constexpr double kCatcherY = 500;      // feet on the grass
constexpr double kCatchHeight = 38;    // a drop at least this far above the feet is caught
constexpr double kBucketTop = 96;      // the bucket's rim above the feet
constexpr double kSideBounce = 6;      // px a frame: a drop hit low on the side flies off
constexpr double kSideBounceUp = 0.5;  // share of its fall turned upwards

// Rain and lightning (frames).
constexpr int kFirstRain = 120;
constexpr int kRainMin = 20, kRainMax = 40;
constexpr int kLightningMin = 200, kLightningMax = 400;

// The ground: game 12's slab, its top the grass line.
constexpr double kGroundTop = 500, kGroundBottom = 560;

// Physics: the rain game's world (50 px per metre, its gravity, its drops).
// The catchers are kinematic bodies moved by position steps; a step does not
// push what it walks into, so a drop hit low on the side is thrown off by the
// catcher itself (kSideBounce).
constexpr double kPixelsPerMetre = game12::kPixelsPerMetre;
constexpr double kGravity = game12::kGravity;

// ---- entity types ------------------------------------------------------------

struct Catcher : zr::Entity {
    using Base = zr::Entity;
    int direccion = 1;  // 1 walking right, 0 walking left
    ZR_VARS(direccion)

    void on_step() override;
    void on_draw() override;
    void button_pressed();
    void touch_drop(game12::obj_aguaj12& d);

    virtual int side() const = 0;
    static Catcher* of_side(int side);
};

struct obj_jugador1j12_new : Catcher {
    ZR_ENTITY(obj_jugador1j12_new, Catcher)
    int side() const override { return 1; }
};
struct obj_jugador2j12_new : Catcher {
    ZR_ENTITY(obj_jugador2j12_new, Catcher)
    obj_jugador2j12_new() { direccion = 0; }
    int side() const override { return 2; }
};

// The buttons: a press turns the side's catcher round. Red's button keeps the
// rain (timer 0) and the lightning (timer 1) going.
struct obj_boton1j24 : kit::PlayerButton<1, Catcher> {
    ZR_ENTITY(obj_boton1j24, kit::HoldButton1)
    void on_button_create() override;
    void on_timer(int n) override;
};
struct obj_boton2j24 : kit::PlayerButton<2, Catcher> {
    ZR_ENTITY(obj_boton2j24, kit::HoldButton2)
};

}  // namespace game24
