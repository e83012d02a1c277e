// The arena: a kitchen table seen from the side, red's hand coming in from
// the left and blue's from the right, both fingertips over the same spot in
// the middle. The bars hang at the top corners, the buttons sit in the
// bottom corners. The camera is on so that a pin can shake the view.
#include "games/game38/game38.h"
#include "kit/hold_button.h"

namespace game38 {

ZR_ROOM(room_juego38) {
    r.background = 0x2A2238;  // the picture's dark rim, shown at the edges while shaking
    r.background_sprite = "spr_fondo_dedos";
    r.physics.enabled = false;
    r.camera.enabled = true;

    // Both fingertips meet over (640, 420): the tap marks' offsets land there.
    r.place("obj_dedoiz", 640 - kRedMarkDx, 420 - kRedMarkDy);
    r.place("obj_dedoder", 640 - kBlueMarkDx, 420 - kBlueMarkDy);

    r.place("obj_redondo1_dedos", 64, 74);
    r.place("obj_redondo2_dedos", 1216, 74);

    kit::place_hold_buttons(r, "obj_boton1j38", "obj_boton2j38");
}

}  // namespace game38
