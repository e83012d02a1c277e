// The arena of game 6: a desert yard between two mine-cart rails, fenced at
// the top and the bottom, over the wooden deck that holds the buttons.
#include "games/game06/game06.h"

namespace game06 {

// The fence planks: one 64 x 32 box, scaled to each wall's size.
ZR_DEFINE(obj_solidoj6balas) {
    t.sprite = "spr_solidoj6balas";
    t.depth = 10;
    t.mask = zr::Shape::box(0, 0, 64, 32);
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static, .friction = 0, .restitution = 0};
}

ZR_ROOM(room_juego6) {
    r.background = 0xF2C78A;
    r.background_sprite = "spr_fondoj6";
    r.physics.pixels_per_metre = kPixelsPerMetre;
    r.physics.gravity_x = 0;
    r.physics.gravity_y = kGravity;

    // Fences along the top and the bottom of the yard; a bullet that gets
    // past a cart leaves by the open side.
    kit::place_box(r, "obj_solidoj6balas", 0, 0, 1280, 56);
    kit::place_box(r, "obj_solidoj6balas", 0, 584, 1280, 608);

    // Each rail ends in a stop at the top and one at the bottom. The rails
    // run under the middle of the carts, a little behind each gun.
    for (double rail : {kRedRailX - 20, kBlueRailX + 20}) {
        r.place("obj_topearribaj6", rail, 76);
        r.place("obj_topeabajoj6", rail, 532);
    }

    r.place("obj_jugador1j6", kRedRailX, kStartY);
    r.place("obj_jugador2j6", kBlueRailX, kStartY);
    r.place("obj_creadordecosasj6", 640, 320);

    kit::place_hold_buttons(r, "obj_boton1j6", "obj_boton2j6");
}

}  // namespace game06
