// What a game room shows while its game is not in the build yet: a card that
// says so, and the way back to the menu (the back key, or by itself).
#include <string>

#include "kit/match.h"
#include "runtime/api.h"
#include "shell/madre.h"

namespace {

constexpr int kBackAfterSeconds = 4;

struct obj_sala_pendiente : zr::Entity {
    ZR_ENTITY(obj_sala_pendiente, zr::Entity)
    int espera = 0;
    ZR_VARS(espera)

    void on_create() override { espera = kBackAfterSeconds * zr::fps(); }

    void on_step() override {
        // A match played here by hand (a test, a script) keeps the room.
        if (kit::match_over()) return;
        if (--espera == 0) zr::room_goto("room0_ozz");
    }

    void on_draw() override {
        const bool es = zr::global("idioma") == "es";
        const int game = shell::game_of_room(zr::room());
        zr::draw_sprite_stretched("spr_fondo_pol", 0, 0, 0, 1280, 720);
        zr::TextStyle title;
        title.font = "fnt_name";
        title.scale = 1.6;
        title.color = 0xFFC93C;
        zr::draw_text((es ? "Juego " : "Game ") + std::to_string(game), 640, 235, title);
        zr::TextStyle body = title;
        body.scale = 1.0;
        body.color = 0xFFFFFF;
        zr::draw_text(es ? "¡Este juego está en camino!" : "This game is on its way!", 640, 305,
                      body);
        body.scale = 0.8;
        body.color = 0xCFC8F0;
        const int secs = (espera + zr::fps() - 1) / std::max(1, zr::fps());
        zr::draw_text(es ? "Volvemos al menú en " + std::to_string(secs) + "..."
                         : "Back to the menu in " + std::to_string(secs) + "...",
                      640, 420, body);
    }
};
ZR_DEFINE(obj_sala_pendiente) {
    t.depth = 100;
}

struct UsePlaceholder {
    UsePlaceholder() { zr::RoomRegistry::get().set_placeholder_type("obj_sala_pendiente"); }
} use_placeholder;

}  // namespace
