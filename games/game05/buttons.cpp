// The hold buttons: a press ducks the player.
#include "games/game05/game05.h"

namespace game05 {

template struct DuckButton<1, obj_jugador1j5>;
template struct DuckButton<2, obj_jugador2j5>;

ZR_DEFINE(obj_boton1j5) {}
ZR_DEFINE(obj_boton2j5) {}

}  // namespace game05
