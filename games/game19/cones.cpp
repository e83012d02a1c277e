// The traffic cones and the spawners that may place them.
#include <cmath>

#include "games/game19/game19.h"

namespace game19 {

// ---- cones ------------------------------------------------------------------------

// The body is made once the cone has its scale, so the shape matches the
// cone as drawn.
ZR_DEFINE(obj_cono_19) {
    t.sprite = "spr_cono_19";
    t.depth = -10;
    t.mask = zr::Shape::circle(0, 0, kConeRadius);
}

void obj_cono_19::on_create() {
    xscale = yscale = kConeScale;
    angle = std::round(zr::random_range(0, 360));
    const double r_m = kConeRadius * kConeScale / kPixelsPerMetre;
    make_body(zr::BodyDef{.kind = zr::BodyKind::Dynamic,
                          .density = kConeMass / (zr::kPi * r_m * r_m),
                          .friction = 0.3,
                          .restitution = 0.3,
                          .linear_damping = kConeDamping,
                          .angular_damping = kConeAngularDamping});
}

void obj_cono_19::on_draw() {
    zr::draw_sprite_ext("spr_sombraj19_cono", 0, x + 3, y + 4, xscale, yscale, 0, 0xFFFFFF, 1);
    draw_self();
}

// ---- spawners ---------------------------------------------------------------------

ZR_DEFINE(obj_creadorconos_19) {
    t.visible = false;
}

void obj_creadorconos_19::on_create() {
    pistalimpia = zr::irandom_range(1, 3);
    if (pistalimpia == 1) {
        destroy();
        return;
    }
    if (pistalimpia == 2) {
        crear = zr::irandom_range(1, 3);
        if (crear == 1) zr::spawn<obj_cono_19>(x, y);
        set_timer(0, kSpawnerLife);
    }
    // 3: the spawner stays and places nothing.
}

void obj_creadorconos_19::on_timer(int n) {
    if (n == 0) destroy();
}

}  // namespace game19
