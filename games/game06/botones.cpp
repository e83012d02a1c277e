#include "games/game06/botones.h"

#include "games/game06/game06.h"
#include "kit/shared.h"

namespace game06 {

ZR_DEFINE(obj_boton1j6) {}
ZR_DEFINE(obj_boton2j6) {}

namespace {

// Exactly one of the two happens on a press: a reloading gun reverses the
// cart, a loaded gun fires and starts the reload.
template <class Bala>
void pulsar(zr::Entity& boton, PistoleroJ6* p, double salida) {
    if (p && p->armado == 0)
        p->direccion = p->direccion == 0 ? 1 : 0;
    else if (p && p->armado == 1) {
        zr::spawn<Bala>(p->x + salida, p->y);
        p->armado = 0;
        boton.set_timer(0, kRecarga);
    }
}

// Both buttons sound the same reload click.
void recargar(PistoleroJ6* p) {
    if (!p) return;
    p->armado = 1;
    if (!kit::win_shown()) kit::sfx("snd_armado1j6");
}

}  // namespace

void obj_boton1j6::on_press() {
    pulsar<obj_proyectil1j6>(*this, zr::first<obj_jugador1j6>(), kSalidaBala);
}
void obj_boton2j6::on_press() {
    pulsar<obj_proyectil2j6>(*this, zr::first<obj_jugador2j6>(), -kSalidaBala);
}

void obj_boton1j6::on_timer(int n) {
    if (n == 0) recargar(zr::first<obj_jugador1j6>());
}
void obj_boton2j6::on_timer(int n) {
    if (n == 0) recargar(zr::first<obj_jugador2j6>());
}

}  // namespace game06
