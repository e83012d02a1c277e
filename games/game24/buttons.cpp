// The hold buttons: a press turns the side's catcher round. Red's button
// keeps the rain and the lightning coming.
#include "games/game24/game24.h"

namespace game24 {

ZR_DEFINE(obj_boton1j24) {}
ZR_DEFINE(obj_boton2j24) {}

void obj_boton1j24::on_button_create() {
    set_timer(0, kFirstRain);
    set_timer(1, zr::irandom_range(kLightningMin, kLightningMax));
    if (kit::sound_on()) zr::play_sound("snd_lluvia", true);
}

void obj_boton1j24::on_timer(int n) {
    if (n == 0) {
        zr::spawn<game12::obj_aguaj12>(zr::random_range(0, 1280), 0);
        set_timer(0, zr::irandom_range(kRainMin, kRainMax));
    } else if (n == 1) {
        zr::spawn<game12::obj_rayoj12>(640, 300);
        set_timer(1, zr::irandom_range(kLightningMin, kLightningMax));
    }
}

}  // namespace game24
