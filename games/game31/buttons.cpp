// The hold buttons: a press darts the side's hand; red's button also
// schedules the next turn once the pizza is gone.
#include "games/game31/game31.h"

namespace game31 {

ZR_DEFINE(obj_boton1j31) {}
ZR_DEFINE(obj_boton2j31) {}

void obj_boton1j31::on_button_step() {
    if (zr::exists<obj_pizza>() || reini != 0) return;
    if (kScores.of(1) >= kit::kWinningScore || kScores.of(2) >= kit::kWinningScore) return;
    set_timer(0, kRestartDelay);
    reini = 1;
}

void obj_boton1j31::on_timer(int n) {
    // A point that won the match in the meantime leaves the arena as it is.
    if (n == 0 && !kit::match_over() && !kScores.decided()) kit::restart_round();
}

}  // namespace game31
