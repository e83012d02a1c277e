// The games table: one row per game, the one place that says what a game is
// outside its own folder. The room order, the roulette's and the next
// button's choice of room, the entry frame rates, where the score is drawn
// and the instruction cards all come from it.
//
// Adding a game: its folder games/gameNN, its row in games/table.cpp (the row
// exists for every game; give it the folder), its test file
// tests/games/gameNN_test.cpp. Nothing else is edited.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace games {

inline constexpr int kGames = 44;

// Where the controller draws the two counters while the game is played.
enum class ScoreLayer {
    None,  // nowhere (the game shows the score its own way)
    Room,  // in the room, under the result overlay too
    Gui,   // on the screen layer, hidden once the overlay is up
};

// When a first-play card shows (besides its counter being below 2).
enum class CardWhen {
    Always,
    AtNil,    // both counters of the game are 0
    NoPoint,  // neither counter has reached 1
};

struct Card {
    const char* type = nullptr;     // the card's entity type; nullptr: the game has no card
    const char* counter = nullptr;  // global counting the showings, kept in the settings file
    double x = 640, y = 288;
    CardWhen when = CardWhen::Always;
    int hold = 60;  // frames before the card fades
    const char* sprite = nullptr;
};

struct Game {
    int number = 0;
    // The game's folder, "games/gameNN", once it is built; until then its
    // rooms show the "on its way" card.
    const char* folder = nullptr;
    int variants = 1;   // rooms room_juegoN, room_juegoN_2 .. room_juegoN_V
    int entry_fps = 0;  // frame rate set on entering room_juegoN; 0 keeps the rate in force
    ScoreLayer score = ScoreLayer::Room;
    Card card{};
    // A room the game is always opened through, before its own (game 37's
    // set-up room); nullptr to open one of its rooms directly.
    const char* entry_room = nullptr;
};

// All rows, game 1 first.
std::span<const Game> table();
// Game N's row, nullptr outside 1..44.
const Game* game(int number);
// The game's own rooms in room order: room_juegoN, then its variants.
std::vector<std::string> rooms(const Game& g);
// The game a room belongs to (room_juegoN and its variants room_juegoN_V,
// V from 2 on), 0 for any other room.
int game_of_room(const std::string& room);

}  // namespace games
