// Game 14, flail duel: two warriors face each other, a flail head spinning
// round each of them. Holding the button stops the spin and builds power;
// letting go hurls a chained flail straight out from where the head was. A
// flail on the rival scores; one that falls back on its own thrower scores
// for the rival. Six arenas, one picked at random; play runs on to 5 points.
#pragma once

#include <initializer_list>

#include "kit/match.h"
#include "kit/player_button.h"
#include "runtime/api.h"

namespace game14 {

inline constexpr kit::Scores kScores{14};

// ---- tuning ------------------------------------------------------------------
// The spinning head: degrees a frame (red counterclockwise, blue clockwise),
// and how far from the warrior's middle it spins and a flail leaves.
constexpr double kSpinStep = 10;
constexpr double kHeadReach = 74;

// Charging: power per held frame up to full; the head glows above 95.
constexpr double kPowerStep = 5, kPowerFull = 100, kPowerGlow = 95;
// The power bar: 100 px at full power, 20 px high, 100 px above the warrior.
constexpr double kBarHeight = 20, kBarDy = -100, kBarRedDx = -100, kBarBlueDx = 0;

// The throw: an impulse of (head - warrior) / 20 x power / 2 (N s), 1.85 x
// power along the throw, 185 at full power.
constexpr double kImpulseDivisor = 20, kPowerDivisor = 2;

// The chain: four links at these distances from the head, towards the warrior.
constexpr double kLinkAt[4] = {25, 40, 55, 70};

// A flail's life: its twin comes once it is this far (box gap) from its
// thrower; it breaks after this many knocks on the arena, this far from the
// middle of the screen (640, 360); its break shows only this close to it.
constexpr double kTwinGap = 50;
constexpr int kMaxKnocks = 6;
constexpr double kLostDistance = 2000, kBreakShownWithin = 1000;
// A flail that came to rest on something that does not count knocks (a
// square obstacle's top, a heap of other flails) breaks after this many
// still frames, so fast tapping never fills the arena.
constexpr int kRestFrames = 120;
constexpr double kRestSpeed = 0.3;  // px a frame

// Effects (particles, px, frames).
constexpr int kHitParticles = 50, kLinkParticles = 20, kBreakParticles = 50;
constexpr double kTrail = 30;
// Debris with bodies in the arena at most: past it a break or a hit throws
// fewer pieces, so the fastest tapping on both sides keeps the world small
// (one break throws 130 pieces, and they last 25 frames).
constexpr int kMostDebris = 300;
constexpr int kHurtFrames = 5;
constexpr int kThudPause = 30;  // the circular obstacle's quiet time
constexpr int kKnockPause = 5;  // a head's quiet time after a square obstacle
constexpr double kAnimRed = 0.2, kAnimBlue = 0.3;

// The hanging chain: links every 75 px below the anchor, the ball 525 px below.
constexpr double kChainStep = 75, kChainBall = 525;
constexpr double kBallRadius = 36;  // the drawn chain reaches its rim

// The ship: bobs 32 px about y 400 with frame / 8 radians.
constexpr double kShipX = 640, kShipY = 400, kShipBob = 32, kShipRate = 8;

// Large clouds (room_juego14_5): first after 20 frames, then every 200..600;
// they come in at x 1700, y -20..220.
constexpr int kFirstVik = 20, kVikGapMin = 200, kVikGapMax = 600;
constexpr double kVikX = 1700, kVikYMin = -20, kVikYMax = 220;

// Fires: animation speeds.
constexpr double kFireAnimMin = 0.7, kFireAnimMax = 0.8;
constexpr double kBrazierAnimMin = 0.1, kBrazierAnimMax = 0.2;

// Physics: 50 px per metre, gravity 15 m/s^2 (0.21 px per frame per frame).
// The head is a 17 px circle (0.36 m^2 at density 17: 6.2 kg) and each link
// a 16 x 8 px capsule (about 0.3 kg), so the full-power impulse of 185 N s
// sends the whole flail off at about 24 m/s (20 px a frame): at 45 degrees
// that carries some 1900 px, so a throw at about three quarters of full
// power crosses the arena to the rival and full power flies over him; the
// spin decides the angle, the hold the distance. Heads bounce a little
// (restitution 0.35) and are bullets, so a fast one never passes through a
// warrior. Warriors, the arena and the free obstacles are static; a chain's
// ball swings freely (density 3, damped) and heads knock it aside. Heads of
// one colour pass through each other; links touch only the arena.
constexpr double kPixelsPerMetre = 50;
constexpr double kGravity = 15;
constexpr double kHeadDensity = 17, kHeadFriction = 0.4, kHeadRestitution = 0.35;
constexpr double kLinkDensity = 6, kLinkFriction = 0.3;
constexpr double kLinkDamping = 0.4;  // per second
constexpr double kBallDensity = 3, kBallFriction = 0.3, kBallRestitution = 0.3;
constexpr double kBallDamping = 0.6, kBallAngularDamping = 1.5;
constexpr double kChainLinkDensity = 2;
constexpr double kArenaFriction = 0.6, kArenaRestitution = 0.2;

// ---- entity types ------------------------------------------------------------

// The arena's ground, walls and stands: every contact of a flail head with
// them is a knock. Drawn in the arena's picture.
struct obj_solidoj14 : zr::Entity {
    ZR_ENTITY(obj_solidoj14, zr::Entity)
};

// n debris pieces inside e's box (behind the play: obj_particulasfondo, else
// obj_particulas), fewer when the arena holds
// nearly kMostDebris already.
void debris(bool behind, int n, const zr::Entity& e, std::initializer_list<const char*> sprites);

struct obj_mazasc;
struct obj_mazasc2;
struct obj_mazasc_inv;
struct obj_mazasc2_inv;
struct Flail;

// A round obstacle: a free one is fixed in place, the one at the end of a
// hanging chain swings. It thuds on every flail and, at most once in 30
// frames, when two swinging ones knock together.
struct obj_obst_circ : zr::Entity {
    ZR_ENTITY(obj_obst_circ, zr::Entity)
    int puedosonar = 1;
    ZR_VARS(puedosonar)
    void on_create() override;
    void on_timer(int n) override;
    void touch_other(obj_obst_circ&);
    void thud();  // a flail head hit it
    // Gives it a swinging body (the ball of a hanging chain).
    void make_swinging();
};

// A square obstacle: a knock sound, once per head in five frames.
struct obj_obst_cuad : zr::Entity {
    ZR_ENTITY(obj_obst_cuad, zr::Entity)
    void struck(Flail& head);
};

// One link of a hanging chain.
struct obj_eslabonvik_condens : zr::Entity {
    ZR_ENTITY(obj_eslabonvik_condens, zr::Entity)
};

// The anchor of a hanging chain: five links and a ball below it.
struct obj_eslabonvik_1 : zr::Entity {
    ZR_ENTITY(obj_eslabonvik_1, zr::Entity)
    int eslabon1 = 0, eslabon2 = 0, eslabon3 = 0, eslabon4 = 0, eslabon5 = 0;
    int bola = 0;
    int joint1 = 0, joint2 = 0, joint3 = 0, joint4 = 0, joint5 = 0, joint6 = 0;
    ZR_VARS(eslabon1, eslabon2, eslabon3, eslabon4, eslabon5, bola, joint1, joint2, joint3, joint4,
            joint5, joint6)
    void on_create() override;
    void on_draw() override;  // the chain from the anchor to the ball
};

// The bobbing ship in the background.
struct obj_control_barcovik : zr::Entity {
    ZR_ENTITY(obj_control_barcovik, zr::Entity)
    int frame_ = 0;  // frames bobbed; "frame" in dumps
    void vars(zr::VarVisitor& v) override {
        Base::vars(v);
        v.visit("frame", frame_);
    }
    void on_draw() override;
};

// Fire decorations: torches and braziers.
struct obj_fuego : zr::Entity {
    ZR_ENTITY(obj_fuego, zr::Entity)
    void on_create() override;
};
struct obj_fuego14_2 : zr::Entity {
    ZR_ENTITY(obj_fuego14_2, zr::Entity)
    void on_create() override;
};

// One link of a thrown flail: it hangs on its head and does nothing else.
struct obj_eslabon_j2 : zr::Entity {
    ZR_ENTITY(obj_eslabon_j2, zr::Entity)
    void on_destroy() override;
};

// What the two warriors share; the side-specific parts are the few virtuals.
struct Warrior : zr::Entity {
    using Base = zr::Entity;
    double rotacion = 0;  // the spinning head, degrees counterclockwise
    double fuerza = 0;    // power 0..100
    int rotar = 1;        // 1 while the head spins
    int subim = 0;        // the drawn head's picture: 1 at full power
    ZR_VARS(rotacion, fuerza, rotar, subim)

    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override;

