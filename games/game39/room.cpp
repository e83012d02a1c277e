// The dojo: two ninjas face each other across the mat, each beside his stack
// of five boards laid over two stone blocks, a chopping hand poised over it.
// The buttons sit in the bottom corners, on the screen layer.
#include "games/game39/game39.h"
#include "kit/hold_button.h"

namespace game39 {

ZR_ROOM(room_juego39) {
    r.background_sprite = "spr_fondo39";
    r.physics.pixels_per_metre = kPixelsPerMetre;
    r.physics.gravity_y = kGravity;

    r.place("obj_ninja1_39", 310, 440);
    r.place("obj_ninja2_39", 970, 440);
    r.place("obj_maderas1_39", 480, 420);
    r.place("obj_maderas2_39", 800, 420);
    r.place("obj_manogolpe_39", 480, 300);
    r.place("obj_manogolpe2_39", 800, 300);

    kit::place_hold_buttons(r, "obj_boton1j39", "obj_boton2j39");
}

}  // namespace game39
