// The arena of game 4: a fenced meadow pen over a wooden control deck.
#include "games/game04/game04.h"
#include "kit/walls.h"

namespace game04 {

ZR_ROOM(room_juego4) {
    r.background = 0x3E8A3A;
    r.background_sprite = "spr_fondoj4";
    r.physics.pixels_per_metre = kPixelsPerMetre;
    r.physics.gravity_x = 0;
    r.physics.gravity_y = 0;

    // The pen: four walls just outside its inner edges.
    const double thickness = 64;
    kit::place_box(r, "obj_paredj4", kPenLeft - thickness, kPenTop - thickness,
                   kPenRight + thickness, kPenTop);
    kit::place_box(r, "obj_paredj4", kPenLeft - thickness, kPenBottom, kPenRight + thickness,
                   kPenBottom + thickness);
    kit::place_box(r, "obj_paredj4", kPenLeft - thickness, kPenTop, kPenLeft, kPenBottom);
    kit::place_box(r, "obj_paredj4", kPenRight, kPenTop, kPenRight + thickness, kPenBottom);

    r.place("obj_sombrasj4", 0, 0);
    // Red on the left facing right, blue on the right (its art faces left),
    // both as far from the middle of the food window (652, 280).
    r.place("obj_jugador1j4", 342, 280);
    r.place("obj_jugador2j4", 962, 280);

    kit::place_hold_buttons(r, "obj_boton1j4", "obj_boton2j4");
}

}  // namespace game04
