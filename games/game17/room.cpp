// The fairground stall: two mallet rigs, red on the left and blue on the
// right, each player standing between the posts of his rig, and the striped
// bar turning on its stand between them. Each hammer starts resting against
// its pulley.
#include "games/game17/game17.h"

namespace game17 {

namespace {

constexpr double kRigX[2] = {400, 880};
constexpr double kPulleyY = 70;   // the upper stop
constexpr double kHammerY = 210;  // resting: the handle 2 px into the pulley
constexpr double kBumperY = 524;  // the lower stop, just above a ducked head
constexpr double kFloorY = 640;   // the players' feet
constexpr double kBarX = 640, kBarY = 330;

}  // namespace

ZR_ROOM(room_juego17) {
    r.background_sprite = "spr_fondoj17";
    r.physics.pixels_per_metre = kPixelsPerMetre;
    r.physics.gravity_y = kGravity;

    for (double cx : kRigX) {
        r.place("obj_sensorbolaj5_sup_new", cx, kPulleyY);
        r.place("obj_lower_stopj17", cx, kBumperY);
    }
    r.place("bola1_j5_new", kRigX[0], kHammerY);
    r.place("bola2_j5_new", kRigX[1], kHammerY);
    r.place("obj_jugador1j5_new", kRigX[0], kFloorY);
    r.place("obj_jugador2j5_new", kRigX[1], kFloorY);
    r.place("obj_anclabarraj5_new", kBarX, kBarY);
    r.place("obj_barra_new", kBarX, kBarY);

    kit::place_hold_buttons(r, "obj_boton1j17", "obj_boton2j17");
}

}  // namespace game17
