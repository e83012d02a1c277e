// The savanna of game 41: four tracks across the grass for the rows of the
// stream, tall grass at both edges, the spawner just past the right one and
// the two buttons in the bottom corners.
#include "games/game41/game41.h"
#include "kit/hold_button.h"

namespace game41 {

ZR_ROOM(room_juego41) {
    r.background = 0x9BD17A;
    r.background_sprite = "spr_fondoj41";

    r.place("obj_creadoranimal_41", kSpawnerX, kSpawnerY);
    for (double y : {150.0, 290.0, 430.0, 560.0}) {
        r.place("obj_pastoj41", 14, y);
        r.place("obj_pastoj41", 1266, y).scale(-1, 1);
    }

    kit::place_hold_buttons(r, "obj_boton1j41", "obj_boton2j41");
}

}  // namespace game41
