// What drifts over the water and nothing touches: the ripples, the clouds
// and the light streaks.
#include "games/game32/game32.h"

namespace game32 {

// ---- ripples ------------------------------------------------------------------------

ZR_DEFINE(obj_circuloefecto) {
    t.sprite = "spr_circuloefecto";
    t.anim_speed = 0;
    t.depth = 5;
}

void obj_circuloefecto::on_create() {
    xscale = yscale = kRippleStartScale;
}

void obj_circuloefecto::on_step() {
    if (xscale < 1) {
        xscale += kRippleGrow;
        yscale += kRippleGrow;
    }
    alpha -= kRippleFade;
    if (alpha <= 0) destroy();
}

// ---- clouds -------------------------------------------------------------------------

ZR_DEFINE(obj_nubebotes) {
    t.sprite = "spr_nubebotes";
    t.anim_speed = 0;
    t.depth = -30;  // above the boats, under the buttons
}

void obj_nubebotes::on_create() {
    velocidad = zr::choose({1, 2, 3});
}

void obj_nubebotes::on_step() {
    x -= velocidad;
    if (x < kCloudGoneX) destroy();
}

// ---- light streaks ---------------------------------------------------------------------

ZR_DEFINE(obj_rayita) {
    t.sprite = "spr_rayita";
    t.anim_speed = 0;
    t.depth = 10;
}

void obj_rayita::on_create() {
    velocidad = 1;
    xscale = zr::choose({1.0, 0.8, 0.6, 0.4, 0.2});
    alpha = zr::choose({0.5, 0.9});
}

void obj_rayita::on_step() {
    x -= velocidad;
    if (x < kStreakGoneX) {
        if (zr::room() == "room_juego44") zr::spawn<obj_rayita>(x + kStreakRecycle, y);
        destroy();
    }
}

}  // namespace game32
