// The two hold buttons of game 4; the red one places the food.
#include "games/game04/game04.h"

namespace game04 {

ZR_DEFINE(obj_boton1j4) {}

void obj_boton1j4::on_button_step() {
    // One try per frame, drawn every frame, also while the win overlay is up.
    const zr::Shape probe = zr::Shape::circle(0, 0, kFoodProbe);
    const auto spot = zr::free_spot(probe, {kFoodX0, kFoodY0, kFoodX1, kFoodY1}, 1);
    if (spot && !zr::exists<obj_comidaj4>()) zr::spawn<obj_comidaj4>(spot->x, spot->y);
}

ZR_DEFINE(obj_boton2j4) {}

}  // namespace game04
