/*
 * Sets the defaults of the arenas' small props and gives a few of them behaviour through their own
 * hooks. The props share no state with each other. The bar and the clouds ask kit::match_over() on
 * each draw, so they change with the overlay by themselves.
 */
#include "kit/props.h"

#include <cmath>

#include "kit/shared.h"

ZR_DEFINE(obj_barril) {
    t.sprite = "spr_barril";
    t.anim_speed = 0;
}
ZR_DEFINE(obj_blok_vikingo) {
    t.sprite = "spr_blok_vikingo";
    t.anim_speed = 0.2;
}
ZR_DEFINE(obj_dig) {
    t.sprite = "spr_dig";
    t.anim_speed = 0.3;
}
ZR_DEFINE(obj_flor_football_new) {
    t.sprite = "spr_flor_football";
    t.anim_speed = 0.05;
    t.depth = 40;
}
ZR_DEFINE(obj_get_ready) {
    t.sprite = "spr_get_ready";
    t.anim_speed = 0.03;
}
ZR_DEFINE(obj_lava) {
    t.sprite = "spr_lava";
    t.anim_speed = 0.25;
    t.depth = 10;
}
ZR_DEFINE(obj_nopal) {
    t.sprite = "spr_nopal";
    t.anim_speed = 0.1;
}

// The tank's tracks start a tenth of a picture in.
void obj_tank::on_create() {
    frame = 0.1;
}
ZR_DEFINE(obj_tank) {
    t.sprite = "spr_tank";
    t.anim_speed = 0.1;
}

ZR_DEFINE(obj_nave_poder) {
    t.sprite = "spr_nave_poder";
}

ZR_DEFINE(obj_solido) {
    t.sprite = "spr_solido";
    t.solid = true;
    t.mask = zr::Shape::box(0, 0, 64, 64);
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static, .friction = 0.5};
}

// ---- camera bar ----------------------------------------------------------------------

void obj_barra_ozzviews::on_draw() {
    // The two draw hooks test opposite conditions; change them together, or the bar shows twice or
    // not at all.
    if (kit::match_over()) draw_self();
}
void obj_barra_ozzviews::on_draw_gui() {
    if (!kit::match_over()) draw_self();
}
ZR_DEFINE(obj_barra_ozzviews) {
    t.sprite = "spr_barra_ozzviews";
}

// ---- rain clouds ---------------------------------------------------------------------

void obj_control_nube::on_draw() {
    // Counts draws, so the bob advances only when this hook runs. A full bob takes 8 pi, about 25
    // draws, and carries the clouds between -32 and 32.
    if (!kit::match_over()) frame += 1;
    const double cy = kit::kNubeAmplitude * std::sin(frame / kit::kNubeSlowness);
    for (int i = 0; i < 3; ++i)
        zr::draw_sprite("spr_cloud_lluvia", kit::kNubePicture[i], kit::kNubeX[i], cy);
}
ZR_DEFINE(obj_control_nube) {
    t.depth = -40;
}

// ---- ripple --------------------------------------------------------------------------

void ObjectRipple::on_create() {
    alpha = 0.5;
    xscale = yscale = 0.1;
}
void ObjectRipple::on_step() {
    alpha -= 0.03;
    xscale += 0.2;
    yscale += 0.2;
    // The scale is 4.9 after step 24 and 5.1 after step 25, which ends the ripple; the opacity has
    // already passed zero at step 17.
    if (xscale >= 5 - 1e-9) destroy();
}
ZR_DEFINE(ObjectRipple) {
    t.sprite = "spr_ripple";
    t.anim_speed = 0;
}

// ---- push button ---------------------------------------------------------------------

void obj_boton_red::on_draw() {
    draw_self();
    const zr::Box b = bbox();
    zr::TextStyle st;
    st.font = "fnt_name";
    st.color = 0x000000;
    st.alpha = 0.3;
    // The faint black copy goes first, 4 px up and left, so that the white text lands on top of
    // it.
    zr::draw_text("PUSH", b.left + 124, b.top + 28, st);
    st.color = 0xFFFFFF;
    st.alpha = 1;
    zr::draw_text("PUSH", b.left + 128, b.top + 32, st);
}

void obj_boton_red::on_key_pressed(int key) {
    // A testing key (only with --test-keys): a fresh start from the first room,
    // as when the app is opened; no game end handlers run, so nothing is
    // written on the way.
    if (key == zr::KEY_ENTER && zr::test_keys_enabled()) zr::game_restart();
}

ZR_DEFINE(obj_boton_red) {
    t.sprite = "spr_boton_red";
    t.anim_speed = 0;
}

// ---- place-free marker -------------------------------------------------------------

void obj_pruebaparapf::on_draw() {
    // Tests this entity's shape as if it stood at the pointer; the entity itself is not moved.
    if (zr::place_free(*this, zr::pointer_x(), zr::pointer_y())) draw_self();
}
ZR_DEFINE(obj_pruebaparapf) {
    t.sprite = "spr_pruebaparapf";
}
