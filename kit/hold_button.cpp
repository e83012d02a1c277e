/*
 * Makes a button that sinks while its key is held and rises once it is let go. Creation claims the
 * key region, spawns the shadow and records the rest and pressed positions that bound all later
 * movement. Holding and releasing set volver, which on_step reads to bring the button back, and
 * the game's hooks run along the way. Button and shadow switch from the GUI layer to the room
 * layer on the same match_over() test.
 */
#include "kit/hold_button.h"

#include "kit/bot.h"
#include "kit/shared.h"

// ---- the shadow ------------------------------------------------------------------------

ZR_DEFINE(obj_sombraboton) {
    t.sprite = "spr_sombraboton";
    t.anim_speed = 0;
    t.depth = kit::kButtonDepth + 1;
}

void obj_sombraboton::on_draw() {
    if (!(capa_gui && !kit::match_over())) draw_self();
}

void obj_sombraboton::on_draw_gui() {
    if (capa_gui && !kit::match_over()) draw_self();
}

void kit::place_hold_buttons(zr::RoomDef& r, const char* red_type, const char* blue_type) {
    r.place(red_type, kButtonRedX, kButtonRestY);
    r.place(blue_type, kButtonBlueX, kButtonRestY);
}

// ---- the common part ---------------------------------------------------------------------

ZR_DEFINE(obj_boton_base) {
    t.anim_speed = 0;
    t.depth = kit::kButtonDepth;
}
ZR_DEFINE(obj_boton_base1) {
    t.sprite = "spr_boton1";
}
ZR_DEFINE(obj_boton_base2) {
    t.sprite = "spr_boton2";
}

void obj_boton_base::on_create() {
    // Placed from the rest position and left there: the touch area does not travel with the
    // button.
    if (key_ != 0)
        *handle_ = zr::add_key_region(x - kit::kButtonRegionLeft, y - kit::kButtonRegionTop,
                                      kit::kButtonRegionW, kit::kButtonRegionH, key_);
    anim_speed = 0;
    if (auto* s =
            zr::spawn<obj_sombraboton>(x + kit::kButtonPressOffset, y + kit::kButtonPressOffset)) {
        s->depth = depth + 1;  // the button sits above it at rest, covers it when pressed
        // Copied once, so gui_until_win must be set before creation or button and shadow part
        // layers.
        s->capa_gui = gui_until_win ? 1 : 0;
    }
    xx = x + kit::kButtonPressOffset;
    yy = y + kit::kButtonPressOffset;
    xini = x;
    yini = y;
    volver = 0;
    on_button_create();
}

void obj_boton_base::on_key_held(int k) {
    if (k != key_ || key_ == 0) return;
    on_hold();
    volver = 0;
    // Three steps of 4 px make up the offset of 12, so the button stops exactly on yy.
    if (y < yy) y += kit::kButtonTravel;
    if (x < xx) x += kit::kButtonTravel;
}

void obj_boton_base::on_key_pressed(int k) {
    if (k != key_ || key_ == 0) return;
    on_press();
}

// Also reached by the forced release when the win overlay appears.
void obj_boton_base::on_key_released(int k) {
    if (k != key_ || key_ == 0) return;
    volver = 1;
    on_release();
}

void obj_boton_base::on_step() {
    if (volver == 1) {
        if (y > yini) y -= kit::kButtonTravel;
        if (x > xini) x -= kit::kButtonTravel;
    }
    // Repeated every frame while the overlay exists; a removed region is gone.
    if (!keep_region && kit::match_over()) zr::remove_key_region(*handle_);
    on_button_step();
}

// The region ends with the room, like the button.
void obj_boton_base::on_room_end() {
    // Goes before the hook, which therefore runs with the region already removed.
    zr::remove_key_region(*handle_);
    on_button_room_end();
}

// Covers a button destroyed while its room goes on.
void obj_boton_base::on_destroy() {
    zr::remove_key_region(*handle_);
}

bool obj_boton_base::drawn_in_gui() const {
    return gui_until_win && !kit::match_over();
}

void obj_boton_base::on_draw() {
    if (drawn_in_gui()) return;
    draw_self();
    kit::draw_bot_badge(*this);
}

void obj_boton_base::on_draw_gui() {
    if (!drawn_in_gui()) return;
    draw_self();
    kit::draw_bot_badge(*this);
}
