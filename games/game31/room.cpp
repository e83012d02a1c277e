// The arena of game 31: a checked tablecloth seen from above, the pizza in
// the middle, a hand at each end of the table, and the counter's stone edge
// along the top that the hands slide on.
#include "games/game31/game31.h"
#include "kit/hold_button.h"
#include "kit/walls.h"

namespace game31 {

ZR_ROOM(room_juego31) {
    r.background = 0xF4E3C8;
    r.background_sprite = "spr_fondoj31";
    r.physics.pixels_per_metre = kPixelsPerMetre;
    r.physics.gravity_x = 0;
    r.physics.gravity_y = kGravity;

    kit::place_box(r, "obj_solidoj7", 0, 0, 1280, 40);
    r.place("obj_pizza", kPizzaX, kTableY);
    r.place("obj_mano1j31", kRedStartX, kTableY);
    r.place("obj_mano2j31", kBlueStartX, kTableY);

    kit::place_hold_buttons(r, "obj_boton1j31", "obj_boton2j31");
}

}  // namespace game31
