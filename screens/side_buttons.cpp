/*
 * Handles taps on the menu's side buttons and match totals. The icon buttons share one set of
 * pointer handlers, which drop input while the rate prompt's card exists and otherwise pass it to
 * the button's own pressed() or released(). The settings and totals live in globals: the sound and
 * one-player buttons read theirs again each step, and the total displays at each draw, so a change
 * made elsewhere shows up too. Two short-lived helpers, the confirm button and the copied note,
 * are spawned on demand and remove themselves.
 */
#include "screens/side_buttons.h"

#include <algorithm>
#include <cmath>

#include "kit/bot.h"
#include "kit/shared.h"
#include "screens/language.h"
#include "screens/links.h"
#include "screens/rate_prompt.h"
#include "shell/build_settings.h"
#include "shell/preferences.h"
#include "shell/settings.h"

namespace {

// Frames of the icon sprite.
enum Icon {
    // The values index frames of spr_iconos_ozz, so they must keep the sprite's order. ShareButton
    // and obj_boton_face in the header store 2 and 3 as plain numbers, which must change along
    // with these.
    kExit = 0,
    kResetTotals = 1,
    kShare = 2,
    kShare2 = 3,
    kSoundOn = 4,
    kSoundOff = 5,
    kRate = 6
};

constexpr int kConfirmFrames = 60;  // the confirm button's life
constexpr int kNoteFrames = 150;    // the "copied" note's life
// The note sits between the reel and the play button, clear of both.
constexpr double kNoteX = 640, kNoteY = 510;

bool prompt_open() {
    return zr::exists<obj_cartel_rate>();
}

// Stopping the animation first keeps the chosen frame from running on to the next icon.
void show_icon(zr::Entity& e, int frame) {
    e.anim_speed = 0;
    e.frame = frame;
}

// Changes the globals only; storing them is left to the caller.
void zero_totals() {
    zr::global("rojo") = 0;
    zr::global("azul") = 0;
}

}  // namespace

std::string screens::share_text() {
    const std::string link = kStoreLink;
    if (spanish()) return "Zorbling, gratis, para jugar con tus amigos " + link;
    return "Zorbling, Challenge your friends " + link;
}

// ---- common press handling ----------------------------------------------------------

void MenuIconButton::on_pointer_pressed() {
    if (prompt_open()) return;
    if (pressed_look) {
        xscale = yscale = 0.9;
        kit::sfx("snd_click");
    }
    // Called even without a pressed look, which is how the exit and reset buttons play their own
    // sound on a press.
    pressed();
}

void MenuIconButton::on_pointer_left() {
    if (prompt_open()) return;
    if (pressed_look) xscale = yscale = 1;
}

void MenuIconButton::on_pointer_released() {
    if (prompt_open()) return;
    if (pressed_look) xscale = yscale = 1;
    released();
}

// ---- sound switch ----------------------------------------------------------------------

ZR_DEFINE(obj_boton_sonido) {
    t.sprite = "spr_iconos_ozz";
    t.depth = -30;
}

void obj_boton_sonido::show_state() {
    show_icon(*this, zr::global("sonido").num() == 1 ? kSoundOn : kSoundOff);
}

void obj_boton_sonido::released() {
    // Only the global changes here; the icon follows when on_step next calls show_state().
    if (zr::global("sonido").num() == 1) {
        zr::global("sonido") = 0;
    } else {
        // The one sound that plays while the switch is still off: it says "on".
        zr::play_sound("snd_recarga1j2");
        zr::global("sonido") = 1;
    }
}

// ---- one-player switch -------------------------------------------------------------------

ZR_DEFINE(obj_boton_bot) {
    t.sprite = "spr_bot_ozz";
    t.depth = -30;
}

void obj_boton_bot::show_state() {
    // The level is used directly as the frame number, so the sprite needs the off picture at 0 and
    // then one frame per level in order.
    show_icon(*this, kit::solo_level());
}

void obj_boton_bot::released() {
    // The extra 1 makes room for off: with three levels the value runs 0, 1, 2, 3, and then (3 +
    // 1) % 4 gives 0 again.
    kit::set_solo_level((kit::solo_level() + 1) % (kit::kBotLevels + 1));
    show_state();
    shell::save_preferences();
}

// ---- share ---------------------------------------------------------------------------------

ZR_DEFINE(obj_boton_share) {
    t.sprite = "spr_iconos_ozz";
    t.depth = -30;
}
ZR_DEFINE(obj_boton_face) {
    t.sprite = "spr_iconos_ozz";
    t.depth = -30;
}

void ShareButton::on_create() {
    // The derived constructor has already chosen the icon by the time this runs.
    show_icon(*this, icon);
}

void ShareButton::released() {
    kit::sfx("snd_select");
    zr::share_text(screens::share_text());
    // Off the phone the text goes to the clipboard: say so for a moment.
    if (!shell::kAds) {
        // Removing the old note first keeps repeated taps from stacking notes and gives the new
        // one its full 150 frames.
        zr::destroy_all<obj_aviso_ozz>();
        if (auto* note = zr::spawn<obj_aviso_ozz>(kNoteX, kNoteY))
            note->texto = screens::spanish() ? "Enlace copiado al portapapeles"
                                             : "Link copied to the clipboard";
    }
}

