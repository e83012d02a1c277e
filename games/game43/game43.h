// Game 43: two-a-side football, seen from the side. Each player has two
// wobbly footballers standing on the pitch; a press makes both of them jump
// (when they stand on the ground) and swing their kicking legs. A ball in a
// goal scores for the side that attacks it, with confetti and a cheer, and
// the pitch is set up again 90 frames later, until one side has 5.
#pragma once

#include "games/game01/game01.h"
#include "kit/match.h"
#include "kit/player_button.h"
#include "runtime/api.h"

namespace game43 {

inline constexpr kit::Scores kScores{43};

// ---- tuning ---------------------------------------------------------------------
// Footballers (N m, N s, degrees): every frame a torque of -(body angle) / 15
// rights the body; a jump is an impulse of 2 straight up from the body, only
// when it stands on something 5 px below and lower than y = 500.
constexpr double kRightingDivisor = 15;
constexpr double kJumpImpulse = 2;
constexpr double kGroundProbe = 5;
constexpr double kJumpBelowY = 500;
constexpr double kJumpGain = 0.2;  // snd_saltoj2, for this game's plays only

// Assembly, from the footballer's position (its feet).
constexpr double kShoulderDy = -132;              // the arm hangs from here, free
constexpr double kHipDx = 4, kHipDy = -72;        // the kicking leg's hinge, behind the body's axis
constexpr double kLegLimit = 90;                  // red -90..0, blue 0..90
constexpr double kLegMotorTorque = 2;             // swings the leg back between kicks
constexpr double kLegMotorSpeed = 2;              // degrees a frame
constexpr double kKickTorque = 10;                // red -10 (forward is left to right), blue +10
constexpr int kKickFrames = 20;                   // at most one kick every 20 frames
constexpr double kLiftImpulse = 2, kLiftGap = 5;  // a pinned leg off the ground

// Ball: each velocity component within -12..12 px a frame; the post sound
// re-arms 20 px off the goal frames, the kick sound 30 frames after it plays.
constexpr double kBallMaxSpeed = 12;
constexpr double kPostRearmGap = 20;
constexpr int kKickSoundFrames = 30;
constexpr int kRestartFrames = 90;

// Pitch (px): the grass line, the goals at the two ends.
constexpr double kGroundY = 554;     // the footballers' shadows lie on it
constexpr double kGoalMouthX = 112;  // the front post, from the room's edge
constexpr double kCrossbarY = 290;   // 264 px of goal mouth: taller than a footballer
constexpr double kFenceWidth = 40;   // outside the room: keeps footballers in, not the ball

// Layout.
constexpr double kRedX[2] = {250, 470};
constexpr double kBlueX[2] = {810, 1030};
constexpr double kFootballerY = 553;
constexpr double kBallX = 640, kBallY = 250;  // dropped between the two sides

// Physics: scale 200 px per metre and gravity 5.4 m/s^2 down, 0.3 px a frame
// per frame: a ball at its top speed of 12 px a frame rises about 240 px, and
// a footballer's jump of 2 N s on about 0.7 kg (body, arm and leg) starts at
// 9 px a frame and lifts it about 140 px for a second in the air. At that
// mass the righting torque (1/15 N m a degree, 3.8 N m a radian) beats the
// body's toppling (about 2 N m a radian, its centre of mass about 100 px
// above the feet): a footballer always comes back up, slowly and swaying
// (about a second and a half a sway), and a push or its own kick sets it
// rocking. The kicking leg (64 px, 0.07 kg) flicks through most of its 90
// degrees on the one frame of the kick's torque against the motor's, tipping
// the body back, and the motor brings it back at 2 degrees a frame. The ball
// (22 px, 0.08 kg) is bouncy and heavy enough to rock a footballer it hits,
// a fast body so the flicked boot cannot pass through it. Each footballer's
// own parts never collide (one negative group each); the ball does not meet
// the fences, and the footballers do not meet the goals.
constexpr double kPixelsPerMetre = 200;
constexpr double kGravity = 5.4;

constexpr double kBodyDensity = 2.4;
constexpr double kBodyFriction = 0.9;
constexpr double kBodyRestitution = 0.1;
constexpr double kBodyAngularDamping = 0.6;
constexpr double kBodyLinearDamping = 0.1;
constexpr double kLegDensity = 1.6;
constexpr double kArmDensity = 2.0;
constexpr double kLimbAngularDamping = 0.3;

constexpr double kBallRadius = 22;
constexpr double kBallDensity = 2.0;
constexpr double kBallFriction = 0.4;
constexpr double kBallRestitution = 0.8;
constexpr double kBallAngularDamping = 0.1;

constexpr double kGroundFriction = 0.9;

// ---- entity types ------------------------------------------------------------------

// The ground of the pitch (an invisible box under the grass of the picture).
struct obj_solido43 : zr::Entity {
    ZR_ENTITY(obj_solido43, zr::Entity)
};

// The walls just outside the room's ends that keep the footballers on the
// pitch; the ball flies through them and out.
struct obj_fence43 : zr::Entity {
    ZR_ENTITY(obj_fence43, zr::Entity)
};

// The goal's front post and net drawn over a ball inside it (game 1's goal
// types are the nets the ball scores against).
struct obj_goalnet43 : zr::Entity {
    ZR_ENTITY(obj_goalnet43, zr::Entity)
};

// A footballer's arm, hanging free from its shoulder.
struct Arm : zr::Entity {
    virtual int side() const = 0;
    void on_draw() override;
};
struct obj_b1_43 : Arm {
    ZR_ENTITY(obj_b1_43, zr::Entity)
    int side() const override { return 1; }
};
struct obj_b2_43 : Arm {
    ZR_ENTITY(obj_b2_43, zr::Entity)
    int side() const override { return 1; }
};
struct obj_b3_43 : Arm {
    ZR_ENTITY(obj_b3_43, zr::Entity)
    int side() const override { return 2; }
};
struct obj_b4_43 : Arm {
    ZR_ENTITY(obj_b4_43, zr::Entity)
    int side() const override { return 2; }
};

// A footballer's kicking leg: a press kicks it forward, the hip's motor
// swings it back.
struct Leg : zr::Entity {
    int puedopatear = 1;  // 1 while it may kick
    void vars(zr::VarVisitor& v) override { v.visit("puedopatear", puedopatear); }
    virtual int side() const = 0;
    void on_key_pressed(int key) override;
    void on_timer(int n) override;
    void on_draw() override;
    // Pinned on the ground under a rival's body: lifted clear (every leg
    // alike; only red's first leg had it, a lean in a mirrored game).
    template <class Rival>
    void touch_rival(Rival&) {
        lift();
    }
    void lift();
};
struct obj_p1_43 : Leg {
    ZR_ENTITY(obj_p1_43, zr::Entity)
    int side() const override { return 1; }
};
struct obj_p2_43 : Leg {
    ZR_ENTITY(obj_p2_43, zr::Entity)
    int side() const override { return 1; }
};
struct obj_p3_43 : Leg {
    ZR_ENTITY(obj_p3_43, zr::Entity)
    int side() const override { return 2; }
};
// The leg of blue's second footballer: a leg like obj_p3_43 in every way.
struct obj_p4_43 : obj_p3_43 {
    ZR_ENTITY(obj_p4_43, obj_p3_43)
};

// A footballer: the body with the head and the standing leg. It makes its
// arm and kicking leg on creation, rights itself every frame and jumps on
// its player's press.
struct Footballer : zr::Entity {
    int brazo = 0;   // the arm's id
    int pierna = 0;  // the kicking leg's id
    void vars(zr::VarVisitor& v) override {
        v.visit("brazo", brazo);
        v.visit("pierna", pierna);
    }
    virtual int side() const = 0;
    virtual int index() const = 0;  // 0..3: jugador1_43 .. jugador4_43
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_key_pressed(int key) override;
    bool on_ground() const;
};
struct obj_jugador1_43 : Footballer {
    ZR_ENTITY(obj_jugador1_43, zr::Entity)
    int side() const override { return 1; }
    int index() const override { return 0; }
};
struct obj_jugador2_43 : Footballer {
    ZR_ENTITY(obj_jugador2_43, zr::Entity)
    int side() const override { return 1; }
    int index() const override { return 1; }
};
struct obj_jugador3_43 : Footballer {
    ZR_ENTITY(obj_jugador3_43, zr::Entity)
    int side() const override { return 2; }
    int index() const override { return 2; }
    // A testing key: space sets the pitch up again.
    void on_key_pressed(int key) override;
};
struct obj_jugador4_43 : Footballer {
    ZR_ENTITY(obj_jugador4_43, zr::Entity)
    int side() const override { return 2; }
    int index() const override { return 3; }
};

struct obj_pelota43 : zr::Entity {
    ZR_ENTITY(obj_pelota43, zr::Entity)
    int gol = 0;         // 1 once this ball has scored
    int sonarpalos = 1;  // 1 while the post sound may play
    int sonargolpe = 1;  // 1 while the kick sound may play
    double xinicial = 0, yinicial = 0;
    ZR_VARS(gol, sonarpalos, sonargolpe, xinicial, yinicial)

    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override;

    void touch_arco1(game01::obj_arco1& a);
    void touch_arco2(game01::obj_arco2& a);
    void touch_palo(game01::obj_solido_arcos& p);
    // A boot against the ball: the kick sound, at most every 30 frames.
    template <class L>
    void touch_leg(L&) {
        kicked();
    }

private:
    void goal(int side);  // a point for the side
    void kicked();
};

// The hold buttons only give the keys; the footballers and legs answer them.
struct obj_boton1j43 : kit::HoldButton1 {
    ZR_ENTITY(obj_boton1j43, kit::HoldButton1)
};
struct obj_boton2j43 : kit::HoldButton2 {
    ZR_ENTITY(obj_boton2j43, kit::HoldButton2)
};

}  // namespace game43
