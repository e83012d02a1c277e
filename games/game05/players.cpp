// The two players standing under their weights.
#include <algorithm>

#include "games/game05/game05.h"

namespace game05 {

namespace {

constexpr kit::BySide<const char*> kSprite{"spr_jugador1j5", "spr_jugador2_j5"};
constexpr kit::BySide<uint32_t> kHurtTint{0xFFB3B6, 0xB3D6FF};

void define_player(zr::TypeInfo& t, int side) {
    t.sprite = kSprite[side];
    t.anim_speed = 0;
    t.depth = 2;
}

}  // namespace

ZR_DEFINE(obj_jugador1j5) {
    define_player(t, 1);
    t.touch(&obj_jugador1j5::touch_weight);
}
ZR_DEFINE(obj_jugador2j5) {
    define_player(t, 2);
    t.touch(&obj_jugador2j5::touch_weight);
}

Weight* Player::own_weight() const {
    return side() == 1 ? static_cast<Weight*>(zr::first<bola1_j5>())
                       : static_cast<Weight*>(zr::first<bola2_j5>());
}

void Player::on_step() {
    frame = agachado == 0 ? 0 : 1;
}

void Player::struck_by(Weight& w) {
    if (static_cast<int>(frame) != 0 || w.puedolastimar != 1) return;
    kit::sfx("snd_hachasedestruye");
    kScores.point_for(kit::rival(side()));
    set_sprite("spr_digdano");
    blend = kHurtTint[side()];
    set_timer(0, kHurtFrames);
    w.puedolastimar = 0;
}

void Player::on_timer(int n) {
    if (n != 0) return;
    set_sprite(kSprite[side()]);
    blend = 0xFFFFFF;
}

void Player::on_draw() {
    // The weight's shadow on the floor grows and darkens as it comes down.
    if (Weight* w = own_weight()) {
        const double near = std::clamp((w->y - w->ystart) / kDropHeight, 0.0, 1.0);
        zr::draw_sprite_ext("spr_sombraj5", 0, w->x, y + 2, 0.6 + 0.5 * near, 0.6 + 0.5 * near, 0,
                            0xFFFFFF, 0.25 + 0.45 * near);
    }
    draw_self();
}

}  // namespace game05
