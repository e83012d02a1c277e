// The two players standing under their weights.
#include "games/game05/game05.h"

namespace game05 {

namespace {

constexpr kit::BySide<const char*> kSprite{"spr_jugador1j5", "spr_jugador2_j5"};
constexpr kit::BySide<uint32_t> kHurtTint{0xFFB3B6, 0xB3D6FF};

void define_player(zr::TypeInfo& t, int side) {
    t.sprite = kSprite[side];
    // The frame number is the pose, 0 standing and 1 ducked, so it must not advance by itself.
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

// A hit clears puedolastimar and Weight::touch_top sets it again, so one drop scores at most once;
// a contact while ducked leaves it set.
void Player::struck_by(Weight& w) {
    if (!standing() || w.puedolastimar != 1) return;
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
    // Drawn first so that the player covers it. A weight that started at y 150 and is now at 302.5
    // gives scale 0.85 and alpha 0.475.
    draw_weight_shadow(own_weight(), "spr_sombraj5", kDropHeight);
    draw_self();
}

}  // namespace game05
