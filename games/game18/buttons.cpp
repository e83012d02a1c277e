// The hold buttons: a press moves the side's paddle one lane on (game18.h);
// red's button serves a ball whenever none is in play.
#include "games/game18/game18.h"

namespace game18 {

ZR_DEFINE(obj_boton1j18) {}
ZR_DEFINE(obj_boton2j18) {}

void obj_boton1j18::on_button_step() {
    if (!kit::match_over() && !zr::exists<obj_esferaj6>())
        zr::spawn<obj_esferaj6>(kServeX, kServeY);
}

}  // namespace game18
