// Game 15, archery duel: red on the left, blue on the right, each bow
// swinging up and down by itself. Holding the button draws the bow and builds
// power, the release shoots along the bow. An arrow that strikes the rival
// from the front scores and stays stuck in him; arrows stick in the arena's
// catching surfaces and fade. Six arenas, one picked at random.
// This game also owns the drifting clouds of games 11, 14, 21, 23, 26, 27 and
// 35 (obj_creadornubes, obj_nuevasnubes): their arenas include this header.
#pragma once

#include <string>

#include "kit/match.h"
#include "kit/player_button.h"
#include "kit/sides.h"
#include "runtime/api.h"

namespace game15 {

inline constexpr kit::Scores kScores{15};

// ---- tuning ------------------------------------------------------------------
// Bow swing (degrees a frame, and the turning points).
constexpr double kSwingStep = 2;
constexpr double kSwingTop = 75;

// Drawing the bow: power per held frame up to full, draw progress per frame
// up to the last bow picture.
constexpr double kPowerStep = 4, kPowerFull = 100;
constexpr double kDrawStep = 0.4, kDrawFull = 3;

// Shooting: the arrow appears this far along the bow; the impulse is the
// offset / 3000 x power / 2.5 (N s), 0.973 at full power.
constexpr double kArrowReach = 73;
constexpr double kImpulseDivisor = 3000, kPowerDivisor = 2.5;

// Arrows (frames): drawn from the frame after the shot, blood every 10
// frames while stuck in the rival, fading from 300 frames at 0.02 a frame,
// removed once below the screen.
constexpr int kShowDelay = 1, kBloodEvery = 10, kFadeAfter = 300;
constexpr double kFadeStep = 0.02;
constexpr double kDropOutY = 1300;
// A side's arrows still in the arena: past this many the oldest goes, so a
// player tapping for minutes never fills the arena.
constexpr int kMaxArrowsPerSide = 30;

// Drawing the archer: the back arm 16 px along the bow, the power bar.
constexpr double kBackArmReach = 16;
constexpr double kBarDx = -50, kBarDy = -100, kBarHeight = 20;

// Drifting clouds: the first 30 frames after the room starts, then every
// 200..600; they enter at x 1700, y 50..220, and go at x -300.
constexpr int kFirstCloud = 30, kCloudGapMin = 200, kCloudGapMax = 600;
constexpr double kCloudEnterX = 1700, kCloudYMin = 50, kCloudYMax = 220, kCloudLeaveX = -300;
constexpr double kCloudScaleMin = 0.6, kCloudScaleMax = 1;
constexpr double kCloudSpeedMin = 0.5, kCloudSpeedMax = 1.5;

// Physics: 50 px per metre, gravity 12 m/s^2 (0.17 px per frame per frame).
// Arrow: a 68 x 6 px box (1.36 x 0.12 m) of density 0.3, 0.049 kg, so the
// full-power impulse of 0.973 N s sends it off at 19.9 m/s (16.6 px a
// frame): from one archer to the other (1000 px) at full power with the bow
// at about 18 or 72 degrees, at 45 degrees with three quarters of it; a tap
// drops the arrow at the archer's feet. Bullet bodies with little bounce
// (restitution 0.1); they fly with fixed rotation, turned along their motion
// every frame. Archers and the catching surfaces are static bodies: a stuck
// arrow is held by a locked hinge.
constexpr double kPixelsPerMetre = 50;
constexpr double kGravity = 12;
constexpr double kArrowDensity = 0.3;
constexpr double kArrowFriction = 0.4, kArrowRestitution = 0.1;

// ---- entity types ------------------------------------------------------------

// Catching surfaces: every arrow sticks on any contact.
struct obj_solidoj15 : zr::Entity {
    ZR_ENTITY(obj_solidoj15, zr::Entity)
};
// One-sided: an arrow sticks only when it hits the face towards its archer.
struct obj_solidoladoj15 : zr::Entity {
    ZR_ENTITY(obj_solidoladoj15, zr::Entity)
};

struct Archer;

struct Arrow : zr::Entity {
    using Base = zr::Entity;
    int dibujarme = 0;
    int dano = 0;
    int clavada = 0;
    int clavadaenemigo = 0;
    int destruirme = 0;
    int rebote = 0;
    ZR_VARS(dibujarme, dano, clavada, clavadaenemigo, destruirme, rebote)

    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_outside_room() override;
    void on_draw() override;

