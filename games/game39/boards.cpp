// The stacks of boards, their crack growing a pixel a chop, and the halves
// that fly when the stack breaks.
#include <algorithm>

#include "games/game39/game39.h"

namespace game39 {

namespace {

void define_stack(zr::TypeInfo& t) {
    t.sprite = "spr_maderas_39";
    t.anim_speed = 0;
    t.depth = -2;
}

void define_half(zr::TypeInfo& t) {
    t.sprite = "spr_madera_39";
    t.anim_speed = 0;
    t.depth = -2;
}

// Made once the half has its mirror, so that the body lies where it is drawn.
zr::BodyDef half_body() {
    return zr::BodyDef{.density = kBoardDensity, .friction = 0.3, .restitution = 0.1};
}

}  // namespace

ZR_DEFINE(obj_maderas1_39) {
    define_stack(t);
}
ZR_DEFINE(obj_maderas2_39) {
    define_stack(t);
}
ZR_DEFINE(obj_madera_39) {
    define_half(t);
}
ZR_DEFINE(obj_madera2_39) {
    define_half(t);
}

void Boards::on_step() {
    if (!button_of(side()) || chops(side()) < kChopsToBreak) return;
    for (double dy : kHalfDy) {
        zr::spawn<obj_madera_39>(x + kHalfDx, y + dy);
        zr::spawn<obj_madera2_39>(x + kHalfDx, y + dy);
    }
    destroy();
}

void Boards::on_destroy() {
    kit::sfx("snd_rompe39");
}

void Boards::on_draw() {
    draw_self();
    const zr::SpriteInfo* crack = zr::Sprites::get().find("spr_rotura_39");
    if (!crack) return;
    const double h = std::min<double>(chops(side()), crack->height);
    if (h > 0) zr::draw_sprite_part("spr_rotura_39", 0, 0, 0, crack->width, h, x, y + kCrackDy);
}

void obj_madera_39::on_create() {
    make_body(half_body());
    torque(zr::random_range(kLeftTorqueMin, kLeftTorqueMax));
}

void obj_madera2_39::on_create() {
    xscale = -1;
    make_body(half_body());
    torque(zr::random_range(kRightTorqueMin, kRightTorqueMax));
}

}  // namespace game39
