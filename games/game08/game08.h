// Game 8, space dogfight with power-ups: in an arena that wraps around, two
// little ships spin while the button is up and thrust while it is held. The
// double-shot pick-up makes its taker fire pairs of bullets for 90 frames, the
// ring pick-up fires sixteen bullets of its taker's colour all around at once;
// a bullet on the other ship scores for its owner.
#pragma once

#include <array>

#include "kit/match.h"
#include "kit/player_button.h"
#include "kit/sides.h"
#include "runtime/api.h"

namespace game08 {

inline constexpr kit::Scores kScores{8};

// ---- tuning ------------------------------------------------------------------
// Ships (degrees and px per frame, frames).
constexpr double kTurnPerFrame = 4;  // while spinning
constexpr double kThrustImpulse = 60;
constexpr double kMaxSpeed = 10;       // each velocity component
constexpr int kExhaustFrames = 2;      // between two exhaust puffs
constexpr double kExhaustBehind = 32;  // px behind the ship
constexpr double kPuffFade = 0.05;     // exhaust puff opacity per frame
constexpr double kBumpRearmGap = 5;    // px apart before the bump sound re-arms
constexpr int kBurstParticles = 30;

// The double shot.
constexpr int kPowerFrames = 90;
constexpr int kPairFrames = 10;           // between two pairs
constexpr double kBulletSideOffset = 23;  // px to each side of the ship
constexpr double kBulletImpulse = 600;

// The arena wraps 1280 px across; the top edge wraps to just above the floor,
// the same 600 px down for both ships (the floor sends a ship back to y 0).
constexpr double kArenaWidth = 1280;
constexpr double kTopWrapDrop = 600;
constexpr double kFloorY = 600;  // the floor's top edge

// Pick-ups.
constexpr double kPickupX0 = 100, kPickupX1 = 1180, kPickupY0 = 100, kPickupY1 = 480;
constexpr int kDoubleShotPickups = 2;
constexpr double kRingRadius = 50;  // px from the ring pick-up's centre
constexpr int kRingEndFrames = 4;   // from the ring to the pick-up's end
// The ring's sixteen directions in degrees: every 22.5 degrees, rounded down.
constexpr std::array<double, 16> kRingDirections = {0,   22,  45,  67,  90,  112, 135, 157,
                                                    180, 202, 225, 247, 270, 292, 315, 337};

// Sparkles of the red button (frames).
constexpr int kFirstSparkle = 30;
constexpr int kSparkleMin = 1, kSparkleMax = 20;

// Physics: space has no gravity; 50 px per metre. A ship weighs about 83 kg, so
// a thrust impulse of 60 a frame adds 0.6 px per frame each frame at 60 frames
// per second (1.2 at 30): from rest to the 10 px per frame limit in about
// 0.28 s at any rate. A light damping lets a coasting ship drift to a halt in a
// few seconds; ships bounce off each other. Bullets weigh 31 kg: the impulse of
// 600 sends them at 16 px per frame at 60, faster than a ship can fly, so a
// ship never catches up with its own pair.
constexpr double kPixelsPerMetre = 50;
constexpr double kGravity = 0;

constexpr double kShipMass = 83;      // kg
constexpr double kShipDamping = 0.5;  // 1/s
constexpr double kShipRestitution = 0.6;
constexpr double kShipFriction = 0.1;
constexpr double kBulletRadius = 5;
constexpr double kBulletMass = 31;  // kg

// ---- types ---------------------------------------------------------------------------

// A side's ship (sprite, depth, shape, body of `mass_kg`) and bullet (sprite,
// depth, shape, body), without their touch partners: for the games that fly
// these ships under their own rules.
void define_ship_look(zr::TypeInfo& t, int side, double mass_kg);
void define_bullet_look(zr::TypeInfo& t, int side);

struct obj_proyectilj8;
struct obj_proyectil2j8;
struct obj_ganardisparos;
struct obj_jugador2j8;

// The floor along the bottom of the arena.
struct obj_pisoj8 : zr::Entity {
    ZR_ENTITY(obj_pisoj8, zr::Entity)
};

// Both ships (games 20 and 32 adapt them).
struct Ship : zr::Entity {
    using Base = zr::Entity;
    int avanzando = 0;        // 1 while the player holds the button
    int relojdisparando = 0;  // frames of double shot left
    int cree = 0;             // 1 once this ship has handed over to its wrapped copy
    ZR_VARS(avanzando, relojdisparando, cree)

    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_outside_room() override;
    void on_destroy() override;
    void take_over(zr::Entity& from) override;
    void touch_double_shot(obj_ganardisparos& g);
    void touch_floor(obj_pisoj8&);

