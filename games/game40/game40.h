// Game 40, two-headed wrestler: one floppy wrestler with two heads, red's on
// the left and blue's on the right, and a leg for each player. A press kicks
// your leg out for a moment, which throws the whole body about; whoever gets
// the other head slammed into the floor scores. The body is never reset, so
// play runs on until 5. A press while your head hangs below your foot also
// gives that head a little lift.
#pragma once

#include "kit/match.h"
#include "kit/player_button.h"
#include "kit/sides.h"
#include "runtime/api.h"

namespace game40 {

inline constexpr kit::Scores kScores{40};

// ---- tuning ------------------------------------------------------------------
// The kick: 10 frames of a torque of 50 a frame on the kicking leg and the
// opposite one on its foot; a press during a kick does not lengthen it.
constexpr int kKickFrames = 10;
constexpr double kKickTorque = 50;

// The lift: an impulse of 5 straight up at a head that hangs below its foot.
constexpr double kLiftImpulse = 5;

// The camera: 120 frames after the start it narrows from 1280 to 960 wide,
// 0.5 a frame (640 frames), its bottom on the room's bottom; it slides
// sideways after the torso, closing this share of the distance a frame.
constexpr int kZoomAfter = 120;
constexpr double kWideView = 1280, kNarrowView = 960, kZoomStep = 0.5;
constexpr double kCameraEase = 0.06;
// A head slammed into the floor shakes the view: up to 9 px, fading by 0.6
// a frame (15 frames).
constexpr double kSlamShake = 9, kSlamShakeFade = 0.6;

// The off-screen arrows show while the torso is above y -100.
constexpr double kArrowsAboveY = -100;

// Heads: a floor touch counts when the head has been more than 10 px clear
// of every solid since its last one, and not within 60 frames of it; 50
// red particles fly off. The face changes every 3..10 frames (0 or 1 with
// 5 chances in 11 each, the surprised 2 with 1 in 11), 2 while hurt.
constexpr double kClearOfFloor = 10;
constexpr int kHurtFrames = 60;
constexpr int kHitParticles = 50;
constexpr int kFaceFirst = 10, kFaceMin = 3, kFaceMax = 10;
constexpr int kFaceHurt = 2;

// Feet: a landing faster than 2 px a frame kicks up 20 puffs of dust and the
// step sound (at this game's own loudness), then none for 300 frames.
constexpr double kDustSpeed = 2;
constexpr int kDustPuffs = 20, kDustRest = 300;
constexpr double kStepGain = 0.7;

// Sparkles of the night arena: the first 30 frames after the start, then
// every 1..20 frames, at x 20..1260, y 20..300.
constexpr int kSparkleFirst = 30, kSparkleMin = 1, kSparkleMax = 20;
constexpr double kSparkleX0 = 20, kSparkleX1 = 1260, kSparkleY0 = 20, kSparkleY1 = 300;

// The body, built around the torso's position (the hinges' angles in the
// physics world's clockwise-positive degrees): heads locked on the torso,
// legs swinging inward up to 90 degrees, feet (shin and boot) folding out
// up to 150 degrees, drawn in by a weak motor between kicks.
constexpr kit::BySide<double> kHeadDx{-56, 54};
constexpr double kHeadDy = -60;
constexpr kit::BySide<double> kLegDx{-52, 52};
constexpr double kLegDy = 40;
constexpr kit::BySide<double> kFootDx{-52, 49};
constexpr kit::BySide<double> kFootDy{90, 88};
constexpr kit::BySide<double> kLegLower{-90, 0}, kLegUpper{0, 90};
constexpr kit::BySide<double> kFootLower{0, -150}, kFootUpper{150, 0};
constexpr kit::BySide<double> kFootMotorSpeed{6, -6};  // degrees a frame
constexpr double kFootMotorTorque = 6;

// Physics: 50 px per metre and a gravity of 16 m/s^2, a little floatier
// than a stone so a good kick sends the wrestler tumbling through the air
// for half a second. The torso (150 x 90 px) is light for its size
// (density 0.5, 1.7 kg), the heads (radius 38) heavy (1.3, 3 kg each):
// the weight sits high, so the body stands on a knife's edge and every kick
// tips it. Legs and feet are light (0.8); a foot grips the floor (friction
// 1) while heads and torso slide a little (0.5) and bounce a touch (0.2),
// which keeps a fall from sticking. Some angular damping (1.5/s) keeps the
// tumbles readable. Everything of the body collides with the arena's solids
// and not with itself (joined parts never collide; the two heads and the
// two legs have no handler for each other).
constexpr double kPixelsPerMetre = 50;
constexpr double kGravity = 16;
constexpr double kTorsoHalfW = 72, kTorsoTop = -46, kTorsoBottom = 46;
constexpr double kHeadRadius = 38;
constexpr double kLegHalfW = 13, kLegLength = 54;
constexpr double kFootHalfW = 12, kFootLength = 52, kBootToe = 30, kBootHeel = 14, kBootHigh = 18;
constexpr double kTorsoDensity = 0.055, kHeadDensity = 0.13, kLimbDensity = 0.08;
constexpr double kGripFriction = 1, kBodyFriction = 0.5, kBodyBounce = 0.2;
constexpr double kAngularDamping = 1.5;

// ---- entity types ------------------------------------------------------------

struct obj_wr_cab1;
struct obj_wr_cab2;
struct obj_wr_pierna1;
struct obj_wr_pierna2;
struct obj_wr_pie1;
struct obj_wr_pie2;

// The floor and every other solid piece of an arena: no behaviour.
struct obj_wr_solido : zr::Entity {
    ZR_ENTITY(obj_wr_solido, zr::Entity)
};

// The torso: builds and joins the body, kicks the legs, zooms the camera and
// draws the arrows to the heads once the body flies off the top.
struct obj_wr_torso : zr::Entity {
    ZR_ENTITY(obj_wr_torso, zr::Entity)
    int tiempovolver = kKickFrames;  // length of one kick in frames
    int dibujarflechas = 0;          // 1 while the off-screen arrows are drawn
    ZR_VARS(tiempovolver, dibujarflechas)
    void on_create() override;
    void on_timer(int n) override;
    void on_key_pressed(int k) override;
    void on_step() override;
    void on_end_step() override;
    void on_draw_gui() override;
    void slam() { shake_ = kSlamShake; }  // a head hit the floor

private:
    void kick(int side);
    double shake_ = 0;   // px the view shakes now
    double ease_x_ = 0;  // where the view stands, shake left out
};

// A head (both sides): its face, the floor touches that score, the lift.
struct Head : zr::Entity {
    int golpeo = 0;        // 1 while the head is hurt
    int puedogolpear = 1;  // 1 when a floor touch may count
    void vars(zr::VarVisitor& v) override {
        v.visit("golpeo", golpeo);
        v.visit("puedogolpear", puedogolpear);
    }
    virtual int side() const = 0;
    void on_create() override;
    void on_timer(int n) override;
    void on_key_pressed(int k) override;
    void on_step() override;
    void touch_solido(obj_wr_solido& s);
};
struct obj_wr_cab1 : Head {
    ZR_ENTITY(obj_wr_cab1, zr::Entity)
    int side() const override { return 1; }
};
struct obj_wr_cab2 : Head {
    ZR_ENTITY(obj_wr_cab2, zr::Entity)
    int side() const override { return 2; }
};

// The legs: bodies with no behaviour of their own.
struct obj_wr_pierna1 : zr::Entity {
    ZR_ENTITY(obj_wr_pierna1, zr::Entity)
};
struct obj_wr_pierna2 : zr::Entity {
    ZR_ENTITY(obj_wr_pierna2, zr::Entity)
};

// A foot (shin and boot): dust and a step where it lands hard.
struct Foot : zr::Entity {
    int efecto = 0;  // 1 while the dust cloud is cooling down
    void vars(zr::VarVisitor& v) override { v.visit("efecto", efecto); }
    void on_timer(int n) override;
    void touch_solido(obj_wr_solido& s);
};
struct obj_wr_pie1 : Foot {
    ZR_ENTITY(obj_wr_pie1, zr::Entity)
};
struct obj_wr_pie2 : Foot {
    ZR_ENTITY(obj_wr_pie2, zr::Entity)
};

// The body part of a side, or nullptr while there is none.
Head* head(int side);
zr::Entity* leg(int side);
zr::Entity* foot(int side);

// ---- buttons -------------------------------------------------------------------

// The buttons have no game action (the torso and the heads read the keys);
// they stay on the screen layer while the camera zooms.
template <int Side>
struct ScreenButton : kit::SideButton<Side> {
    ScreenButton() { this->gui_until_win = true; }
};
struct obj_boton1j40 : ScreenButton<1> {
    ZR_ENTITY(obj_boton1j40, kit::HoldButton1)
    void on_button_create() override;  // the sparkles of the night arena
    void on_timer(int n) override;
};
struct obj_boton2j40 : ScreenButton<2> {
    ZR_ENTITY(obj_boton2j40, kit::HoldButton2)
};

}  // namespace game40
