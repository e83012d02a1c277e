// The hold buttons of game 41: the first press of a rally stops the stream,
// the decision comes 30 frames later and the restart 60 after that.
#include "games/game41/game41.h"
#include "kit/sides.h"
#include "screens/cards.h"

namespace game41 {

template <int Side>
void StopButton<Side>::on_press() {
    if (held_back() || zr::global("inhabilitarjuego41").num() != 0 ||
        !zr::exists<obj_creadoranimal_41>())
        return;
    zr::global("juego41") = 0;
    zr::global("inhabilitarjuego41") = 1;
    this->set_timer(0, kDecisionFrames);
    kit::sfx("snd_frenoj41");
}

template <int Side>
void StopButton<Side>::on_timer(int n) {
    if (n == 0) {
        // Only a giraffe outlives the stop.
        if (zr::exists<obj_animal_41>()) {
            kit::sfx("snd_bien");
            kScores.point_for(Side);
        } else {
            kit::sfx("snd_mal");
            kScores.point_for(kit::rival(Side));
        }
        kit::schedule_restart(*this, 1, kRestartFrames, kScores);
    } else if (n == 1) {
        kit::restart_round();
    }
}

template struct StopButton<1>;
template struct StopButton<2>;

void obj_boton1j41::on_button_create() {
    screens::show_card(41);
    zr::global("inhabilitarjuego41") = 0;
    zr::global("puedocrearj") = 0;
    set_timer(2, zr::random_range(kWindowMin, kWindowMax));
}

void obj_boton1j41::on_timer(int n) {
    if (n == 2)
        zr::global("puedocrearj") = 1;
    else
        StopButton<1>::on_timer(n);
}

ZR_DEFINE(obj_boton1j41) {}
ZR_DEFINE(obj_boton2j41) {}

}  // namespace game41
