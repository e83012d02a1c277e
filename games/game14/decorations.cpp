// The arenas' decorations: the bobbing ship and the fires.
#include <cmath>

#include "games/game14/game14.h"

namespace game14 {

ZR_DEFINE(obj_control_barcovik) {
    t.sprite = "spr_barcovik";
    t.anim_speed = 0;
    t.depth = 40;  // behind the play, in front of the far sea
}

void obj_control_barcovik::on_draw() {
    zr::draw_sprite("spr_barcovik", 1, kShipX, kShipY + kShipBob * std::sin(frame_ / kShipRate));
    if (!kit::match_over()) frame_ += 1;
}

ZR_DEFINE(obj_fuego) {
    t.sprite = "spr_fuego";
    t.depth = 5;
}

void obj_fuego::on_create() {
    anim_speed = zr::random_range(kFireAnimMin, kFireAnimMax);
}

ZR_DEFINE(obj_fuego14_2) {
    t.sprite = "spr_fuego14_2";
    t.depth = 5;
}

void obj_fuego14_2::on_create() {
    anim_speed = zr::random_range(kBrazierAnimMin, kBrazierAnimMax);
}

}  // namespace game14
