#include "screens/win.h"

#include <cmath>
#include <string>

#include "kit/confetti.h"
#include "kit/shared.h"
#include "screens/game_rooms.h"
#include "screens/language.h"
#include "screens/links.h"
#include "shell/build_settings.h"
#include "shell/madre.h"
#include "shell/settings.h"

namespace {

// Depths: the panel lies over the frozen arena and its score display (-999),
// under the confetti (-1005); the pictures and buttons lie over all that.
constexpr double kPanelDepth = -1000;
constexpr double kPartsDepth = -1010;
constexpr double kSparkleDepth = -1020;

constexpr int kHomeFrames = 300;  // five seconds at 60 frames per second
constexpr int kNextFrames = 20;
constexpr double kPanelAlpha = 0.7;
constexpr double kSparkleChance = 0.25;

// The final score of the match, on either side of the trophy, clear of the
// buttons below and of the winner's banner above.
constexpr double kFinalRedX = 465, kFinalBlueX = 815, kFinalY = 384, kFinalScale = 1.25;

// Timers count whole frames: 6 x (40 / 30) must give 8, not 7.
double whole_frames(double f) {
    return std::floor(f + 1e-6);
}

void freeze_every_animation() {
    for (zr::Entity* e : zr::entities()) e->anim_speed = 0;
}

}  // namespace

// ---- the overlay --------------------------------------------------------------------------

ZR_DEFINE(obj_win) {
    t.depth = kPartsDepth;
}

void obj_win::on_create() {
    if (zr::sound_playing("snd_lluvia")) zr::stop_sound("snd_lluvia");
    anim_speed = 0;
    unidadconfetti = zr::fps() / 30.0;
    alarmaconfetti = 6 * unidadconfetti;
    confetti = 1;
    kit::sfx("snd_win");
    freeze_every_animation();
    // The overlay stands at the screen's centre, where the room is drawn 1:1.
    kit::confetti_burst(x, y);

    zr::spawn<obj_fondo_alpha>(640, 360);
    auto* grande = zr::spawn<obj_win_grande>(640, 192);
    auto* chico = zr::spawn<obj_winner_chico>(640, 384);
    zr::spawn<obj_restart>(448, 576);
    zr::spawn<obj_home>(640, 576);
    zr::spawn<obj_siguiente>(832, 576);
    zr::spawn<obj_resultado_red>(160, 576);
    if (auto* blue = zr::spawn<obj_resultado_blue>(1120, 576)) blue->frame = 1;
    zr::spawn<obj_promo_1>(128, 256);
    zr::spawn<obj_promo_2>(1152, 256);
    ganador = grande ? grande->id() : 0;
    ganadorchico = chico ? chico->id() : 0;
    show_winner();

    freeze_every_animation();
    set_timer(1, whole_frames(alarmaconfetti));
    if (shell::kAds && zr::ads_interstitial_status() == "Not Ready") zr::ads_load_interstitial();
    set_timer(2, whole_frames(30 * unidadconfetti));
    zr::key_force_release(zr::KEY_F1);
    zr::key_force_release(zr::KEY_F2);
    // From now on the room is drawn 1:1, so the overlay sits on the same
    // screen places in every arena.
    zr::camera().enabled = false;
    zr::camera().follow = 0;
    zr::camera().x = 0;
    zr::camera().y = 0;
}

void obj_win::show_winner() {
    for (int id : {ganador, ganadorchico})
        if (zr::Entity* e = zr::find(id)) e->frame = frame;
}

// The controller sets the winner after the spawn: the pictures follow it. The
// end step also covers the frame of the spawn, before anything is drawn.
void obj_win::on_step() {
    show_winner();
}
void obj_win::on_end_step() {
    show_winner();
}

// The points of the match just played, each in its side's colour.
void obj_win::on_draw() {
    const int game = shell::game_of_room(zr::room());
    if (game == 0) return;
    shell::draw_score_plate(1, zr::global(shell::score_name(1, game)).num(), kFinalRedX, kFinalY,
                            kFinalScale, true);
    shell::draw_score_plate(2, zr::global(shell::score_name(2, game)).num(), kFinalBlueX, kFinalY,
                            kFinalScale, true);
}

void obj_win::on_timer(int n) {
    if (n == 1) {
        kit::confetti_drizzle(x, y);
        if (confetti == 1) set_timer(1, whole_frames(alarmaconfetti));
    } else if (n == 2) {
        confetti = 0;
    }
}

// ---- panel and pictures ----------------------------------------------------------------------

ZR_DEFINE(obj_fondo_alpha) {
    t.sprite = "spr_fondo_alpha";
    t.depth = kPanelDepth;
}

void obj_fondo_alpha::on_create() {
    xscale = 200;
    yscale = 90;
    alpha = kPanelAlpha;
    set_timer(0, 30);
}

void obj_fondo_alpha::on_timer(int n) {
    if (n == 0 && shell::kAds && zr::ads_interstitial_status() == "Ready")
        zr::ads_show_interstitial();
}

