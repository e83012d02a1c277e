// The paddles, sliding up and down in front of their goals and turned back
// by the fences and the springs; the goals behind them.
#include "games/game30/game30.h"

namespace game30 {

SlidingPaddle* SlidingPaddle::of_side(int side) {
    return side == 1 ? static_cast<SlidingPaddle*>(zr::first<obj_tablaroja_new>())
                     : static_cast<SlidingPaddle*>(zr::first<obj_tablaazul_new>());
}

void SlidingPaddle::on_create() {
    anim_speed = kPaddleAnimSpeed;
    set_vx(0);
}

void SlidingPaddle::on_step() {
    // The fence turns it down, then a spring turns it up: a paddle on both
    // (the bottom fence and its spring) goes up.
    if (zr::gap_to<obj_solidoj6balas>(*this) == 0) arriba = 0;
    if (zr::gap_to<obj_solidorefuerzo>(*this) == 0) arriba = 1;
    set_position(x, y + (arriba == 1 ? -kPaddleSpeed : kPaddleSpeed));
    yscale = arriba == 1 ? 1 : -1;
}

void SlidingPaddle::on_draw() {
    zr::draw_sprite_ext("spr_sombratablaj30", 0, x + 6, y + 8, 1, 1, 0, 0xFFFFFF, 0.3);
    draw_self();
}

void SlidingPaddle::button_pressed() {
    arriba = arriba == 1 ? 0 : 1;
}

namespace {

void paddle_setup(zr::TypeInfo& t, const char* sprite) {
    t.sprite = sprite;
    t.anim_speed = kPaddleAnimSpeed;
    t.depth = -5;
    t.mask =
        zr::Shape::box(-kPaddleHalfWidth, -kPaddleHalfHeight, kPaddleHalfWidth, kPaddleHalfHeight);
    t.body = zr::BodyDef{.kind = zr::BodyKind::Kinematic,
                         .friction = 0,
                         .restitution = game18::kBallRestitution,
                         .fixed_rotation = true};
}

}  // namespace

ZR_DEFINE(obj_tablaroja_new) {
    paddle_setup(t, "spr_tablaroja_new");
}
ZR_DEFINE(obj_tablaazul_new) {
    paddle_setup(t, "spr_tablaazul_new");
}
ZR_DEFINE(obj_arcorojoj30) {
    game18::define_goal(t, "spr_arcorojoj30");
}
ZR_DEFINE(obj_arcoazulj30) {
    game18::define_goal(t, "spr_arcoazulj30");
}

// No touch handler names it, so nothing collides with it: the paddles find
// it by their bounding boxes.
ZR_DEFINE(obj_solidorefuerzo) {
    t.sprite = "spr_solidorefuerzo";
    t.anim_speed = 0;
    t.depth = 5;
    t.mask = zr::Shape::box(-kSpringHalfWidth, kSpringTop - kFieldBottom, kSpringHalfWidth,
                            kSpringBottom - kFieldBottom);
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static, .friction = 0, .restitution = 0};
}

}  // namespace game30
