// The hold buttons of game 38: they give the key regions; the fingers read
// F1 and F2 themselves (game38.h).
#include "games/game38/game38.h"

namespace game38 {

ZR_DEFINE(obj_boton1j38) {}
ZR_DEFINE(obj_boton2j38) {}

}  // namespace game38
