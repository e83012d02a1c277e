// The hold buttons: held, the ship thrusts; a press sounds the thrust. Red's
// button also scatters sparkles over space.
#include "games/game08/game08.h"
#include "kit/particle_types.h"

namespace game08 {

namespace {
constexpr kit::BySide<const char*> kThrustSound{"snd_vuela1j8", "snd_vuela2j8"};
}  // namespace

template <int Side, class ShipN>
void ThrustButton<Side, ShipN>::on_press() {
    Base::on_press();
    kit::sfx(kThrustSound[Side]);
}

template struct ThrustButton<1, obj_jugador1j8>;
template struct ThrustButton<2, obj_jugador2j8>;

ZR_DEFINE(obj_boton1j8) {}
ZR_DEFINE(obj_boton2j8) {}

void obj_boton1j8::on_button_create() {
    set_timer(0, kFirstSparkle);
}

void obj_boton1j8::on_timer(int n) {
    if (n != 0) return;
    if (!kit::match_over())
        zr::spawn<obj_brillo>(zr::random_range(20, 1260), zr::random_range(20, 550));
    set_timer(0, zr::irandom_range(kSparkleMin, kSparkleMax));
}

}  // namespace game08
