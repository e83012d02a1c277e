// The arena of game 20: open space with a few asteroids and no walls. The
// edges glow as a warning: past them a ship is lost.
#include "games/game20/game20.h"

namespace game20 {

ZR_ROOM(room_juego20) {
    r.background = 0x1B1D3A;
    r.background_sprite = "spr_fondoj20";
    r.physics.pixels_per_metre = kPixelsPerMetre;
    r.physics.gravity_x = 0;
    r.physics.gravity_y = kGravity;

    // Two rocks above and below the ships' line, one small one near each
    // side's corner to bank off.
    r.place("obj_solidoj20", 640, 130).scale(0.9, 0.9);
    r.place("obj_solidoj20", 640, 470).scale(0.8, 0.8).rotate(140);
    r.place("obj_solidoj20", 420, 430).scale(0.55, 0.55).rotate(60);
    r.place("obj_solidoj20", 860, 170).scale(0.55, 0.55).rotate(250);

    // Red faces right as laid out; blue turns to face left when it starts.
    r.place("obj_jugador1j8_new", kRedStartX, kStartY);
    r.place("obj_jugador2j8_new", kBlueStartX, kStartY);

    kit::place_hold_buttons(r, "obj_boton1j20", "obj_boton2j20");
}

}  // namespace game20
