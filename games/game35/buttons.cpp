// The hold buttons: held, the plane thrusts.
#include "games/game35/game35.h"

namespace game35 {

ZR_DEFINE(obj_boton1j35) {}
ZR_DEFINE(obj_boton2j35) {}

}  // namespace game35