    // The button's hooks: the ship thrusts while it is held.
    void button_held() { avanzando = 1; }
    void button_released() { avanzando = 0; }

    virtual int side() const = 0;  // 1 red, 2 blue

protected:
    void burst();                 // the burst of a ship hit by a bullet
    virtual void watch_bump() {}  // red only: re-arms the bump sound
    // A pair of the ship's bullets, one to each side, pushed the way it faces.
    void fire_pair();
    // The type of the ship's bullets (this game's red or blue one).
    virtual zr::TypeInfo& bullet_type() const;

private:
    void wrap_to(double nx, double ny);
};

struct obj_jugador1j8 : Ship {
    ZR_ENTITY(obj_jugador1j8, Ship)
    int puedosonar = 1;  // 1 while the ship-to-ship bump may sound
    ZR_VARS(puedosonar)
    int side() const override { return 1; }
    void watch_bump() override;
    void touch_ship(obj_jugador2j8&);
    void touch_bullet(obj_proyectil2j8&) { burst(); }
};

struct obj_jugador2j8 : Ship {
    ZR_ENTITY(obj_jugador2j8, Ship)
    int side() const override { return 2; }
    void touch_bullet(obj_proyectilj8&) { burst(); }
};

// Both bullets. A bullet that hits a ship ends at the end of the frame, so the
// ship still gets its own contact with it.
struct Bullet : zr::Entity {
    using Base = zr::Entity;
    bool landed = false;
    void on_create() override;
    void on_step() override;
    void on_end_step() override {
        if (landed) destroy();
    }
    void on_outside_room() override { destroy(); }
    void touch_floor(obj_pisoj8&) {
        if (!landed) destroy();
    }

protected:
    void hit(int scorer);
};

struct obj_proyectilj8 : Bullet {
    ZR_ENTITY(obj_proyectilj8, Bullet)
    void touch_blue(obj_jugador2j8&) { hit(1); }
};
struct obj_proyectil2j8 : Bullet {
    ZR_ENTITY(obj_proyectil2j8, Bullet)
    void touch_red(obj_jugador1j8&) { hit(2); }
};

// A side's bullet type: row 0 red, row 1 blue.
inline const kit::SideTypes<1> kBullets{{{
    {&obj_proyectilj8::type_info},
    {&obj_proyectil2j8::type_info},
}}};

struct obj_ganardisparos : zr::Entity {
    ZR_ENTITY(obj_ganardisparos, zr::Entity)
};

struct obj_disparocircular : zr::Entity {
    ZR_ENTITY(obj_disparocircular, zr::Entity)
    int creedisparos = 0;  // 1 once it has fired
    ZR_VARS(creedisparos)
    void on_timer(int n) override;
    void touch_red(obj_jugador1j8&) { fire_ring(1); }
    void touch_blue(obj_jugador2j8&) { fire_ring(2); }

protected:
    // The ring of the taker's bullets, once: it sounds and ends the pick-up
    // 4 frames later.
    void fire_ring(int side);
    // The type of a side's ring bullets.
    virtual zr::TypeInfo& ring_bullet(int side) const;
};

struct obj_sensorj8 : zr::Entity {
    ZR_ENTITY(obj_sensorj8, zr::Entity)
    void on_step() override;
};

// One puff of a thrusting ship's exhaust.
struct obj_rastro : zr::Entity {
    ZR_ENTITY(obj_rastro, zr::Entity)
    void on_step() override;
};

// ---- buttons -------------------------------------------------------------------------

// Held, the ship thrusts; a press sounds the thrust, ship or not.
template <int Side, class ShipN>
struct ThrustButton : kit::PlayerButton<Side, ShipN> {
    using Base = kit::PlayerButton<Side, ShipN>;
    void on_press() override;
};

// Red's button also scatters sparkles over space (timer 0).
struct obj_boton1j8 : ThrustButton<1, obj_jugador1j8> {
    ZR_ENTITY(obj_boton1j8, kit::HoldButton1)
    void on_button_create() override;
    void on_timer(int n) override;
};
struct obj_boton2j8 : ThrustButton<2, obj_jugador2j8> {
    ZR_ENTITY(obj_boton2j8, kit::HoldButton2)
};

}  // namespace game08
