// The arena of game 7: farmland seen from the air, walled in stone, with three
// stone blocks for the shells to bounce off, over the deck of the buttons.
#include "games/game07/game07.h"

namespace game07 {

namespace {

// Both wall types: one 40 x 40 tile, scaled to each wall's size.
void define_wall(zr::TypeInfo& t, const char* sprite) {
    t.sprite = sprite;
    t.depth = 10;
    t.mask = zr::Shape::box(0, 0, 40, 40);
    t.body = zr::BodyDef{
        .kind = zr::BodyKind::Static, .friction = kWallFriction, .restitution = kWallRestitution};
}

}  // namespace

ZR_DEFINE(obj_solidoj7) {
    define_wall(t, "spr_solidoj7");
}
ZR_DEFINE(obj_solido2j7) {
    define_wall(t, "spr_solido2j7");
}

ZR_ROOM(room_juego7) {
    r.background = 0x7CC35A;
    r.background_sprite = "spr_fondoj7";
    r.physics.pixels_per_metre = kPixelsPerMetre;
    r.physics.gravity_x = 0;
    r.physics.gravity_y = kGravity;

    // The border.
    kit::place_box(r, "obj_solidoj7", 0, 0, 1280, 40);
    kit::place_box(r, "obj_solidoj7", 0, 560, 1280, 600);
    kit::place_box(r, "obj_solidoj7", 0, 40, 40, 560);
    kit::place_box(r, "obj_solidoj7", 1240, 40, 1280, 560);
    // The blocks, mirrored about the field's middle line (x 640), since the
    // fliers mirror each other, and about its centre line (y 300) too, since a
    // press flips the way a flier turns. The line between the two fliers'
    // starting points stays clear: a first straight shot goes all the way.
    for (double y0 : {140.0, 420.0}) {
        kit::place_box(r, "obj_solido2j7", 370, y0, 470, y0 + 40);
        kit::place_box(r, "obj_solido2j7", 810, y0, 910, y0 + 40);
    }
    kit::place_box(r, "obj_solido2j7", 620, 80, 660, 200);
    kit::place_box(r, "obj_solido2j7", 620, 400, 660, 520);

    // Red faces right as laid out; blue turns to face left when it starts.
    r.place("obj_jugador1j7", 180, 300);
    r.place("obj_jugador2j7", 1100, 300);

    kit::place_hold_buttons(r, "obj_boton1j7", "obj_boton2j7");
}

}  // namespace game07
