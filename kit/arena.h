// Which of a game's arenas is being played: 1 in room_juegoN, V in its
// variant room_juegoN_V (a game with several arenas picks its look by it).
#pragma once

#include <string>

namespace kit {

// The arena number of `room`: 1 for room_juegoN and for any room that is not
// a variant, V for room_juegoN_V.
int arena_number(const std::string& room);
// The arena number of the room being played.
int arena_number();

}  // namespace kit
