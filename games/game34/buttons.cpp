// The hold buttons: holding squeezes the side's spring, letting go jumps.
#include "games/game34/game34.h"

namespace game34 {

ZR_DEFINE(obj_boton1j34) {}
ZR_DEFINE(obj_boton2j34) {}

}  // namespace game34
