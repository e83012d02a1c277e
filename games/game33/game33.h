// Game 33, arm ball: a ball rolls down a sloping beach on either side of a
// net towards a hole under the net's tent. By the hole each player has an arm
// in a slot, its glove flush with the sand: a press punches it up, and a ball
// on it flies back over the net. A ball in a side's hole is a point for the
// other side; a new ball drops onto the net 90 frames later.
#pragma once

#include "kit/match.h"
#include "kit/sides.h"
#include "runtime/api.h"

namespace game33 {

inline constexpr kit::Scores kScores{33};

// ---- tuning ------------------------------------------------------------------
// The ball: dropped onto the net's cap from above, a new one 90 frames after
// a point.
constexpr double kBallRadius = 26;
constexpr double kServeX = 640, kServeY = 110;
constexpr double kServeSpread = 8;  // px either side of the serve point
constexpr int kPushDelay = 60;      // timer 1: the light push that sets it rolling
constexpr double kRiseCap = -30;    // px per frame: the fastest it may rise
constexpr int kNextBallDelay = 90;  // timer 0 after a point

// The beach (red's half; blue's is its mirror about x 640). The sand falls
// from the sea wall to the tent in the middle, whose two holes are the zones;
// the arm's slot cuts the slope just short of the tent, and the glove at the
// bottom of its travel is the slope's own surface there, so a ball rolls over
// it into the hole unless it is punched away.
constexpr double kWallInnerX = 40;                 // the sea wall's face
constexpr double kSandTopY = 400;                  // the sand against the wall
constexpr double kSandFall = 0.36;                 // px down per px towards the net
constexpr double kHoleX = 560, kHoleInnerX = 632;  // red's hole; the tent's pole beyond it
constexpr double kHoleFloor = 620, kZoneThickness = 24;
constexpr double kTentEdgeX = 548, kTentEdgeY = 480, kTentPeakY = 420, kTentThickness = 20;
constexpr double kCeiling = 20;
constexpr double kNetTop = 360, kNetHalfWidth = 8;
constexpr double kNetCap = 14;  // the pointed cap's half width and height

// The sand's height at x on red's half.
constexpr double sand_y(double x) {
    return kSandTopY + (x - kWallInnerX) * kSandFall;
}

// The arms: on a slider from their anchor (the top of the punch) down 50 px,
// the glove's top then lying along the sand.
constexpr double kArmTravel = 50;
constexpr double kPunchBase = 1000;  // impulse (0, y - 1000) on a press
constexpr kit::BySide<double> kArmX{470, 810};
constexpr double kFistHalfWidth = 20;
constexpr double kSlotHalfWidth = 22;
constexpr double kArmTopY = sand_y(470) + 1 - kArmTravel;  // the glove's top at the anchor
constexpr double kFistTilt = kFistHalfWidth * kSandFall;   // px each way, as the sand
constexpr double kFistDepth = 48;                          // px of glove under its top
constexpr double kForearmHalfWidth = 12, kForearmLength = 180;

// The buttons: 128 x 128 key regions, clear of the overlay's buttons.
constexpr double kButtonSize = 128;
constexpr kit::BySide<double> kButtonX{200, 1080};
constexpr double kButtonY = 652;

// Physics: side view, 50 px per metre, gravity 1.4 px per frame per frame
// (101 m/s2): a punched ball leaves the glove rising at the 30 px a frame the
// ball allows, climbs about 320 px, clears the net and comes down on the far
// slope about 40 frames later. The punch's impulse is fixed by the arm's
// height (about 450 at rest), so the masses carry the tuning: the arm (7.5
// kg) takes it to about 50 px a frame and hands most of it to the ball (8.5
// kg) before its slider stops it; the ball is dense enough that the light
// push at the room's origin, far from it, is mostly a gentle spin. Its
// rolling is damped (angular damping 12) so that it rolls down to the glove
// at about 6 px a frame, slow enough to be timed. The net's cap is springy: a
// served ball bounces off it well out onto a slope, beyond the glove. The
// ball is a fast body; the arms meet only the ball; the sand, walls, tent and
// net are static.
constexpr double kPixelsPerMetre = 50;
constexpr double kGravity = 1.4 * 60 * 60 / kPixelsPerMetre;  // m/s2
constexpr double kBallDensity = 10;
constexpr double kBallFriction = 0.5, kBallRestitution = 0.3;
constexpr double kBallRollDrag = 12;  // angular damping
constexpr double kArmDensity = 3;
constexpr double kGloveRestitution = 0.6;
constexpr double kSandFriction = 0.6, kSandRestitution = 0.2;
constexpr double kCapRestitution = 0.9;  // the net's cap throws a served ball well out

// ---- entity types --------------------------------------------------------------

struct obj_zona1j33;
struct obj_zona2j33;

// The ball. It scores once, in the first hole it reaches.
struct obj_bola : zr::Entity {
    ZR_ENTITY(obj_bola, zr::Entity)
    int sumarpuntos = 1;      // 1 while it can still score
    double mix = 0, miy = 0;  // the serve point
    ZR_VARS(sumarpuntos, mix, miy)

    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void touch_red_hole(obj_zona1j33&) { score(2); }
    void touch_blue_hole(obj_zona2j33&) { score(1); }

private:
    void score(int side);  // a point for the side
};

// A side's arm in its slot: a press punches it up.
struct Arm : zr::Entity {
    using Base = zr::Entity;
    virtual int side() const = 0;
    static Arm* of_side(int side);
    // y at the bottom of the travel, where the arm rests.
    double rest_y() const { return ystart + kArmTravel; }
    void on_create() override;
    void on_key_pressed(int key) override;
};
struct obj_bzo1 : Arm {
    ZR_ENTITY(obj_bzo1, Arm)
    int side() const override { return 1; }
};
struct obj_bzo2d : Arm {
    ZR_ENTITY(obj_bzo2d, Arm)
    int side() const override { return 2; }
};

// A side's press button: a 128 x 128 key region of its own, never removed.
// Player 1's (red, F1) is obj_button_blue and player 2's (blue, F2)
// obj_button_red, as the design names them; each wears its side's colour.
struct PressButton : zr::Entity {
    using Base = zr::Entity;
    int region = 0;
    virtual int key() const = 0;
    void on_create() override;
    void on_key_pressed(int k) override;
    void on_key_released(int k) override;
    void on_draw() override;
};
struct obj_button_blue : PressButton {
    ZR_ENTITY(obj_button_blue, PressButton)
    int key() const override { return zr::KEY_F1; }
};
struct obj_button_red : PressButton {
    ZR_ENTITY(obj_button_red, PressButton)
    int key() const override { return zr::KEY_F2; }
};

// The holes' floors: red's on the left, blue's on the right.
struct obj_zona1j33 : zr::Entity {
    ZR_ENTITY(obj_zona1j33, zr::Entity)
    void on_draw() override;
};
struct obj_zona2j33 : zr::Entity {
    ZR_ENTITY(obj_zona2j33, zr::Entity)
    void on_draw() override;
};

// The arena's pieces: the sand and the tent (one body, drawn over the arms'
// lower ends), the sea walls, the roof and the tent's pole (tiles of one
// picture in four trims: frame 0 plain, 1 red, 2 blue, 3 gold), the net, and
// the fixed body the arms' sliders hold on to.
struct obj_arenaj33 : zr::Entity {
    ZR_ENTITY(obj_arenaj33, zr::Entity)
};
struct obj_paredj33 : zr::Entity {
    ZR_ENTITY(obj_paredj33, zr::Entity)
    void on_draw() override;
};
struct obj_redj33 : zr::Entity {
    ZR_ENTITY(obj_redj33, zr::Entity)
};
struct obj_anclaj33 : zr::Entity {
    ZR_ENTITY(obj_anclaj33, zr::Entity)
};

}  // namespace game33
