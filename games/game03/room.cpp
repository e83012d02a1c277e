// The lumber camp: the ground across the valley, the log wedge on its stand
// in the middle, red's lumberjack on the left and blue's on the right, and
// clouds drifting over (the far one half see-through). The ground comes
// first: the jumpers are jointed to it as they are made.
#include "games/game03/game03.h"

ZR_ROOM(room_juego3) {
    using namespace game03;
    r.background_sprite = "spr_fondoj3";
    r.physics.pixels_per_metre = kPixelsPerMetre;
    r.physics.gravity_y = kGravity;

    r.place("obj_sueloj3", 640, 590);
    r.place("obj_trianguloj3", 640, 460);
    r.place("obj_jugador1j3", 250, 590);
    r.place("obj_jugador2j3", 1030, 590);

    r.place("obj_nube1", 250, 110);
    r.place("obj_nube2", 980, 80);
    r.place("obj_nube1", 720, 200).with_alpha(0.5).scale(0.8, 0.8);

    kit::place_hold_buttons(r, "obj_boton1j3", "obj_boton2j3");
}
