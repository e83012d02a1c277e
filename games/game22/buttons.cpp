// The hold buttons of game 22: the press is the whole game.
#include "games/game22/game22.h"
#include "kit/sides.h"
#include "screens/cards.h"

namespace game22 {

namespace {

bool both_below_five() {
    return kScores.of(1) < kit::kWinningScore && kScores.of(2) < kit::kWinningScore;
}

}  // namespace

// The first press handled after a face turns happy claims it; a press while
// none shows is the rival's point.
template <int Side>
void ClaimButton<Side>::on_press() {
    if (zr::exists<obj_cartelduelo_new>()) return;
    obj_feliz* happy = zr::first<obj_feliz>();
    if (happy) {
        if (zr::global("inhabilitarjuego").num() != 0 || kit::match_over()) return;
        if (happy->anim_speed == 0) {
            for (obj_feliz* f : zr::all<obj_feliz>()) f->anim_speed = kLaughSpeed;
            kit::sfx("snd_bien");
            this->set_timer(0, kClaimFrames);
            zr::global("inhabilitarjuego") = 1;
        }
        return;
    }
    kScores.point_for(kit::rival(Side));
    kit::sfx("snd_mal");
    if (both_below_five()) zr::room_restart();
}

template <int Side>
void ClaimButton<Side>::on_timer(int n) {
    if (n != 0) return;
    kScores.point_for(Side);
    if (both_below_five()) zr::room_restart();
}

template struct ClaimButton<1>;
template struct ClaimButton<2>;

ZR_DEFINE(obj_boton1j22) {}
ZR_DEFINE(obj_boton2j22) {}

void obj_boton1j22::on_button_create() {
    zr::global("inhabilitarjuego") = 0;
    screens::show_card(22);
}

}  // namespace game22
