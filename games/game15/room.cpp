// The six arenas: the same duel on different ground. Each archer stands on
// his own platform over his button, the ground catches every arrow, and a
// cover in the middle catches each side's arrows on the face towards it.
#include <vector>

#include "games/game15/game15.h"
#include "kit/hold_button.h"
#include "kit/walls.h"

namespace game15 {

namespace {

struct Box {
    double x0, y0, x1, y1;
};

struct Arena {
    const char* background;
    double ground;              // top of the ground
    Box red_stand, blue_stand;  // the archers' platforms
    std::vector<Box> cover;     // one-sided cover in the middle
};

// Archers stand with their feet on their platform; the shoulder (the bow's
// pivot) is this far above the feet.
constexpr double kShoulderHeight = 80;
constexpr double kArcherInset = 90;  // from the platform's outer edge

void build(zr::RoomDef& r, const Arena& a) {
    r.background_sprite = a.background;
    r.physics.pixels_per_metre = kPixelsPerMetre;
    r.physics.gravity_y = kGravity;

    kit::place_box(r, "obj_solidoj15", -400, a.ground, 1680, 760);
    kit::place_box(r, "obj_solidoj15", a.red_stand.x0, a.red_stand.y0, a.red_stand.x1, a.ground);
    kit::place_box(r, "obj_solidoj15", a.blue_stand.x0, a.blue_stand.y0, a.blue_stand.x1, a.ground);
    for (const Box& c : a.cover) kit::place_box(r, "obj_solidoladoj15", c.x0, c.y0, c.x1, c.y1);

    r.place("obj_creadornubes", 0, 0);
    // Two clouds already on their way when the duel starts.
    r.place("obj_nuevasnubes", 420, 110);
    r.place("obj_nuevasnubes", 980, 180);
    r.place("obj_arquero1", a.red_stand.x0 + kArcherInset, a.red_stand.y0 - kShoulderHeight);
    r.place("obj_arquero2", a.blue_stand.x1 - kArcherInset, a.blue_stand.y0 - kShoulderHeight);

    kit::place_hold_buttons(r, "obj_boton1j15", "obj_boton2j15");
}

}  // namespace

// A meadow: wooden scaffolds, a haystack in the middle.
ZR_ROOM(room_juego15) {
    build(r,
          {"spr_fondoj15_1", 640, {50, 470, 250, 0}, {1030, 470, 1230, 0}, {{590, 480, 690, 640}}});
}
// A castle yard: two towers, a battlement between them.
ZR_ROOM(room_juego15_2) {
    build(r,
          {"spr_fondoj15_2", 650, {40, 450, 250, 0}, {1030, 450, 1240, 0}, {{600, 390, 680, 650}}});
}
// A forest clearing: stumps, and an old oak in the middle.
ZR_ROOM(room_juego15_3) {
    build(r,
          {"spr_fondoj15_3", 640, {50, 450, 240, 0}, {1040, 450, 1230, 0}, {{612, 360, 668, 640}}});
}
// A canyon: two mesas, a rock spire rising from the floor.
ZR_ROOM(room_juego15_4) {
    build(r,
          {"spr_fondoj15_4", 680, {0, 440, 260, 0}, {1020, 440, 1280, 0}, {{585, 340, 695, 680}}});
}
// A snowfield: ice blocks, two low ice walls.
ZR_ROOM(room_juego15_5) {
    build(r, {"spr_fondoj15_5",
              640,
              {50, 470, 240, 0},
              {1040, 470, 1230, 0},
              {{470, 530, 520, 640}, {760, 530, 810, 640}}});
}
// A beach: lifeguard stands, a sandcastle.
ZR_ROOM(room_juego15_6) {
    build(r,
          {"spr_fondoj15_6", 650, {50, 460, 240, 0}, {1040, 460, 1230, 0}, {{560, 545, 720, 650}}});
}

}  // namespace game15
