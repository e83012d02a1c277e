// The rainy street at dusk: red's half on the left, blue's on the right, a
// lamp post between them, the pavement along the bottom over the buttons.
#include "games/game12/game12.h"
#include "kit/hold_button.h"
#include "kit/walls.h"

namespace game12 {

ZR_ROOM(room_juego12) {
    r.background = 0x3C4A6B;
    r.background_sprite = "spr_fondoj12";
    r.physics.pixels_per_metre = kPixelsPerMetre;
    r.physics.gravity_x = 0;
    r.physics.gravity_y = kGravity;

    kit::place_box(r, "obj_sueloj12", 0, kGroundTop, 1280, kGroundBottom);

    r.place("obj_jugador1j12", 320, kPersonY);
    r.place("obj_jugador2j12", 960, kPersonY);
    r.place("obj_paraguas1j12", 320, kUmbrellaY);
    r.place("obj_paraguas2j12", 960, kUmbrellaY);

    kit::place_hold_buttons(r, "obj_boton1j12", "obj_boton2j12");
}

}  // namespace game12
