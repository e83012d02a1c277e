// What the pitch is made of: the boards, the goal boxes and their nets, the
// flowers along the boards.
#include "games/game01/game01.h"

namespace game01 {

// Walls, goal sides and nets are unit boxes that the layout sizes with its scale.
ZR_DEFINE(obj_solidoj1) {
    t.visible = false;
    t.mask = zr::Shape::box(0, 0, 1, 1);
    t.body = zr::BodyDef{
        .kind = zr::BodyKind::Static, .friction = kBoardFriction, .restitution = kBoardRestitution};
}

ZR_DEFINE(obj_solido_arcos) {
    t.visible = false;
    t.mask = zr::Shape::box(0, 0, 1, 1);
    t.body = zr::BodyDef{
        .kind = zr::BodyKind::Static, .friction = kBoardFriction, .restitution = kPostRestitution};
}

namespace {

// A goal stands at the middle of its net; player 2's is player 1's mirrored.
void goal_setup(zr::TypeInfo& t) {
    t.sprite = "spr_arcoj1";
    t.anim_speed = 0;
    t.depth = -20;  // the net hangs over a ball inside it
    t.mask = zr::Shape::box(-kNetDepth / 2, -(kMouthBottom - kMouthTop) / 2 - kPostWidth,
                            kNetDepth / 2, (kMouthBottom - kMouthTop) / 2 + kPostWidth);
    t.body = zr::BodyDef{
        .kind = zr::BodyKind::Static, .friction = kBoardFriction, .restitution = kNetRestitution};
}

}  // namespace

ZR_DEFINE(obj_arco1) {
    goal_setup(t);
}
ZR_DEFINE(obj_arco2) {
    goal_setup(t);
}

void obj_flor_football::on_create() {
    anim_speed = zr::random_range(0.03, 0.08);
}
ZR_DEFINE(obj_flor_football) {
    t.sprite = "spr_flor_football";
    t.depth = 40;
}

}  // namespace game01
