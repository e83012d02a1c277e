// The hold buttons: a press starts the pull, the release yanks the rope.
#include "games/game09/game09.h"

namespace game09 {

ZR_DEFINE(obj_boton1j9) {}
ZR_DEFINE(obj_boton2j9) {}

}  // namespace game09
