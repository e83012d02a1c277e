// The asteroids: fixed rocks the ships bounce off.
#include "games/game20/game20.h"

namespace game20 {

ZR_DEFINE(obj_solidoj20) {
    t.sprite = "spr_solidoj20";
    t.anim_speed = 0;
    t.depth = -8;
    t.solid = true;
    t.mask = zr::Shape::circle(0, 0, kRockRadius);
    t.body =
        zr::BodyDef{.kind = zr::BodyKind::Static, .friction = 0.2, .restitution = kRockRestitution};
}

}  // namespace game20
