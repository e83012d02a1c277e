// The six arenas of game 13, each a floor of its own walled all round, with
// the buttons on the counter below it and a few obstacles to run round. Every
// layout is mirrored about the middle (x 640), since the two runners mirror
// each other, and leaves each runner's first turn clear.
#include <string>
#include <vector>

#include "games/game13/game13.h"
#include "kit/arena.h"
#include "kit/walls.h"

namespace game13 {

namespace {

struct Block {
    double x0, y0, x1, y1;  // the left-hand one; its mirror image is added
                            // (a block that reaches x 640 spans the middle)
};

struct Arena {
    const char* floor;  // background picture
    uint32_t colour;    // behind it
    std::vector<Block> blocks;
};

// 1 kitchen, 2 picnic lawn, 3 beach, 4 market, 5 ice rink, 6 ship's deck.
const Arena& arena_def(int n) {
    static const std::vector<Arena> arenas = {
        {"spr_fondoj13_1", 0xF3E6CF, {{560, 250, 640, 350}}},
        {"spr_fondoj13_2", 0x5DBB4A, {{300, 140, 400, 190}, {300, 410, 400, 460}}},
        {"spr_fondoj13_3", 0xF2C78A, {{420, 110, 460, 250}, {420, 350, 460, 490}}},
        {"spr_fondoj13_4", 0xB9B4C4, {{520, 280, 640, 320}, {620, 160, 640, 440}}},
        {"spr_fondoj13_5",
         0xDDF2FF,
         {{320, 130, 390, 200}, {320, 400, 390, 470}, {600, 265, 640, 335}}},
        {"spr_fondoj13_6",
         0xC98B52,
         {{600, 24, 640, 190}, {600, 410, 640, 576}, {330, 270, 400, 330}}},
    };
    return arenas[static_cast<size_t>(n - 1)];
}

const char* const kWallTiles[] = {"spr_solidoj13_1", "spr_solidoj13_2", "spr_solidoj13_3",
                                  "spr_solidoj13_4", "spr_solidoj13_5", "spr_solidoj13_6"};

void layout(zr::RoomDef& r, int n) {
    const Arena& a = arena_def(n);
    r.physics.pixels_per_metre = game01::kPixelsPerMetre;
    r.background = a.colour;
    r.background_sprite = a.floor;

    auto wall = [&](double x0, double y0, double x1, double y1) {
        kit::place_box(r, "obj_solidoj13", x0, y0, x1, y1);
    };
    wall(0, 0, 1280, kFloorTop);
    wall(0, kFloorBottom, 1280, 720);
    wall(0, kFloorTop, kFloorLeft, kFloorBottom);
    wall(kFloorRight, kFloorTop, 1280, kFloorBottom);
    for (const Block& b : a.blocks) {
        if (b.x1 >= 640) {  // on the middle line: one wall across it
            wall(b.x0, b.y0, 1280 - b.x0, b.y1);
            continue;
        }
        wall(b.x0, b.y0, b.x1, b.y1);
        wall(1280 - b.x1, b.y0, 1280 - b.x0, b.y1);
    }

    // Face to face on the middle line; red's picture faces its way, blue's
    // faces back.
    r.place("obj_jugadorj1_new", 170, 300);
    r.place("obj_jugador2j1_new", 1110, 300);

    kit::place_hold_buttons(r, "obj_boton1j13", "obj_boton2j13");
}

}  // namespace

void obj_solidoj13::on_create() {
    set_sprite(kit::by_arena(kWallTiles));
}

// A wall is a 40 x 40 tile scaled to its box.
ZR_DEFINE(obj_solidoj13) {
    t.sprite = "spr_solidoj13_1";
    t.solid = true;
    t.depth = 20;
    t.mask = zr::Shape::box(0, 0, 40, 40);
    t.body = zr::BodyDef{
        .kind = zr::BodyKind::Static, .friction = kWallFriction, .restitution = kRunnerRestitution};
}

ZR_ROOM(room_juego13) {
    layout(r, 1);
}
ZR_ROOM(room_juego13_2) {
    layout(r, 2);
}
ZR_ROOM(room_juego13_3) {
    layout(r, 3);
}
ZR_ROOM(room_juego13_4) {
    layout(r, 4);
}
ZR_ROOM(room_juego13_5) {
    layout(r, 5);
}
ZR_ROOM(room_juego13_6) {
    layout(r, 6);
}

}  // namespace game13
