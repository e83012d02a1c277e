// The arena of game 8: open space above the deck of a station. The floor
// along the deck's edge sends a ship that dives into it back in at the top.
#include "games/game08/game08.h"

namespace game08 {

ZR_ROOM(room_juego8) {
    r.background = 0x1B1D3A;
    r.background_sprite = "spr_fondoj8";
    r.physics.pixels_per_metre = kPixelsPorMetro;
    r.physics.gravity_x = 0;
    r.physics.gravity_y = kGravedad;

    r.place("obj_pisoj8", 0, kPiso);
    // Red faces right as laid out; blue turns to face left when it starts.
    r.place("obj_jugador1j8", 220, 300);
    r.place("obj_jugador2j8", 1060, 300);
    r.place("obj_sensorj8", 640, 300);

    r.place("obj_boton1j8", 110, 646);
    r.place("obj_boton2j8", 1170, 646);
}

}  // namespace game08
