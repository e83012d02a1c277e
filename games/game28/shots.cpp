// The shots: straight up from red's rocket, straight down from blue's,
// spinning as they go; and the movers' memory of where a frame began.
#include "games/game28/game28.h"
#include "kit/shared.h"

namespace game28 {

void Mover::on_create() {
    from_x = x;
    from_y = y;
}

void Mover::on_begin_step() {
    from_x = x;
    from_y = y;
}

void Shot::on_create() {
    Mover::on_create();
    kit::sfx(side() == 1 ? "snd_disparoj6" : "snd_disparo");
}

void Shot::on_step() {
    const double dir = side() == 1 ? -1 : 1;
    set_position(x, y + dir * kShotStep);
    set_velocity(0, 0);
    set_body_angle(body_angle() - dir * kShotSpin);
    if (side() == 1 ? y < kRedShotGoneY : y > kBlueShotGoneY) destroy();
}

ZR_DEFINE(obj_tirorojo) {
    t.sprite = "spr_tirorojo28";
    t.anim_speed = 0;
    t.depth = -8;
    t.body = zr::BodyDef{.bullet = true};
}
ZR_DEFINE(obj_tiroazul) {
    t.sprite = "spr_tiroazul28";
    t.anim_speed = 0;
    t.depth = -8;
    t.body = zr::BodyDef{.bullet = true};
}

}  // namespace game28
