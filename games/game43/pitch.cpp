// What the pitch is made of: the ground, the fences at the two ends and the
// front of the goals.
#include "games/game43/game43.h"

namespace game43 {

// The ground and the fences are unit boxes that the layout sizes.
ZR_DEFINE(obj_solido43) {
    t.visible = false;
    t.solid = true;  // what a footballer stands on to jump
    t.mask = zr::Shape::box(0, 0, 1, 1);
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static, .friction = kGroundFriction};
}

ZR_DEFINE(obj_fence43) {
    t.visible = false;
    t.mask = zr::Shape::box(0, 0, 1, 1);
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static, .friction = 0.3, .restitution = 0.3};
}

// Drawn over the ball: the right goal's is the left one's mirrored.
ZR_DEFINE(obj_goalnet43) {
    t.sprite = "spr_arcoj43";
    t.anim_speed = 0;
    t.depth = -20;
}

}  // namespace game43
