// The arena of game 6: a desert yard between two mine-cart rails, fenced at
// the top and the bottom, over the wooden deck that holds the buttons.
#include "games/game06/game06.h"

namespace game06 {

namespace {

// A wall from (x0, y0) to (x1, y1): the plank box is 64 x 32, scaled.
void pared(zr::RoomDef& r, double x0, double y0, double x1, double y1) {
    r.place("obj_solidoj6balas", x0, y0).scale((x1 - x0) / 64, (y1 - y0) / 32);
}

}  // namespace

ZR_ROOM(room_juego6) {
    r.background = 0xF2C78A;
    r.background_sprite = "spr_fondoj6";
    r.physics.pixels_per_metre = kPixelsPorMetro;
    r.physics.gravity_x = 0;
    r.physics.gravity_y = kGravedad;

    // Fences along the top and the bottom of the yard; a bullet that gets
    // past a cart leaves by the open side.
    pared(r, 0, 0, 1280, 56);
    pared(r, 0, 584, 1280, 608);

    // Each rail ends in a stop at the top and one at the bottom. The rails
    // run under the middle of the carts, a little behind each gun.
    for (double riel : {kRielRojo - 20, kRielAzul + 20}) {
        r.place("obj_topearribaj6", riel, 76);
        r.place("obj_topeabajoj6", riel, 532);
    }

    r.place("obj_jugador1j6", kRielRojo, kLineaY);
    r.place("obj_jugador2j6", kRielAzul, kLineaY);
    r.place("obj_creadordecosasj6", 640, 320);

    r.place("obj_boton1j6", 110, 646);
    r.place("obj_boton2j6", 1170, 646);
}

}  // namespace game06
