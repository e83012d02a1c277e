// The two hold buttons of game 4.
#include "games/game04/juego4.h"

namespace juego4 {

namespace {
void correr(int lado, int avanzando) {
    if (obj_padrecolisionador* c = criatura(lado)) c->avanzando = avanzando;
}
}  // namespace

ZR_DEFINE(obj_boton1j4) {
    // The food probe: a spot is free when this circle, placed there, overlaps
    // no creature and no wall.
    t.mask = zr::Shape::circle(0, 0, kSondaComida);
}

void obj_boton1j4::on_hold() {
    correr(1, 1);
}
void obj_boton1j4::on_release() {
    correr(1, 0);
}

void obj_boton1j4::on_button_step() {
    // One try per frame, also while the win overlay is up.
    const double sx = zr::random_range(kComidaX0, kComidaX1);
    const double sy = zr::random_range(kComidaY0, kComidaY1);
    if (!zr::exists<obj_comidaj4>() && zr::place_free(*this, sx, sy))
        zr::spawn<obj_comidaj4>(sx, sy);
}

ZR_DEFINE(obj_boton2j4) {}

void obj_boton2j4::on_hold() {
    correr(2, 1);
}
void obj_boton2j4::on_release() {
    correr(2, 0);
}

}  // namespace juego4
