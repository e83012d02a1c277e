// Where the game's data is and loading its metadata (sprites, sound presets).
#pragma once

#include <string>

namespace zr {

// The folder of the game's data: atlas pages, sprite metadata, fonts and sound
// presets. Found once per process, in this order:
//   $ZORBLING_ASSETS, when set (a folder that does not hold the data is an error);
//   assets/ beside the program (the build folder);
//   ../share/zorbling from the program's folder (an installed game).
// Nothing in the program names the folder it was built in, so a build or an
// installed tree can be moved anywhere.
std::string game_data_dir();
// Empty when the data was found; otherwise what to tell the player.
std::string game_data_problem();

// Called once per process by the first Runtime: sprite sizes, sub-images,
// origins and shapes into zr::Sprites; sound lengths into Runtime::define_sound.
void load_sprite_metadata();
void load_sound_presets();
void load_assets_once();

}  // namespace zr
