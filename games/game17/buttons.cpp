// The hold buttons: a press ducks the player and drops the opponent's hammer.
#include "games/game17/game17.h"

namespace game17 {

namespace {

// The hammer hanging over the opponent of `side`.
Hammer* rival_hammer(int side) {
    return side == 1 ? static_cast<Hammer*>(zr::first<bola2_j5_new>())
                     : static_cast<Hammer*>(zr::first<bola1_j5_new>());
}

}  // namespace

template <int Side, class PlayerN>
void StrikeButton<Side, PlayerN>::on_press() {
    Base::on_press();
    // The attack does not wait for the duck: a press in the cool-down still
    // drops a resting hammer.
    if (Hammer* h = rival_hammer(Side)) h->drop();
}

template struct StrikeButton<1, obj_jugador1j5_new>;
template struct StrikeButton<2, obj_jugador2j5_new>;

ZR_DEFINE(obj_boton1j17) {}
ZR_DEFINE(obj_boton2j17) {}

}  // namespace game17
