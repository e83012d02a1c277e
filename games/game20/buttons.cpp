// The hold buttons: held, the ship thrusts once the card is gone (a hold
// removes it); a press sounds the thrust. Red's button shows the card and
// places the pick-ups.
#include <cmath>

#include "games/game20/game20.h"
#include "screens/cards.h"

namespace game20 {

namespace {
constexpr kit::BySide<const char*> kThrustSound{"snd_vuela1j8", "snd_vuela2j8"};
}  // namespace

// The hold that removes the card only removes it: the ship pushes from the
// next held frame on.
template <int Side>
void ThrustButton<Side>::on_hold() {
    if (InstructionCard* card = screens::card_of(20)) {
        card->destroy();
        return;
    }
    if (Ship* ship = this->player()) ship->avanzando = 1;
}

template <int Side>
void ThrustButton<Side>::on_release() {
    if (Ship* ship = this->player()) ship->avanzando = 0;
}

template <int Side>
void ThrustButton<Side>::on_press() {
    kit::sfx(kThrustSound[Side]);
}

template struct ThrustButton<1>;
template struct ThrustButton<2>;

ZR_DEFINE(obj_boton1j20) {}
ZR_DEFINE(obj_boton2j20) {}

void obj_boton1j20::on_button_create() {
    screens::show_card(20);
}

// Two double shots always on the field, a ring now and then: each on a spot
// drawn at random where this button's own shape would touch nothing solid.
void obj_boton1j20::on_button_step() {
    if (zr::physics_paused()) return;  // nothing new once the match is won
    const double x1 = zr::random_range(kPickupX0, kPickupX1);
    const double y1 = zr::random_range(kPickupY0, kPickupY1);
    if (zr::count<obj_ganardisparos_new>() < kDoubleShotPickups && zr::place_free(*this, x1, y1))
        zr::spawn<obj_ganardisparos_new>(x1, y1);
    const double x2 = zr::random_range(kPickupX0, kPickupX1);
    const double y2 = zr::random_range(kPickupY0, kPickupY1);
    if (std::lround(zr::random_range(0, kRingChance)) == 1 &&
        !zr::exists<obj_disparocircular_new>() && zr::place_free(*this, x2, y2))
        zr::spawn<obj_disparocircular_new>(x2, y2);
}

}  // namespace game20
