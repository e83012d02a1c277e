// What a game room shows while its game is not in the build yet: a card that
// says so, and the way back to the menu (the back key, or by itself).
#include <algorithm>
#include <cstdint>
#include <string>

#include "kit/match.h"
#include "runtime/api.h"
#include "shell/madre.h"

namespace {

constexpr int kBackAfterSeconds = 4;
constexpr double kCardX = 640, kCardY = 316;  // the card spans y 56..576, over the score's 654
constexpr double kPictureScale = 0.62;
constexpr uint32_t kInk = 0x1E1B2E, kSoftInk = 0x5A4F6E;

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

    // A card in the middle of the menu's backdrop: the game's picture from the
    // roulette, what is going on, and the count back to the menu; the score
    // plates below it stay clear of its border.
    void on_draw() override {
        const bool es = zr::global("idioma") == "es";
        const int game = shell::game_of_room(zr::room());
        zr::draw_sprite("spr_fondo_todos", 0, 0, 0);
        zr::draw_sprite("spr_pendiente", 0, kCardX, kCardY);
        zr::TextStyle title;
        title.font = "fnt_name";
        title.scale = 1.2;
        title.color = kInk;
        zr::draw_text((es ? "Juego " : "Game ") + std::to_string(game), kCardX, kCardY - 216,
                      title);
        const double px = kCardX, py = kCardY - 58;
        zr::draw_sprite_ext("spr_cuadro_sombra", 0, px + 4, py + 6, kPictureScale, kPictureScale, 0,
                            0xFFFFFF, 1);
        zr::draw_sprite_ext("spr_juegos", game - 1, px, py, kPictureScale, kPictureScale, 0,
                            0xFFFFFF, 1);
        zr::TextStyle body = title;
        body.scale = 1.0;
        zr::draw_text(es ? "¡Este juego está en camino!" : "This game is on its way!", kCardX,
                      kCardY + 76, body);
        body.scale = 0.8;
        body.color = kSoftInk;
        const int secs = (espera + zr::fps() - 1) / std::max(1, zr::fps());
        zr::draw_text(es ? "Volvemos al menú en " + std::to_string(secs) + "..."
                         : "Back to the menu in " + std::to_string(secs) + "...",
                      kCardX, kCardY + 186, body);
    }
};
ZR_DEFINE(obj_sala_pendiente) {
    t.depth = 100;
}

struct UsePlaceholder {
    UsePlaceholder() { zr::RoomRegistry::get().set_placeholder_type("obj_sala_pendiente"); }
} use_placeholder;

}  // namespace
