// The game's rooms in their order: five non-game rooms, then each game's
// rooms by game number from the games table (an entry room first, the
// variants next to each other). Every game's entry frame rate is registered
// with its first room, built or not.
#include <string>
#include <vector>

#include "games/table.h"
#include "runtime/api.h"

namespace {

std::vector<std::string> room_order() {
    std::vector<std::string> order = {"room_prev_pol", "room_privacypol", "room0", "room0_ozz",
                                      "room1_ozz"};
    for (const games::Game& g : games::table()) {
        if (g.entry_room) order.push_back(g.entry_room);
        for (const std::string& room : games::rooms(g)) order.push_back(room);
    }
    return order;
}

struct SetOrder {
    SetOrder() {
        zr::RoomRegistry& rooms = zr::RoomRegistry::get();
        rooms.set_order(room_order());
        // The rate is in force before the room's entities are created.
        for (const games::Game& g : games::table())
            if (g.entry_fps) rooms.set_entry_fps(games::rooms(g).front(), g.entry_fps);
    }
} set_order;

}  // namespace
