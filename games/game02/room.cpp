// The volcano: rock walls left and right and a rock ceiling keep the axes in
// play; the lava lake fills the bottom. Each warrior stands on his hover
// platform, which drifts between its two rune stones; the two floating rocks
// rise and sink between the platforms, between the rune bars above and below.
#include "games/game02/game02.h"

ZR_ROOM(room_juego2) {
    using namespace game02;
    r.background_sprite = "spr_fondoj2";
    r.physics.pixels_per_metre = kPixelsPerMetre;
    r.physics.gravity_y = kGravity;

    r.place("obj_paredj2", 10, 360);
    r.place("obj_paredj2", 1270, 360);
    r.place("obj_paredj2", 640, 10).rotate(90);
    r.place("obj_lavaj2", 0, 720);

    r.place("obj_sensor1j2", 70, 480);
    r.place("obj_sensor2j2", 500, 480);
    r.place("obj_sensor4j2", 780, 480);
    r.place("obj_sensor3j2", 1210, 480);
    r.place("obj_plataforma1j2", 300, 480);
    r.place("obj_plataforma2j2", 980, 480);
    r.place("obj_jugador1j2", 300, 404);
    r.place("obj_jugador2j2", 980, 404);

    r.place("obj_sensor1asteroid", 640, 120);
    r.place("obj_sensor2asteroid", 640, 580);
    r.place("obj_asteroid1j2", 585, 260);
    r.place("obj_asteroid2j2", 695, 420);

    kit::place_hold_buttons(r, "obj_boton1j2", "obj_boton2j2");
}
