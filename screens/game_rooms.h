// The rooms a game opens with, from the games table: its room, or its set of
// variant rooms of which one is picked at random each time the game is
// entered. Shared by the roulette and the overlay's next button.
#pragma once

#include <string>
#include <vector>

#include "games/table.h"

namespace screens {

constexpr int kGames = games::kGames;

// Game number one step on: 44 wraps to 1.
int next_game(int game);

// The rooms a game may open with, in room order (game 37 opens through its
// entry room). Empty for a number outside 1..44.
std::vector<std::string> game_rooms(int game);

// One of the game's rooms, chosen with equal chance; "" outside 1..44.
std::string pick_game_room(int game);

// Go to the room of game N by the table (takes effect at the end of the frame).
void goto_game(int game);

}  // namespace screens
