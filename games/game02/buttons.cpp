// The hold buttons of game 2 (the reload check is in game02.h).
#include "games/game02/game02.h"

namespace game02 {

ZR_DEFINE(obj_boton1j2) {}
ZR_DEFINE(obj_boton2j2) {}

}  // namespace game02
