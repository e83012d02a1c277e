// The building site: two weight rigs under the girder, red on the left and
// blue on the right, each player standing on the floor target under his
// weight. Each weight starts touching its pulley bracket.
#include "games/game05/game05.h"

namespace game05 {

ZR_ROOM(room_juego5) {
    r.background_sprite = "spr_fondoj5";
    r.physics.pixels_per_metre = kPixelsPerMetre;
    r.physics.gravity_y = kGravity;

    for (double cx : {420.0, 860.0}) {
        r.place("obj_sensorbolaj5_sup", cx, 88);
        r.place("obj_sensorbolaj5_inf", cx, 519);
    }
    r.place("bola1_j5", 420, 150);
    r.place("bola2_j5", 860, 150);
    r.place("obj_jugador1j5", 420, 620);
    r.place("obj_jugador2j5", 860, 620);

    kit::place_hold_buttons(r, "obj_boton1j5", "obj_boton2j5");
}

}  // namespace game05
