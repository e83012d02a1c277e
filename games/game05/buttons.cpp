// The hold buttons: a press ducks the player.
#include "games/game05/game05.h"

namespace game05 {

template <int Side, class PlayerN>
void DuckButton<Side, PlayerN>::on_press() {
    PlayerN* p = this->player();
    if (!p || puedoagacharme != 1 || p->agachado != 0) return;
    p->agachado = 1;
    kit::sfx("snd_lanzarj2");
    this->set_timer(0, kDuckFrames);
    this->set_timer(1, kDuckCooldown);
    puedoagacharme = 0;
}

template <int Side, class PlayerN>
void DuckButton<Side, PlayerN>::on_timer(int n) {
    if (n == 0) {
        if (PlayerN* p = this->player()) p->agachado = 0;
    } else if (n == 1) {
        puedoagacharme = 1;
    }
}

template struct DuckButton<1, obj_jugador1j5>;
template struct DuckButton<2, obj_jugador2j5>;

ZR_DEFINE(obj_boton1j5) {}
ZR_DEFINE(obj_boton2j5) {}

}  // namespace game05
