// The spinning bar between the rigs and the hub it turns on.
#include <algorithm>
#include <cmath>

#include "games/game17/game17.h"

namespace game17 {

ZR_DEFINE(obj_anclabarraj5_new) {
    t.sprite = "spr_anclabarraj5_new";
    t.depth = 8;  // the stand, behind the bar
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static, .sensor = true};
}

ZR_DEFINE(obj_barra_new) {
    t.sprite = "spr_barra_new";
    t.anim_speed = 0;
    t.depth = 4;
    t.body = zr::BodyDef{.kind = zr::BodyKind::Dynamic,
                         .density = kBarDensity,
                         .friction = 0,
                         .restitution = 0,
                         .linear_damping = kBarDamping,
                         .angular_damping = kBarDamping};
}

void obj_barra_new::on_step() {
    if (anclado == 0) {
        obj_anclabarraj5_new* hub = zr::first<obj_anclabarraj5_new>();
        if (!hub) return;
        zr::joint_hinge(*this, *hub, x, y);
        anclado = 1;
    }
    // A won match holds the bar where it is.
    if (zr::physics_paused()) return;
    rotacion -= kBarTorqueStep;
    set_awake(true);  // a slow bar would doze off in the world and miss its torque
    torque(std::clamp(rotacion, -kBarMaxTorque, kBarMaxTorque));
}

// After the world's step, so the bar is never seen past its limit.
void obj_barra_new::on_end_step() {
    const double spin = angular_velocity();
    if (std::fabs(spin) > kBarMaxSpin) set_angular_velocity(std::copysign(kBarMaxSpin, spin));
}

void obj_barra_new::on_draw() {
    // A soft shadow on the backdrop, offset down and right.
    zr::draw_sprite_ext(sprite(), 1, x + 8, y + 10, 1, 1, angle, 0xFFFFFF, 0.25);
    draw_self();
}

}  // namespace game17
