// The pen's walls and the shadows on the floor.
#include <cmath>

#include "games/game04/game04.h"

namespace game04 {

// ---- walls --------------------------------------------------------------------------------

ZR_DEFINE(obj_paredj4) {
    t.visible = false;  // the background draws the pen's fence
    t.solid = true;
    t.mask = zr::Shape::box(-16, -16, 16, 16);
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static, .friction = kFriction};
    t.collide_with<obj_padrecolisionador>();
}

// ---- shadows ------------------------------------------------------------------------------

ZR_DEFINE(obj_sombrasj4) {
    t.depth = 20;  // on the floor, under the food and the creatures
}

void obj_sombrasj4::on_draw() {
    // The shadow sprite is a soft disc 100 px across: scale it to each body and
    // drop it a little down and to the right, as if lit from the upper left.
    for (obj_padrecolisionador* c : zr::all<obj_padrecolisionador>()) {
        const double d = kRadius[c->stage()] * 1.12 / 44.0;  // its disc is 44 px in radius
        zr::draw_sprite_ext("spr_sombraj4", 0, c->x + 7, c->y + 12, d, d * 0.92, 0, 0xFFFFFF, 1);
    }
    if (obj_comidaj4* f = zr::first<obj_comidaj4>()) {
        // The food bobs above the grass: its shadow shrinks as it rises.
        const double height = 1 + std::sin(f->age * 0.08);  // 0..2
        const double d = 0.68 * (1 - 0.08 * height);
        zr::draw_sprite_ext("spr_sombraj4", 0, f->x + 4, f->y + 32, d, d * 0.35, 0, 0xFFFFFF, 1);
    }
}

}  // namespace game04
