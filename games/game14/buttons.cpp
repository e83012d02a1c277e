// The hold buttons of game 14; the red one also sends the large clouds over
// the fjord.
#include "games/game14/game14.h"
#include "games/game26/game26.h"

namespace game14 {

ZR_DEFINE(obj_boton1j14) {}
ZR_DEFINE(obj_boton2j14) {}

void obj_boton1j14::on_button_create() {
    set_timer(1, kFirstVik);
}

void obj_boton1j14::on_timer(int n) {
    if (n != 1 || kit::match_over() || zr::room() != "room_juego14_5") return;
    zr::spawn<game26::obj_nube_vik>(kVikX, zr::random_range(kVikYMin, kVikYMax));
    set_timer(1, zr::random_range(kVikGapMin, kVikGapMax));
}

}  // namespace game14
