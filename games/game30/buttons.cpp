// The hold buttons: a press reverses the side's paddle (game30.h); red's
// button serves a ball whenever none is in play.
#include "games/game30/game30.h"

namespace game30 {

ZR_DEFINE(obj_boton1j30) {}
ZR_DEFINE(obj_boton2j30) {}

void obj_boton1j30::on_button_step() {
    if (!kit::match_over() && !zr::exists<obj_esferaj6_new>())
        zr::spawn<obj_esferaj6_new>(kServeX, kServeY);
}

}  // namespace game30
