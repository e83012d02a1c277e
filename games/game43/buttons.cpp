// The hold buttons of game 43: they give the two keys only; the footballers
// jump and their legs kick on them (players.cpp).
#include "games/game43/game43.h"

namespace game43 {

ZR_DEFINE(obj_boton1j43) {}
ZR_DEFINE(obj_boton2j43) {}

}  // namespace game43
