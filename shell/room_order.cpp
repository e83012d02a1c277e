// The game's rooms in their order: five non-game rooms, then each game's
// arenas by game number, variants next to each other.
#include "runtime/room.h"

#include <string>
#include <vector>

namespace {

int variant_count(int game) {
    switch (game) {
        case 13: case 14: case 15: case 25: case 26: case 27: return 6;
        case 16: return 2;
        case 34: return 7;
        case 40: return 3;
        default: return 1;
    }
}

std::vector<std::string> room_order() {
    std::vector<std::string> order = {"room_prev_pol", "room_privacypol", "room0", "room0_ozz",
                                      "room1_ozz"};
    for (int g = 1; g <= 44; ++g) {
        if (g == 37) order.push_back("room_vars_manitas");
        const std::string base = "room_juego" + std::to_string(g);
        order.push_back(base);
        for (int v = 2; v <= variant_count(g); ++v) order.push_back(base + "_" + std::to_string(v));
    }
    return order;
}

struct SetOrder {
    SetOrder() { zr::RoomRegistry::get().set_order(room_order()); }
} set_order;

}  // namespace