// ---- rate and exit -------------------------------------------------------------------------

ZR_DEFINE(obj_boton_rate) {
    t.sprite = "spr_iconos_ozz";
    t.depth = -30;
}

void obj_boton_rate::on_create() {
    show_icon(*this, kRate);
}

void obj_boton_rate::released() {
    kit::sfx("snd_select");
    zr::open_link(screens::kStoreLink);
}

ZR_DEFINE(obj_boton_salir) {
    t.sprite = "spr_iconos_ozz";
    t.depth = -30;
}

void obj_boton_salir::on_create() {
    show_icon(*this, kExit);
}

void obj_boton_salir::pressed() {
    kit::sfx("snd_click");
}

void obj_boton_salir::released() {
    // Saving comes before the move to the background, because the system may end a background app
    // without further notice. In other rooms the button leaves without saving.
    if (zr::room() == "room0_ozz") shell::save_all_settings();
    zr::send_to_background();
}

// ---- reset of the totals ---------------------------------------------------------------------

ZR_DEFINE(obj_0a0) {
    t.sprite = "spr_iconos_ozz";
    t.depth = -30;
}

void obj_0a0::on_create() {
    show_icon(*this, kResetTotals);
}

// Acts on the press itself, with no confirm step, and stores the zeros at once, unlike obj_reset.
void obj_0a0::pressed() {
    kit::sfx("snd_cualquiera");
    zero_totals();
    shell::save_match_totals();
}

// ---- total displays ----------------------------------------------------------------------------

void TotalDisplay::on_draw() {
    draw_self();
    zr::TextStyle st;
    st.font = "font0";
    // The cast drops the decimals that std::to_string would print for a double: 12.0 shows as 12,
    // not 12.000000.
    zr::draw_text(std::to_string(static_cast<long>(total())), x, y, st);
}

// Works also while the rate prompt is open.
void TotalDisplay::on_pointer_released() {
    kit::sfx("snd_click");
    // Both displays share one confirm button; tapping again while it is up neither adds a second
    // nor restarts its countdown.
    if (!zr::exists<obj_reset>()) zr::spawn<obj_reset>(640, 32);
}

ZR_DEFINE(obj_indicadorglobalrojo) {
    t.sprite = "spr_total_ozz";
    t.depth = -30;
}
void obj_indicadorglobalrojo::on_create() {
    // Frame 0 of the totals' own sprite is the red badge and 1 the blue; the Icon values do not
    // apply here.
    show_icon(*this, 0);
}
double obj_indicadorglobalrojo::total() const {
    return zr::global("rojo").num();
}

ZR_DEFINE(obj_inidicaorglobalazul) {
    t.sprite = "spr_total_ozz";
    t.depth = -30;
}
void obj_inidicaorglobalazul::on_create() {
    show_icon(*this, 1);
}
double obj_inidicaorglobalazul::total() const {
    return zr::global("azul").num();
}

// ---- confirm button --------------------------------------------------------------------------

ZR_DEFINE(obj_reset) {
    t.sprite = "spr_reset_ozz";
    t.anim_speed = 0;
    t.depth = -400;
}

void obj_reset::on_create() {
    // on_draw reads this same timer for its bar, so the bar runs out as the button goes.
    set_timer(0, kConfirmFrames);
}

void obj_reset::on_timer(int n) {
    if (n == 0) destroy();
}

// The zeroed totals are stored when the menu is next entered or left by exit.
void obj_reset::on_pointer_pressed() {
    kit::sfx("snd_cualquiera");
    zero_totals();
    destroy();
}

void obj_reset::on_draw() {
    draw_self();
    // What is left of its second, as a shrinking bar under it.
    const double left = std::max(0, timer[0]) / static_cast<double>(kConfirmFrames);
    zr::draw_rect(x - 60, y + 30, x + 60, y + 36, 0x1E1B2E, 0.6);
    // The fill is 116 wide inside a 120 wide frame. With 30 of 60 frames left the share is 0.5, so
    // the bar ends at x - 58 + 58 = x. The cast in the division keeps it from rounding down to 0,
    // and the max keeps an expired timer from giving a negative width.
    zr::draw_rect(x - 58, y + 31, x - 58 + 116 * left, y + 35, 0xFFC93C, 1);
}

// ---- the "copied" note --------------------------------------------------------------------------

ZR_DEFINE(obj_aviso_ozz) {
    t.depth = -500;
}

void obj_aviso_ozz::on_step() {
    if (++vida >= kNoteFrames) destroy();
}

// The smaller of two ramps sets the opacity: at vida 5 it is min(0.5, 7.25) = 0.5, at 140 it is
// min(14, 0.5) = 0.5, and in between the clamp holds it at 1. Plate and text use the same value,
// so they fade together.
void obj_aviso_ozz::on_draw_gui() {
    // In over 10 frames, out over the last 20.
    const double a = std::clamp(std::min(vida / 10.0, (kNoteFrames - vida) / 20.0), 0.0, 1.0);
    zr::draw_sprite_ext("spr_aviso_ozz", 0, x, y, 1, 1, 0, 0xFFFFFF, a);
    zr::TextStyle st;
    st.font = "fnt_name";
    st.color = 0xFFFFFF;
    st.scale = 0.75;
    st.alpha = a;
    zr::draw_text(texto, x, y, st);
}
