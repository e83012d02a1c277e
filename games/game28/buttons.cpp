// The hold buttons: a press fires. The red one also shows the card and sends
// the martians (none while the card is up) and the stars (always).
#include "games/game28/game28.h"
#include "screens/cards.h"

namespace game28 {

void obj_boton1j28::on_button_create() {
    set_timer(1, kFirstMartian);
    set_timer(2, kFirstStar);
    screens::show_card(kScores.game);
}

void obj_boton1j28::on_timer(int n) {
    if (n == 1) {
        if (!card_up()) zr::spawn<obj_martian>(kMartianEnterX, kMartianLine);
        set_timer(1, zr::irandom_range(kMartianGapMin, kMartianGapMax));
    } else if (n == 2) {
        zr::spawn<obj_estrellasss>(kStarEnterX, zr::random_range(kStarYMin, kStarYMax));
        set_timer(2, zr::irandom_range(kStarGapMin, kStarGapMax));
    }
}

ZR_DEFINE(obj_boton1j28) {}
ZR_DEFINE(obj_boton2j28) {}

}  // namespace game28
