// The two pick-ups and the spawner that places them.
#include <cmath>

#include "games/game08/game08.h"

namespace game08 {

// ---- pick-ups --------------------------------------------------------------------------

ZR_DEFINE(obj_ganardisparos) {
    t.sprite = "spr_ganardisparos";
    t.anim_speed = 0.15;
    t.depth = -5;
    t.solid = true;
    t.mask = zr::Shape::circle(0, 0, 22);
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static, .sensor = true};
}

ZR_DEFINE(obj_disparocircular) {
    t.sprite = "spr_disparocircular";
    t.anim_speed = 0;
    t.depth = -5;
    t.solid = true;
    t.mask = zr::Shape::circle(0, 0, 26);
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static, .sensor = true};
    t.touch(&obj_disparocircular::touch_red);
    t.touch(&obj_disparocircular::touch_blue);
}

zr::TypeInfo& obj_disparocircular::ring_bullet(int side) const {
    return kBullets.type(side);
}

// Sixteen bullets of the taker's colour all around the pick-up, pushed out
// from its centre. The ring fires once; the pick-up ends 4 frames later.
void obj_disparocircular::fire_ring(int side) {
    if (creedisparos != 0) return;
    for (double d : kRingDirections) {
        const double bx = x + zr::lengthdir_x(kRingRadius, d);
        const double by = y + zr::lengthdir_y(kRingRadius, d);
        if (zr::Entity* b = zr::spawn(ring_bullet(side), bx, by))
            b->impulse(x, y, zr::lengthdir_x(kBulletImpulse, d),
                       zr::lengthdir_y(kBulletImpulse, d));
    }
    kit::sfx("snd_super_laserj8");
    set_timer(0, kRingEndFrames);
    creedisparos = 1;
}

void obj_disparocircular::on_timer(int n) {
    if (n == 0) destroy();
}

// ---- spawner ----------------------------------------------------------------------------

ZR_DEFINE(obj_sensorj8) {
    t.visible = false;
    t.mask = zr::Shape::box(-40, -40, 40, 40);
}

void obj_sensorj8::on_step() {
    if (zr::physics_paused()) return;  // nothing new once the match is won
    const double sx = zr::random_range(kPickupX0, kPickupX1);
    const double sy = zr::random_range(kPickupY0, kPickupY1);
    const bool free = zr::place_free(*this, sx, sy);
    if (zr::count<obj_ganardisparos>() < kDoubleShotPickups && free)
        zr::spawn<obj_ganardisparos>(sx, sy);
    // One chance in 50 (a real in 0..50 rounded to the nearest whole number is 1).
    if (std::lround(zr::random_range(0, 50)) == 1 && !zr::exists<obj_disparocircular>() &&
        zr::place_free(*this, sx, sy))
        zr::spawn<obj_disparocircular>(sx, sy);
}

}  // namespace game08
