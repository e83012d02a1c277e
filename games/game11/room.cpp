// The arena of game 11: open sky over rolling fields, a cloud bank along the
// top, the clouds drifting past at half their usual speed.
#include "games/game11/game11.h"
#include "games/game15/game15.h"

namespace game11 {

ZR_DEFINE(obj_suelo_j11) {
    t.sprite = "spr_suelo_j11";
    t.anim_speed = 0;
    t.depth = 20;
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static, .friction = 0.5};
}

ZR_DEFINE(obj_techo_j11) {
    t.sprite = "spr_techo_j11";
    t.anim_speed = 0;
    t.depth = 20;
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static, .friction = 0.1};
}

ZR_ROOM(room_juego11) {
    r.background = 0x8ED6FF;
    r.background_sprite = "spr_fondoj11";
    r.physics.pixels_per_metre = kPixelsPerMetre;
    r.physics.gravity_x = 0;
    r.physics.gravity_y = kGravity;

    r.place("obj_creadornubes", 0, 0);
    r.place("obj_suelo_j11", 0, kGroundY);
    r.place("obj_techo_j11", 0, kRoofY);
    // Red flies right from the left, blue left from the right, level.
    r.place("obj_avion1j11", 220, 240);
    r.place("obj_avion2j11", 1060, 240);

    kit::place_hold_buttons(r, "obj_boton1j11", "obj_boton2j11");
}

}  // namespace game11
