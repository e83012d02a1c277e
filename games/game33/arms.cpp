// The arms: each stands in its slot on a slider to the arena's anchor, at
// most 50 px below its place in the layout; a press punches it up.
#include "games/game33/game33.h"

namespace game33 {

Arm* Arm::of_side(int side) {
    return side == 1 ? static_cast<Arm*>(zr::first<obj_bzo1>())
                     : static_cast<Arm*>(zr::first<obj_bzo2d>());
}

void Arm::on_create() {
    anim_speed = 0;
    set_fixed_rotation(true);
    if (obj_anclaj33* anchor = zr::first<obj_anclaj33>())
        // The anchor first: the translation is the arm's own, negative down.
        zr::joint_slider(*anchor, *this, x, y,
                         zr::SliderOpts{.axis_x = 0,
                                        .axis_y = -1,
                                        .limit = true,
                                        .lower = -kArmTravel,
                                        .upper = 0,
                                        .collide = false});
}

void Arm::on_key_pressed(int key) {
    if (key != (side() == 1 ? zr::KEY_F1 : zr::KEY_F2)) return;
    // The buttons stay after the win: the arms do not.
    if (kit::match_over()) return;
    // Straight up, harder the higher the arm stands, at the room's origin
    // (the slider keeps it upright).
    impulse(0, 0, 0, y - kPunchBase);
    kit::sfx("snd_touch");
}

namespace {

void arm_setup(zr::TypeInfo& t, const char* sprite, double tilt) {
    t.sprite = sprite;
    t.anim_speed = 0;
    t.depth = -11;
    // The glove's top falls towards the net, so that a punch sends the ball
    // over it; the forearm below stays in the slot.
    const double w = kFistHalfWidth;
    t.body = zr::BodyDef{
        .density = kArmDensity,
        .friction = 0.4,
        .restitution = kGloveRestitution,
        .fixed_rotation = true,
        .shapes = {zr::Shape::polygon({{-w, -tilt}, {w, tilt}, {w, kFistDepth}, {-w, kFistDepth}}),
                   zr::Shape::box(-kForearmHalfWidth, kFistDepth, kForearmHalfWidth,
                                  kFistDepth + kForearmLength)}};
    t.collide_with<obj_bola>();
}

}  // namespace

ZR_DEFINE(obj_bzo1) {
    arm_setup(t, "spr_bzo1", kFistTilt);
}
ZR_DEFINE(obj_bzo2d) {
    arm_setup(t, "spr_bzo2d", -kFistTilt);
}

}  // namespace game33
