// The controller: created once in room0 and persistent for the whole run. It
// sets up the game state, decides when a match is won, does the work of every
// room change, draws the score of the game being played and handles the back
// key.
#pragma once

#include <string>

#include "games/table.h"
#include "runtime/api.h"

struct obj_madre : zr::Entity {
    ZR_ENTITY(obj_madre, zr::Entity)
    int wins = 0;  // 1 once the win overlay was spawned in this room
    ZR_VARS(wins)

    void on_create() override;
    void on_step() override;
    void on_room_start() override;
    void on_room_end() override;
    void on_key_pressed(int key) override;
    void on_draw() override;
    void on_draw_gui() override;
    void on_game_end() override;

private:
    void check_win();
    void draw_score(int game);
};

namespace shell {

// The game a room belongs to (room_juegoN and its variants room_juegoN_V),
// 0 for any other room.
int game_of_room(const std::string& room);

// Where a game's score is drawn (the games table's score layer; None
// outside the games).
using ScoreLayer = games::ScoreLayer;
ScoreLayer score_layer(const std::string& room);

// The frame rate a room sets when it is entered (its own, or its game's
// entry rate from the games table), 0 when it keeps the rate.
int room_fps(const std::string& room);

bool is_menu_room(const std::string& room);  // room0_ozz or room1_ozz

// One side's points (side 1 red, 2 blue) on its score plate, centred on (x, y):
// the same plate in every game, readable on any background. `tint` draws the
// digits in the side's colour instead of white.
void draw_score_plate(int side, double points, double x, double y, double scale = 1,
                      bool tint = false);

}  // namespace shell
