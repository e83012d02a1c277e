// The ball: served from the centre on a diagonal, forced back onto the
// diagonals every frame, faster every frame, a point in a goal.
#include "games/game18/game18.h"
#include "kit/particle_types.h"

namespace game18 {

void obj_esferaj6::on_create() {
    velocidad = kServeSpeed;
    sentido = zr::irandom(1);
    impulse(x, y, kServeImpulse[sentido][0], kServeImpulse[sentido][1]);
    zr::effect_create(zr::EffectKind::Ring, x, y, zr::EffectSize::Large, 0xFFFFFF);
}

void obj_esferaj6::on_step() {
    // Past everything and out of the room (it should never be): gone, and red's
    // button serves the next one as after a goal.
    if (x < -kOutMargin || x > 1280 + kOutMargin || y < -kOutMargin || y > 720 + kOutMargin) {
        destroy();
        return;
    }
    // Frozen with the world once the match is won.
    if (zr::physics_paused()) return;
    set_velocity(vx() < 0 ? -velocidad : velocidad, vy() < 0 ? -velocidad : velocidad);
    velocidad += kSpeedGrowth;
    if (!kit::match_over() && zr::irandom(kSparkleOneIn - 1) == 0)
        zr::spawn<obj_brillo>(zr::random_range(x - kSparkleSpread, x + kSparkleSpread),
                              zr::random_range(y - kSparkleSpread, y + kSparkleSpread));
}

void obj_esferaj6::on_draw() {
    zr::draw_sprite_ext("spr_sombraesferaj18", 0, x + 6, y + 8, 1, 1, 0, 0xFFFFFF, 0.35);
    draw_self();
}

void obj_esferaj6::bounced(const char* sound) {
    zr::effect_create(zr::EffectKind::Ring, x, y, zr::EffectSize::Small, 0xFFFFFF);
    kit::sfx(sound);
}

void obj_esferaj6::goal(int side) {
    kScores.point_for(side);
    kit::sfx("snd_mas_nivel");
    destroy();
}

ZR_DEFINE(obj_esferaj6) {
    t.sprite = "spr_esferaj6";
    t.anim_speed = 0;
    t.depth = -10;
    t.mask = zr::Shape::circle(0, 0, kBallRadius);
    t.body = zr::BodyDef{.density = kBallDensity,
                         .friction = 0,
                         .restitution = kBallRestitution,
                         .linear_damping = 0,
                         .angular_damping = 0,
                         .fixed_rotation = true,
                         .bullet = true,
                         .shapes = {zr::Shape::circle(0, 0, kBallRadius)}};
    t.touch(&obj_esferaj6::touch_red_paddle);
    t.touch(&obj_esferaj6::touch_blue_paddle);
    t.touch(&obj_esferaj6::touch_wall);
    t.touch(&obj_esferaj6::touch_red_goal);
    t.touch(&obj_esferaj6::touch_blue_goal);
}

}  // namespace game18
