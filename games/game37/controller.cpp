// The controller: it sets the game up in room_vars_manitas and sends the
// players on to the arena, shakes the camera while a smoke puff asks for it,
// shows the role labels once both hands are ready and leaves with the game.
#include "games/game37/game37.h"

namespace game37 {

ZR_DEFINE(obj_madre_manitas) {
    t.persistent = true;
    t.visible = false;
}

void obj_madre_manitas::set_up() {
    zr::global("atacante") = zr::irandom_range(1, 2);
    zr::global("nadieataca") = 0;
    zr::global("temblar") = 0;
    zr::global("listos") = 0;
    xx = zr::camera().x;
    yy = zr::camera().y;
    zr::room_goto("room_juego37");
}

void obj_madre_manitas::on_create() {
    // One controller only: a replay enters the set-up room while the last
    // match's may still be here.
    for (zr::Entity* e : zr::entities())
        if (e != this && e->alive() && e->is<obj_madre_manitas>()) {
            destroy();
            return;
        }
}

void obj_madre_manitas::on_room_start() {
    if (zr::room() == "room_vars_manitas") set_up();
}

void obj_madre_manitas::settle_camera() const {
    zr::camera().x = xx;
    zr::camera().y = yy;
}

void obj_madre_manitas::on_step() {
    const std::string room = zr::room();
    if (room != "room_vars_manitas" && room != "room_juego37") {
        destroy();
        return;
    }
    if (zr::global("temblar").num() == 1) {
        if (kit::match_over()) {
            settle_camera();  // the overlay draws the room 1:1
        } else {
            zr::camera().x = xx + zr::random_range(-kShake, kShake);
            zr::camera().y = yy + zr::random_range(-kShake, kShake);
        }
    }
    if (zr::global("listos").num() == 0) {
        const Hand* a = Hand::of_side(1);
        const Hand* b = Hand::of_side(2);
        if (a && b && a->listo == 1 && b->listo == 1) {
            zr::spawn<obj_indicador_mano1>(kLabelX[1], kLabelY);
            zr::spawn<obj_indicador_mano2>(kLabelX[2], kLabelY);
            zr::global("listos") = 1;
        }
    }
}

}  // namespace game37