ZR_DEFINE(obj_win_grande) {
    t.sprite = "spr_win_grande";
    t.depth = kPartsDepth;
}

void obj_win_grande::on_create() {
    anim_speed = 0;
    if (obj_win* w = zr::first<obj_win>()) frame = w->frame;
}

void obj_win_grande::on_draw() {
    draw_self();
    const bool red = frame < 0.5;
    const char* text = screens::spanish() ? (red ? "¡GANA EL ROJO!" : "¡GANA EL AZUL!")
                                          : (red ? "RED WINS!" : "BLUE WINS!");
    zr::TextStyle st;
    st.font = "fnt_name";
    st.scale = 1.5;
    st.color = 0x1E1B2E;
    st.alpha = 0.35;
    zr::draw_text(text, x + 3, y + 50, st);
    st.color = 0xFFFFFF;
    st.alpha = 1;
    zr::draw_text(text, x, y + 46, st);
}

ZR_DEFINE(obj_winner_chico) {
    t.sprite = "spr_winner_chico";
    t.depth = kPartsDepth;
}

ZR_DEFINE(obj_resultado_red) {
    t.sprite = "spr_resultado";
    t.depth = kPartsDepth;
}
ZR_DEFINE(obj_resultado_blue) {
    t.sprite = "spr_resultado";
    t.depth = kPartsDepth;
}

// The totals already count the match just won.
void ResultTotal::on_draw() {
    draw_self();
    zr::TextStyle st;
    st.font = "font0";
    zr::draw_text(std::to_string(static_cast<long>(total())), x, y, st);
}
double obj_resultado_red::total() const {
    return zr::global("rojo").num();
}
double obj_resultado_blue::total() const {
    return zr::global("azul").num();
}

// ---- home, restart, next
// -------------------------------------------------------------------------

ZR_DEFINE(obj_home) {
    t.sprite = "spr_home";
    t.depth = kPartsDepth;
}

void obj_home::on_create() {
    anim_speed = 0;
    set_timer(0, kHomeFrames);
}

void obj_home::on_timer(int n) {
    if (n == 0) zr::room_goto("room0_ozz");
}

void obj_home::on_pointer_released() {
    xscale = yscale = 1;
    zr::room_goto("room0_ozz");
}

void OverlayButton::on_pointer_pressed() {
    xscale = yscale = 0.9;
    kit::sfx("snd_click");
}

void OverlayButton::on_pointer_left() {
    xscale = yscale = 1;
}

void OverlayButton::on_pointer_released() {
    xscale = yscale = 1;
    released();
}

ZR_DEFINE(obj_restart) {
    t.sprite = "spr_restart";
    t.anim_speed = 0;
    t.depth = kPartsDepth;
}

void obj_restart::released() {
    shell::clear_score_table();
    // Game 37 is always entered through the room that sets it up.
    if (zr::room() == "room_juego37")
        zr::room_goto("room_vars_manitas");
    else
        zr::room_restart();
}

ZR_DEFINE(obj_siguiente) {
    t.sprite = "spr_siguiente";
    t.anim_speed = 0;
    t.depth = kPartsDepth;
}

void obj_siguiente::released() {
    shell::clear_score_table();
    if (tocado == 0) {
        zr::global("jue") = screens::next_game(zr::global("jue").as_int());
        set_timer(0, kNextFrames);
        tocado = 1;
    }
}

void obj_siguiente::on_timer(int n) {
    if (n != 0) return;
    kit::sfx("snd_iniciopb");
    screens::goto_game(zr::global("jue").as_int());
}

// ---- promotion ----------------------------------------------------------------------------------

ZR_DEFINE(obj_promo_1) {
    t.sprite = "spr_promo1";
    t.anim_speed = 0;
    t.depth = kPartsDepth;
}
ZR_DEFINE(obj_promo_2) {
    t.sprite = "spr_promo2";
    t.anim_speed = 0;
    t.depth = kPartsDepth;
}

const char* obj_promo_1::link() const {
    return screens::kPromoLink1;
}
const char* obj_promo_2::link() const {
    return screens::kPromoLink2;
}

void PromoButton::on_step() {
    if (zr::random(1) < kSparkleChance)
        zr::spawn<obj_brillopromo>(x + zr::random_range(-120, 120),
                                   y + zr::random_range(-120, 120));
}

void PromoButton::on_draw() {
    draw_self();
    zr::draw_sprite("spr_ads", 0, x - 6, y - 110);
}

void PromoButton::released() {
    zr::open_link(link());
}

ZR_DEFINE(obj_brillopromo) {
    t.sprite = "spr_brillo_ozz";
    t.anim_speed = 0;
    t.depth = kSparkleDepth;
}

void obj_brillopromo::on_create() {
    xscale = yscale = zr::random_range(0.2, 1);
}

void obj_brillopromo::on_step() {
    alpha -= 0.05;
    if (alpha <= 0) destroy();
}
