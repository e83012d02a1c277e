#include "runtime/assets.h"
#include "runtime/sprites.h"

namespace zr {

// Filled in by the art pipeline (reads the manifests of assets/*/sprites.txt).
void load_sprite_metadata() {}

}  // namespace zr
