// The hold buttons: a press shoots the side's tongue. The red button also
// sends the insects, the clouds and the buzzing over the pond.
#include "games/game26/game26.h"
#include "games/game29/game29.h"

namespace game29 {

ZR_DEFINE(obj_boton1j29) {}
ZR_DEFINE(obj_boton2j29) {}

void obj_boton1j29::on_button_create() {
    set_timer(2, kFirstInsects);
    set_timer(3, kFirstCloud);
    set_timer(4, zr::irandom_range(kFirstBuzzMin, kFirstBuzzMax));
}

void obj_boton1j29::on_timer(int n) {
    switch (n) {
        case 2: {  // insects, also under the result overlay
            const double lx = zr::random_range(kInsectLeftXMin, kInsectLeftXMax);
            const double ly = zr::random_range(kInsectYMin, kInsectYMax);
            zr::spawn<obj_inescto_iad>(lx, ly);
            const double rx = zr::random_range(kInsectRightXMin, kInsectRightXMax);
            const double ry = zr::random_range(kInsectYMin, kInsectYMax);
            zr::spawn<obj_insecto_dai>(rx, ry);
            set_timer(2, zr::irandom_range(kInsectGapMin, kInsectGapMax));
            break;
        }
        case 3:
            zr::spawn<game26::obj_nube_vik>(kCloudX, zr::choose({32.0, 64.0, 96.0, 128.0}));
            set_timer(3, zr::choose({200, 300, 400, 500}));
            break;
        case 4:
            // Once the buzz finds the sound off or still playing, it stops
            // for the rest of the arena.
            if (kit::sound_on() && !zr::sound_playing("snd_zumbido")) {
                zr::play_sound("snd_zumbido");
                set_timer(4, zr::irandom_range(kBuzzGapMin, kBuzzGapMax));
            }
            break;
        default:
            break;
    }
}

}  // namespace game29
