// The pitch of game 43, seen from the side: grass from the ground line down,
// a goal at each end with its net flush with the room's edge and a roof
// sloping back from the crossbar (a ball that lands on it rolls off behind
// the goal and out), two footballers a side and the ball dropped between
// them.
#include <cmath>

#include "games/game43/game43.h"
#include "kit/hold_button.h"
#include "kit/walls.h"

namespace game43 {

namespace {

constexpr double kNetTop = kCrossbarY + 22;  // the back of the roof
constexpr double kRoofThickness = 14;

}  // namespace

ZR_ROOM(room_juego43) {
    r.physics.pixels_per_metre = kPixelsPerMetre;
    r.physics.gravity_y = kGravity;
    r.background = 0x8ED6FF;
    r.background_sprite = "spr_fondo43";

    kit::place_box(r, "obj_solido43", -200, kGroundY, 1480, 760);
    kit::place_box(r, "obj_fence43", -kFenceWidth, -600, 0, kGroundY);
    kit::place_box(r, "obj_fence43", 1280, -600, 1280 + kFenceWidth, kGroundY);

    // Game 1's goals fill the inside of these: a ball that touches one is
    // wholly over the goal line, and a footballer standing in the goal
    // (they pass through it) cannot keep it from scoring. Their top-down
    // picture is not shown; obj_goalnet43 draws the goals from the side.
    const double inside = kGoalMouthX - 2 * kBallRadius;
    kit::place_box(r, "obj_arco1", -4, kNetTop + 2, inside, kGroundY).with_alpha(0);
    kit::place_box(r, "obj_arco2", 1280 - inside, kNetTop + 2, 1284, kGroundY).with_alpha(0);
    // Crossbar and roof, one slab from the front of the goal to the top of
    // the net.
    const double run = kGoalMouthX - 4, drop = kNetTop - kCrossbarY;
    const double len = std::hypot(run, drop), slope = std::atan2(drop, run) * 180 / zr::kPi;
    r.place("obj_solido_arcos", 4, kNetTop).scale(len, kRoofThickness).rotate(slope);
    r.place("obj_solido_arcos", 1280 - kGoalMouthX, kCrossbarY)
        .scale(len, kRoofThickness)
        .rotate(-slope);
    r.place("obj_goalnet43", 0, kGroundY);
    r.place("obj_goalnet43", 1280, kGroundY).scale(-1, 1);

    r.place("obj_jugador1_43", kRedX[0], kFootballerY);
    r.place("obj_jugador2_43", kRedX[1], kFootballerY);
    r.place("obj_jugador3_43", kBlueX[1], kFootballerY);
    r.place("obj_jugador4_43", kBlueX[0], kFootballerY);
    r.place("obj_pelota43", kBallX, kBallY);

    kit::place_hold_buttons(r, "obj_boton1j43", "obj_boton2j43");
}

}  // namespace game43
