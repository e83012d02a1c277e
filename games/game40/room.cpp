// The three arenas of game 40, each with the wrestler in the middle and
// kept clear of the buttons in the bottom corners: the ring (a flat mat
// between two corner posts), the rooftop at night (a higher stage between
// two chimneys, sparkles in the sky) and the beach (a low dune inside each
// breakwater post, the sand lower in between). The solids are the
// arena's picture; the buttons and the score stay on the screen layer.
#include "games/game40/game40.h"
#include "kit/walls.h"

namespace game40 {

namespace {

constexpr double kTorsoX = 640, kTorsoY = 420;
constexpr double kWallTop = -3000;  // a body thrown high still comes down inside

void arena(zr::RoomDef& r, const char* background, uint32_t clear) {
    r.background = clear;
    r.background_sprite = background;
    r.physics.pixels_per_metre = kPixelsPerMetre;
    r.physics.gravity_y = kGravity;
    r.camera.enabled = true;
}

void walls(zr::RoomDef& r, double left, double right, double floor) {
    kit::place_box(r, "obj_wr_solido", -200, floor, 1480, 900);
    kit::place_box(r, "obj_wr_solido", left - 200, kWallTop, left, floor);
    kit::place_box(r, "obj_wr_solido", right, kWallTop, right + 200, floor);
}

void wrestler_and_buttons(zr::RoomDef& r) {
    r.place("obj_wr_torso", kTorsoX, kTorsoY);
    kit::place_hold_buttons(r, "obj_boton1j40", "obj_boton2j40");
}

}  // namespace

ZR_ROOM(room_juego40) {
    arena(r, "spr_fondoj40", 0x2B2440);
    walls(r, 232, 1048, 612);
    wrestler_and_buttons(r);
}

ZR_ROOM(room_juego40_2) {
    arena(r, "spr_fondoj40_2", 0x1B1D3A);
    walls(r, 230, 1050, 600);
    wrestler_and_buttons(r);
}

ZR_ROOM(room_juego40_3) {
    arena(r, "spr_fondoj40_3", 0x8ED6FF);
    walls(r, 230, 1050, 628);
    kit::place_box(r, "obj_wr_solido", -200, 548, 360, 628);
    kit::place_box(r, "obj_wr_solido", 920, 548, 1480, 628);
    wrestler_and_buttons(r);
}

}  // namespace game40
