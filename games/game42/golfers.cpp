// The golfers beside the tees and the power bars under them.
#include "games/game42/game42.h"

namespace game42 {

ZR_DEFINE(obj_jugador1_j42) {
    t.sprite = kAddress[1];
    t.depth = 10;
}
ZR_DEFINE(obj_jugador2_j42) {
    t.sprite = kAddress[2];
    t.depth = 10;
}

Golfer* golfer(int side) {
    if (side == 1) return zr::first<obj_jugador1_j42>();
    return zr::first<obj_jugador2_j42>();
}

void Golfer::on_create() {
    anim_speed = 0;
}

// The backswing stops at its top, the swing at the follow-through.
void Golfer::on_animation_end() {
    if (sprite() == kAddress[1] || sprite() == kAddress[2]) {
        frame = kTopOfBackswing;
        anim_speed = 0;
    } else if (sprite() == kSwing[1] || sprite() == kSwing[2]) {
        frame = kFollowThrough;
        anim_speed = 0;
    }
}

ZR_DEFINE(obj_barra_42) {
    t.sprite = "spr_barra_42";
    t.depth = 20;
}
ZR_DEFINE(obj_barra2_42) {
    t.sprite = "spr_barra2_42";
    t.depth = 20;
}

}  // namespace game42
