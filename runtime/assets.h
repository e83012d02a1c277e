// Where the assets are and loading their metadata (sprites, sound presets).
#pragma once

#include <string>

namespace zr {

// The SVG sources and presets (assets/ of the source tree, or $ZORBLING_ASSETS).
std::string asset_source_dir();
// What the build made of them: PNGs, atlases, manifests ($ZORBLING_BUILD_ASSETS
// or the build folder's assets/).
std::string asset_build_dir();

// Called once per process by the first Runtime: sprite sizes, sub-images,
// origins and shapes into zr::Sprites; sound lengths into Runtime::define_sound.
void load_sprite_metadata();
void load_sound_presets();
void load_assets_once();

}  // namespace zr
