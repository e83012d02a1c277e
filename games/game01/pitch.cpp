// The pitch of game 1: boards all round, a goal in the middle of each end, a
// bench for each side in the bottom corners where the buttons sit, flowers
// along the boards.
#include "games/game01/football.h"

using namespace game01;

namespace {

// Inner edges of the boards and the goal mouths (px).
constexpr double kLeft = 60, kRight = 1220, kTop = 40, kBottom = 680;
constexpr double kMouthTop = 280, kMouthBottom = 440;
constexpr double kPostWidth = 18;    // the sides of a goal box
constexpr double kNetDepth = 14;     // the net at the back of a goal box
constexpr double kBenchWidth = 250;  // the benches take the bottom corners
constexpr double kBenchTop = 500;

}  // namespace

// Walls, goal sides and nets are unit boxes that the layout sizes with its scale.
ZR_DEFINE(obj_solidoj1) {
    t.visible = false;
    t.mask = zr::Shape::box(0, 0, 1, 1);
    t.body = zr::BodyDef{
        .kind = zr::BodyKind::Static, .friction = kBoardFriction, .restitution = kBoardRestitution};
}

ZR_DEFINE(obj_solido_arcos) {
    t.visible = false;
    t.mask = zr::Shape::box(0, 0, 1, 1);
    t.body = zr::BodyDef{
        .kind = zr::BodyKind::Static, .friction = kBoardFriction, .restitution = kPostRestitution};
}

// A goal stands at the middle of its net; player 2's is player 1's mirrored.
static void goal_setup(zr::TypeInfo& t) {
    t.sprite = "spr_arcoj1";
    t.anim_speed = 0;
    t.depth = -20;  // the net hangs over a ball inside it
    t.mask = zr::Shape::box(-kNetDepth / 2, -(kMouthBottom - kMouthTop) / 2 - kPostWidth,
                            kNetDepth / 2, (kMouthBottom - kMouthTop) / 2 + kPostWidth);
    t.body = zr::BodyDef{
        .kind = zr::BodyKind::Static, .friction = kBoardFriction, .restitution = kNetRestitution};
}
ZR_DEFINE(obj_arco1) {
    goal_setup(t);
}
ZR_DEFINE(obj_arco2) {
    goal_setup(t);
}

void obj_flor_football::on_create() {
    anim_speed = zr::random_range(0.03, 0.08);
}
ZR_DEFINE(obj_flor_football) {
    t.sprite = "spr_flor_football";
    t.depth = 40;
}

ZR_ROOM(room_juego1) {
    r.physics.pixels_per_metre = kPixelsPerMetre;
    r.background = 0x3F8F33;
    r.background_sprite = "spr_campoj1";

    const double mouth = (kMouthTop + kMouthBottom) / 2;
    const double side_top = kMouthTop - kPostWidth, side_bottom = kMouthBottom + kPostWidth;
    auto wall = [&](double x1, double y1, double x2, double y2) {
        r.place("obj_solidoj1", x1, y1).scale(x2 - x1, y2 - y1);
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
        r.place("obj_solido_arcos", x1, side_top).scale(x2 - x1, kPostWidth);
        r.place("obj_solido_arcos", x1, kMouthBottom).scale(x2 - x1, kPostWidth);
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

    r.place("obj_boton1j1", 128, 612);
    r.place("obj_boton2j1", 1152, 612);
}
