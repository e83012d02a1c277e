// The hold buttons of game 36: a press is a chop (fighters.cpp), a foul if an
// animal sits on the bench, and always the swish.
#include "games/game36/game36.h"
#include "kit/sides.h"
#include "screens/cards.h"

namespace game36 {

void shout();  // fighters.cpp

template <int Side>
void ChopButton<Side>::on_press() {
    // Nothing while the card explains the game, nor once a side has 5 (a
    // foul then would raise the score under the overlay).
    if (card_up() || kit::match_over() || kScores.decided()) return;
    if (Fighter* f = fighter(Side)) f->chop();
    if (obj_animalitos* a = zr::first<obj_animalitos>()) {
        a->fouled();
        shout();
        kScores.point_for(kit::rival(Side));
    }
    kit::sfx(Side == 1 ? "snd_flecha" : "snd_flecha2");
}

template struct ChopButton<1>;
template struct ChopButton<2>;

void obj_boton1j36::on_button_create() {
    screens::show_card(36);
}

ZR_DEFINE(obj_boton1j36) {}
ZR_DEFINE(obj_boton2j36) {}

}  // namespace game36
