// The hold buttons: the cars' motor loops, kept in step with each car.
#include "games/game19/game19.h"

namespace game19 {

namespace {

constexpr kit::BySide<const char*> kIdleLoop{"snd_motorauto1", "snd_motorauto1_2"};
constexpr kit::BySide<const char*> kDriveLoop{"snd_motorauto2", "snd_motorauto2_2"};

void stop_if_playing(const char* name) {
    if (zr::sound_playing(name)) zr::stop_sound(name);
}

}  // namespace

void stop_motors() {
    for (int side : {1, 2}) {
        stop_if_playing(kIdleLoop[side]);
        stop_if_playing(kDriveLoop[side]);
    }
}

// Exactly one of the car's two loops runs: the driving one while it drives,
// the idle one while it stands. Once the match is won, neither starts again.
template <int Side>
void MotorButton<Side>::on_button_step() {
    const Car* car = this->player();
    if (!kit::sound_on() || kit::match_over() || !car) return;
    const char* want = car->avanzando == 1 ? kDriveLoop[Side] : kIdleLoop[Side];
    const char* other = car->avanzando == 1 ? kIdleLoop[Side] : kDriveLoop[Side];
    if (zr::sound_playing(want)) return;
    zr::play_sound(want, true);
    stop_if_playing(other);
}

template <int Side>
void MotorButton<Side>::on_button_room_end() {
    if (Side == 1) stop_motors();
}

template struct MotorButton<1>;
template struct MotorButton<2>;

ZR_DEFINE(obj_boton1j19) {}
ZR_DEFINE(obj_boton2j19) {}

}  // namespace game19
