// The arena of game 23: a meadow under a summer sky, the little men waiting
// in the middle, a bramble hedge on either side of them.
#include "games/game15/game15.h"
#include "games/game23/game23.h"

namespace game23 {

ZR_ROOM(room_juego23) {
    r.background = 0x8ED6FF;
    r.background_sprite = "spr_fondoj23";
    r.physics.pixels_per_metre = kPixelsPerMetre;
    r.physics.gravity_x = 0;
    r.physics.gravity_y = kGravity;

    r.place("obj_creadornubes", 0, 0);
    r.place("obj_suelo_j23", 0, kGroundY);
    r.place("obj_techo_j23", 0, 0);
    r.place("obj_zarzal_j23", kHedgeLeft, kHedgeTop);
    r.place("obj_zarzal_j23", kHedgeRight, kHedgeTop);
    // Red flies right from the left, blue left from the right.
    r.place("obj_avion1j11_new", 200, 260);
    r.place("obj_avion2j11_new", 1080, 260);

    kit::place_hold_buttons(r, "obj_boton1j23", "obj_boton2j23");
}

}  // namespace game23
