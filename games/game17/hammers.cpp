// The hammers and the stops at both ends of their paths.
#include "games/game17/game17.h"

namespace game17 {

namespace {

void define_hammer(zr::TypeInfo& t) {
    t.sprite = "spr_martilloj17";
    t.anim_speed = 0;
    t.depth = 1;
    t.body = Hammer::body(kHammerDensity);
    t.touch(&Hammer::touch_top);
    t.touch(&Hammer::touch_bottom);
}

}  // namespace

// ---- stops -------------------------------------------------------------------

ZR_DEFINE(obj_sensorbolaj5_sup_new) {
    t.sprite = "spr_sensorbolaj5_sup_new";
    t.depth = -10;  // the pulley hides the top of the handle
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static};
}

ZR_DEFINE(obj_lower_stopj17) {
    t.sprite = "spr_lower_stopj17";
    t.depth = 5;
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static};
}

// ---- hammers -------------------------------------------------------------------

ZR_DEFINE(bola1_j5_new) {
    define_hammer(t);
}
ZR_DEFINE(bola2_j5_new) {
    define_hammer(t);
}

void Hammer::on_create() {
    frame = is<bola2_j5_new>() ? 1 : 0;
}

void Hammer::drop() {
    if (puedolastimar == 1 && puedogolpear == 1) movimiento = 1;
}

void Hammer::on_step() {
    // A paused world (the match is won) holds the hammers where they are.
    if (zr::physics_paused()) return;
    if (movimiento == 1) fall(variablebajar);
    if (movimiento == -1) climb(kClimbSpeed);
    if (zr::exists<obj_sensorbolaj5_sup_new>() && zr::gap_to<obj_sensorbolaj5_sup_new>(*this) > 0)
        puedogolpear = 0;
}

void Hammer::touch_top(obj_sensorbolaj5_sup_new&) {
    movimiento = 0;
    puedolastimar = 1;
    puedogolpear = 1;
}

void Hammer::touch_bottom(obj_lower_stopj17&) {
    movimiento = -1;
}

void Hammer::on_draw() {
    // The rope runs from the pulley down to the top of the handle.
    if (obj_sensorbolaj5_sup_new* top = zr::nearest<obj_sensorbolaj5_sup_new>(x, y)) {
        const double handle_top = bbox().top;
        if (handle_top > top->y) {
            zr::draw_line(x, top->y, x, handle_top, kRopeWidth + 4, 0x1E1B2E);
            zr::draw_line(x, top->y, x, handle_top, kRopeWidth, 0xC8A26B);
        }
    }
    draw_self();
}

}  // namespace game17
