// The harbour of game 44: a pier over the water with the two gangsters face
// to face in its middle, a road with passing cars behind, the city beyond.
// The camera follows the pair; the buttons and the score stay on the screen.
#include <utility>

#include "games/game44/game44.h"
#include "kit/hold_button.h"
#include "kit/walls.h"

namespace game44 {

ZR_ROOM(room_juego44) {
    r.background = 0x2B2F5A;
    r.background_sprite = "spr_fondo_44";
    r.physics.pixels_per_metre = kPixelsPerMetre;
    r.physics.gravity_y = kGravity;
    r.camera.enabled = true;
    r.camera.follow = "obj_seguirview_44";

    kit::place_box(r, "obj_calle_44", kStreetLeft, kStreetTop, kStreetRight, kStreetTop + 40);
    r.place("obj_agua_44", -40, kWaterTop);

    for (const double x : {120.0, 620.0, 1120.0}) r.place("obj_autosvista_44", x, kRoadY);
    for (const auto& [x, y] : {std::pair{180.0, 640.0},
                               {520.0, 690.0},
                               {860.0, 625.0},
                               {1180.0, 675.0},
                               {1500.0, 650.0}})
        r.place("obj_rayita", x, y);

    r.place("obj_jugador1_44", kStartX1, kStartY);
    r.place("obj_jugador2_44", kStartX2, kStartY);
    r.place("obj_seguirview_44", 640, 400);

    kit::place_hold_buttons(r, "obj_boton1j44", "obj_boton2j44");
}

}  // namespace game44
