// The background of space: stars streaming past and a few planets.
#include "games/game28/game28.h"

namespace game28 {

void obj_estrellasss::on_create() {
    anim_speed = 0;
    angle = zr::random_range(0, 360);
    // Scale and speed are separate draws, so a small star may outrun a large one.
    xscale = yscale = zr::random_range(kStarScaleMin, kStarScaleMax);
    velocidad = zr::random_range(kStarSpeedMin, kStarSpeedMax);
}

void obj_estrellasss::on_step() {
    x -= velocidad;
    // Stars only move left, so the left limit is the only one tested.
    if (x < kStarGoneX) destroy();
}

ZR_DEFINE(obj_estrellasss) {
    t.sprite = "spr_estrellasss";
    t.anim_speed = 0;
    t.depth = 60;
}

void obj_items_arr::on_create() {
    anim_speed = 0;
    // The draw includes 4, so one of five sub-images, 0 to 4, is picked and then held.
    frame = zr::irandom(4);
}

ZR_DEFINE(obj_items_arr) {
    t.sprite = "spr_items_arr";
    t.anim_speed = 0;
    t.depth = 70;
}

}  // namespace game28
