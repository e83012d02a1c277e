// The hold buttons of game 10: a press is the draw (gunmen.cpp).
#include "games/game10/game10.h"
#include "screens/cards.h"

namespace game10 {

ZR_DEFINE(obj_boton1j10) {}
ZR_DEFINE(obj_boton2j10) {}

void obj_boton1j10::on_button_create() {
    screens::show_card(10);
}

}  // namespace game10
