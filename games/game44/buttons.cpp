// The hold buttons of game 44: held, the arm swings up; let go, it fires;
// pressed, the gangster hops. Nothing acts under the card or the overlay.
// Player 1's button also drops the weapons and shows the card.
#include "games/game44/game44.h"
#include "screens/cards.h"

namespace game44 {

template <int Side>
void GangsterButton<Side>::on_hold() {
    if (!input_live()) return;
    if (Gangster* g = this->player())
        if (Arm* a = g->arm()) a->swing();
}

template <int Side>
void GangsterButton<Side>::on_press() {
    if (!input_live()) return;
    if (Gangster* g = this->player()) g->hop();
}

template <int Side>
void GangsterButton<Side>::on_release() {
    Gangster* g = this->player();
    Arm* a = g ? g->arm() : nullptr;
    if (!a) return;
    a->let_go();
    if (input_live()) a->fire();
}

template struct GangsterButton<1>;
template struct GangsterButton<2>;

ZR_DEFINE(obj_boton1j44) {}
ZR_DEFINE(obj_boton2j44) {}

void obj_boton1j44::on_button_create() {
    set_timer(0, kFirstDrop);
    screens::show_card(44);  // while both counters are 0, the first two plays
}

void obj_boton1j44::on_timer(int n) {
    if (n != 0 || kit::match_over()) return;  // no more weapons once the match is won
    if (zr::exists<obj_cartelgangsters>()) {
        set_timer(0, kDropRetry);
        return;
    }
    for (const double x : {kDropX1, kDropX2})
        zr::spawn(pickup_type(zr::irandom_range(1, 5)), x, kDropY);
    set_timer(0, kDropEvery);
}

}  // namespace game44
