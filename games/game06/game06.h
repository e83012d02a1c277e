// Game 6, gliding gunslingers: two cowboys ride mine carts up and down their
// rails, red on the left, blue on the right, and shoot across a field of
// barrels, cacti and rocks. A press fires while the gun is loaded and reverses
// the cart while it reloads. A bullet on a gunslinger scores for that
// gunslinger's opponent, whoever fired it, until one side has 5.
#pragma once

#include "kit/match.h"
#include "kit/player_button.h"
#include "kit/sides.h"
#include "kit/walls.h"
#include "runtime/api.h"

namespace game06 {

inline constexpr kit::Scores kScores{6};

// ---- tuning ------------------------------------------------------------------
// Gunslingers: the carts are moved by setting their position.
constexpr double kGlideStep = 4;      // px per frame along the rail
constexpr int kReloadFrames = 60;     // from a shot (or the start) to a loaded gun
constexpr int kHitFlashFrames = 5;    // the hit look
constexpr double kMuzzleOffset = 32;  // px in front of the gunslinger
constexpr double kDialStep = 0.5;     // reload dial: sub-images per drawing
constexpr double kDialMax = 32;

// Bullets.
constexpr double kShotImpulse = 1000;
constexpr double kBulletMinSpeed = 2;  // px per frame: slower bullets burst
constexpr double kRockSplitSpeed = 5;  // px per frame up and down for a rock's split
constexpr double kBarrelBrake = 5;     // a barrel divides the bullet's velocity by this
constexpr double kTrailSpread = 15;    // px round the bullet for its trail
constexpr int kBurstParticles = 30;

// Obstacles and their spawner.
constexpr double kCactusGrowth = 0.1;  // scale per frame from 0.1 to 1
constexpr int kCactusHits = 3;         // frames of contact that break a cactus
constexpr double kFieldX0 = 326, kFieldX1 = 900, kFieldY0 = 170, kFieldY1 = 460;
constexpr int kMaxObstacles = 8;
constexpr double kFillClearance = 32;  // px of clearance during the first fill
constexpr double kRefillClearance = 48;
constexpr int kFirstRefillMin = 15, kFirstRefillMax = 60;
constexpr int kRefillMin = 10, kRefillMax = 30;
constexpr double kSpawnerHalfSize = 32;  // half-size of the spawner's probe box

// Arena.
constexpr double kRedRailX = 236, kBlueRailX = 990;  // the two rails' x
constexpr double kStartY = 320;                      // where the carts start

// Physics: seen from above, no gravity, 50 px per metre. Bullets are heavy
// little discs (a 6 px radius at this density weighs about 69 kg) so that the
// shot impulse of 1000 sends them off at 12 px per frame at 60 frames per
// second; at 30 and 40 they keep the same speed in metres per second, so a
// bullet always takes about 0.85 s to cross and the 2 px per frame burst line
// (120 px/s at 60, 60 px/s at 30) stays well under a barrel-slowed bullet (a
// fifth of 12 px per frame at 60, a fifth of 24 at 30). A bullet itself is
// dead: bounces are set by what it hits (the livelier of two bodies counts).
// The carts' bodies are heavy and damped so that a bullet's knock does not
// leave them drifting. Barrels are light and loose: a bullet ploughs through
// (and slows down) instead of bouncing back. Rocks are fixed and hard, cacti
// heavy and soft, swaying on a springy weld: a shot that comes back off either
// is slower than it left (80 % off a rock, 60 % off a cactus), so a shooter who
// sees it coming can reverse out of its way.
constexpr double kPixelsPerMetre = 50;
constexpr double kGravity = 0;

constexpr double kBulletRadius = 6;
constexpr double kBulletDensity = 1535;
constexpr double kBulletRestitution = 0;
constexpr double kBulletFriction = 0;

constexpr double kGunslingerDensity = 200;
constexpr double kGunslingerDamping = 20;

constexpr double kBarrelDensity = 2;
constexpr double kBarrelDamping = 4;
constexpr double kCactusDensity = 600;
constexpr double kCactusRestitution = 0.6;
constexpr double kCactusAngularDamping = 2;
constexpr double kCactusSpringHz = 2;
constexpr double kCactusSpringDamping = 0.7;
constexpr double kRockRestitution = 0.8;

// ---- walls and rail stops --------------------------------------------------------

// A wall that stops bullets and balls, placed scaled to any size; the arenas
// of games 18 and 30 place it too.
struct obj_solidoj6balas : kit::TiledWall {
    ZR_ENTITY(obj_solidoj6balas, zr::Entity)
};

// The buffer stops at the two ends of each rail.
struct obj_topearribaj6 : zr::Entity {
    ZR_ENTITY(obj_topearribaj6, zr::Entity)
};
struct obj_topeabajoj6 : zr::Entity {
    ZR_ENTITY(obj_topeabajoj6, zr::Entity)
};

// ---- gunslingers -------------------------------------------------------------------

struct obj_proyectil1j6;
struct obj_proyectil2j6;

// Both gunslingers: the cart's glide, the turn at the stops, the first
// loading, the hit look and the reload dial.
struct Gunslinger : zr::Entity {
    using Base = zr::Entity;
    int direccion = 0;  // 0 up, 1 down
    int armado = 0;     // 1 while the gun is loaded
    double subim = 0;   // the reload dial's fill, 0..32
    ZR_VARS(direccion, armado, subim)

    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_draw() override;
    void touch_top_stop(obj_topearribaj6&) { direccion = 1; }
    void touch_bottom_stop(obj_topeabajoj6&) { direccion = 0; }
    void touch_red_bullet(obj_proyectil1j6&) { hit(); }
    void touch_blue_bullet(obj_proyectil2j6&) { hit(); }

