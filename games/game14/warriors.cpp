// The two warriors: the spinning head, charging and hurling flails.
#include "games/game14/game14.h"
#include "kit/bot.h"

namespace game14 {

static void define_warrior(zr::TypeInfo& t, const char* sprite, double anim) {
    t.sprite = sprite;
    t.anim_speed = anim;
    t.depth = 0;
    t.body = zr::BodyDef{
        .kind = zr::BodyKind::Static, .friction = kArenaFriction, .restitution = kArenaRestitution};
}

ZR_DEFINE(obj_2p1j2) {
    define_warrior(t, "spr_2p1j2", kAnimRed);
    t.touch(&obj_2p1j2::touch_head);
    t.touch(&obj_2p1j2::touch_twin);
}

ZR_DEFINE(obj_2p2j2) {
    define_warrior(t, "spr_2p2j2", kAnimBlue);
    t.touch(&obj_2p2j2::touch_head);
    t.touch(&obj_2p2j2::touch_twin);
}

Warrior* Warrior::of_side(int side) {
    return side == 1 ? static_cast<Warrior*>(zr::first<obj_2p1j2>())
                     : static_cast<Warrior*>(zr::first<obj_2p2j2>());
}

// Screen y grows downward, so the sine is subtracted: at rotacion 90 the head is kHeadReach
// straight above the warrior, at 0 it is that far to his right.
zr::Vec2 Warrior::head_position() const {
    return {x + kHeadReach * zr::dcos(rotacion), y - kHeadReach * zr::dsin(rotacion)};
}

zr::Entity* obj_2p1j2::new_head(double hx, double hy) {
    return zr::spawn<obj_mazasc>(hx, hy);
}
zr::Entity* obj_2p2j2::new_head(double hx, double hy) {
    return zr::spawn<obj_mazasc2>(hx, hy);
}

void Warrior::on_step() {
    // on_draw uses subim as the frame of the head sprite, so the second picture shows only while
    // fuerza is above kPowerGlow.
    subim = fuerza > kPowerGlow ? 1 : 0;
}

// Called once for each frame of holding. Clearing rotar freezes the spin in on_draw, so the head
// stays at the angle it had when charging began.
void Warrior::charge() {
    if (fuerza < kPowerFull) {
        fuerza += kPowerStep;
        rotar = 0;
    }
}

// The head is created where the drawn one is now, and before fuerza is cleared. Setting rotar back
// to 1 lets the spin go on from the same angle.
void Warrior::hurl() {
    const zr::Vec2 at = head_position();
    new_head(at.x, at.y);
    fuerza = 0;
    rotar = 1;
}

void Warrior::hurt() {
    set_sprite(sprite_hurt());
    set_timer(0, kHurtFrames);
}

void Warrior::on_timer(int n) {
    if (n == 0) set_sprite(sprite_standing());
}

// Also the pointer held on the red warrior or let go on him; not while the
// computer plays red (it plays through the key alone) nor once the match is
// won.
static bool pointer_counts() {
    return kit::bot_level(1) == 0 && !kit::match_over();
}
void obj_2p1j2::on_pointer_held() {
    if (pointer_counts()) charge();
}
void obj_2p1j2::on_pointer_released() {
    if (pointer_counts()) hurl();
}

void Warrior::on_draw() {
    zr::draw_sprite("spr_sombraj14", 0, x, bbox().bottom);
    draw_self();
    // The spin advances here, not in on_step, with the two sides turning in opposite directions.
    // The wrap below brings 362 back to 2 and -2 to 358.
    if (!kit::match_over() && rotar == 1) rotacion += side() == 1 ? kSpinStep : -kSpinStep;
    if (rotacion >= 360) rotacion -= 360;
    if (rotacion < 0) rotacion += 360;
    const double bx = x + (side() == 1 ? kBarRedDx : kBarBlueDx);
    zr::draw_sprite("spr_barrafondoj14", 0, bx, y + kBarDy);
    // The bar is cut to fuerza pixels wide, so a power of 40 shows its first 40 pixels.
    zr::draw_sprite_part("spr_barrafuerza1", 0, 0, 0, fuerza, kBarHeight, bx, y + kBarDy);
    zr::draw_sprite_ext(sprite_head(), subim, x, y, 1, 1, rotacion, 0xFFFFFF, 1);
}

}  // namespace game14
