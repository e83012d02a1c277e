#include "runtime/assets.h"
#include "runtime/runtime.h"

namespace zr {

// Filled in by the sound generator (reads assets/*/sounds.txt).
void load_sound_presets() {}

}  // namespace zr
