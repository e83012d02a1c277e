// The pizza, turning in the middle of the table until a hand takes it.
#include "games/game31/game31.h"

namespace game31 {

ZR_DEFINE(obj_pizza) {
    t.sprite = "spr_pizza";
    t.depth = -10;
    t.mask = zr::Shape::circle(0, 0, kPizzaRadius);
    t.body = zr::BodyDef{
        .kind = zr::BodyKind::Dynamic, .density = kPizzaDensity, .friction = 0, .restitution = 0};
}

void obj_pizza::on_step() {
    if (zr::physics_paused()) return;
    set_body_angle(body_angle() + kPizzaTurn);
}

void obj_pizza::on_draw() {
    zr::draw_sprite("spr_sombrapizzaj31", 0, x + 10, y + 14);
    draw_self();
}

}  // namespace game31
