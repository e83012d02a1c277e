// The hold buttons: holding draws the bow, the release shoots. The red one
// also shows the card and drops the balloons, card or no card.
#include "games/game27/game27.h"
#include "screens/cards.h"

namespace game27 {

void obj_boton1j27::on_button_create() {
    screens::show_card(27);
    set_timer(0, zr::irandom_range(kFirstDropMin, kFirstDropMax));
}

void obj_boton1j27::on_timer(int n) {
    if (n != 0) return;
    const double sx = zr::random_range(kDropX0, kDropX1);
    if (place_free(*this, sx, kDropY)) zr::spawn<obj_globorojo>(sx, kDropY);
    set_timer(0, zr::irandom_range(kDropGapMin, kDropGapMax));
}

ZR_DEFINE(obj_boton1j27) {}
ZR_DEFINE(obj_boton2j27) {}

}  // namespace game27
