// The tap marks: a short flash where a finger comes down, with its tap.
#include "games/game38/game38.h"

namespace game38 {

ZR_DEFINE(obj_rastro_dedos) {
    t.sprite = "spr_rastro_dedos";
    t.anim_speed = 0;
    t.depth = -3;
}
ZR_DEFINE(obj_rastro_dedos2) {
    t.sprite = "spr_rastro_dedos2";
    t.anim_speed = 0;
    t.depth = -3;
}

void obj_rastro_dedos::on_create() {
    kit::sfx("snd_dedo1");
    set_timer(0, kMarkFrames);
}

void obj_rastro_dedos::on_timer(int n) {
    if (n == 0) destroy();
}

}  // namespace game38
