// The hold buttons: held, the plane thrusts. Red's button also keeps the
// boxes coming and restarts the round once a plane is lost.
#include "games/game11/game11.h"

namespace game11 {

ZR_DEFINE(obj_boton1j11) {}
ZR_DEFINE(obj_boton2j11) {}

void obj_boton1j11::on_button_create() {
    alarmareinicio = 0;
}

void obj_boton1j11::on_button_step() {
    // A lost plane: the round starts again 60 frames later, unless that was
    // the winning point (the controller has put the overlay up by now).
    if (alarmareinicio == 0 && !kit::match_over() && (!Plane::of_side(1) || !Plane::of_side(2))) {
        kit::schedule_restart(*this, 0, kRestartFrames, kScores);
        alarmareinicio = 1;
    }
    // One candidate spot for each kind of box every frame; a box comes where
    // this button's shape, put there, would touch nothing solid.
    const double ax = zr::random_range(kPickupX0, kPickupX1);
    const double ay = zr::random_range(kPickupY0, kPickupY1);
    const double rx = zr::random_range(kPickupX0, kPickupX1);
    const double ry = zr::random_range(kPickupY0, kPickupY1);
    if (zr::count<obj_munij11>() < kAmmoBoxes && zr::place_free(*this, ax, ay))
        zr::spawn<obj_munij11>(ax, ay);
    if (!zr::exists<obj_municmulti_j11>() && zr::place_free(*this, rx, ry))
        zr::spawn<obj_municmulti_j11>(rx, ry);
}

void obj_boton1j11::on_timer(int n) {
    if (n == 0) kit::restart_round();
}

}  // namespace game11
