// The large drifting clouds: spawned off the right edge by an arena's red
// button, they cross the sky slowly and stop where they are once the match
// is won.
#include "games/game26/game26.h"
#include "kit/match.h"

namespace game26 {

ZR_DEFINE(obj_nube_vik) {
    t.sprite = "spr_nube_vik";
    t.anim_speed = 0;
    t.depth = 55;  // in the sky, behind the play and the small clouds
}

void obj_nube_vik::on_create() {
    anim_speed = 0;
    frame = zr::irandom(frame_count() - 1);
    xscale = yscale = zr::random_range(kVikScaleMin, kVikScaleMax);
    velocidad = zr::random_range(kVikSpeedMin, kVikSpeedMax);
    alpha = kVikAlpha;
}

void obj_nube_vik::on_step() {
    if (!kit::match_over()) x -= velocidad;
    if (x < kVikLeaveX) destroy();
}

}  // namespace game26
