// The arena of game 32: a bay of open water with a few rocks, the shore
// along the bottom under the buttons. The water wraps round at every edge.
#include "games/game32/game32.h"

namespace game32 {

ZR_ROOM(room_juego32) {
    r.background = 0x3BA3E0;
    r.background_sprite = "spr_fondoj32";
    r.physics.pixels_per_metre = kPixelsPerMetre;
    r.physics.gravity_x = 0;
    r.physics.gravity_y = kGravity;

    r.place("obj_bordej32", 0, kBottomEdgeY);
    // Rocks of the bumper ships' kind, in their sea picture: one in the
    // middle, two small ones off the corners of the spawn area.
    r.place("obj_solidoj20", 640, 290).with_frame(1).scale(0.8, 0.8);
    r.place("obj_solidoj20", 300, 130).with_frame(1).scale(0.5, 0.5).rotate(80);
    r.place("obj_solidoj20", 980, 470).with_frame(1).scale(0.5, 0.5).rotate(200);

    // Red faces right as laid out; blue turns to face left when it starts.
    r.place("obj_jugador1j8_new_new", 220, 300);
    r.place("obj_jugador2j8_new_new", 1060, 300);

    kit::place_hold_buttons(r, "obj_boton1j32", "obj_boton2j32");
}

}  // namespace game32
