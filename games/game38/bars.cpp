// The anchors of the bars: each side's round badge, drawn over the ends of
// its life and strength bars (the fingers draw the bars themselves).
#include "games/game38/game38.h"

namespace game38 {

ZR_DEFINE(obj_redondo1_dedos) {
    t.sprite = "spr_redondo1_dedos";
    t.anim_speed = 0;
    t.depth = -5;
}
ZR_DEFINE(obj_redondo2_dedos) {
    t.sprite = "spr_redondo2_dedos";
    t.anim_speed = 0;
    t.depth = -5;
}

}  // namespace game38
