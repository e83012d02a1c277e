// The arena of game 30: a court between two goals, fenced at the top and the
// bottom, a rail for each paddle with a spring at its foot, over the deck
// that holds the buttons.
#include "games/game30/game30.h"
#include "kit/walls.h"

namespace game30 {

ZR_ROOM(room_juego30) {
    r.background = 0x2B3A67;
    r.background_sprite = "spr_fondoj30";
    r.physics.pixels_per_metre = kPixelsPerMetre;
    r.physics.gravity_x = 0;
    r.physics.gravity_y = 0;

    kit::place_box(r, "obj_solidoj6balas", 0, kFieldTop - kWallThickness, 1280, kFieldTop);
    kit::place_box(r, "obj_solidoj6balas", 0, kFieldBottom, 1280, kFieldBottom + kWallThickness);
    kit::place_box(r, "obj_arcorojoj30", 0, kFieldTop, kGoalDepth, kFieldBottom);
    kit::place_box(r, "obj_arcoazulj30", 1280 - kGoalDepth, kFieldTop, 1280, kFieldBottom);
    for (int side : {1, 2}) r.place("obj_solidorefuerzo", kPaddleX[side], kFieldBottom);

    r.place("obj_tablaroja_new", kPaddleX[1], kPaddleStartY);
    r.place("obj_tablaazul_new", kPaddleX[2], kPaddleStartY);

    kit::place_hold_buttons(r, "obj_boton1j30", "obj_boton2j30");
}

}  // namespace game30
