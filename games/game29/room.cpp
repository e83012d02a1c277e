// The pond: two frogs on their lily pads (each placed at one of its three
// spots when the arena starts), insects crossing above.
#include "games/game29/game29.h"
#include "kit/hold_button.h"

namespace game29 {

ZR_ROOM(room_juego29) {
    r.background_sprite = "spr_fondoj29";
    r.physics.pixels_per_metre = kPixelsPerMetre;
    r.physics.gravity_y = 0;
    r.place("obj_jugador1j5_new_new", kPlaceX[0][1], kPlaceY[0][1]);
    r.place("obj_jugador2j5_new_new", kPlaceX[0][2], kPlaceY[0][2]);
    kit::place_hold_buttons(r, "obj_boton1j29", "obj_boton2j29");
}

}  // namespace game29
