// A thirsty garden under the rain clouds: red's half on the left, blue's on
// the right, a low fence between them, the grass over the buttons.
#include "games/game24/game24.h"
#include "kit/hold_button.h"
#include "kit/walls.h"

namespace game24 {

ZR_ROOM(room_juego24) {
    r.background = 0x6F8FB3;
    r.background_sprite = "spr_fondoj24";
    r.physics.pixels_per_metre = kPixelsPerMetre;
    r.physics.gravity_x = 0;
    r.physics.gravity_y = kGravity;

    kit::place_box(r, "obj_sueloj12", 0, kGroundTop, 1280, kGroundBottom);

    r.place("obj_jugador1j12_new", 320, kCatcherY);
    r.place("obj_jugador2j12_new", 960, kCatcherY);

    kit::place_hold_buttons(r, "obj_boton1j24", "obj_boton2j24");
}

}  // namespace game24
