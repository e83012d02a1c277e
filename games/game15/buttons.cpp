// The hold buttons: holding draws the bow, the release shoots.
#include "games/game15/game15.h"

namespace game15 {

ZR_DEFINE(obj_boton1j15) {}
ZR_DEFINE(obj_boton2j15) {}

}  // namespace game15
