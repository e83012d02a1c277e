// The arena of game 4: a fenced meadow pen over a wooden control deck.
#include "games/game04/juego4.h"

namespace juego4 {

ZR_ROOM(room_juego4) {
    r.background = 0x3E8A3A;
    r.background_sprite = "spr_fondoj4";
    r.physics.pixels_per_metre = kPixelsPorMetro;
    r.physics.gravity_x = 0;
    r.physics.gravity_y = 0;

    // The pen: four walls just outside its inner edges (32 px boxes, scaled).
    const double grueso = 64;
    const double ancho = kCorralDer - kCorralIzq, alto = kCorralAba - kCorralArr;
    const double cx = (kCorralIzq + kCorralDer) / 2, cy = (kCorralArr + kCorralAba) / 2;
    r.place("obj_paredj4", cx, kCorralArr - grueso / 2)
        .scale((ancho + 2 * grueso) / 32, grueso / 32);
    r.place("obj_paredj4", cx, kCorralAba + grueso / 2)
        .scale((ancho + 2 * grueso) / 32, grueso / 32);
    r.place("obj_paredj4", kCorralIzq - grueso / 2, cy).scale(grueso / 32, alto / 32);
    r.place("obj_paredj4", kCorralDer + grueso / 2, cy).scale(grueso / 32, alto / 32);

    r.place("obj_sombrasj4", 0, 0);
    // Red on the left facing right, blue on the right (its art faces left),
    // both as far from the middle of the food window (652, 280).
    r.place("obj_jugador1j4", 342, 280);
    r.place("obj_jugador2j4", 962, 280);

    r.place("obj_boton1j4", 150, 640);
    r.place("obj_boton2j4", 1130, 640);
}

}  // namespace juego4
