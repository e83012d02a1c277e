// The faces: the sad crowd, the happy face one of them becomes, and the pale
// faces of the background.
#include "games/game22/game22.h"
#include "screens/cards.h"

namespace game22 {

ZR_DEFINE(obj_triste) {
    t.sprite = "spr_triste";
    t.anim_speed = 0;
    t.depth = 0;
}

ZR_DEFINE(obj_feliz) {
    t.sprite = "spr_feliz";
    t.anim_speed = 0;
    t.depth = -5;
}

ZR_DEFINE(obj_fdo_caritas) {
    t.sprite = "spr_fdo_caritas";
    t.anim_speed = 0;
    t.depth = 50;
}

// ---- sad faces -------------------------------------------------------------------

void obj_triste::on_create() {
    angle = zr::random_range(0, 360);
    set_timer(0, zr::random_range(kTurnMin, kTurnMax));
}

void obj_triste::on_step() {
    angle -= kSpin;
}

// While the card explains the game no face turns: it draws a new time.
void obj_triste::on_timer(int n) {
    if (n != 0) return;
    if (zr::exists<obj_cartelduelo_new>()) {
        set_timer(0, zr::random_range(kTurnMin, kTurnMax));
        return;
    }
    if (obj_feliz* f = zr::spawn<obj_feliz>(x, y)) f->angle = angle;
    destroy();
}

// ---- happy faces -----------------------------------------------------------------

void obj_feliz::on_create() {
    anim_speed = 0;
    mostrarme = 0;
}

void obj_feliz::on_step() {
    angle -= kSpin;
    if (frame >= 1 && mostrarme == 0) {
        zr::effect_create(zr::EffectKind::Ring, x, y, zr::EffectSize::Medium, kRingColour);
        mostrarme = 1;
    }
}

// ---- background faces --------------------------------------------------------------

void obj_fdo_caritas::on_create() {
    frame = zr::irandom_range(0, kBackgroundFrames - 1);
    anim_speed = 0;
}

}  // namespace game22
