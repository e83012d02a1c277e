// The hold buttons: each tap steps the side's zombie.
#include "games/game21/game21.h"

namespace game21 {

ZR_DEFINE(obj_boton1j21) {}
ZR_DEFINE(obj_boton2j21) {}

}  // namespace game21
