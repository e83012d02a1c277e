// The ball: game 18's serve, diagonal flight and speed-up, with this arena's
// bounces and goals.
#include "games/game30/game30.h"

namespace game30 {

void obj_esferaj6_new::off_paddle() {
    zr::effect_create(zr::EffectKind::Ring, x, y, zr::EffectSize::Small, 0xFFFFFF);
    kit::sfx(zr::irandom(1) == 0 ? "snd_paleta1j30" : "snd_paleta2j30");
}

void obj_esferaj6_new::touch_fence(obj_solidoj6balas&) {
    zr::effect_create(zr::EffectKind::Ring, x, y, zr::EffectSize::Small, 0xFFFFFF);
    kit::sfx("snd_golpepelota");
}

void obj_esferaj6_new::goal(int side) {
    kScores.point_for(side);
    kit::sfx(side == 1 ? "snd_rescate2" : "snd_rescate1");
    destroy();
}

// Sprite, body and the diagonal flight are game 18's; these handlers take the
// place of its own for the fence and stand for this arena's paddles and goals.
ZR_DEFINE(obj_esferaj6_new) {
    t.sprite = "spr_esferaj6_new";
    t.touch(&obj_esferaj6_new::touch_red_paddle);
    t.touch(&obj_esferaj6_new::touch_blue_paddle);
    t.touch(&obj_esferaj6_new::touch_fence);
    t.touch(&obj_esferaj6_new::touch_red_goal);
    t.touch(&obj_esferaj6_new::touch_blue_goal);
}

}  // namespace game30
