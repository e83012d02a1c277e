// The seven towers. Every one has the lava pool across the foot, the stone
// side walls, the two jumpers side by side on their starting ledge at the
// lower left, ledges climbing to the right and the exit door high on the
// right. Both jumpers leap to the right, so every route runs left to right;
// nothing stands in the column under the door, where a jump that misses the
// door slides down the wall into the lava.
#include <vector>

#include "games/game34/game34.h"
#include "kit/hold_button.h"
#include "kit/walls.h"

namespace game34 {

namespace {

struct Ledge {
    double x, y;  // the middle of its top
    int level;
    double width = 1;  // times the ledge's own width
};

struct Spot {
    double x, y;
};

struct Tower {
    const char* background;
    std::vector<Ledge> ledges;
    Spot red, blue;           // the jumpers' feet
    Spot door;                // the door's foot
    std::vector<Spot> wells;  // the foot of each well's ring
};

constexpr double kLavaTop = 650;
constexpr double kWellRing = 40;  // the ring's height as drawn

void build(zr::RoomDef& r, const Tower& t) {
    r.background_sprite = t.background;
    r.physics.pixels_per_metre = kPixelsPerMetre;
    r.physics.gravity_y = kGravity;

    kit::place_box(r, "obj_paredj34", 0, -200, kWallWidth, 720);
    kit::place_box(r, "obj_paredj34", 1280 - kWallWidth, -200, 1280, 720);
    for (const Ledge& l : t.ledges)
        r.place("obj_plataformaj34", l.x, l.y).scale(l.width, 1).var("puntaje", l.level);
    for (const Spot& w : t.wells) r.place("obj_aljibe", w.x, w.y - kWellRing);
    r.place("obj_puerta_exit", t.door.x, t.door.y);
    // The bubbles rise from the surface, 80 px above the pool's origin.
    r.place("obj_lavaj2_new", 0, kLavaTop + kBubbleRise);
    r.place("obj_agente_spring", t.red.x, t.red.y);
    r.place("obj_agente_spring2", t.blue.x, t.blue.y);

    kit::place_hold_buttons(r, "obj_boton1j34", "obj_boton2j34");
}

}  // namespace

// The first tower: an even staircase.
ZR_ROOM(room_juego34) {
    build(r, {.background = "spr_fondoj34_1",
              .ledges = {{310, 600, 0, 1.1},
                         {505, 560, 0, 0.6},
                         {655, 490, 1, 0.6},
                         {805, 410, 2, 0.6},
                         {955, 330, 3, 0.6},
                         {1105, 250, 4, 0.6}},
              .red = {285, 599},
              .blue = {340, 599},
              .door = {1215, 180},
              .wells = {{655, 490}}});
}

// Tall steps: each ledge a big squeeze above the last, and no fourth level.
ZR_ROOM(room_juego34_2) {
    build(r, {.background = "spr_fondoj34_2",
              .ledges =
                  {{320, 600, 0, 1.3}, {600, 490, 1, 1.2}, {815, 360, 2, 0.8}, {985, 245, 3, 0.65}},
              .red = {345, 599},
              .blue = {290, 599},
              .door = {1205, 150},
              .wells = {{570, 490}}});
}

// Long hops: wide ledges far apart, a low door.
ZR_ROOM(room_juego34_3) {
    build(r,
          {.background = "spr_fondoj34_3",
           .ledges = {{300, 560, 0, 1.2}, {570, 550, 1, 1}, {830, 490, 2, 1}, {1050, 410, 3, 0.9}},
           .red = {275, 559},
           .blue = {330, 559},
           .door = {1195, 280},
           .wells = {{830, 490}}});
}

// A dip: the long hop over it or two short ones through it.
ZR_ROOM(room_juego34_4) {
    build(r, {.background = "spr_fondoj34_4",
              .ledges = {{310, 590, 0, 1.1},
                         {495, 480, 1, 0.6},
                         {640, 560, 1, 0.6},
                         {800, 450, 2, 0.6},
                         {960, 350, 3, 0.6},
                         {1105, 250, 4, 0.5}},
              .red = {335, 589},
              .blue = {280, 589},
              .door = {1210, 180},
              .wells = {{650, 545}}});
}

// Down and up again: a high start, the first ledge low over the lava.
ZR_ROOM(room_juego34_5) {
    build(r, {.background = "spr_fondoj34_5",
              .ledges = {{330, 470, 0, 1.3},
                         {620, 580, 1, 0.9},
                         {790, 480, 2, 0.6},
                         {950, 380, 3, 0.6},
                         {1100, 280, 4, 0.6}},
              .red = {300, 469},
              .blue = {355, 469},
              .door = {1210, 200},
              .wells = {{640, 580}}});
}

// Narrow ledges: short steps, little room to land on.
ZR_ROOM(room_juego34_6) {
    build(r, {.background = "spr_fondoj34_6",
              .ledges = {{320, 570, 0, 1.2},
                         {510, 510, 0, 0.55},
                         {650, 440, 1, 0.5},
                         {790, 370, 2, 0.5},
                         {930, 300, 3, 0.5},
                         {1070, 230, 4, 0.5}},
              .red = {350, 569},
              .blue = {295, 569},
              .door = {1200, 150},
              .wells = {{250, 570}}});
}

// The wells: broad ledges with a well on each, few and far between.
ZR_ROOM(room_juego34_7) {
    build(
        r,
        {.background = "spr_fondoj34_7",
         .ledges = {{330, 570, 0, 1.4}, {640, 520, 1, 1.2}, {890, 430, 2, 1}, {1090, 330, 3, 0.85}},
         .red = {300, 569},
         .blue = {360, 569},
         .door = {1212, 230},
         .wells = {{680, 520}, {930, 430}}});
}

}  // namespace game34
