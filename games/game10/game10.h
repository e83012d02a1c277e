// Game 10, the quick-draw duel: two gunmen face each other across a dusty
// street at sunset, red on the left, blue on the right. The signal over the
// street shows its red lamp, then after a random wait its green one; the
// first to press after that fires, and a bullet on a gunman scores for the
// shooter. A press before the signal gives the rival a point at once.
#pragma once

#include "kit/match.h"
#include "kit/player_button.h"
#include "kit/sides.h"
#include "runtime/api.h"

namespace game10 {

inline constexpr kit::Scores kScores{10};

// ---- tuning ------------------------------------------------------------------
// The signal (frames): a fresh wait of this many frames at every rally, drawn
// again while the instruction card is up.
constexpr double kSignalWaitMin = 40, kSignalWaitMax = 300;

// Gunmen.
constexpr double kRedAnimSpeed = 0.2, kBlueAnimSpeed = 0.21;  // sub-images per frame
constexpr double kMuzzleOffset = 32;                 // px in front of the gunman, on his own y
constexpr double kFallBack = 50;                     // px a hit gunman is thrown back
constexpr kit::BySide<double> kLyingAngle{270, 90};  // body angle of a fallen gunman
constexpr int kRestartFrames = 80;                   // from a hit to the next rally
constexpr int kHitParticles = 40;
constexpr int kFumbleFrames = 12;  // the early presser's blush
// The ground shadow: behind a standing gunman (away from the sun in the
// middle), under a fallen one.
constexpr double kStandingShadowBack = 80, kStandingShadowY = 520;
constexpr double kLyingShadowY = 560;
constexpr double kShadowAlpha = 0.5;

// Bullets.
constexpr double kShotImpulse = 10000;  // straight along the street
constexpr double kTrailSpread = 20;     // px round the bullet for its two trail flakes
constexpr double kDeadHeatGap = 2;      // px: a bullet this close to its target lands this frame

// Arena.
constexpr double kRedX = 370, kBlueX = 910, kGunLineY = 450;  // gunmen (origin on the gun line)
constexpr double kSignalX = 640, kSignalY = 170;

// Physics: a street seen from the side, no gravity (nothing falls under its
// own weight; a hit gunman is laid down by hand), 50 px per metre. The bullet
// is a disc of 6 px (0.12 m) at density 6140, about 278 kg, so the impulse of
// 10000 sends it at 36 m/s: 30 px per frame at 60 frames per second (60 at 30,
// under the 100 px per step the world allows) and the 550 px between the two
// gunmen in about a third of a second at any rate. It is a fast body, so it
// never passes through a gunman. The gunmen are dense (about 32 t) and
// heavily damped: a bullet barely rocks them before the hit lays them down.
// Bullets do not touch each other: two shots fired at once cross in flight.
constexpr double kPixelsPerMetre = 50;
constexpr double kGravity = 0;

constexpr double kBulletRadius = 6;
constexpr double kBulletDensity = 6140;

constexpr double kGunmanDensity = 10000;
constexpr double kGunmanDamping = 20;

// ---- entity types ------------------------------------------------------------

struct obj_proyectil1j10;

// The signal over the street: frame 0 wait (red lamp), frame 1 shoot (green).
struct obj_indicadorj10 : zr::Entity {
    ZR_ENTITY(obj_indicadorj10, zr::Entity)
    int disparar = 0;  // 1 once the signal says shoot
    ZR_VARS(disparar)

    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
};

// Both gunmen: the draw, the hit and the fall, the restart after it.
struct Gunman : zr::Entity {
    using Base = zr::Entity;
    int armado = 1;  // 1 while the gunman may still fire in this rally
    ZR_VARS(armado)

    void on_timer(int n) override;
    void on_draw() override;
    void touch_bullet(obj_proyectil1j10& b);
    void fall();
    // The side's key went down (the hold button hands it over).
    void button_pressed();

    virtual int side() const = 0;  // 1 red, 2 blue
    bool standing() const { return body_angle() == 0; }
    static Gunman* of_side(int side);
};

struct obj_jugador1j10 : Gunman {
    ZR_ENTITY(obj_jugador1j10, Gunman)
    int side() const override { return 1; }
};
struct obj_jugador2j10 : Gunman {
    ZR_ENTITY(obj_jugador2j10, Gunman)
    int side() const override { return 2; }
};

// The bullet, fired by both gunmen.
struct obj_proyectil1j10 : zr::Entity {
    ZR_ENTITY(obj_proyectil1j10, zr::Entity)
    void on_create() override;
    void on_step() override;
    void on_outside_room() override { destroy(); }
    void touch_red(obj_jugador1j10&) { hit(2); }
    void touch_blue(obj_jugador2j10&) { hit(1); }
    // Scores for `scorer` and clears the street of bullets, itself too.
    void hit(int scorer);
};

// ---- buttons -------------------------------------------------------------------

// A press is the draw (Gunman::button_pressed); red's button also puts up the
// instruction card at the first rallies.
struct obj_boton1j10 : kit::PlayerButton<1, Gunman> {
    ZR_ENTITY(obj_boton1j10, kit::HoldButton1)
    void on_button_create() override;
};
struct obj_boton2j10 : kit::PlayerButton<2, Gunman> {
    ZR_ENTITY(obj_boton2j10, kit::HoldButton2)
};

}  // namespace game10