    void button_held() { charge(); }
    void button_released() { hurl(); }

    void charge();  // a held frame
    void hurl();    // let go: a new flail from where the head is
    void hurt();    // shows the damage picture for a moment

    virtual int side() const = 0;
    static Warrior* of_side(int side);
    // Where a flail thrown now appears.
    zr::Vec2 head_position() const;

protected:
    virtual const char* sprite_standing() const = 0;
    virtual const char* sprite_hurt() const = 0;
    virtual const char* sprite_head() const = 0;
    virtual zr::Entity* new_head(double hx, double hy) = 0;
};

struct obj_2p1j2 : Warrior {
    ZR_ENTITY(obj_2p1j2, Warrior)
    int side() const override { return 1; }
    void touch_head(obj_mazasc2&) { hurt(); }
    void touch_twin(obj_mazasc_inv&) { hurt(); }
    // He also takes the pointer: held on him charges, let go on him throws.
    void on_pointer_held() override;
    void on_pointer_released() override;

protected:
    const char* sprite_standing() const override { return "spr_2p1j2"; }
    const char* sprite_hurt() const override { return "spr_2p1j2_da"; }
    const char* sprite_head() const override { return "spr_maza2"; }
    zr::Entity* new_head(double hx, double hy) override;
};

struct obj_2p2j2 : Warrior {
    ZR_ENTITY(obj_2p2j2, Warrior)
    int side() const override { return 2; }
    void touch_head(obj_mazasc&) { hurt(); }
    void touch_twin(obj_mazasc2_inv&) { hurt(); }

protected:
    const char* sprite_standing() const override { return "spr_2p2j2"; }
    const char* sprite_hurt() const override { return "spr_2p2j2_da"; }
    const char* sprite_head() const override { return "spr_maza"; }
    zr::Entity* new_head(double hx, double hy) override;
};

// A thrown flail's head. It never touches its own thrower; once it has been
// more than 50 px away from him it drags a hidden twin along, and only the
// twin can hit him when the flail falls back on him.
struct Flail : zr::Entity {
    using Base = zr::Entity;
    int cree = 0;
    int golpes = 0;
    int sonar = 1;
    int eslabon1 = 0, eslabon2 = 0, eslabon3 = 0, eslabon4 = 0;
    int invisible = 0;
    ZR_VARS(cree, golpes, sonar, eslabon1, eslabon2, eslabon3, eslabon4, invisible)

    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_destroy() override;

