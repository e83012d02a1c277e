// The arena: deep space, red's lane along the bottom, blue's along the top,
// the martians' line across the middle; a few planets far behind.
#include "games/game28/game28.h"
#include "kit/hold_button.h"

namespace game28 {

namespace {

constexpr double kRedLaneY = 506, kBlueLaneY = 70;    // both 218 px from the line
constexpr double kLaneLeft = 270, kLaneRight = 1010;  // the lane ends' centres

}  // namespace

ZR_ROOM(room_juego28) {
    r.background_sprite = "spr_fondoj28";
    r.physics.pixels_per_metre = kPixelsPerMetre;
    r.physics.gravity_y = 0;

    r.place("obj_items_arr", 190, 300);
    r.place("obj_items_arr", 1110, 420);
    r.place("obj_items_arr", 820, 170);
    // Some stars already on their way.
    for (int i = 0; i < 12; ++i) r.place("obj_estrellasss", 60 + i * 107, 40 + (i * 197) % 560);

    r.place("obj_limite_izquierdo_new", kLaneLeft, kRedLaneY);
    r.place("obj_limite_derecho_new", kLaneRight, kRedLaneY);
    r.place("obj_limite_izquierdo_new", kLaneLeft, kBlueLaneY);
    r.place("obj_limite_derecho_new", kLaneRight, kBlueLaneY);
    r.place("obj_p1j4_2_new", 520, kRedLaneY);
    r.place("obj_p2j4_2_new", 760, kBlueLaneY);

    kit::place_hold_buttons(r, "obj_boton1j28", "obj_boton2j28");
}

}  // namespace game28
