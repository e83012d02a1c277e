// Game 20, bumper ships: game 8's ships in an arena with open edges. Up, a
// ship spins on the spot; held, a gentle force pushes it the way it faces.
// The ships bump each other and the asteroids; a ship that leaves the arena
// gives the other side a point and the arena starts again at once. The ring
// pick-up throws the other ship away from its taker.
#pragma once

#include "games/game08/game08.h"
#include "kit/match.h"
#include "kit/player_button.h"
#include "kit/sides.h"
#include "runtime/api.h"

namespace game20 {

inline constexpr kit::Scores kScores{20};

// ---- tuning ------------------------------------------------------------------
// Ships: the turn and the speed limit are game 8's (4 degrees a frame, each
// velocity component within -10..10 px a frame); the push is a force.
constexpr double kThrustForce = 20;
constexpr double kExhaustSpread = 30;  // px around the ship, in x and in y
constexpr double kBumpRearmGap = 5;    // px apart before the ship-to-ship sound re-arms
constexpr int kRockSoundFrames = 30;   // between two sounds on an asteroid
constexpr int kFirstPairFrames = 10;

// The ring pick-up: the throw of the other ship, and its sparkles.
constexpr double kThrowImpulse = 300;
constexpr double kSparkleSpread = 50;  // px around the pick-up

// Pick-ups: where the red button draws its spots, and the ring's 1 in 50.
constexpr double kPickupX0 = 100, kPickupX1 = 1180, kPickupY0 = 100, kPickupY1 = 480;
constexpr int kDoubleShotPickups = 2;
constexpr int kRingChance = 50;

// Where the ships start: red on the left facing right, blue on the right
// (it turns to face left when it starts).
constexpr double kRedStartX = 260, kBlueStartX = 1020, kStartY = 300;

// Physics: space, no gravity, 50 px per metre (game 8's scale, so its ship
// shapes fit). A ship weighs 2 kg here, not game 8's 83: the force of 20 a
// frame then adds 0.14 px per frame each frame, from rest to the 10 px per
// frame limit in a little over a second, a slow push that a player has to
// plan. A light damping (0.4 per second) lets a coasting ship drift on for a
// few seconds. The ships are bouncy (restitution 0.9): a ship rammed at full
// speed takes most of it and slides away, so ramming is how points are won.
// Bumps may spin a ship while it spins on its own (the rotation is free then);
// a light angular damping calms that spin. The ring's impulse of 300 on 2 kg
// would be 125 px per frame; the speed limit holds the throw to 10, which is
// still the fastest a ship can go, straight away from the taker. The
// asteroids are fixed and a little softer (restitution 0.5 against a ship).
constexpr double kPixelsPerMetre = 50;
constexpr double kGravity = 0;
constexpr double kShipMass = 2;  // kg
constexpr double kShipDamping = 0.4;
constexpr double kShipAngularDamping = 3;
constexpr double kShipRestitution = 0.9;
constexpr double kRockRestitution = 0.5;
constexpr double kRockRadius = 48;  // px, at scale 1

// ---- types ---------------------------------------------------------------------------

struct obj_jugador2j8_new;
struct obj_ganardisparos_new;
struct obj_disparocircular_new;

// The asteroids, and the solid obstacles of any arena that reuses them: a
// fixed rock, scaled in the layout. Sub-image 0 is a space rock, 1 a sea rock.
struct obj_solidoj20 : zr::Entity {
    ZR_ENTITY(obj_solidoj20, zr::Entity)
};

// Both ships: game 8's ship under this game's rules (a force, no wrap).
struct Ship : game08::Ship {
    using Base = game08::Ship;
    int sonarsolido = 1;  // 1 while the asteroid sound may play
    ZR_VARS(sonarsolido)

    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_outside_room() override;
    void on_destroy() override {}
    void touch_rock(obj_solidoj20&);
    void touch_double_shot(obj_ganardisparos_new& g);

    static Ship* of_side(int side);

protected:
    zr::TypeInfo& bullet_type() const override;
    virtual void look();
};

struct obj_jugador1j8_new : Ship {
    ZR_ENTITY(obj_jugador1j8_new, Ship)
    int puedosonar = 1;  // 1 while the ship-to-ship bump may sound
    ZR_VARS(puedosonar)
    void on_create() override;
    int side() const override { return 1; }
    void watch_bump() override;
    void touch_ship(obj_jugador2j8_new&);
};

struct obj_jugador2j8_new : Ship {
    ZR_ENTITY(obj_jugador2j8_new, Ship)
    int side() const override { return 2; }
};

// The bullets of the double shot and the ring: they touch nothing and score
// nothing. Each sounds, turns along its flight and ends outside the arena
// (both sides alike: a silent red bullet flying on for ever was a slip).
struct Bullet : zr::Entity {
    void on_create() override;
    void on_step() override;
    void on_outside_room() override { destroy(); }
};
struct obj_proyectilj8_new : Bullet {
    ZR_ENTITY(obj_proyectilj8_new, zr::Entity)
};
struct obj_proyectil2j8_new : Bullet {
    ZR_ENTITY(obj_proyectil2j8_new, zr::Entity)
};

inline const kit::SideTypes<1> kBullets{{{
    {&obj_proyectilj8_new::type_info},
    {&obj_proyectil2j8_new::type_info},
}}};

// Game 8's pick-ups: the double shot is its very pick-up under a new name.
struct obj_ganardisparos_new : game08::obj_ganardisparos {
    ZR_ENTITY(obj_ganardisparos_new, game08::obj_ganardisparos)
};

// The ring: game 8's ring of bullets, and the other ship thrown away from
// the taker. It sparkles while it waits.
struct obj_disparocircular_new : game08::obj_disparocircular {
    ZR_ENTITY(obj_disparocircular_new, game08::obj_disparocircular)
    void on_step() override;
    void touch_red(obj_jugador1j8_new&) { taken_by(1); }
    void touch_blue(obj_jugador2j8_new&) { taken_by(2); }

protected:
    zr::TypeInfo& ring_bullet(int side) const override { return kBullets.type(side); }

private:
    void taken_by(int side);
};

// ---- buttons -------------------------------------------------------------------------

// Held, the ship thrusts, once the card is gone (a hold removes it); a
// press sounds the thrust.
template <int Side>
struct ThrustButton : kit::PlayerButton<Side, Ship> {
    void on_hold() override;
    void on_press() override;
    void on_release() override;
};

// Red's button also shows the card and places the pick-ups.
struct obj_boton1j20 : ThrustButton<1> {
    ZR_ENTITY(obj_boton1j20, kit::HoldButton1)
    void on_button_create() override;
    void on_button_step() override;
};
struct obj_boton2j20 : ThrustButton<2> {
    ZR_ENTITY(obj_boton2j20, kit::HoldButton2)
};

}  // namespace game20
