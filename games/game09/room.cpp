// The village green: the chalk line in the middle, red on the left pulling
// left, blue on the right pulling right, the rope between their hands.
#include "games/game09/game09.h"
#include "kit/hold_button.h"

namespace game09 {

ZR_ROOM(room_juego9) {
    r.background_sprite = "spr_fondoj9";
    r.physics.pixels_per_metre = kPixelsPerMetre;
    r.physics.gravity_y = kGravity;

    r.place("obj_limitej9", kLineX, kRopeY);
    const double reach = kStartGap + kLineHalfWidth + kFigureHalfWidth;
    r.place("obj_jugador1j9", kLineX - reach, kRopeY);
    r.place("obj_jugador2j9", kLineX + reach, kRopeY);

    kit::place_hold_buttons(r, "obj_boton1j9", "obj_boton2j9");
}

}  // namespace game09
