// The pick-ups: game 8's double shot and ring, the ring with its throw and
// its sparkles.
#include "games/game20/game20.h"
#include "kit/particle_types.h"

namespace game20 {

ZR_DEFINE(obj_ganardisparos_new) {}

ZR_DEFINE(obj_disparocircular_new) {
    t.touch(&obj_disparocircular_new::touch_red);
    t.touch(&obj_disparocircular_new::touch_blue);
}

// Under the result overlay the arena stands still: no new sparkles.
void obj_disparocircular_new::on_step() {
    if (kit::match_over()) return;
    zr::spawn<obj_brillo>(x + zr::random_range(-kSparkleSpread, kSparkleSpread),
                          y + zr::random_range(-kSparkleSpread, kSparkleSpread));
}

// The first ship on it fires the ring and throws the other ship straight
// away from itself; every frame on it flashes a ring, fired or not.
void obj_disparocircular_new::taken_by(int side) {
    if (creedisparos == 0) {
        fire_ring(side);
        Ship* taker = Ship::of_side(side);
        Ship* other = Ship::of_side(kit::rival(side));
        if (taker && other) {
            const double d = zr::point_direction(taker->x, taker->y, other->x, other->y);
            other->impulse(other->x, other->y, zr::lengthdir_x(kThrowImpulse, d),
                           zr::lengthdir_y(kThrowImpulse, d));
        }
    }
    zr::effect_create(zr::EffectKind::Ring, x, y, zr::EffectSize::Large, 0xFFFFFF);
}

}  // namespace game20
