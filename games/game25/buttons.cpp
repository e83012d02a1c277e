// The hold buttons of game 25: each runs its side's figure while held, fires
// a paintball on every press and keeps the footsteps going.
#include "games/game25/game25.h"

namespace game25 {

template <int Side, class FigureType, class Ball>
void TriggerButton<Side, FigureType, Ball>::on_button_create() {
    sonar = 0;
    this->set_timer(0, kStepEvery);
}

template <int Side, class FigureType, class Ball>
void TriggerButton<Side, FigureType, Ball>::on_timer(int n) {
    if (n != 0) return;
    const FigureType* f = this->player();
    if (kit::sound_on() && sonar == 1 && f && f->body_speed() > kStepMinSpeed)
        zr::play_sound("snd_camina", false, kStepGain);  // this game's steps only
    this->set_timer(0, kStepEvery);
}

template <int Side, class FigureType, class Ball>
void TriggerButton<Side, FigureType, Ball>::on_hold() {
    if (FigureType* f = this->player()) f->avanzando = 1;
    if (!kit::match_over()) sonar = 1;
}

// One paintball a press, also while turning; holding fires nothing more.
template <int Side, class FigureType, class Ball>
void TriggerButton<Side, FigureType, Ball>::on_press() {
    if (FigureType* f = this->player()) f->fire(zr::type_of<Ball>());
}

template <int Side, class FigureType, class Ball>
void TriggerButton<Side, FigureType, Ball>::on_release() {
    if (FigureType* f = this->player()) {
        f->avanzando = 0;
        f->frame = kStandingFrame;
    }
    sonar = 0;
}

template <int Side, class FigureType, class Ball>
void TriggerButton<Side, FigureType, Ball>::on_button_step() {
    if (kit::match_over()) sonar = 0;
}

template struct TriggerButton<1, obj_jugadorj1_new_new, obj_paintball1>;
template struct TriggerButton<2, obj_jugador2j1_new_new, obj_paintball2>;

ZR_DEFINE(obj_boton1j25) {}
ZR_DEFINE(obj_boton2j25) {}

}  // namespace game25
