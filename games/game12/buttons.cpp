// The hold buttons: a press turns the side's umbrella round. Red's button
// keeps the rain and the lightning coming.
#include "games/game12/game12.h"

namespace game12 {

ZR_DEFINE(obj_boton1j12) {}
ZR_DEFINE(obj_boton2j12) {}

void obj_boton1j12::on_button_create() {
    set_timer(0, kFirstRain);
    set_timer(1, zr::irandom_range(kLightningMin, kLightningMax));
    if (kit::sound_on()) zr::play_sound("snd_lluvia", true);
    show_card();
}

void obj_boton1j12::on_timer(int n) {
    if (n == 0) {
        // Timer fired under the card: it re-arms without a drop.
        if (!card_up()) zr::spawn<obj_aguaj12>(zr::random_range(0, 1280), 0);
        set_timer(0, zr::irandom_range(kRainMin, kRainMax));
    } else if (n == 1) {
        if (!card_up()) zr::spawn<obj_rayoj12>(640, 300);
        set_timer(1, zr::irandom_range(kLightningMin, kLightningMax));
    }
}

}  // namespace game12
