// The hold buttons: a press fires while the gun is loaded and reverses the
// cart while it reloads; timer 0 is the reload.
#include "games/game06/game06.h"

namespace game06 {

template <int Side>
void GunButton<Side>::on_press() {
    Gunslinger* g = this->player();
    if (!g) return;
    if (g->armado == 0) {
        g->direccion = g->direccion == 0 ? 1 : 0;
    } else {
        zr::spawn(kBullets.type(Side), g->x + (Side == 1 ? kMuzzleOffset : -kMuzzleOffset), g->y);
        g->armado = 0;
        this->set_timer(0, kReloadFrames);
    }
}

// Both buttons sound the same reload click.
template <int Side>
void GunButton<Side>::on_timer(int n) {
    if (n != 0) return;
    if (Gunslinger* g = this->player()) {
        g->armado = 1;
        kit::sfx_unless_over("snd_armado1j6");
    }
}

template struct GunButton<1>;
template struct GunButton<2>;

ZR_DEFINE(obj_boton1j6) {}
ZR_DEFINE(obj_boton2j6) {}

}  // namespace game06
