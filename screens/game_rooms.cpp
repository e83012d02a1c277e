/*
 * Turns a game number into a room to enter: game_rooms() lists the candidates, pick_game_room()
 * draws one and goto_game() requests the change, doing nothing if the list was empty.
 */
#include "screens/game_rooms.h"

#include "runtime/api.h"

namespace screens {

int next_game(int game) {
    return game >= kGames ? 1 : game + 1;
}

std::vector<std::string> game_rooms(int game) {
    const games::Game* g = games::game(game);
    if (!g) return {};
    // An entry room replaces the whole list of variants.
    if (g->entry_room) return {g->entry_room};
    return games::rooms(*g);
}

std::string pick_game_room(int game) {
    const std::vector<std::string> rooms = game_rooms(game);
    if (rooms.empty()) return {};
    if (rooms.size() == 1) return rooms.front();
    // The upper bound is the last index: three rooms draw 0, 1 or 2.
    return rooms[static_cast<size_t>(zr::irandom_range(0, static_cast<int>(rooms.size()) - 1))];
}

void goto_game(int game) {
    const std::string room = pick_game_room(game);
    if (!room.empty()) zr::room_goto(room);
}

}  // namespace screens
