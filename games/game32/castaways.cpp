// The castaways: each floats on its ring, sends out a ripple now and then,
// and goes aboard the first boat that reaches it.
#include "games/game32/game32.h"
#include "kit/shared.h"

namespace game32 {

ZR_DEFINE(obj_hombrecito_new) {
    t.sprite = "spr_hombrecito_new";
    t.anim_speed = kCastawayAnim;
    t.depth = -10;
    t.solid = true;  // no second castaway falls in on this one
    t.mask = zr::Shape::circle(0, 0, kCastawayRadius);
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static, .sensor = true};
    t.touch(&obj_hombrecito_new::touch_red);
    t.touch(&obj_hombrecito_new::touch_blue);
}

void obj_hombrecito_new::on_create() {
    set_timer(0, kCastawayRippleFrames);
}

void obj_hombrecito_new::on_timer(int n) {
    if (n != 0) return;
    zr::spawn<obj_circuloefecto>(x, y);
    set_timer(0, kCastawayRippleFrames);
}

void obj_hombrecito_new::on_draw() {
    zr::draw_sprite_ext("spr_flota", 0, x, y, xscale, yscale, 0, 0xFFFFFF, alpha);
    draw_self();
}

// The first boat on it in a frame takes it (it is gone for the other).
void obj_hombrecito_new::rescued_by(int side) {
    if (kit::match_over()) return;
    kScores.point_for(side);
    kit::sfx("snd_yeah");
    destroy();
}

}  // namespace game32
