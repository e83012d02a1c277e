// The hold buttons: held, the plane thrusts. Red's button also drops the
// little men into the middle of the meadow.
#include "games/game23/game23.h"

namespace game23 {

ZR_DEFINE(obj_boton1j23) {}
ZR_DEFINE(obj_boton2j23) {}

// A candidate spot every frame; a man comes where this button's shape, put
// there, would touch nothing solid.
void obj_boton1j23::on_button_step() {
    if (kit::match_over()) return;
    const double mx = zr::random_range(kManX0, kManX1);
    if (zr::count<obj_hombrecito>() < kMen && zr::place_free(*this, mx, kManY))
        zr::spawn<obj_hombrecito>(mx, kManY);
}

// Restarts the arena; nothing in this game sets the timer.
void obj_boton1j23::on_timer(int n) {
    if (n != 0) return;
    kit::sfx_unless_over("snd_reiniciaj11");
    kit::restart_round();
}

}  // namespace game23
