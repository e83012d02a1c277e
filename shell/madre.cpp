#include "shell/madre.h"

#include <cctype>
#include <cmath>

#include "shell/build_settings.h"
#include "shell/settings.h"

namespace {

constexpr double kDepth = -999;
constexpr int kStartFps = 60;
constexpr int kGames = 44;
constexpr int kWinPoints = 5;
constexpr double kWinX = 640, kWinY = 360;
constexpr double kRateX = 640, kRateY = 288;
constexpr double kScoreRedX = 498, kScoreBlueX = 792, kScoreY = 654;
// Tinted digits: the light red and blue of the palette (over 7 : 1 on the plate).
constexpr uint32_t kRedDigits = 0xFF8A8F, kBlueDigits = 0x8CC2FF;

// The looping sounds of the rain games, stopped whenever a room ends.
constexpr const char* kRainSounds[] = {"snd_aguaj1j12", "snd_aguaj2j12", "snd_truenoj12",
                                       "snd_lluvia"};

struct RoomRate {
    const char* room;
    int fps;
};
// Every other room keeps the rate in force when it is entered.
constexpr RoomRate kRoomRates[] = {
    {"room_prev_pol", 30}, {"room0_ozz", 60},    {"room_juego3", 30},
    {"room_juego12", 40},  {"room_juego33", 60}, {"room_juego34", 30},
};

// The rate is in force before the room's entities are created.
struct RegisterRates {
    RegisterRates() {
        for (const RoomRate& r : kRoomRates) zr::RoomRegistry::get().set_entry_fps(r.room, r.fps);
    }
} register_rates;

bool win_shown() {
    zr::TypeInfo* t = zr::TypeRegistry::get().find("obj_win");
    return t && zr::rt().first_of(*t) != nullptr;
}

// A counter of the side (1 or 2) is at 5 or more, in any game.
bool side_has_won(int side) {
    for (int n = 1; n <= kGames; ++n)
        if (zr::global(shell::score_name(side, n)).num() >= kWinPoints) return true;
    return false;
}

}  // namespace

// ---- rooms --------------------------------------------------------------------------

int shell::game_of_room(const std::string& room) {
    const std::string prefix = "room_juego";
    if (room.compare(0, prefix.size(), prefix) != 0) return 0;
    size_t i = prefix.size();
    int game = 0, digits = 0;
    while (i < room.size() && std::isdigit(static_cast<unsigned char>(room[i])) && digits < 3)
        game = game * 10 + (room[i++] - '0'), ++digits;
    if (digits == 0 || room[prefix.size()] == '0' || game < 1 || game > kGames) return 0;
    if (i == room.size()) return game;
    // A variant room: room_juegoN_V with V from 2 on.
    if (room[i] != '_' || i + 1 == room.size()) return 0;
    for (size_t j = i + 1; j < room.size(); ++j)
        if (!std::isdigit(static_cast<unsigned char>(room[j]))) return 0;
    return game;
}

shell::ScoreLayer shell::score_layer(const std::string& room) {
    const int g = game_of_room(room);
    switch (g) {
        case 0:
            return ScoreLayer::None;
        case 37:
        case 38:
        case 42:
        case 43:
        case 44:
            return room == "room_juego" + std::to_string(g) ? ScoreLayer::Gui : ScoreLayer::None;
        case 40:
            return ScoreLayer::Gui;
        default:
            return ScoreLayer::Room;
    }
}

int shell::room_fps(const std::string& room) {
    for (const RoomRate& r : kRoomRates)
        if (room == r.room) return r.fps;
    return 0;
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
    shell::clear_score_table();
    zr::global("idioma") = zr::device_language();

    // The driver's --room starts a run straight in a room (after this one).
    const std::string& boot = zr::rt().boot_room;
    if (!boot.empty() && boot != "room0" && zr::RoomRegistry::get().known(boot))
        zr::room_goto(boot);
    else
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
    if (shell::score_layer(zr::room()) == shell::ScoreLayer::Gui && !win_shown())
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
