// The pitch of game 1: boards all round, a goal in the middle of each end, a
// bench for each side in the bottom corners where the buttons sit, flowers
// along the boards.
#include "games/game01/game01.h"
#include "kit/walls.h"

namespace game01 {

ZR_ROOM(room_juego1) {
    r.physics.pixels_per_metre = kPixelsPerMetre;
    r.background = 0x3F8F33;
    r.background_sprite = "spr_campoj1";

    const double mouth = (kMouthTop + kMouthBottom) / 2;
    const double side_top = kMouthTop - kPostWidth, side_bottom = kMouthBottom + kPostWidth;
    auto wall = [&](double x1, double y1, double x2, double y2) {
        kit::place_box(r, "obj_solidoj1", x1, y1, x2, y2);
    };
    wall(0, 0, 1280, kTop);
    wall(0, kBottom, 1280, 720);
    wall(0, kTop, kLeft, side_top);
    wall(0, side_bottom, kLeft, kBottom);
    wall(kRight, kTop, 1280, side_top);
    wall(kRight, side_bottom, 1280, kBottom);
    wall(0, kBenchTop, kBenchWidth, kBottom);
    wall(1280 - kBenchWidth, kBenchTop, 1280, kBottom);

    auto sides = [&](double x1, double x2) {
        kit::place_box(r, "obj_solido_arcos", x1, side_top, x2, kMouthTop);
        kit::place_box(r, "obj_solido_arcos", x1, kMouthBottom, x2, side_bottom);
    };
    sides(0, kLeft);
    sides(kRight, 1280);
    r.place("obj_arco1", kNetDepth / 2, mouth);
    r.place("obj_arco2", 1280 - kNetDepth / 2, mouth).scale(-1, 1).with_frame(1);

    for (double fx : {96.0, 262.0, 430.0, 566.0, 714.0, 850.0, 1018.0, 1184.0})
        r.place("obj_flor_football", fx, 22);
    for (double fy : {96.0, 196.0}) {
        r.place("obj_flor_football", 30, fy);
        r.place("obj_flor_football", 1250, fy);
    }
    for (double fx : {330.0, 640.0, 950.0}) r.place("obj_flor_football", fx, 698);

    // Kick-off: each footballer on its own half, facing the ball; the two
    // halves mirror each other, as the footballers turn opposite ways.
    r.place("obj_jugadorj1", 400, 250).rotate(335.4);
    r.place("obj_jugador2j1", 880, 250).rotate(24.6);
    r.place("obj_pelota", 640, mouth);

    kit::place_hold_buttons(r, "obj_boton1j1", "obj_boton2j1");
}

}  // namespace game01
