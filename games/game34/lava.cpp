// The lava pool at the foot of the tower, always bubbling.
#include "games/game34/game34.h"

namespace game34 {

ZR_DEFINE(obj_lavaj2_new) {
    t.sprite = "spr_lavaj2_new";
    t.anim_speed = kAnimSpeed;
    t.depth = -5;  // in front of a jumper sinking into it
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static, .sensor = true};
}

void obj_lavaj2_new::on_create() {
    set_timer(0, kFirstBubble);
}

// Bubbles rise from the pool all the time.
void obj_lavaj2_new::on_timer(int n) {
    if (n != 0) return;
    zr::spawn<game02::obj_lava_sube>(zr::random_range(0, 1280), y - kBubbleRise);
    set_timer(0, zr::irandom_range(kBubbleGapMin, kBubbleGapMax));
}

}  // namespace game34
