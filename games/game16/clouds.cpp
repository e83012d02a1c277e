// The small clouds that drift over the arena, each its own way; the large
// ones (obj_nube_vik) are sent by the red button.
#include "games/game16/game16.h"

namespace game16 {

ZR_DEFINE(obj_nube_esp) {
    t.sprite = "spr_nube_esp";
    t.depth = 50;  // in front of the large clouds, behind the walls
}

void obj_nube_esp::on_create() {
    xscale = yscale = zr::random_range(kSmallCloudScaleMin, kSmallCloudScaleMax);
    movimiento = zr::irandom(1);
    velocidad = zr::random_range(kSmallCloudSpeedMin, kSmallCloudSpeedMax);
}

void obj_nube_esp::on_step() {
    x += movimiento == 1 ? velocidad : -velocidad;
}

void obj_nube_esp::on_outside_room() {
    destroy();
}

}  // namespace game16
