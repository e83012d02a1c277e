// The six arenas: the same duel in different places. Each warrior stands on
// his own stand over his button; the ground, the stands and the tall side
// walls knock the flails (the sky is open: a flail thrown high comes down
// again). What stands between the warriors differs.
#include <vector>

#include "games/game14/game14.h"
#include "kit/hold_button.h"
#include "kit/walls.h"

namespace game14 {

namespace {

struct Box {
    double x0, y0, x1, y1;
};
struct Spot {
    double x, y;
    double angle = 0;
};

// Where everything of an arena stands; the pictures are drawn to match.
constexpr double kGround = 620;                           // top of the ground
constexpr double kStandTop = 510;                         // top of the stands
constexpr Box kRedStand{240, kStandTop, 360, kGround};    // under the red warrior
constexpr Box kBlueStand{920, kStandTop, 1040, kGround};  // under the blue one
constexpr double kWarriorY = kStandTop - 60;              // his middle; feet on the stand
constexpr double kRedX = 300, kBlueX = 980;

struct Arena {
    const char* background;
    bool clouds = false;  // the drifting clouds of cloud set 1
    bool ship = false;
    bool large_cloud = false;  // one large cloud already on its way
    std::vector<Box> solids;   // more of the arena between the stands
    std::vector<Spot> rounds, squares, chains, fires, braziers;
};

void build(zr::RoomDef& r, const Arena& a) {
    r.background_sprite = a.background;
    r.physics.pixels_per_metre = kPixelsPerMetre;
    r.physics.gravity_y = kGravity;

    kit::place_box(r, "obj_solidoj14", -400, kGround, 1680, 900);
    kit::place_box(r, "obj_solidoj14", -200, -2400, 0, kGround);
    kit::place_box(r, "obj_solidoj14", 1280, -2400, 1480, kGround);
    kit::place_box(r, "obj_solidoj14", kRedStand.x0, kRedStand.y0, kRedStand.x1, kRedStand.y1);
    kit::place_box(r, "obj_solidoj14", kBlueStand.x0, kBlueStand.y0, kBlueStand.x1, kBlueStand.y1);
    for (const Box& b : a.solids) kit::place_box(r, "obj_solidoj14", b.x0, b.y0, b.x1, b.y1);

    if (a.clouds) {
        r.place("obj_creadornubes", 0, 0);
        r.place("obj_nuevasnubes", 380, 90);
        r.place("obj_nuevasnubes", 1010, 160);
    }
    if (a.large_cloud) r.place("obj_nube_vik", 880, 70);
    if (a.ship) r.place("obj_control_barcovik", 0, 0);
    for (const Spot& s : a.fires) r.place("obj_fuego", s.x, s.y);
    for (const Spot& s : a.braziers) r.place("obj_fuego14_2", s.x, s.y);
    for (const Spot& s : a.rounds) r.place("obj_obst_circ", s.x, s.y);
    for (const Spot& s : a.squares) r.place("obj_obst_cuad", s.x, s.y).rotate(s.angle);
    for (const Spot& s : a.chains) r.place("obj_eslabonvik_1", s.x, s.y);

    r.place("obj_2p1j2", kRedX, kWarriorY);
    r.place("obj_2p2j2", kBlueX, kWarriorY);
    kit::place_hold_buttons(r, "obj_boton1j14", "obj_boton2j14");
}

}  // namespace

// A castle courtyard by day: a shield on a stone column in the middle,
// torches on the walls.
ZR_ROOM(room_juego14) {
    build(r, {.background = "spr_fondoj14_1",
              .clouds = true,
              .solids = {{615, 470, 665, kGround}},
              .rounds = {{640, 430}},
              .fires = {{70, 300}, {1210, 300}}});
}

// A dungeon: two iron balls hang side by side from the vault on chains (one
// knocked hard swings into the other), braziers glow.
ZR_ROOM(room_juego14_2) {
    build(r, {.background = "spr_fondoj14_2",
              .chains = {{570, -90}, {710, -90}},
              .braziers = {{90, 330}, {1190, 330}, {640, 590}}});
}

// A harbour at dusk: a ship rocks behind the quay, crates stand about.
ZR_ROOM(room_juego14_3) {
    build(r, {.background = "spr_fondoj14_3",
              .ship = true,
              .squares = {{520, 594}, {760, 594}, {640, 330, 45}},
              .fires = {{60, 470}, {1220, 470}}});
}

// A mountain pass: two round shields over a rocky ridge.
ZR_ROOM(room_juego14_4) {
    build(r, {.background = "spr_fondoj14_4",
              .clouds = true,
              .solids = {{540, 560, 740, kGround}},
              .rounds = {{590, 520}, {700, 480}}});
}

// A fjord: a longship bobs on the water, a shield swings on a chain from
// the cliff above, great clouds roll past.
ZR_ROOM(room_juego14_5) {
    build(r, {.background = "spr_fondoj14_5",
              .ship = true,
              .large_cloud = true,
              .chains = {{640, -140}},
              .braziers = {{90, 330}, {1190, 330}}});
}

// A tournament meadow: a ball swings from the lists' gallows, hay bales
// lie about, banners and torches.
ZR_ROOM(room_juego14_6) {
    build(r, {.background = "spr_fondoj14_6",
              .clouds = true,
              .squares = {{500, 594}, {780, 594}},
              .chains = {{640, -80}},
              .fires = {{420, 480}, {860, 480}}});
}

}  // namespace game14
