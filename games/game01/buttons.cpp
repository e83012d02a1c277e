#include "games/game01/football.h"

void obj_boton1j1::on_hold() {
    if (auto* j = zr::first<obj_jugadorj1>()) j->avanzando = 1;
}
void obj_boton1j1::on_release() {
    if (auto* j = zr::first<obj_jugadorj1>()) j->avanzando = 0;
}
ZR_DEFINE(obj_boton1j1) {}

void obj_boton2j1::on_hold() {
    if (auto* j = zr::first<obj_jugador2j1>()) j->avanzando = 1;
}
void obj_boton2j1::on_release() {
    if (auto* j = zr::first<obj_jugador2j1>()) j->avanzando = 0;
}
ZR_DEFINE(obj_boton2j1) {}
