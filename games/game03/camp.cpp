// The lumber camp: the ground, the wedge that drops the logs, the clouds.
#include "games/game03/game03.h"
#include "kit/match.h"

namespace game03 {

// ---- ground and wedge ----------------------------------------------------------

ZR_DEFINE(obj_sueloj3) {
    t.sprite = "spr_sueloj3";
    t.depth = 10;
    // The ground ends a little past both edges: logs that got by roll out of
    // sight and drop away there.
    t.mask = zr::Shape::box(-710, 0, 710, 140);
    t.body = zr::BodyDef{
        .kind = zr::BodyKind::Static, .friction = kGroundFriction, .group = kGroundGroup};
}

ZR_DEFINE(obj_trianguloj3) {
    t.sprite = "spr_trianguloj3";
    t.anim_speed = 0;
    t.depth = 5;
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static, .friction = kWedgeFriction};
}

void obj_trianguloj3::on_create() {
    set_timer(0, zr::irandom_range(kDropIntervalMin, kDropIntervalMax));
    set_timer(1, zr::irandom_range(kDropIntervalMin, kDropIntervalMax));
}

void obj_trianguloj3::on_timer(int n) {
    if (n != 0 && n != 1) return;
    if (!kit::match_over()) {
        const double side = n == 0 ? -1 : 1;
        zr::spawn<obj_troncoj3>(x + side * zr::random_range(kDropNear, kDropFar), 0);
    }
    set_timer(n, zr::irandom_range(kDropIntervalMin, kDropIntervalMax));
}

// ---- clouds ------------------------------------------------------------------------

ZR_DEFINE(obj_nube1) {
    t.sprite = "spr_nube1j3";
    t.anim_speed = 0;
    t.depth = 50;
}
void obj_nube1::on_step() {
    x += kCloud1Speed;
}

ZR_DEFINE(obj_nube2) {
    t.sprite = "spr_nube2j3";
    t.anim_speed = 0;
    t.depth = 50;
}
void obj_nube2::on_step() {
    x += kCloud2Speed;
}

}  // namespace game03
