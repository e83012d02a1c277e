// The hold buttons of game 37: they give the key regions and are drawn on
// the screen layer; the hands read F1 and F2 themselves (hands.cpp).
#include "games/game37/game37.h"

namespace game37 {

ZR_DEFINE(obj_boton1j37) {}
ZR_DEFINE(obj_boton2j37) {}

}  // namespace game37
