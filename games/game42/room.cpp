// The lake of game 42: a tee on a grassy cliff at each edge with its golfer
// and power bar, two gulls on posts in the water, the platforms rising in
// between. The camera shakes with the platforms; the buttons and the score
// stay on the screen layer.
#include "games/game42/game42.h"
#include "kit/hold_button.h"
#include "kit/walls.h"

namespace game42 {

ZR_ROOM(room_juego42) {
    r.background = 0xAEE3FF;
    r.background_sprite = "spr_fondo_42";
    r.physics.pixels_per_metre = kPixelsPerMetre;
    r.physics.gravity_y = kGravity;
    r.camera.enabled = true;
    r.camera.x = 0;
    r.camera.y = 0;

    // The tees' cliffs (wide enough past the edges that no ball rolls off
    // the back) and the gulls' posts.
    kit::place_box(r, "obj_solido_42", -120, kTurfY, kTeeGroundRight, 760);
    kit::place_box(r, "obj_solido_42", kTeeGroundLeft, kTurfY, 1400, 760);
    for (double x : {kPostX[1], kPostX[2]}) {
        kit::place_box(r, "obj_solido_42", x - 12, kPostTop, x + 12, 760);
        r.place("obj_pajaro42", x, kPostTop - 22);
    }
    r.place("obj_agua_42", -20, kWaterY);

    r.place("obj_jugador1_j42", kGolferX[1], kTurfY);
    r.place("obj_jugador2_j42", kGolferX[2], kTurfY);
    r.place("obj_barra_42", kBarX[1], kBarY);
    r.place("obj_barra2_42", kBarX[2], kBarY);
    r.place("obj_bolagolf_42", kTeeX[1], kDropY);
    r.place("obj_bolagolf2_42", kTeeX[2], kDropY);

    kit::place_hold_buttons(r, "obj_boton1j42", "obj_boton2j42");
}

}  // namespace game42
