// The six arenas of game 25: paintball fields walled all round, with bunkers
// to hide behind and a few cones, the buttons on the rim below. Every layout
// is mirrored about the middle (x 640), since the figures mirror each other.
#include <string>
#include <vector>

#include "games/game25/game25.h"
#include "kit/arena.h"

namespace game25 {

namespace {

struct Block {
    double x0, y0, x1, y1;  // the left-hand one; its mirror image is added
                            // (a block that reaches x 640 spans the middle)
};

struct Arena {
    const char* floor;
    uint32_t colour;
    std::vector<Block> bunkers;
    std::vector<zr::Vec2> cones;  // left-hand ones, mirrored too
};

// 1 forest clearing, 2 warehouse, 3 desert, 4 snowfield, 5 rooftop, 6 playground.
const Arena& arena_def(int n) {
    static const std::vector<Arena> arenas = {
        {"spr_fondoj25_1",
         0x6CC04F,
         {{400, 120, 440, 240}, {400, 360, 440, 480}, {600, 260, 640, 340}},
         {{280, 110}, {280, 490}}},
        {"spr_fondoj25_2",
         0xA7A2B3,
         {{320, 140, 400, 180}, {320, 420, 400, 460}, {600, 280, 640, 320}},
         {{520, 100}, {520, 500}}},
        {"spr_fondoj25_3",
         0xF2C78A,
         {{460, 90, 500, 230}, {460, 370, 500, 510}, {260, 280, 300, 320}},
         {{360, 300}, {600, 300}}},
        {"spr_fondoj25_4",
         0xE8F4FF,
         {{560, 150, 640, 190}, {560, 410, 640, 450}, {380, 260, 420, 340}},
         {{250, 140}, {250, 460}, {560, 300}}},
        {"spr_fondoj25_5",
         0x8A8FA3,
         {{300, 100, 340, 260}, {520, 340, 640, 380}},
         {{450, 180}, {300, 440}}},
        {"spr_fondoj25_6",
         0xE7C28E,
         {{420, 200, 460, 400}, {600, 90, 640, 150}, {600, 450, 640, 510}},
         {{300, 120}, {300, 480}, {560, 300}}},
    };
    return arenas[static_cast<size_t>(n - 1)];
}

const char* const kWallTiles[] = {"spr_solidoj25_1", "spr_solidoj25_2", "spr_solidoj25_3",
                                  "spr_solidoj25_4", "spr_solidoj25_5", "spr_solidoj25_6"};

void layout(zr::RoomDef& r, int n) {
    const Arena& a = arena_def(n);
    r.physics.pixels_per_metre = game01::kPixelsPerMetre;
    r.background = a.colour;
    r.background_sprite = a.floor;

    auto wall = [&](double x0, double y0, double x1, double y1) {
        kit::place_box(r, "obj_solidoj25", x0, y0, x1, y1);
    };
    wall(0, 0, 1280, kFloorTop);
    wall(0, kFloorBottom, 1280, 720);
    wall(0, kFloorTop, kFloorLeft, kFloorBottom);
    wall(kFloorRight, kFloorTop, 1280, kFloorBottom);
    for (const Block& b : a.bunkers) {
        if (b.x1 >= 640) {
            wall(b.x0, b.y0, 1280 - b.x0, b.y1);
            continue;
        }
        wall(b.x0, b.y0, b.x1, b.y1);
        wall(1280 - b.x1, b.y0, 1280 - b.x0, b.y1);
    }
    for (const zr::Vec2& c : a.cones) {
        r.place("obj_cono", c.x, c.y);
        if (c.x != 640) r.place("obj_cono", 1280 - c.x, c.y);
    }

    // Face to face on the middle line: both pictures face their drawn angle.
    r.place("obj_jugadorj1_new_new", 170, 300);
    r.place("obj_jugador2j1_new_new", 1110, 300).rotate(180);

    kit::place_hold_buttons(r, "obj_boton1j25", "obj_boton2j25");
}

}  // namespace

void obj_solidoj25::on_create() {
    set_sprite(kit::by_arena(kWallTiles));
}

// A wall is a 40 x 40 tile scaled to its box.
ZR_DEFINE(obj_solidoj25) {
    t.sprite = "spr_solidoj25_1";
    t.solid = true;
    t.depth = 20;
    t.mask = zr::Shape::box(0, 0, 40, 40);
    t.body = zr::BodyDef{
        .kind = zr::BodyKind::Static, .friction = kWallFriction, .restitution = kFigureRestitution};
}

ZR_ROOM(room_juego25) {
    layout(r, 1);
}
ZR_ROOM(room_juego25_2) {
    layout(r, 2);
}
ZR_ROOM(room_juego25_3) {
    layout(r, 3);
}
ZR_ROOM(room_juego25_4) {
    layout(r, 4);
}
ZR_ROOM(room_juego25_5) {
    layout(r, 5);
}
ZR_ROOM(room_juego25_6) {
    layout(r, 6);
}

}  // namespace game25
