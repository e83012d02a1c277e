// The signal over the street: its red lamp while the gunmen wait, its green
// one once they may draw.
#include "games/game10/game10.h"
#include "screens/cards.h"
#include "screens/language.h"

namespace game10 {

ZR_DEFINE(obj_indicadorj10) {
    t.sprite = "spr_ready";
    t.anim_speed = 0;
    t.depth = 10;
}

void obj_indicadorj10::on_create() {
    if (screens::spanish()) set_sprite("spr_ready_esp");
    anim_speed = 0;
    disparar = 0;
    set_timer(0, zr::random_range(kSignalWaitMin, kSignalWaitMax));
}

// While the card explains the duel the signal keeps putting itself off.
void obj_indicadorj10::on_timer(int n) {
    if (n != 0) return;
    if (zr::exists<obj_cartelduelo>()) {
        set_timer(0, zr::random_range(kSignalWaitMin, kSignalWaitMax));
        return;
    }
    disparar = 1;
    kit::sfx_unless_over("snd_verdedisparar");
}

void obj_indicadorj10::on_step() {
    frame = disparar == 1 ? 1 : 0;
}

}  // namespace game10
