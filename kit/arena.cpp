/*
 * Reads the arena number off the end of a room's name, falling back to 1 when there is no usable
 * suffix.
 */
#include "kit/arena.h"

#include <cctype>

#include "runtime/api.h"

namespace kit {

int arena_number(const std::string& room) {
    static const std::string kPrefix = "room_juego";
    if (room.compare(0, kPrefix.size(), kPrefix) != 0) return 1;
    const size_t u = room.find('_', kPrefix.size());
    if (u == std::string::npos || u + 1 >= room.size()) return 1;
    int v = 0;
    for (size_t i = u + 1; i < room.size(); ++i) {
        // Tested before each multiply, so v stays at 999 or less.
        if (!std::isdigit(static_cast<unsigned char>(room[i])) || v > 99) return 1;
        v = v * 10 + (room[i] - '0');
    }
    return v >= 2 ? v : 1;
}

int arena_number() {
    return arena_number(zr::room());
}

}  // namespace kit
