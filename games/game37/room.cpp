// The rooms of game 37. The set-up room holds only the controller, which
// prepares the game and moves on at once. The arena is a round table seen
// from above, the two hands on it, left and right; the role labels come at
// the top, the buttons sit in the bottom corners on the screen layer. Both
// rooms have the same camera, so a shake rests where it started.
#include "games/game37/game37.h"
#include "kit/hold_button.h"

namespace game37 {

namespace {

void same_camera(zr::RoomDef& r) {
    r.camera.enabled = true;
    r.camera.x = 0;
    r.camera.y = 0;
}

}  // namespace

ZR_ROOM(room_vars_manitas) {
    r.background = 0x3B2A22;
    r.physics.enabled = false;
    same_camera(r);
    r.place("obj_madre_manitas", 0, 0);
}

ZR_ROOM(room_juego37) {
    r.background = 0x3B2A22;  // the floor, seen past the table's rim while it turns
    r.background_sprite = "spr_suelo_manitas";
    r.physics.enabled = false;
    same_camera(r);
    r.place("obj_fondo", 640, 360);
    r.place("obj_mano1", kRestX[1], kHandY);
    r.place("obj_mano2", kRestX[2], kHandY);
    kit::place_hold_buttons(r, "obj_boton1j37", "obj_boton2j37");
}

}  // namespace game37
