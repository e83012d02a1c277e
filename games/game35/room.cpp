// The arena of game 35: a meadow under a summer sky, a lake in the middle and
// a burning house on either bank.
#include "games/game15/game15.h"
#include "games/game35/game35.h"

namespace game35 {

ZR_ROOM(room_juego35) {
    r.background = 0x8ED6FF;
    r.background_sprite = "spr_fondoj35";
    r.physics.pixels_per_metre = kPixelsPerMetre;
    r.physics.gravity_x = 0;
    r.physics.gravity_y = kGravity;

    r.place("obj_creadornubes", 0, 0);
    r.place("obj_suelo_j35", 0, kGroundY);
    r.place("obj_techo_j35", 0, -60);
    r.place("obj_agua_j35", kLakeX0, kLakeTop);
    r.place("obj_casa1", kHouseRedX, kHouseY);
    r.place("obj_casa2", kHouseBlueX, kHouseY);
    // Red flies right from the left, blue left from the right.
    r.place("obj_avion1j11_new_new", kPlaneRedX, kPlaneStartY);
    r.place("obj_avion2j11_new_new", kPlaneBlueX, kPlaneStartY);

    kit::place_hold_buttons(r, "obj_boton1j35", "obj_boton2j35");
}

}  // namespace game35
