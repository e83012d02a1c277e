// The chopping hands and the streak a chop leaves.
#include "games/game39/game39.h"

namespace game39 {

// Sets up two hands and a short-lived streak that starts its own countdown on creation and
// destroys itself when it ends.
ZR_DEFINE(obj_manogolpe_39) {
    t.sprite = "spr_manogolpe_39";
    t.anim_speed = 0;
    t.depth = -4;
}
ZR_DEFINE(obj_manogolpe2_39) {
    t.sprite = "spr_manogolpe2_39";
    t.anim_speed = 0;
    t.depth = -4;
}
ZR_DEFINE(obj_rastrogolpe_39) {
    t.sprite = "spr_rastrogolpe_39";
    t.anim_speed = 0;
    // Lower depths draw in front, so the streak passes behind the hands at -4.
    t.depth = -3;
}

void Hand::on_create() {
    y_ini = y;
}

void obj_rastrogolpe_39::on_create() {
    set_timer(0, kStreakFrames);
}

void obj_rastrogolpe_39::on_timer(int n) {
    if (n == 0) destroy();
}

}  // namespace game39
