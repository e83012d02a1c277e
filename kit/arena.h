// Which of a game's arenas is being played: 1 in room_juegoN, V in its
// variant room_juegoN_V (a game with several arenas picks its look by it).
#pragma once

#include <cstddef>
#include <string>

namespace kit {

// The arena number of `room`: 1 for room_juegoN and for any room that is not
// a variant, V for room_juegoN_V.
int arena_number(const std::string& room);
// The arena number of the room being played.
int arena_number();

// The item of the arena being played (a wall tile, a floor...): the first for
// an arena past the list's end.
template <class T, std::size_t N>
const T& by_arena(const T (&items)[N]) {
    const std::size_t a = static_cast<std::size_t>(arena_number());
    return items[a <= N ? a - 1 : 0];
}

}  // namespace kit
