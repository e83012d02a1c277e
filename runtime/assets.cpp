#include "runtime/assets.h"

#include <cstdlib>

namespace zr {

std::string asset_source_dir() {
    if (const char* e = std::getenv("ZORBLING_ASSETS")) return e;
    return ZORBLING_SOURCE_ASSETS;
}

std::string asset_build_dir() {
    if (const char* e = std::getenv("ZORBLING_BUILD_ASSETS")) return e;
    return ZORBLING_BUILD_ASSETS;
}

void load_assets_once() {
    static bool done = false;
    if (done) return;
    done = true;
    load_sprite_metadata();
    load_sound_presets();
}

}  // namespace zr
