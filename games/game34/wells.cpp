// The wells standing on some ledges: the roof and winch, and the stone ring
// under them.
#include "games/game34/game34.h"

namespace game34 {

ZR_DEFINE(obj_aljibe) {
    t.sprite = "spr_aljibe";
    t.anim_speed = kAnimSpeed;
    t.depth = 20;
}

void obj_aljibe::on_create() {
    zr::spawn<obj_aljibe_inf>(x, y);
}

ZR_DEFINE(obj_aljibe_inf) {
    t.sprite = "spr_aljibe_inf";
    t.anim_speed = 0;
    t.depth = 19;
}

void obj_aljibe_inf::on_create() {
    yscale = kWellBaseScale;
}

}  // namespace game34
