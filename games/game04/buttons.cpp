// The two hold buttons of game 4; the red one places the food.
#include "games/game04/game04.h"

namespace game04 {

namespace {
constexpr kit::BySide<const char*> kSetOffSound{"snd_arranque1j4", "snd_arranque2j4"};
constexpr kit::BySide<const char*> kStepSound{"snd_pasos1j4", "snd_pasos2j4"};
}  // namespace

template <int Side>
void RunnerButton<Side>::on_press() {
    Base::on_press();
    kit::sfx_unless_over(kSetOffSound[Side]);
}

// The press frame is the hold's first (held runs before pressed in a frame);
// a release starts the count again.
template <int Side>
void RunnerButton<Side>::on_hold() {
    Base::on_hold();
    if (++frames_held % kStepSoundEvery == 0) kit::sfx_unless_over(kStepSound[Side]);
}

template <int Side>
void RunnerButton<Side>::on_release() {
    Base::on_release();
    frames_held = 0;
}

template struct RunnerButton<1>;
template struct RunnerButton<2>;

ZR_DEFINE(obj_boton1j4) {}

void obj_boton1j4::on_button_step() {
    // One try per frame, drawn every frame, also while the win overlay is up.
    const zr::Shape probe = zr::Shape::circle(0, 0, kFoodProbe);
    const auto spot = zr::free_spot(probe, {kFoodX0, kFoodY0, kFoodX1, kFoodY1}, 1);
    if (spot && !zr::exists<obj_comidaj4>()) zr::spawn<obj_comidaj4>(spot->x, spot->y);
}

ZR_DEFINE(obj_boton2j4) {}

}  // namespace game04
