#include "screens/game_rooms.h"

#include "runtime/api.h"

namespace screens {

namespace {

int variant_count(int game) {
    switch (game) {
        case 13:
        case 14:
        case 15:
        case 25:
        case 26:
        case 27:
            return 6;
        case 16:
            return 2;
        case 34:
            return 7;
        case 40:
            return 3;
        default:
            return 1;
    }
}

}  // namespace

int next_game(int game) {
    return game >= kGames ? 1 : game + 1;
}

std::vector<std::string> game_rooms(int game) {
    if (game < 1 || game > kGames) return {};
    // Game 37 always starts in the room that sets it up.
    if (game == 37) return {"room_vars_manitas"};
    const std::string base = "room_juego" + std::to_string(game);
    std::vector<std::string> rooms = {base};
    for (int v = 2; v <= variant_count(game); ++v) rooms.push_back(base + "_" + std::to_string(v));
    return rooms;
}

std::string pick_game_room(int game) {
    const std::vector<std::string> rooms = game_rooms(game);
    if (rooms.empty()) return {};
    if (rooms.size() == 1) return rooms.front();
    return rooms[static_cast<size_t>(zr::irandom_range(0, static_cast<int>(rooms.size()) - 1))];
}

void goto_game(int game) {
    const std::string room = pick_game_room(game);
    if (!room.empty()) zr::room_goto(room);
}

}  // namespace screens