    void knock(obj_solidoj14&) { golpes += 1; }
    void touch_circ(obj_obst_circ& o) { o.thud(); }
    void touch_cuad(obj_obst_cuad& o) { o.struck(*this); }
    void on_target();  // the rival hit: a point for the thrower

    virtual int side() const = 0;

protected:
    virtual zr::Entity* new_twin() = 0;

private:
    int still_ = 0;  // frames at rest
};

struct obj_mazasc : Flail {
    ZR_ENTITY(obj_mazasc, Flail)
    int side() const override { return 1; }
    void touch_rival(obj_2p2j2&) { on_target(); }
    void touch_head(obj_mazasc2& other);

protected:
    zr::Entity* new_twin() override;
};

struct obj_mazasc2 : Flail {
    ZR_ENTITY(obj_mazasc2, Flail)
    int side() const override { return 2; }
    void touch_rival(obj_2p1j2&) { on_target(); }

protected:
    zr::Entity* new_twin() override;
};

// A flail's hidden twin: follows its head, touches nothing but the head's
// own thrower, and goes with its head.
struct FlailTwin : zr::Entity {
    using Base = zr::Entity;
    void on_step() override;
    void own_hit();  // the thrower hit by his own flail: a point for the rival

    virtual int side() const = 0;
};

struct obj_mazasc_inv : FlailTwin {
    ZR_ENTITY(obj_mazasc_inv, FlailTwin)
    int side() const override { return 1; }
    void touch_owner(obj_2p1j2&) { own_hit(); }
};

struct obj_mazasc2_inv : FlailTwin {
    ZR_ENTITY(obj_mazasc2_inv, FlailTwin)
    int side() const override { return 2; }
    void touch_owner(obj_2p2j2&) { own_hit(); }
};

// The buttons hand hold and release to their warrior; the red one also
// sends the large clouds in room_juego14_5 (timer 1).
struct obj_boton1j14 : kit::PlayerButton<1, Warrior> {
    ZR_ENTITY(obj_boton1j14, kit::HoldButton1)
    void on_button_create() override;
    void on_timer(int n) override;
};
struct obj_boton2j14 : kit::PlayerButton<2, Warrior> {
    ZR_ENTITY(obj_boton2j14, kit::HoldButton2)
};

}  // namespace game14
