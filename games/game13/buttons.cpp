// The hold buttons of game 13: each runs its side's runner and purrs while
// held; red's also places the food and the power-ups.
#include "games/game13/game13.h"
#include "kit/sides.h"

namespace game13 {

namespace {

constexpr kit::BySide<const char*> kPacSound{"snd_pac1", "snd_pac2"};

// One draw of a spot in the spawning window, free of walls and runners.
std::optional<zr::Vec2> free_spot() {
    return zr::free_spot(zr::Shape::circle(0, 0, kSpotProbeRadius),
                         {kSpotX0, kSpotY0, kSpotX1, kSpotY1}, 1);
}

}  // namespace

template <int Side, class Runner>
void FoodButton<Side, Runner>::on_button_create() {
    sonar = 0;
    this->set_timer(0, kPacEvery);
    if (Side == 1) this->set_timer(1, kPowerUpEvery);
}

template <int Side, class Runner>
void FoodButton<Side, Runner>::on_timer(int n) {
    if (n == 0) {
        if (kit::sound_on() && sonar == 1) zr::play_sound(kPacSound[Side], false, kPacGain);
        this->set_timer(0, kPacEvery);
    } else if (n == 1) {
        // A power-up now and then, never two at once.
        const auto spot = free_spot();
        if (!kit::match_over() && !zr::exists<obj_poderj1>() && spot)
            zr::spawn<obj_poderj1>(spot->x, spot->y);
        this->set_timer(1, kPowerUpEvery);
    }
}

template <int Side, class Runner>
void FoodButton<Side, Runner>::on_hold() {
    kit::PlayerButton<Side, Runner>::on_hold();
    if (!kit::match_over()) sonar = 1;
}

template <int Side, class Runner>
void FoodButton<Side, Runner>::on_release() {
    kit::PlayerButton<Side, Runner>::on_release();
    sonar = 0;
}

template <int Side, class Runner>
void FoodButton<Side, Runner>::on_button_step() {
    if (Side == 1) {
        // One try a frame: the next piece comes in the first frame with a free
        // spot after the last was eaten.
        const auto spot = free_spot();
        if (!kit::match_over() && !zr::exists<obj_comidaj1>() && spot)
            zr::spawn<obj_comidaj1>(spot->x, spot->y);
    }
    if (kit::match_over()) sonar = 0;
}

template struct FoodButton<1, obj_jugadorj1_new>;
template struct FoodButton<2, obj_jugador2j1_new>;

ZR_DEFINE(obj_boton1j13) {}
ZR_DEFINE(obj_boton2j13) {}

}  // namespace game13
