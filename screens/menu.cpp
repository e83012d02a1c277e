// The roulette of the main menu.
#include "screens/menu.h"

#include <cmath>

#include "kit/shared.h"
#include "screens/game_rooms.h"
#include "screens/rate_prompt.h"

namespace {

// The side windows stand at y 352, scaled 0.81.
constexpr double kSideY = 352;
constexpr double kSideScale = 0.81;
constexpr double kSlide = 28;  // px a new picture slides in from
constexpr double kPop = 0.06;  // how much smaller a new picture in the frame starts

// Reveal timers after the stop, left to right, then the start.
constexpr int kRevealTimer[4] = {2, 3, 4, 5};
constexpr int kRevealFrames[4] = {30, 50, 70, 90};
constexpr int kStartFrames = 120;

int jue() {
    return zr::global("jue").as_int();
}

bool prompt_open() {
    return zr::exists<obj_cartel_rate>();
}

}  // namespace

int picture_of(int n) {
    return ((n % screens::kGames) + screens::kGames) % screens::kGames;
}

// ---- play button -----------------------------------------------------------------

ZR_DEFINE(obj_play_ozz) {
    t.sprite = "spr_play_ozz";
    t.anim_speed = 0;
    t.depth = -20;
}

void obj_play_ozz::on_create() {
    // Each entry to the menu counts as a visit for the rate prompt.
    zr::global("cartelrate") += 1;
}

void obj_play_ozz::on_pointer_pressed() {
    if (prompt_open() || presionado != 0) return;
    xscale = yscale = 0.9;
    kit::sfx("snd_click");
}

void obj_play_ozz::on_pointer_released() {
    if (prompt_open() || presionado != 0) return;
    set_timer(0, 1);
    xscale = yscale = 1;
    presionado = 1;
}

void obj_play_ozz::on_pointer_left() {
    if (prompt_open()) return;
    xscale = yscale = 1;
}

void obj_play_ozz::on_timer(int n) {
    if (n == 0) {
        zr::global("jue") = screens::next_game(jue());
        if (correr == 1) set_timer(0, 1 + variablealarma);
        kit::sfx("snd_select");
        return;
    }
    if (n == 1) {
        kit::sfx("snd_iniciopb");
        screens::goto_game(jue());
        return;
    }
    obj_cuadro3* centre = zr::first<obj_cuadro3>();
    SideWindow* side = nullptr;
    switch (n) {
        case 2:
            side = zr::first<obj_cuadro1>();
            break;
        case 3:
            side = zr::first<obj_cuadro2>();
            break;
        case 4:
            side = zr::first<obj_cuadro4>();
            break;
        case 5:
            side = zr::first<obj_cuadro5>();
            break;
        default:
            return;
    }
    if (!side || !centre) return;
    side->reveal(static_cast<int>(centre->frame));
    kit::sfx("sndglobopum");
}

void obj_play_ozz::on_step() {
    if (presionado == 1) variablealarma += 0.05;
    if (variablealarma > 10) correr = 0;
    if (correr == 0 && elegido == 0) {
        for (int i = 0; i < 4; ++i) set_timer(kRevealTimer[i], kRevealFrames[i]);
        set_timer(1, kStartFrames);
        elegido = 1;
    }
}

// Testing keys: only with --test-keys, as a player may hit them on a shared keyboard.
void obj_play_ozz::on_key_pressed(int key) {
    if (!zr::test_keys_enabled()) return;
    if (key == 'P') variablealarma -= 0.1;  // a longer spin
    if (key == 'O') variablealarma += 0.1;  // a shorter spin
}

void obj_play_ozz::on_draw() {
    // A soft halo breathes behind the button until it is pressed.
    if (presionado == 0) {
        const double t = static_cast<double>(zr::frame_number());
        const double pulse = 0.5 + 0.5 * std::sin(t * 0.08);
        zr::draw_sprite_ext("spr_play_halo", 0, x, y, 1 + 0.08 * pulse, 1 + 0.08 * pulse, 0,
                            0xFFFFFF, 0.35 + 0.45 * pulse);
    }
    zr::draw_sprite_ext("spr_play_sombra", 0, x + 6, y + 10, xscale, yscale, 0, 0xFFFFFF, 1);
    // Dimmed once the spin has started: it takes no second press.
    zr::draw_sprite_ext(sprite(), frame, x, y, xscale, yscale, 0, presionado ? 0xB8B8C8 : blend,
                        alpha);
}

// ---- picture windows ------------------------------------------------------------------

void RouletteWindow::on_draw() {
    zr::draw_sprite_ext("spr_cuadro_sombra", 0, x + 6 * xscale, y + 10 * yscale, xscale, yscale, 0,
                        0xFFFFFF, 1);
    // Side windows slide a new picture in from the right; the framed one pops
    // it, never leaving the frame's opening (nor hiding its number badge).
    const double dx = framed() ? 0 : kSlide * slide * xscale;
    const double pop = framed() ? 1 - kPop * slide : 1;
    zr::draw_sprite_ext(sprite(), frame, x + dx, y, xscale * pop, yscale * pop, 0, blend, alpha);
    if (flash > 0) {
        zr::draw_sprite_ext("spr_cuadro_flash", 0, x, y, xscale * (1 + 0.12 * (1 - flash)),
                            yscale * (1 + 0.12 * (1 - flash)), 0, 0xFFFFFF, flash);
    }
}

void RouletteWindow::on_end_step() {
    flash = std::max(0.0, flash - 0.08);
    slide = std::max(0.0, slide - 0.34);
    if (shown >= 0 && frame != shown) slide = 1;
    shown = frame;
}

ZR_DEFINE(obj_cuadro3) {
    t.sprite = "spr_juegos";
    t.anim_speed = 0;
    t.depth = -10;
}

void obj_cuadro3::on_create() {
    frame = picture_of(jue() - 1);
    struct Side {
        double x;
        zr::TypeInfo& type;
    };
    const Side sides[4] = {{128, obj_cuadro1::type_info()},
                           {384, obj_cuadro2::type_info()},
                           {896, obj_cuadro4::type_info()},
                           {1152, obj_cuadro5::type_info()}};
    for (const Side& s : sides) {
        auto* w = static_cast<SideWindow*>(zr::spawn(s.type, s.x, kSideY));
        if (!w) continue;
        w->xscale = w->yscale = kSideScale;
        w->follow();
    }
}

void obj_cuadro3::on_step() {
    frame = picture_of(jue() - 1);
}

void SideWindow::follow() {
    frame = picture_of(jue() - 1 + offset);
}

void SideWindow::on_step() {
    if (desactivar == 0) follow();
}

void SideWindow::reveal(int picture) {
    desactivar = 1;
    frame = picture;
    flash = 1;
}

#define ZR_SIDE_WINDOW(NAME)     \
    ZR_DEFINE(NAME) {            \
        t.sprite = "spr_juegos"; \
        t.anim_speed = 0;        \
        t.depth = -10;           \
    }
ZR_SIDE_WINDOW(obj_cuadro1)
ZR_SIDE_WINDOW(obj_cuadro2)
ZR_SIDE_WINDOW(obj_cuadro4)
ZR_SIDE_WINDOW(obj_cuadro5)
