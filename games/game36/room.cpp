// The dojo of game 36: the bench in the middle, a fighter on each side of
// it, lanterns under the beam, the floor that catches the halves, and the
// two buttons in the bottom corners.
#include "games/game36/game36.h"
#include "kit/hold_button.h"
#include "kit/walls.h"

namespace game36 {

ZR_ROOM(room_juego36) {
    r.background = 0xE8D2A6;
    r.background_sprite = "spr_fondoj36";
    r.physics.pixels_per_metre = kPixelsPerMetre;
    r.physics.gravity_y = kGravity;

    kit::place_box(r, "obj_pisoj36", -40, kFloorY, 1320, 760);
    kit::place_box(r, "obj_pisoj36", -60, -400, 0, kFloorY);
    kit::place_box(r, "obj_pisoj36", 1280, -400, 1340, kFloorY);

    for (double x : {300.0, 980.0}) r.place("obj_farolj36", x, 40);

    r.place("obj_banqueta", kBenchX, kBenchY);
    r.place("obj_jugador1j12_new_new", kRedX, kFighterY);
    r.place("obj_jugador2j12_new_new", kBlueX, kFighterY);

    kit::place_hold_buttons(r, "obj_boton1j36", "obj_boton2j36");
}

}  // namespace game36
