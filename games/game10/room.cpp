// The main street at sundown: the saloon behind red, the sheriff's office
// behind blue, the signal hung over the middle of the street and the
// boardwalk in front where the buttons sit.
#include "games/game10/game10.h"
#include "kit/hold_button.h"

namespace game10 {

ZR_ROOM(room_juego10) {
    r.background = 0xF2C78A;
    r.background_sprite = "spr_fondoj10";
    r.physics.pixels_per_metre = kPixelsPerMetre;
    r.physics.gravity_x = 0;
    r.physics.gravity_y = kGravity;

    r.place("obj_indicadorj10", kSignalX, kSignalY);
    r.place("obj_jugador1j10", kRedX, kGunLineY);
    r.place("obj_jugador2j10", kBlueX, kGunLineY);

    kit::place_hold_buttons(r, "obj_boton1j10", "obj_boton2j10");
}

}  // namespace game10
