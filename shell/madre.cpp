#include "shell/madre.h"

#include <cmath>

#include "games/table.h"
#include "kit/match.h"
#include "shell/build_settings.h"
#include "shell/preferences.h"
#include "shell/settings.h"

namespace {

constexpr double kDepth = -999;
constexpr int kStartFps = 60;
constexpr double kWinX = 640, kWinY = 360;
constexpr double kRateX = 640, kRateY = 288;
constexpr double kScoreRedX = 498, kScoreBlueX = 792, kScoreY = 654;
// Tinted digits: the light red and blue of the palette (over 7 : 1 on the plate).
constexpr uint32_t kRedDigits = 0xFF8A8F, kBlueDigits = 0x8CC2FF;

// The looping sounds of the rain games, stopped whenever a room ends.
constexpr const char* kRainSounds[] = {"snd_aguaj1j12", "snd_aguaj2j12", "snd_truenoj12",
                                       "snd_lluvia"};

// A counter of the side (1 or 2) is at 5 or more, in any game.
bool side_has_won(int side) {
    for (int n = 1; n <= games::kGames; ++n)
        if (zr::global(shell::score_name(side, n)).num() >= kit::kWinningScore) return true;
    return false;
}

}  // namespace

// ---- rooms --------------------------------------------------------------------------

int shell::game_of_room(const std::string& room) {
    return games::game_of_room(room);
}

shell::ScoreLayer shell::score_layer(const std::string& room) {
    const games::Game* g = games::game(games::game_of_room(room));
    return g ? g->score : ScoreLayer::None;
}

// The room's own rate, or the one the games table gives the game's first room.
int shell::room_fps(const std::string& room) {
    if (const zr::RoomDef* def = zr::RoomRegistry::get().find(room); def && def->fps)
        return *def->fps;
    return zr::RoomRegistry::get().entry_fps(room);
}

bool shell::is_menu_room(const std::string& room) {
    return room == "room0_ozz" || room == "room1_ozz";
}

// ---- the controller ---------------------------------------------------------------------

ZR_DEFINE(obj_madre) {
    t.persistent = true;
}

void obj_madre::on_create() {
    depth = kDepth;  // the score display lies above nearly everything
    zr::set_fps(kStartFps);
    if (shell::kAds) {
        zr::ads_init(shell::kAdUnit);
        zr::ads_test_device(shell::kAdTestDevice);
    }
    // The GUI layer is always the 1280 x 720 canvas, whatever the screen.
    wins = 0;
    zr::global("sonido") = 1;
    shell::load_settings();
    shell::load_preferences();
    shell::clear_score_table();
    zr::global("idioma") = zr::device_language();

    // The driver's --room starts a run straight in a room (after this one).
    const std::string& boot = zr::boot_room();
    if (!boot.empty() && boot != "room0" && zr::RoomRegistry::get().known(boot)) {
        // A game always opened through a set-up room is opened through it here too.
        const games::Game* g = games::game(games::game_of_room(boot));
        zr::room_goto(g && g->entry_room ? g->entry_room : boot);
    } else
        zr::room_goto_next();
}

void obj_madre::on_step() {
    check_win();
}

// Player 1 is tested first: when both reach 5 in one frame, red wins.
void obj_madre::check_win() {
    for (int side = 1; side <= 2; ++side) {
        if (wins != 0 || !side_has_won(side)) continue;
        if (zr::Entity* w = zr::spawn("obj_win", kWinX, kWinY)) w->frame = side - 1;
        zr::global(side == 1 ? "rojo" : "azul") += 1;
        zr::physics_pause(true);
        wins = 1;
    }
}

void obj_madre::on_room_start() {
    const std::string& room = zr::room();
    if (const int f = shell::room_fps(room)) zr::set_fps(f);

    wins = 0;
    zr::physics_pause(false);
    if (shell::is_menu_room(room)) shell::clear_score_table();
    if (shell::kAds && room != "room0" && !shell::is_menu_room(room) &&
        zr::ads_interstitial_status() == "Not Ready")
        zr::ads_load_interstitial();
    if (room == "room0_ozz") {
        shell::save_all_settings();
        // The menu's own raise of the counter has already happened.
        if (zr::global("cartelrate").num() == 20) zr::spawn("obj_cartel_rate", kRateX, kRateY);
    }
}

void obj_madre::on_room_end() {
    for (const char* s : kRainSounds)
        if (zr::sound_playing(s)) zr::stop_sound(s);
}

void obj_madre::on_key_pressed(int key) {
    if (key != zr::KEY_BACK) return;
    const std::string& room = zr::room();
    if (shell::kAds && !shell::is_menu_room(room) && zr::ads_interstitial_status() == "Ready")
        zr::ads_show_interstitial();
    if (zr::sound_playing("snd_lluvia")) zr::stop_sound("snd_lluvia");
    if (room != "room0_ozz") {
        zr::room_goto("room0_ozz");  // the abandoned match is cleared there
    } else {
        // What changed in the menu since it was entered must survive the app
        // being killed in the background.
        shell::save_all_settings();
        zr::send_to_background();
    }
}

// The window is closed: keep everything the run changed.
void obj_madre::on_game_end() {
    shell::save_all_settings();
}

// ---- score display ------------------------------------------------------------------------

// Each number sits on its own plate: dark, opaque, edged in the side's colour,
// so the white digits read the same on grass, lava, sand or space.
void shell::draw_score_plate(int side, double points, double x, double y, double scale, bool tint) {
    zr::draw_sprite_ext("spr_marcador", side == 1 ? 0 : 1, x, y, scale, scale, 0, 0xFFFFFF, 1);
    zr::TextStyle st;
    st.font = "font0";
    st.color = !tint ? 0xFFFFFF : side == 1 ? kRedDigits : kBlueDigits;
    st.alpha = 1;
    st.scale = scale;
    st.halign = zr::HAlign::Center;
    st.valign = zr::VAlign::Middle;
    zr::draw_text(std::to_string(std::lround(points)), x, y, st);
}

void obj_madre::draw_score(int game) {
    shell::draw_score_plate(1, zr::global(shell::score_name(1, game)).num(), kScoreRedX, kScoreY);
    shell::draw_score_plate(2, zr::global(shell::score_name(2, game)).num(), kScoreBlueX, kScoreY);
}

void obj_madre::on_draw() {
    if (shell::score_layer(zr::room()) == shell::ScoreLayer::Room)
        draw_score(shell::game_of_room(zr::room()));
}

void obj_madre::on_draw_gui() {
    if (shell::score_layer(zr::room()) == shell::ScoreLayer::Gui && !kit::match_over())
        draw_score(shell::game_of_room(zr::room()));
}

// ---- the controller room --------------------------------------------------------------------

// Left within its first frame: the controller goes on to the menu at once.
ZR_ROOM(room0) {
    r.background = 0x1B1D3A;
    r.physics.enabled = false;
    r.place("obj_madre", 0, 0);
    r.place("DemoControl", 0, 0);  // already alive unless the privacy room was skipped
}
