// The graveyard lane at dusk: the zombies start at the cemetery gate on the
// left, the victim strolls ahead of them, grey clouds drift over.
#include "games/game15/game15.h"
#include "games/game21/game21.h"
#include "kit/hold_button.h"

namespace game21 {

ZR_ROOM(room_juego21) {
    r.background_sprite = "spr_fondoj21";
    r.physics.pixels_per_metre = kPixelsPerMetre;
    r.physics.gravity_y = kGravity;

    r.place("obj_creadornubes", 0, 0);
    r.place("obj_zombi1", kZombieStartX, kLaneRedY);
    r.place("obj_zombi2", kZombieStartX, kLaneBlueY);
    r.place("obj_victima", kVictimStartMin, kVictimY);

    kit::place_hold_buttons(r, "obj_boton1j21", "obj_boton2j21");
}

}  // namespace game21
