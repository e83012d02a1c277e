// The hold buttons of game 1: each hands its footballer the run (game01.h).
#include "games/game01/game01.h"

namespace game01 {

ZR_DEFINE(obj_boton1j1) {}
ZR_DEFINE(obj_boton2j1) {}

}  // namespace game01
