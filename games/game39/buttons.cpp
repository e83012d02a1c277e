// The hold buttons of game 39: a press is a chop, a release lifts the hand.
// Each button keeps its player's progress meter; player 1's also shows the
// card and decides the winner.
#include "games/game39/game39.h"
#include "screens/cards.h"

namespace game39 {

namespace {

constexpr kit::BySide<const char*> kChops{"dano1_39", "dano2_39"};
constexpr kit::BySide<const char*> kPunch{"snd_punch39_1", "snd_punch39_2"};

Hand* hand_of(int side) {
    return side == 1 ? static_cast<Hand*>(zr::first<obj_manogolpe_39>())
                     : static_cast<Hand*>(zr::first<obj_manogolpe2_39>());
}

bool card_up() {
    return screens::card_of(39) != nullptr;
}

}  // namespace

int chops(int side) {
    return static_cast<int>(zr::global(kChops[side]).num());
}

zr::Entity* button_of(int side) {
    return side == 1 ? static_cast<zr::Entity*>(zr::first<obj_boton1j39>())
                     : static_cast<zr::Entity*>(zr::first<obj_boton2j39>());
}

int meter(int d) {
    if (d < kMeterSteps[0] || d >= kChopsToBreak) return -1;
    int points = 0;
    for (int step : kMeterSteps)
        if (d >= step) ++points;
    return points;
}

ZR_DEFINE(obj_boton1j39) {}
ZR_DEFINE(obj_boton2j39) {}

template <int Side>
void ChopButton<Side>::on_button_create() {
    zr::global(kChops[Side]) = 0;
    if constexpr (Side == 1) {
        zr::global("juego39") = 1;
        static_cast<obj_boton1j39*>(this)->ganoalguien = 0;
        screens::show_card(39);
    }
}

template <int Side>
void ChopButton<Side>::on_press() {
    Hand* h = hand_of(Side);
    if (zr::global("juego39").num() != 1 || !zr::exists<obj_maderas1_39>() ||
        !zr::exists<obj_maderas2_39>() || kit::match_over() || card_up() || !h)
        return;
    h->y = h->y_ini + kChopDrop;
    zr::spawn<obj_rastrogolpe_39>(h->x, h->y_ini);
    zr::global(kChops[Side]) += 1;
    kit::sfx(kPunch[Side]);
}

template <int Side>
void ChopButton<Side>::on_release() {
    Hand* h = hand_of(Side);
    if (kit::match_over() || card_up() || !h) return;
    h->y = h->y_ini;
}

template <int Side>
void ChopButton<Side>::on_button_step() {
    const int points = meter(chops(Side));
    if (points >= 0) zr::global(kScores.name(Side)) = points;
}

template struct ChopButton<1>;
template struct ChopButton<2>;

// After the meter: the first to 100 chops wins, player 1 first, so a tie in
// one frame is his.
void obj_boton1j39::on_button_step() {
    ChopButton<1>::on_button_step();
    if (chops(1) >= kChopsToBreak && ganoalguien == 0) {
        zr::global("juego39") = 0;
        set_timer(0, kWinDelay);
        ganoalguien = 1;
    }
    if (button_of(2) && chops(2) >= kChopsToBreak && ganoalguien == 0) {
        zr::global("juego39") = 0;
        set_timer(1, kWinDelay);
        ganoalguien = 1;
    }
}

void obj_boton1j39::on_timer(int n) {
    if (n == 0) zr::global(kScores.name(1)) = kit::kWinningScore;
    if (n == 1) zr::global(kScores.name(2)) = kit::kWinningScore;
}

}  // namespace game39
