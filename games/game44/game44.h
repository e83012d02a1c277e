// Game 44, gangster shootout: two wobbly gangsters on a pier over the harbour,
// each with one swinging arm. Weapons fall from the sky two at a time; a
// gangster who touches one takes it. Holding swings the arm up, letting go
// fires along it, pressing hops. Shots shove: whoever falls into the water
// or leaves the arena gives the other a point. The camera follows the pair.
#pragma once

#include "kit/match.h"
#include "kit/player_button.h"
#include "runtime/api.h"

namespace game44 {

inline constexpr kit::Scores kScores{44};

// ---- tuning ------------------------------------------------------------------
// The gangsters: where they stand (feet on the street at 540), the shoulder
// 70 px above the body's position, the arm's hinge: 0 (hanging) to 180
// degrees forward and up, a motor of 10 degrees a frame back down with a
// torque of at most 10.
constexpr double kStartX1 = 576, kStartX2 = 736, kStartY = 518;
constexpr double kShoulderUp = 70;
constexpr double kArmReach = 180, kArmSwing = 15;
constexpr double kArmMotorSpeed = 10, kArmMotorTorque = 10;
constexpr int kLooks = 4;
// Uprighting torque per degree of tilt; a press tilts by a torque of 1.
constexpr double kRightingPerDegree = 1.0 / 50;
constexpr double kPressTorque = 1;
// The hop: only standing (something solid within 5 px below) and below
// y 300; an impulse of 0.6 straight up from the body.
constexpr double kHopProbe = 5, kHopAboveY = 300, kHopImpulse = 0.6;
constexpr double kHopGain = 0.6;  // this game's loudness of the axe duel's jump
// The round restarts 60 frames after a point; a splash is 30 drops.
constexpr int kRestartFrames = 60;
constexpr int kSplashDrops = 30;

// The weapons: the pickups fall at (576, -32) and (736, -32), the first
// pair 30 frames in, then every 1500 (every 30 while the card is up).
constexpr double kDropX1 = 576, kDropX2 = 736, kDropY = -32;
constexpr int kFirstDrop = 30, kDropEvery = 1500, kDropRetry = 30;
constexpr double kPickupSpin = 15;   // torque, either way, on creation
constexpr double kPickupProbe = 10;  // "in the air": this much free below

// The shots (speeds in px a frame).
constexpr double kRevolverSpeed = 50;
constexpr int kLaserBolts = 8;
constexpr double kLaserSpeed = 20, kLaserSpeedStep = 4;
constexpr double kShotgunSpeed = 30;
constexpr int kBlunderbussBalls = 10;
constexpr double kBlunderbussReach = 90, kBlunderbussSpeed = 25;
constexpr double kBazookaSpeed = 25;
constexpr double kSightLength = 1000, kSightWidth = 2;
// Smoke puffs at the muzzle, hit particles on a gangster.
constexpr int kRevolverSmoke = 20, kShotgunSmoke = 10, kBazookaSmoke = 40;
constexpr int kHitParticles = 5;

// The camera: it closes in to 960 px across while the two are less than
// 640 apart and opens back up to 1280 otherwise, by distance / 500 a frame.
constexpr double kCloseDistance = 640, kViewNarrow = 960, kViewWide = 1280;
constexpr double kZoomPerDistance = 1.0 / 500;

// The cars on the road behind: 4 px a frame to the left, back 1500 px to
// the right once past -100; their shadow 15 px under them.
constexpr double kCarSpeed = 4, kCarGoneX = -100, kCarRecycle = 1500;
constexpr double kCarShadowBelow = 15, kCarShadowAlpha = 0.5;

// The arena: the pier's top and ends, the water line.
constexpr double kStreetTop = 540, kStreetLeft = 352, kStreetRight = 960;
constexpr double kWaterTop = 600;
constexpr double kRoadY = 438;  // the cars' line on the road behind

// Depths (smaller in front).
constexpr double kCarDepth = 60, kStreetDepth = 20, kGangsterDepth = 0, kArmDepth = -2;
constexpr double kPickupDepth = -4, kBulletDepth = -6;
constexpr double kWaterDepth = 12;  // behind the light streaks (10) on it

// Physics: 50 px per metre (the splash drops of game 42 are tuned to it) and
// gravity 8 m/s^2 (0.11 px a frame per frame). A gangster is a 52 x 150 px
// box of 0.1 kg, so the hop's 0.6 N s throws him up at 5 px a frame, about
// 110 px high and 1.5 s in the air. The righting torque then brings a lean
// back in about a second, and angular damping 2 lets him rock a few times,
// wobbly but on his feet: heavier or under stronger gravity, a gangster
// knocked flat could not get up again (he needs more than the 1.2 N m of his
// weight about his heel, and the torque gives 1.8 lying down). His arm
// weighs 5 g; held, it is turned by hand, 15 degrees a frame (level in six),
// with the motor off; let go, the motor takes it down at 10 a frame. The
// push of a shot is its impact alone: bullets are light and fast (a revolver
// round 12 g at 50 px a frame shoves a gangster at about 5; the bazooka's
// 50 g shell at 25 throws him off the pier), flagged as fast bodies, with no
// bounce. The pickups weigh 30 g, so one falling on a gangster's head
// barely rocks him; their tumbling torque of up to 15 spins them
// hard, and angular damping 5 slows that to a tumble on the way down. The
// street is static and solid, the water a static sensor: a gangster sinks
// into it splashing and leaves the room at the bottom.
constexpr double kPixelsPerMetre = 50;
constexpr double kGravity = 8;
constexpr double kGangsterMass = 0.1, kGangsterFriction = 0.6, kGangsterSpinDamping = 2;
constexpr double kArmMass = 0.005;
constexpr double kPickupMass = 0.03, kPickupFriction = 0.7, kPickupBounce = 0.3;
constexpr double kPickupSpinDamping = 5;
constexpr double kRevolverMass = 0.012, kLaserMass = 0.002, kShotgunMass = 0.006;
constexpr double kBlunderbussMass = 0.003, kBazookaMass = 0.05;

// ---- entity types ------------------------------------------------------------

struct obj_agua_44;
struct obj_calle_44;
struct obj_revolver_44;
struct obj_brazo1_44;
struct obj_brazo2_44;

// An arm: hinged at the shoulder, it carries the weapon in the hand.
struct Arm : zr::Entity {
    using Base = zr::Entity;
    int arma = 0;  // weapon in the hand, 0 = none, 1..5
    double xxdir = 0, yydir = 0, xxdir2 = 0, yydir2 = 0, xxdir3 = 0, yydir3 = 0;
    ZR_VARS(arma, xxdir, yydir, xxdir2, yydir2, xxdir3, yydir3)

