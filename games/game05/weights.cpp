// The weights and the stops at both ends of their paths.
#include <algorithm>

#include "games/game05/game05.h"

namespace game05 {

namespace {

void define_weight(zr::TypeInfo& t) {
    t.sprite = "spr_pesaj5";
    t.anim_speed = 0;
    t.body = Weight::body(kWeightDensity);
    t.touch(&Weight::touch_top);
    t.touch(&Weight::touch_bottom);
}

}  // namespace

// ---- stops -------------------------------------------------------------------

ZR_DEFINE(obj_sensorbolaj5_sup) {
    t.sprite = "spr_sensorbolaj5_sup";
    t.depth = -10;  // the bracket hides the weight's ring at the top
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static};
}

ZR_DEFINE(obj_sensorbolaj5_inf) {
    t.sprite = "spr_sensorbolaj5_inf";
    t.depth = 5;
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static};
}

// ---- weights -------------------------------------------------------------------

ZR_DEFINE(bola1_j5) {
    define_weight(t);
}
ZR_DEFINE(bola2_j5) {
    define_weight(t);
}

void Weight::on_create() {
    variablebajar = zr::random_range(kFirstDropSpeedMin, kFirstDropSpeedMax);
    tiempobajar = zr::random_range(kFirstWaitMin, kFirstWaitMax);
    frame = is<bola2_j5>() ? 1 : 0;
    set_timer(0, kTickFrames);
}

void Weight::on_step() {
    // A paused world (the match is won) holds the weights where they are.
    if (zr::physics_paused()) return;
    if (movimiento == 1 && tiempobajar <= 0) fall(variablebajar);
    if (movimiento == -1) climb(kClimbSpeed);
    if (tiempobajar > -1) tiempobajar -= 1;
    if (zr::gap_to<obj_sensorbolaj5_inf>(*this) > kThudRearmGap) puedosonarcaida = 1;
}

void Weight::on_timer(int n) {
    if (n != 0) return;
    if (movimiento == -1) kit::sfx_unless_over("snd_tictacj5");
    set_timer(0, kTickFrames);
}

void Weight::touch_top(obj_sensorbolaj5_sup&) {
    movimiento = 1;
    puedolastimar = 1;
}

void Weight::touch_bottom(obj_sensorbolaj5_inf&) {
    movimiento = -1;
    variablebajar = zr::random_range(kDropSpeedMin, kDropSpeedMax);
    tiempobajar = zr::random_range(kWaitMin, kWaitMax);
    if (puedosonarcaida == 1) {
        kit::sfx("snd_bajoj5");
        puedosonarcaida = 0;
    }
}

void Weight::on_draw() {
    // The chain runs from the pulley down to the weight's ring.
    if (obj_sensorbolaj5_sup* top = zr::nearest<obj_sensorbolaj5_sup>(x, y)) {
        for (double cy = y - kChainRing - kChainLink / 2; cy > top->y + kChainLink / 2;
             cy -= kChainLink)
            zr::draw_sprite("spr_cadenaj5", 0, x, cy);
    }
    draw_self();
}

}  // namespace game05
