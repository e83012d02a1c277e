// The hold buttons: the charge and the shot, on top of the flier's own
// answers to hold, press and release.
#include "games/game07/game07.h"

namespace game07 {

template <int Side, class FlierN>
void ChargeButton<Side, FlierN>::on_hold() {
    Base::on_hold();
    contador += 1;
}

template <int Side, class FlierN>
void ChargeButton<Side, FlierN>::on_release() {
    Base::on_release();
    contador = 0;
}

// The charge shows on the flier (two steps, then the shot); the shell leaves
// 60 px ahead and the flier backs off a little.
template <int Side, class FlierN>
void ChargeButton<Side, FlierN>::on_button_step() {
    FlierN* p = this->player();
    if (!p) return;
    if (contador < kChargeOne) {
        p->frame = 0;
        return;
    }
    if (contador < kChargeTwo) {
        p->frame = 1;
        return;
    }
    p->frame = 2;
    if (contador < kFireAt) return;
    const double a = -p->body_angle();
    zr::Entity* s = zr::spawn<obj_proyectilj7>(p->x + zr::lengthdir_x(kShellMuzzle, a),
                                               p->y + zr::lengthdir_y(kShellMuzzle, a));
    if (s)
        s->impulse(p->x, p->y, zr::lengthdir_x(kShellImpulse, a),
                   zr::lengthdir_y(kShellImpulse, a));
    p->impulse(p->x, p->y, zr::lengthdir_x(kRecoilImpulse, a + 180),
               zr::lengthdir_y(kRecoilImpulse, a + 180));
    contador = 0;
}

template struct ChargeButton<1, obj_jugador1j7>;
template struct ChargeButton<2, obj_jugador2j7>;

ZR_DEFINE(obj_boton1j7) {}
ZR_DEFINE(obj_boton2j7) {}

}  // namespace game07