    int hinge = 0;  // the joint to the body
    int owner = 0;  // the body's id
    virtual int side() const = 0;
    // The drawn direction of d degrees off the arm, mirrored for player 2
    // (an offset -k is -(180 - k) on the right).
    double off(double k) const { return angle - (side() == 1 ? k : 180 - k); }
    // The point `len` px from the shoulder at that direction.
    zr::Vec2 at(double len, double k) const;

    void on_step() override;
    void on_draw() override;
    void swing();   // a held frame
    void fire();    // the release (under the card or the overlay: no shot)
    void let_go();  // the key is up: the motor turns the arm back down

private:
    void shoot(zr::TypeInfo& type, zr::Vec2 from, zr::Vec2 ref, double speed);
    void sight(uint32_t colour, double start_len, double start_k, double ref_len, double ref_k,
               double to_len, double to_k) const;
};
struct obj_brazo1_44 : Arm {
    ZR_ENTITY(obj_brazo1_44, zr::Entity)
    int side() const override { return 1; }
};
struct obj_brazo2_44 : Arm {
    ZR_ENTITY(obj_brazo2_44, zr::Entity)
    int side() const override { return 2; }
};
// The arm sprite of a look (0..3).
inline constexpr const char* kArmSprites[kLooks] = {"spr_b1_44", "spr_b2_44", "spr_b3_44",
                                                    "spr_b4_44"};

// A gangster: player 1's on the left, facing right; player 2's mirrored.
struct Gangster : zr::Entity {
    using Base = zr::Entity;
    int cai = 0;    // 1 once this gangster has given the rally's point away
    int brazo = 0;  // its arm (id)
    ZR_VARS(cai, brazo)

    virtual int side() const = 0;
    static Gangster* of_side(int side);
    Arm* arm() const;

    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_outside_room() override;
    void on_destroy() override;
    void on_key_pressed(int key) override;

