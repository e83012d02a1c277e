// The revolver cylinders: each shows its bullets left and refills only when
// empty, one bullet every 20 frames.
#include "games/game26/game26.h"
#include "kit/shared.h"

namespace game26 {

Cylinder* Cylinder::of_side(int side) {
    if (side == 1) return zr::first<obj_tambor1>();
    return zr::first<obj_tambor2>();
}

void Cylinder::on_create() {
    anim_speed = 0;
    frame = 0;
}

void Cylinder::on_step() {
    // Starts only at zero bullets and while neither side has won. cargando stops later steps from
    // restarting the timer; a full load takes 6 x 20 = 120 frames.
    if (kScores.of(1) < kit::kWinningScore && kScores.of(2) < kit::kWinningScore && balas == 0 &&
        cargando == 0) {
        cargando = 1;
        set_timer(0, kReloadStep);
    }
    // shown_ still holds the previous step's count, so the sixth bullet is displayed for a step
    // before ready() can be true again.
    if (shown_ == kBullets) {
        cargando = 0;
        set_timer(0, -1);
    }
    frame = balas;
    shown_ = balas;
    alpha = someone_dead() ? 0 : 1;
}

void Cylinder::on_timer(int n) {
    if (n != 0 || balas >= kBullets || kit::match_over()) return;
    kit::sfx("snd_cargacorto");
    ++balas;
    set_timer(0, kReloadStep);
}

void Cylinder::on_pointer_pressed() {
    // Tapping away the last bullet leads to a reload.
    if (balas > 0) --balas;
}

ZR_DEFINE(obj_tambor1) {
    t.sprite = "spr_tambor1_j26";
    t.anim_speed = 0;
    t.depth = -10;
}
ZR_DEFINE(obj_tambor2) {
    t.sprite = "spr_tambor2_j26";
    t.anim_speed = 0;
    t.depth = -10;
}

}  // namespace game26
