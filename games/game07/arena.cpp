// The arena of game 7: farmland seen from the air, walled in stone, with three
// stone blocks for the shells to bounce off, over the deck of the buttons.
#include "games/game07/game07.h"

namespace game07 {

namespace {

// A wall from (x0, y0) to (x1, y1) of the given type (40 x 40 tiles, scaled).
void pared(zr::RoomDef& r, const char* tipo, double x0, double y0, double x1, double y1) {
    r.place(tipo, x0, y0).scale((x1 - x0) / 40, (y1 - y0) / 40);
}

}  // namespace

ZR_ROOM(room_juego7) {
    r.background = 0x7CC35A;
    r.background_sprite = "spr_fondoj7";
    r.physics.pixels_per_metre = kPixelsPorMetro;
    r.physics.gravity_x = 0;
    r.physics.gravity_y = kGravedad;

    // The border.
    pared(r, "obj_solidoj7", 0, 0, 1280, 40);
    pared(r, "obj_solidoj7", 0, 560, 1280, 600);
    pared(r, "obj_solidoj7", 0, 40, 40, 560);
    pared(r, "obj_solidoj7", 1240, 40, 1280, 560);
    // The blocks, the same seen from either side (a half turn about the
    // field's centre at (640, 300)).
    pared(r, "obj_solido2j7", 620, 220, 660, 380);
    pared(r, "obj_solido2j7", 360, 140, 480, 180);
    pared(r, "obj_solido2j7", 800, 420, 920, 460);

    // Red faces right as laid out; blue turns to face left when it starts.
    r.place("obj_jugador1j7", 180, 300);
    r.place("obj_jugador2j7", 1100, 300);

    r.place("obj_boton1j7", 110, 646);
    r.place("obj_boton2j7", 1170, 646);
}

}  // namespace game07