    void hop();  // the press
    void touch_water(obj_agua_44&);
    void touch_pickup(obj_revolver_44& p);

private:
    void give_point();
};
struct obj_jugador1_44 : Gangster {
    ZR_ENTITY(obj_jugador1_44, zr::Entity)
    int side() const override { return 1; }
};
struct obj_jugador2_44 : Gangster {
    ZR_ENTITY(obj_jugador2_44, zr::Entity)
    int side() const override { return 2; }
};

// Whether the arena takes input now: not under the card nor the overlay.
bool input_live();

// ---- shots -------------------------------------------------------------------------

// The revolver's round, and the base of every bullet: what touches a
// gangster bursts and goes, what leaves the room goes.
struct obj_bala_j44 : zr::Entity {
    ZR_ENTITY(obj_bala_j44, zr::Entity)
    int disparada = 0;  // 1 once its velocity is set
    ZR_VARS(disparada)
    void on_create() override;
    void on_outside_room() override { destroy(); }
    void touch_gangster1(obj_jugador1_44&) { hit(); }
    void touch_gangster2(obj_jugador2_44&) { hit(); }
    // Sets the velocity once: `speed` from (rx, ry) towards the bullet.
    void launch(double rx, double ry, double speed);

protected:
    void face_travel();  // drawn angle: the travel's direction - 180

private:
    void hit();
};
struct obj_bala2_j44 : obj_bala_j44 {  // the laser's bolt
    ZR_ENTITY(obj_bala2_j44, obj_bala_j44)
    void on_create() override;
    void on_step() override { face_travel(); }
};
struct obj_bala3_44 : obj_bala_j44 {  // a shotgun slug
    ZR_ENTITY(obj_bala3_44, obj_bala_j44)
    int dibujarme = 0;  // 1 from its second frame: drawn
    ZR_VARS(dibujarme)
    void on_create() override;
    void on_step() override { face_travel(); }
    void on_timer(int n) override;
    void on_draw() override;
};
struct obj_bala4_44 : obj_bala_j44 {  // a blunderbuss ball
    ZR_ENTITY(obj_bala4_44, obj_bala_j44)
    void on_create() override;
};
struct obj_bala5_44 : obj_bala_j44 {  // the bazooka's shell
    ZR_ENTITY(obj_bala5_44, obj_bala_j44)
    void on_create() override;
    void on_step() override { face_travel(); }
};

// ---- pick-ups ----------------------------------------------------------------------

// The revolver's pickup, and the base of the other four: they tumble down,
// land with a knock, sink in the water and are taken by a gangster.
struct obj_revolver_44 : zr::Entity {
    ZR_ENTITY(obj_revolver_44, zr::Entity)
    int puedesonar = 0;  // 1 = the landing sound may play
    ZR_VARS(puedesonar)
    virtual int weapon() const { return 1; }
    void on_create() override;
    void on_step() override;
    void touch_water(obj_agua_44&);
    void touch_gangster1(obj_jugador1_44&) { taken(); }
    void touch_gangster2(obj_jugador2_44&) { taken(); }
    void touch_street(obj_calle_44&);

private:
    void taken();
};
struct obj_laser_44 : obj_revolver_44 {
    ZR_ENTITY(obj_laser_44, obj_revolver_44)
    int weapon() const override { return 2; }
};
struct obj_escopeta_44 : obj_revolver_44 {
    ZR_ENTITY(obj_escopeta_44, obj_revolver_44)
    int weapon() const override { return 3; }
};
struct obj_trabuco_44 : obj_revolver_44 {
    ZR_ENTITY(obj_trabuco_44, obj_revolver_44)
    int weapon() const override { return 4; }
};
struct obj_bazuca_44 : obj_revolver_44 {
    ZR_ENTITY(obj_bazuca_44, obj_revolver_44)
    int weapon() const override { return 5; }
};
// The pickup type of weapon 1..5.
zr::TypeInfo& pickup_type(int weapon);

// ---- the arena ---------------------------------------------------------------------

// The pier the gangsters stand on, and the harbour under it.
struct obj_calle_44 : zr::Entity {
    ZR_ENTITY(obj_calle_44, zr::Entity)
    void on_draw() override {}  // the background shows it
};
struct obj_agua_44 : zr::Entity {
    ZR_ENTITY(obj_agua_44, zr::Entity)
};

// What the camera follows: the midpoint of the two gangsters.
struct obj_seguirview_44 : zr::Entity {
    ZR_ENTITY(obj_seguirview_44, zr::Entity)
    double distancia = 1280;  // distance between the gangsters
    ZR_VARS(distancia)
    void on_create() override;
    void on_step() override;
};

// A car on the road behind the pier.
struct obj_autosvista_44 : zr::Entity {
    ZR_ENTITY(obj_autosvista_44, zr::Entity)
    void on_create() override;
    void on_step() override;
    void on_draw() override;
};

// ---- buttons -------------------------------------------------------------------

// Both buttons swing, fire and hop their gangster; player 1's also drops the
// weapons and shows the card.
template <int Side>
struct GangsterButton : kit::PlayerButton<Side, Gangster> {
    GangsterButton() { this->gui_until_win = true; }
    void on_hold() override;
    void on_press() override;
    void on_release() override;
};
struct obj_boton1j44 : GangsterButton<1> {
    ZR_ENTITY(obj_boton1j44, kit::HoldButton1)
    void on_button_create() override;
    void on_timer(int n) override;
};
struct obj_boton2j44 : GangsterButton<2> {
    ZR_ENTITY(obj_boton2j44, kit::HoldButton2)
};

}  // namespace game44
