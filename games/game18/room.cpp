// The arena of game 18: a court between two goals, fenced at the top and the
// bottom, each side's four lanes marked in front of its goal, over the wooden
// deck that holds the buttons.
#include "games/game18/game18.h"
#include "kit/walls.h"

namespace game18 {

ZR_ROOM(room_juego18) {
    r.background = 0x2E6B5E;
    r.background_sprite = "spr_fondoj18";
    r.physics.pixels_per_metre = kPixelsPerMetre;
    r.physics.gravity_x = 0;
    r.physics.gravity_y = 0;

    kit::place_box(r, "obj_solidoj6balas", 0, kFieldTop - kWallThickness, 1280, kFieldTop);
    kit::place_box(r, "obj_solidoj6balas", 0, kFieldBottom, 1280, kFieldBottom + kWallThickness);
    kit::place_box(r, "obj_arcorojoj18", 0, kFieldTop, kGoalDepth, kFieldBottom);
    kit::place_box(r, "obj_arcoazulj18", 1280 - kGoalDepth, kFieldTop, 1280, kFieldBottom);

    r.place("obj_tablaroja", kPaddleX[1], kLaneY[kRedStartLane]);
    r.place("obj_tablaazul", kPaddleX[2], kLaneY[kBlueStartLane]);

    kit::place_hold_buttons(r, "obj_boton1j18", "obj_boton2j18");
}

}  // namespace game18
