/*
 * Turns each button's events into a flag on the ship of its colour: 1 while held, 0 on release. A
 * press plays the thrust sound even with no ship in play.
 */
#include "games/game08/botones.h"

#include "games/game08/game08.h"
#include "kit/particle_types.h"
#include "kit/shared.h"

namespace game08 {

ZR_DEFINE(obj_boton1j8) {}
ZR_DEFINE(obj_boton2j8) {}

// The ship is looked up every time: after a wrap it is a new entity.
template <class Nave>
void empujar(int avanzando) {
    if (Nave* n = zr::first<Nave>()) n->avanzando = avanzando;
}

void obj_boton1j8::on_button_create() {
    set_timer(0, kPrimerBrillo);
}
void obj_boton1j8::on_hold() {
    // A ship replaced by a wrap starts at 0 and take_over does not copy the flag, so it thrusts
    // again only when this sends another 1.
    empujar<obj_jugador1j8>(1);
}
void obj_boton1j8::on_press() {
    kit::sfx("snd_vuela1j8");
}
void obj_boton1j8::on_release() {
    empujar<obj_jugador1j8>(0);
}

void obj_boton1j8::on_timer(int n) {
    if (n != 0) return;
    if (!kit::win_shown())
        zr::spawn<obj_brillo>(zr::random_range(20, 1260), zr::random_range(20, 550));
    // Set again outside the win check, so the chain begun in on_button_create keeps going while
    // the win shows.
    set_timer(0, zr::irandom_range(kBrilloMin, kBrilloMax));
}

void obj_boton2j8::on_hold() {
    empujar<obj_jugador2j8>(1);
}
void obj_boton2j8::on_press() {
    kit::sfx("snd_vuela2j8");
}
void obj_boton2j8::on_release() {
    empujar<obj_jugador2j8>(0);
}

}  // namespace game08
