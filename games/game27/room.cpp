// The six arenas: the archers on their stands at either side, balloons
// drifting down between them. The ground and the stands are plain ground;
// the posts at the edges and a low catch in the middle hold each side's
// arrows on the face towards it.
#include <vector>

#include "games/game27/game27.h"
#include "kit/hold_button.h"
#include "kit/walls.h"

namespace game27 {

namespace {

struct Box {
    double x0, y0, x1, y1;
};

struct Arena {
    const char* background;
    double ground;             // top of the ground
    double stand;              // top of the archers' stands
    std::vector<Box> catches;  // one-sided catches besides the edge posts
};

// The archers' shoulders (the bows' pivots) above their stands, and where
// they stand; the stands reach from the screen's edge posts inwards.
constexpr double kShoulderHeight = 80;
constexpr double kRedX = 150, kBlueX = 1130;
constexpr double kStandWidth = 230;
constexpr double kPostWidth = 36;

void build(zr::RoomDef& r, const Arena& a) {
    r.background_sprite = a.background;
    r.physics.pixels_per_metre = game15::kPixelsPerMetre;
    r.physics.gravity_y = game15::kGravity;

    kit::place_box(r, "obj_suelo27", -400, a.ground, 1680, 760);
    kit::place_box(r, "obj_suelo27", kPostWidth, a.stand, kPostWidth + kStandWidth, a.ground);
    kit::place_box(r, "obj_suelo27", 1280 - kPostWidth - kStandWidth, a.stand, 1280 - kPostWidth,
                   a.ground);
    // The edge posts: red's arrows stick in the right one, blue's in the left.
    kit::place_box(r, "obj_solidoladoj15", 0, -400, kPostWidth, a.ground);
    kit::place_box(r, "obj_solidoladoj15", 1280 - kPostWidth, -400, 1280, a.ground);
    for (const Box& c : a.catches) kit::place_box(r, "obj_solidoladoj15", c.x0, c.y0, c.x1, c.y1);

    r.place("obj_creadornubes", 0, 0);
    r.place("obj_nuevasnubes", 380, 100);
    r.place("obj_nuevasnubes", 1000, 170);
    r.place("obj_arquero1_new", kRedX, a.stand - kShoulderHeight);
    r.place("obj_arquero2_new", kBlueX, a.stand - kShoulderHeight);

    kit::place_hold_buttons(r, "obj_boton1j27", "obj_boton2j27");
}

}  // namespace

// A fairground: striped booths, a hay bale in the middle.
ZR_ROOM(room_juego27) {
    build(r, {"spr_fondoj27_1", 640, 470, {{590, 570, 690, 640}}});
}
// A seaside pier: lifebuoy posts, a crate.
ZR_ROOM(room_juego27_2) {
    build(r, {"spr_fondoj27_2", 650, 460, {{600, 580, 680, 650}}});
}
// Autumn hills: haystacks, a stone wall.
ZR_ROOM(room_juego27_3) {
    build(r, {"spr_fondoj27_3", 640, 470, {{560, 590, 720, 640}}});
}
// A desert: sandstone pillars, a rock.
ZR_ROOM(room_juego27_4) {
    build(r, {"spr_fondoj27_4", 660, 450, {{595, 575, 685, 660}}});
}
// Winter: ice stands, two snowdrifts.
ZR_ROOM(room_juego27_5) {
    build(r, {"spr_fondoj27_5", 640, 470, {{430, 590, 500, 640}, {780, 590, 850, 640}}});
}
// A dusk garden: hedges, a fountain.
ZR_ROOM(room_juego27_6) {
    build(r, {"spr_fondoj27_6", 650, 460, {{580, 585, 700, 650}}});
}

}  // namespace game27
