// The press buttons: each a 128 x 128 key region of its own, registered on
// creation and kept to the end of the room (the win overlay leaves them).
#include "games/game33/game33.h"
#include "kit/bot.h"

namespace game33 {

void PressButton::on_create() {
    region = zr::add_key_region(x - kButtonSize / 2, y - kButtonSize / 2, kButtonSize, kButtonSize,
                                key());
    anim_speed = 0;
    frame = 0;
}

void PressButton::on_key_pressed(int k) {
    if (k != key()) return;
    frame = 1;
    kit::sfx("snd_touch");
}

void PressButton::on_key_released(int k) {
    if (k == key()) frame = 0;
}

void PressButton::on_draw() {
    draw_self();
    kit::draw_bot_badge(key() == zr::KEY_F1 ? 1 : 2, x, y - kButtonSize / 2 - 14);
}

ZR_DEFINE(obj_button_blue) {
    t.sprite = "spr_pulsador1j33";
    t.anim_speed = 0;
    t.depth = -30;
}
ZR_DEFINE(obj_button_red) {
    t.sprite = "spr_pulsador2j33";
    t.anim_speed = 0;
    t.depth = -30;
}

}  // namespace game33
