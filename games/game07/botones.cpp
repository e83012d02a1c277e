/*
 * Routes each button's hold, press, release and per-frame events to one shared charge routine,
 * passing it the first flier of that button's side. Holding sets the flier flying and raises a
 * counter; the per-frame step reads the counter to pick the flier's frame and to fire. Each button
 * has its own counter, so the two charges never mix.
 */
#include "games/game07/botones.h"

#include "games/game07/game07.h"

namespace game07 {

ZR_DEFINE(obj_boton1j7) {}
ZR_DEFINE(obj_boton2j7) {}

void CargaJ7::sostener(ParapenteJ7* p) {
    if (p) p->avanzando = 1;
    contador += 1;
}

void CargaJ7::pulsar(ParapenteJ7* p) {
    // Anything other than kGiro becomes kGiro, so presses alternate between the two turns
    // whichever one the flier started with.
    if (p) p->rotacion = p->rotacion == kGiro ? -kGiro : kGiro;
}

void CargaJ7::soltar(ParapenteJ7* p) {
    if (p) p->avanzando = 0;
    contador = 0;
}

// The charge shows on the flier (two steps, then the shot); the shell leaves
// 60 px ahead and the flier backs off a little.
void CargaJ7::cada_frame(ParapenteJ7* p) {
    if (!p) return;
    if (contador < kCargaUno) {
        // Frame 0 also re-arms the flier's two charge clicks in its on_step.
        p->frame = 0;
        return;
    }
    if (contador < kCargaDos) {
        p->frame = 1;
        return;
    }
    p->frame = 2;
    if (contador < kDisparo) return;
    const double a = -p->body_angle();
    zr::Entity* s = zr::spawn<obj_proyectilj7>(p->x + zr::lengthdir_x(kSalidaProyectil, a),
                                               p->y + zr::lengthdir_y(kSalidaProyectil, a));
    if (s)
        s->impulse(p->x, p->y, zr::lengthdir_x(kImpulsoProyectil, a),
                   zr::lengthdir_y(kImpulsoProyectil, a));
    p->impulse(p->x, p->y, zr::lengthdir_x(kRetroceso, a + 180),
               zr::lengthdir_y(kRetroceso, a + 180));
    // Restarting from zero while still held makes the next shot need a full charge.
    contador = 0;
}

void obj_boton1j7::on_hold() {
    sostener(zr::first<obj_jugador1j7>());
}
void obj_boton1j7::on_press() {
    pulsar(zr::first<obj_jugador1j7>());
}
void obj_boton1j7::on_release() {
    soltar(zr::first<obj_jugador1j7>());
}
void obj_boton1j7::on_button_step() {
    cada_frame(zr::first<obj_jugador1j7>());
}

void obj_boton2j7::on_hold() {
    sostener(zr::first<obj_jugador2j7>());
}
void obj_boton2j7::on_press() {
    pulsar(zr::first<obj_jugador2j7>());
}
void obj_boton2j7::on_release() {
    soltar(zr::first<obj_jugador2j7>());
}
void obj_boton2j7::on_button_step() {
    cada_frame(zr::first<obj_jugador2j7>());
}

}  // namespace game07