    virtual int side() const = 0;  // 1 red, 2 blue
    static Gunslinger* of_side(int side);

private:
    void hit();
};

struct obj_jugador1j6 : Gunslinger {
    ZR_ENTITY(obj_jugador1j6, Gunslinger)
    int side() const override { return 1; }
};
struct obj_jugador2j6 : Gunslinger {
    ZR_ENTITY(obj_jugador2j6, Gunslinger)
    int side() const override { return 2; }
};

// ---- bullets -------------------------------------------------------------------------

struct obj_barrilj6;
struct obj_cactusj6;
struct obj_piedraj6;

// Both bullets: launch, steering the picture along the flight, the trail, the
// contacts and the burst.
struct Bullet : zr::Entity {
    using Base = zr::Entity;
    void on_create() override;
    void on_step() override;
    void on_outside_room() override { destroy(); }
    void on_destroy() override;

    void touch_wall(obj_solidoj6balas&) { destroy(); }
    void touch_barrel(obj_barrilj6& b);
    void touch_cactus(obj_cactusj6& c);
    void touch_rock(obj_piedraj6& r);
    void touch_red(obj_jugador1j6& g);
    void touch_blue(obj_jugador2j6& g);

    virtual int side() const = 0;
};

struct obj_proyectil1j6 : Bullet {
    ZR_ENTITY(obj_proyectil1j6, Bullet)
    int side() const override { return 1; }
    void touch_rival_bullet(obj_proyectil2j6& b);
};
struct obj_proyectil2j6 : Bullet {
    ZR_ENTITY(obj_proyectil2j6, Bullet)
    int side() const override { return 2; }
    void touch_rival_bullet(obj_proyectil1j6& b);
};

// A side's bullet type: row 0 red, row 1 blue.
inline const kit::SideTypes<1> kBullets{{{
    {&obj_proyectil1j6::type_info},
    {&obj_proyectil2j6::type_info},
}}};

// ---- obstacles -------------------------------------------------------------------------

// Obstacles break at the end of the frame they are hit in, so that the bullet
// that hit them still gets its own contact in the same frame.
struct Obstacle : zr::Entity {
    using Base = zr::Entity;
    bool broken = false;
    void on_end_step() override {
        if (broken) destroy();
    }
};

struct obj_barrilj6 : Obstacle {
    ZR_ENTITY(obj_barrilj6, Obstacle)
    void touch_red_bullet(obj_proyectil1j6&) { break_up(); }
    void touch_blue_bullet(obj_proyectil2j6&) { break_up(); }

private:
    void break_up();
};

struct obj_anclacactus : zr::Entity {
    ZR_ENTITY(obj_anclacactus, zr::Entity)
};

struct obj_cactusj6 : zr::Entity {
    ZR_ENTITY(obj_cactusj6, zr::Entity)
    int choques = 0;
    int ancla = 0;    // id of its anchor
    int anclado = 0;  // its weld joint
    ZR_VARS(choques, ancla, anclado)

    void on_create() override;
    void on_step() override;
    void on_destroy() override;
    void on_draw() override;
    void touch_red_bullet(obj_proyectil1j6&) { choques += 1; }
    void touch_blue_bullet(obj_proyectil2j6&) { choques += 1; }
};

struct obj_piedraj6 : Obstacle {
    ZR_ENTITY(obj_piedraj6, Obstacle)
    void touch_red_bullet(obj_proyectil1j6& b) { split(b); }
    void touch_blue_bullet(obj_proyectil2j6& b) { split(b); }

private:
    void split(Bullet& b);
};

struct obj_creadordecosasj6 : zr::Entity {
    ZR_ENTITY(obj_creadordecosasj6, zr::Entity)
    int creeiniciales = 0;
    int cuantas = 0;
    ZR_VARS(creeiniciales, cuantas)

    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;

private:
    bool clear_of_all(double clearance) const;
    void spawn_one();
};

// ---- buttons -------------------------------------------------------------------------

// Exactly one of the two happens on a press: a reloading gun reverses the
// cart, a loaded gun fires and starts the reload (timer 0).
template <int Side>
struct GunButton : kit::PlayerButton<Side, Gunslinger> {
    using Base = kit::PlayerButton<Side, Gunslinger>;
    void on_press() override;
    void on_timer(int n) override;
};

struct obj_boton1j6 : GunButton<1> {
    ZR_ENTITY(obj_boton1j6, kit::HoldButton1)
};
struct obj_boton2j6 : GunButton<2> {
    ZR_ENTITY(obj_boton2j6, kit::HoldButton2)
};

}  // namespace game06
