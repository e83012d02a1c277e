// The two players standing under their hammers.
#include "games/game17/game17.h"

namespace game17 {

namespace {

constexpr kit::BySide<const char*> kSprite{"spr_jugador1j5_new", "spr_jugador2_j5_new"};
constexpr kit::BySide<const char*> kHurtSprite{"spr_jugador1j5_dano_new",
                                               "spr_jugador2_j5_dano_new"};

void define_player(zr::TypeInfo& t, int side) {
    t.sprite = kSprite[side];
    t.anim_speed = 0;
    t.depth = 2;
}

}  // namespace

ZR_DEFINE(obj_jugador1j5_new) {
    define_player(t, 1);
    // Registers bola1_j5_new alone, so the hammer over the other player never reaches struck_by
    // through this one.
    t.touch(&obj_jugador1j5_new::touch_hammer);
}
ZR_DEFINE(obj_jugador2j5_new) {
    define_player(t, 2);
    t.touch(&obj_jugador2j5_new::touch_hammer);
}

// The hammer over this player himself, the opposite pick from rival_hammer in the buttons.
Hammer* Player::own_hammer() const {
    return side() == 1 ? static_cast<Hammer*>(zr::first<bola1_j5_new>())
                       : static_cast<Hammer*>(zr::first<bola2_j5_new>());
}

void Player::struck_by(Hammer& h) {
    if (!standing() || h.puedolastimar != 1) return;
    kit::sfx("snd_hachasedestruye");
    kScores.point_for(kit::rival(side()));
    set_sprite(kHurtSprite[side()]);
    set_timer(0, kHurtFrames);
    // Spends the drop: further contacts are ignored until touch_top sets the flag back to 1, so
    // one drop scores at most once.
    h.puedolastimar = 0;
}

void Player::on_timer(int n) {
    // Ends the damage look that struck_by began kHurtFrames (5) frames earlier.
    if (n == 0) set_sprite(kSprite[side()]);
}

void Player::on_draw() {
    draw_weight_shadow(own_hammer(), "spr_sombraj17", kDropHeight);
    draw_self();
}

}  // namespace game17
