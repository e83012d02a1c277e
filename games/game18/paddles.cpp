// The paddles, each standing in one of four lanes in front of its goal, and
// the goals behind them.
#include "games/game18/game18.h"

namespace game18 {

Paddle* Paddle::of_side(int side) {
    return side == 1 ? static_cast<Paddle*>(zr::first<obj_tablaroja>())
                     : static_cast<Paddle*>(zr::first<obj_tablaazul>());
}

void Paddle::on_step() {
    set_position(x, kLaneY[posicion]);
}

void Paddle::on_draw() {
    zr::draw_sprite_ext("spr_sombratablaj18", 0, x + 6, y + 8, 1, 1, 0, 0xFFFFFF, 0.3);
    draw_self();
}

// Red's paddle steps down, blue's up; both wrap round from the last lane.
void Paddle::button_pressed() {
    if (kit::match_over()) return;
    kit::sfx(side() == 1 ? "snd_obst1" : "snd_obst2");
    posicion = side() == 1 ? (posicion + 1) % kLanes : (posicion + kLanes - 1) % kLanes;
}

namespace {

void paddle_setup(zr::TypeInfo& t, const char* sprite) {
    t.sprite = sprite;
    t.anim_speed = 0;
    t.depth = -5;
    t.mask =
        zr::Shape::box(-kPaddleHalfWidth, -kPaddleHalfHeight, kPaddleHalfWidth, kPaddleHalfHeight);
    t.body = zr::BodyDef{.kind = zr::BodyKind::Kinematic,
                         .friction = 0,
                         .restitution = kBallRestitution,
                         .fixed_rotation = true};
}

}  // namespace

// A goal is a box the layout sizes with its scale; its net is drawn by the
// picture, tiled down the box.
void define_goal(zr::TypeInfo& t, const char* sprite) {
    t.sprite = sprite;
    t.anim_speed = 0;
    t.depth = 20;
    t.mask = zr::Shape::box(0, 0, kGoalDepth, 64);  // one tile of the net
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static, .friction = 0, .restitution = 0};
}

ZR_DEFINE(obj_tablaroja) {
    paddle_setup(t, "spr_tablaroja");
}
ZR_DEFINE(obj_tablaazul) {
    paddle_setup(t, "spr_tablaazul");
}
ZR_DEFINE(obj_arcorojoj18) {
    define_goal(t, "spr_arcorojoj18");
}
ZR_DEFINE(obj_arcoazulj18) {
    define_goal(t, "spr_arcoazulj18");
}

}  // namespace game18
