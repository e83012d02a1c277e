// The hold buttons of game 3: a press hands the jumper his jump (game03.h).
#include "games/game03/game03.h"

namespace game03 {

ZR_DEFINE(obj_boton1j3) {}
ZR_DEFINE(obj_boton2j3) {}

}  // namespace game03
