// The arena of game 19: an asphalt track round a grass island, kerbed in
// stone, with a chequered finish line across the bottom straight and cone
// spawners on the straights and the bends.
#include <cmath>

#include "games/game19/game19.h"

namespace game19 {

ZR_DEFINE(obj_meta19) {
    t.sprite = "spr_meta19";
    t.depth = 5;
    t.mask = zr::Shape::box(0, 0, 2 * kFinishHalf, 2 * kFinishHalf);
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static, .sensor = true};
}

// The chequers are tiled down the line, not stretched.
void obj_meta19::on_draw() {
    const double tile = 2 * kFinishHalf;
    const int n = static_cast<int>(std::lround(tile * yscale / tile));
    for (int i = 0; i < n; ++i) zr::draw_sprite("spr_meta19", 0, x, y + i * tile);
}

ZR_ROOM(room_juego19) {
    r.background = 0x5DAE4B;
    r.background_sprite = "spr_fondoj19";
    r.physics.pixels_per_metre = kPixelsPerMetre;
    r.physics.gravity_x = 0;
    r.physics.gravity_y = kGravity;

    // The outer wall, then the island.
    kit::place_box(r, "obj_solidoj7", 0, 0, 1280, kOuterTop);
    kit::place_box(r, "obj_solidoj7", 0, kOuterBottom, 1280, kOuterBottom + 40);
    kit::place_box(r, "obj_solidoj7", 0, kOuterTop, kOuterLeft, kOuterBottom);
    kit::place_box(r, "obj_solidoj7", kOuterRight, kOuterTop, 1280, kOuterBottom);
    kit::place_box(r, "obj_solidoj7", kIslandLeft, kIslandTop, kIslandRight, kIslandBottom);

    // The finish line spans the bottom straight.
    kit::place_box(r, "obj_meta19", kFinishX - kFinishHalf, kIslandBottom, kFinishX + kFinishHalf,
                   kOuterBottom);

    // Cones may appear on every straight and in every bend, never on the
    // start grid.
    const double spots[][2] = {{160, 110},  {640, 80},  {800, 130}, {1120, 110},
                               {1110, 300}, {170, 320}, {100, 200}, {1180, 480},
                               {880, 500},  {200, 500}, {420, 105}, {1060, 220}};
    for (const auto& s : spots) r.place("obj_creadorconos_19", s[0], s[1]);

    // Both cars face right, the way round the track, just behind the line.
    r.place("obj_jugador1j7_new", kStartX, kRedStartY);
    r.place("obj_jugador2j7_new", kStartX, kBlueStartY);

    kit::place_hold_buttons(r, "obj_boton1j19", "obj_boton2j19");
}

}  // namespace game19
