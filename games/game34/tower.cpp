// The tower: its ledges with their levels, the exit door at the top and the
// side walls.
#include <algorithm>

#include "games/game34/game34.h"

namespace game34 {

// ---- ledges, door and walls -----------------------------------------------------

ZR_DEFINE(obj_plataformaj34) {
    t.sprite = "spr_plataformaj34";
    t.anim_speed = 0;
    t.depth = 10;
    t.solid = true;  // the ground a jumper may squeeze its spring on
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static, .friction = kLedgeFriction};
}

// The ledge shows its level: one gold stud per level.
void obj_plataformaj34::on_create() {
    frame = std::clamp(puntaje, 0.0, static_cast<double>(frame_count() - 1));
}

ZR_DEFINE(obj_puerta_exit) {
    t.sprite = "spr_puerta_exit";
    t.anim_speed = 0;
    t.depth = 12;
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static, .sensor = true};
}

ZR_DEFINE(obj_paredj34) {
    t.sprite = "spr_paredj34";
    t.anim_speed = 0;
    t.depth = 15;
    t.body = zr::BodyDef{
        .kind = zr::BodyKind::Static, .friction = kWallFriction, .restitution = kWallRestitution};
}

}  // namespace game34
