// The hold buttons: a press fires. Timers 2 and 3 write the killer's final
// score; the red button also shows the card and sends the large clouds of
// room_juego26_5.
#include "games/game26/game26.h"
#include "screens/cards.h"

namespace game26 {

namespace {

// Timer 2 sets the side's counter to 5, timer 3 to 6 (a head shot at 4).
void final_score(int side, int n) {
    if (n == 2 || n == 3) zr::global(kScores.name(side)) = n == 2 ? 5 : 6;
}

}  // namespace

void start_final_score(int side, int timer) {
    zr::Entity* b = side == 1 ? static_cast<zr::Entity*>(zr::first<obj_boton1j26>())
                              : static_cast<zr::Entity*>(zr::first<obj_boton2j26>());
    if (b) b->set_timer(timer, kFinalScoreDelay);
}

void obj_boton1j26::on_button_create() {
    screens::show_card(kScores.game);
    set_timer(1, kFirstVik);
}

void obj_boton1j26::on_timer(int n) {
    final_score(1, n);
    if (n != 1) return;
    if (kit::match_over() || zr::room() != "room_juego26_5") return;  // and stops
    zr::spawn<obj_nube_vik>(kVikEnterX, zr::random_range(kVikYMin, kVikYMax));
    set_timer(1, zr::random_range(kVikGapMin, kVikGapMax));
}

void obj_boton2j26::on_timer(int n) {
    final_score(2, n);
}

ZR_DEFINE(obj_boton1j26) {}
ZR_DEFINE(obj_boton2j26) {}

}  // namespace game26
