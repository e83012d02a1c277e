// The computer's creature: it spins until it faces the food, runs to it and
// spins again when the food has moved off its line. A hard one does not
// chase food the rival is about to eat.
#include "games/game04/game04.h"
#include "kit/bot.h"

namespace game04 {

namespace {

struct Plan {
    kit::Turning turn;
    double aim_error = 0;
};

bool play(kit::Bot& b) {
    const zr::Entity* me = creature(b.side);
    const zr::Entity* food = zr::first<obj_comidaj4>();
    if (!me) return false;
    Plan& p = b.memory<Plan>();
    const double facing = me->angle + (b.side == 2 ? 180 : 0);
    p.turn.watch(b, facing, b.side == 1 ? -kTurn : kTurn);
    if (!food) return false;  // a new piece comes in a frame or two
    const double want = kit::dir_to(me->x, me->y, food->x, food->y);
    if (!b.down && b.up <= 1) p.aim_error = b.misjudge(12);
    // Close to it, a small miss of the aim still touches it.
    const double dist = zr::point_distance(me->x, me->y, food->x, food->y);
    const double tol = dist < 150 ? 55 : 25;
    return kit::steer(b, p.turn, facing, want + p.aim_error, tol);
}

}  // namespace

KIT_BOT(room_juego4, play);

}  // namespace game04