    void touch_catch(obj_solidoj15& body);
    void touch_one_sided(obj_solidoladoj15& body);
    void hit_archer(Archer& rival);

    virtual int side() const = 0;

protected:
    // Held by a locked hinge: no more flight turning, no more sticking.
    void stick(zr::Entity& body);
    // Whether a fully faded arrow is removed (else it stays, unseen).
    virtual bool removed_when_faded() const { return true; }
};

struct obj_flecharoja : Arrow {
    ZR_ENTITY(obj_flecharoja, Arrow)
    int side() const override { return 1; }
};
struct obj_flechaazul : Arrow {
    ZR_ENTITY(obj_flechaazul, Arrow)
    int side() const override { return 2; }
};

struct Archer : zr::Entity {
    using Base = zr::Entity;
    double rotacionarco = 0;  // bow angle, degrees counterclockwise
    int rotacion = 0;         // 1 rising, 0 falling
    double fuerza = 0;        // power 0..100
    double cambiarsubim = 0;  // draw progress 0..3
    int subim = 0;            // bow picture
    ZR_VARS(rotacionarco, rotacion, fuerza, cambiarsubim, subim)

    void on_step() override;
    void on_draw() override;

    void button_held();
    void button_pressed();
    void button_released();

    virtual int side() const = 0;
    static Archer* of_side(int side);
    // Where the arrow of a shot now would appear.
    zr::Vec2 arrow_spawn() const;

protected:
    // One frame of the swing; without `limits` the bow runs on past its
    // turning points.
    void swing(bool limits);
    // Turns a just-spawned arrow along the bow and pushes it with the power
    // built so far.
    void launch(zr::Entity& arrow) const;

private:
    void shoot();
};

struct obj_arquero1 : Archer {
    ZR_ENTITY(obj_arquero1, Archer)
    int side() const override { return 1; }
    void touch_arrow(obj_flechaazul& a) { a.hit_archer(*this); }
};
struct obj_arquero2 : Archer {
    ZR_ENTITY(obj_arquero2, Archer)
    int side() const override { return 2; }
    void touch_arrow(obj_flecharoja& a) { a.hit_archer(*this); }
};

struct obj_boton1j15 : kit::PlayerButton<1, Archer> {
    ZR_ENTITY(obj_boton1j15, kit::HoldButton1)
};
struct obj_boton2j15 : kit::PlayerButton<2, Archer> {
    ZR_ENTITY(obj_boton2j15, kit::HoldButton2)
};

// ---- drifting clouds (shared) --------------------------------------------------

// The cloud set of a room: 1, 2 or 3 (0 when the room has none of its own).
int cloud_set(const std::string& room);
// The cloud picture of a set: spr_nuevasnubes1 .. spr_nuevasnubes3.
std::string cloud_sprite(int set);

// Sends a cloud across the sky now and then.
struct obj_creadornubes : zr::Entity {
    ZR_ENTITY(obj_creadornubes, zr::Entity)
    int conjunto = 2;  // the cloud set of the room
    ZR_VARS(conjunto)
    void on_create() override;
    void on_timer(int n) override;
};

// One cloud drifting left.
struct obj_nuevasnubes : zr::Entity {
    ZR_ENTITY(obj_nuevasnubes, zr::Entity)
    double velocidad = 1;
    ZR_VARS(velocidad)
    void on_create() override;
    void on_step() override;
};

}  // namespace game15
