// Game 16, sword-throwing knights: two knights march back and forth along
// their walls by themselves, each with an aiming arrow spinning around him.
// A press throws the sword where the arrow points; a new one comes a second
// later. A sword that strikes the other knight scores for its thrower. Two
// arenas, one picked at random.
#pragma once

#include "kit/match.h"
#include "kit/player_button.h"
#include "kit/sides.h"
#include "runtime/api.h"

namespace game16 {

inline constexpr kit::Scores kScores{16};

// ---- tuning ------------------------------------------------------------------
// Walking: px a frame, turning where the path's markers stand.
constexpr double kWalkStep = 8;
constexpr double kKnightAnimSpeed = 0.4;
// The knight's shadow: this far below his centre, on the wall walk.
constexpr double kShadowDrop = 56;

// Aiming: degrees a frame (red counterclockwise, blue clockwise).
constexpr double kAimStep = 10;
constexpr double kAimArrowScale = 1;

// Throwing: the impulse along the aim (N s) and the spin given to the sword
// (N m, as the world takes it: red's sword turns clockwise on screen,
// blue's counterclockwise); the new sword comes
// this many frames after a throw.
constexpr double kThrowImpulse = 2;
constexpr double kThrowTorque = 5;
constexpr int kReloadFrames = 60;

// Swords: two trail sparks a frame within this many px, 50 pieces when one
// strikes, gone once below this y.
constexpr int kTrailSparks = 2;
constexpr double kTrailSpread = 30;
constexpr int kHitPieces = 50;
constexpr double kDropOutY = 1200;

// Large clouds: the first 60 frames after the arena starts, then every
// 150..500; they enter at x 1700 at one of these heights.
constexpr int kFirstLargeCloud = 60, kLargeCloudGapMin = 150, kLargeCloudGapMax = 500;
constexpr double kLargeCloudX = 1700;
constexpr double kLargeCloudY[] = {24, 26, 96, 336, 376, 420};

// Small clouds: scale 0.5..1.2, 0.1..0.8 px a frame either way.
constexpr double kSmallCloudScaleMin = 0.5, kSmallCloudScaleMax = 1.2;
constexpr double kSmallCloudSpeedMin = 0.1, kSmallCloudSpeedMax = 0.8;

// Physics: 50 px per metre, gravity 20 m/s^2 (0.28 px per frame per frame).
// The sword is a 64 x 16 px box (1.28 x 0.32 m) of density 0.33, 0.135 kg,
// so the impulse of 2 N s throws it at 14.8 m/s (12.3 px a frame): about
// 550 px at 45 degrees, across the whole arena only when the knights have
// walked towards each other; the torque of 5 N m for one step spins it at
// about 4 degrees a frame. The knights are dynamic bodies with fixed
// rotation that the game puts in place every frame (their walk height
// held, any push from a sword undone); the turning markers are static
// sensors, so a knight runs into them without being stopped, and swords fly
// through everything but the other knight.
constexpr double kPixelsPerMetre = 50;
constexpr double kGravity = 20;
constexpr double kSwordDensity = 0.33;
constexpr double kKnightDensity = 1;

// ---- entity types ------------------------------------------------------------

// Where a path ends: the knight who touches one turns round.
struct obj_girarizqj16 : zr::Entity {
    ZR_ENTITY(obj_girarizqj16, zr::Entity)
};
struct obj_girarderj16 : zr::Entity {
    ZR_ENTITY(obj_girarderj16, zr::Entity)
};

struct Knight;

// A thrown sword: it flies off spinning and strikes the other knight.
struct Sword : zr::Entity {
    using Base = zr::Entity;
    void on_create() override;
    void on_step() override;
    void on_outside_room() override;
    // The sword has struck `rival`: a point for its thrower.
    void strike(Knight& rival);
    virtual int side() const = 0;
};
struct obj_espada1j4 : Sword {
    ZR_ENTITY(obj_espada1j4, Sword)
    int side() const override { return 1; }
};
struct obj_espada2j4 : Sword {
    ZR_ENTITY(obj_espada2j4, Sword)
    int side() const override { return 2; }
};

struct Knight : zr::Entity {
    using Base = zr::Entity;
    int sentido = 1;      // 1 walking right, 0 left
    double rotacion = 0;  // aim, degrees counterclockwise
    int rotar = 1;        // 1 while the aim spins
    ZR_VARS(sentido, rotacion, rotar)

    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override;

    void button_pressed();

    // Shows the with-sword picture: a throw is ready.
    bool armed() const;
    virtual int side() const = 0;
    static Knight* of_side(int side);

    void touch_left(obj_girarizqj16&) { sentido = 1; }
    void touch_right(obj_girarderj16&) { sentido = 0; }

private:
    double walk_y_ = 0;  // the height of his path
};

struct obj_p1j4_2 : Knight {
    ZR_ENTITY(obj_p1j4_2, Knight)
    int side() const override { return 1; }
    void touch_sword(obj_espada2j4& s) { s.strike(*this); }
};
struct obj_p2j4_2 : Knight {
    ZR_ENTITY(obj_p2j4_2, Knight)
    obj_p2j4_2() { sentido = 0; }
    int side() const override { return 2; }
    void touch_sword(obj_espada1j4& s) { s.strike(*this); }
};

// A small cloud placed in the arena, drifting either way.
struct obj_nube_esp : zr::Entity {
    ZR_ENTITY(obj_nube_esp, zr::Entity)
    int movimiento = 1;    // 1 moving right, 0 left
    double velocidad = 0;  // px per frame
    ZR_VARS(movimiento, velocidad)
    void on_create() override;
    void on_step() override;
    void on_outside_room() override;
};

// The buttons: a press throws. The red one also sends the large clouds.
struct obj_boton1j16 : kit::PlayerButton<1, Knight> {
    ZR_ENTITY(obj_boton1j16, kit::HoldButton1)
    void on_button_create() override;
    void on_timer(int n) override;
};
struct obj_boton2j16 : kit::PlayerButton<2, Knight> {
    ZR_ENTITY(obj_boton2j16, kit::HoldButton2)
};

}  // namespace game16
