// The two arenas: each knight marches along his own wall walk between two
// turning markers; swords fly over the gap between the walks.
#include "games/game16/game16.h"
#include "kit/hold_button.h"
#include "kit/walls.h"

namespace game16 {

namespace {

struct Path {
    double left, right;  // the knight's centre turns at these x
};

struct Arena {
    const char* background;
    double walk_y;  // the knights' centres
    Path red, blue;
    double clouds[3][2];  // the small clouds at the start
};

// Half the knight's width: a marker's inner face stands this far beyond the
// point where he turns.
constexpr double kKnightHalfWidth = 34;
constexpr double kMarkerWidth = 16;

void markers(zr::RoomDef& r, const Path& p, double y) {
    const double x0 = p.left - kKnightHalfWidth, x1 = p.right + kKnightHalfWidth;
    kit::place_box(r, "obj_girarizqj16", x0 - kMarkerWidth, y - 60, x0, y + 60);
    kit::place_box(r, "obj_girarderj16", x1, y - 60, x1 + kMarkerWidth, y + 60);
}

void build(zr::RoomDef& r, const Arena& a) {
    r.background_sprite = a.background;
    r.physics.pixels_per_metre = kPixelsPerMetre;
    r.physics.gravity_y = kGravity;

    for (const auto& c : a.clouds) r.place("obj_nube_esp", c[0], c[1]);
    markers(r, a.red, a.walk_y);
    markers(r, a.blue, a.walk_y);
    r.place("obj_p1j4_2", a.red.left + 40, a.walk_y);
    r.place("obj_p2j4_2", a.blue.right - 40, a.walk_y);

    kit::place_hold_buttons(r, "obj_boton1j16", "obj_boton2j16");
}

}  // namespace

// A castle: two ramparts either side of the gatehouse.
ZR_ROOM(room_juego16) {
    build(r, {"spr_fondoj16_1", 392, {80, 560}, {720, 1200}, {{200, 90}, {640, 150}, {1050, 70}}});
}
// A mountain pass: two cliff-top forts over a deep gorge.
ZR_ROOM(room_juego16_2) {
    build(r, {"spr_fondoj16_2", 312, {70, 470}, {810, 1210}, {{300, 60}, {700, 120}, {1100, 90}}});
}

}  // namespace game16
