// The arena of game 8: open space above the deck of a station. The floor
// along the deck's edge sends a ship that dives into it back in at the top.
#include "games/game08/game08.h"

namespace game08 {

ZR_DEFINE(obj_pisoj8) {
    t.sprite = "spr_pisoj8";
    t.depth = 20;
    t.mask = zr::Shape::box(0, 0, 1280, 40);
    // Ships and bullets pass into it: its contact is the cue to wrap or end.
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static, .sensor = true};
}

ZR_ROOM(room_juego8) {
    r.background = 0x1B1D3A;
    r.background_sprite = "spr_fondoj8";
    r.physics.pixels_per_metre = kPixelsPerMetre;
    r.physics.gravity_x = 0;
    r.physics.gravity_y = kGravity;

    r.place("obj_pisoj8", 0, kFloorY);
    // Red faces right as laid out; blue turns to face left when it starts.
    r.place("obj_jugador1j8", 220, 300);
    r.place("obj_jugador2j8", 1060, 300);
    r.place("obj_sensorj8", 640, 300);

    kit::place_hold_buttons(r, "obj_boton1j8", "obj_boton2j8");
}

}  // namespace game08
