// The computer's flier: it turns until it faces where the rival will be,
// holds on through the 30 frames of the charge so that the shell leaves on
// that line, and lets go to aim again. Each press flips the way it turns;
// the bot sees that in the turning and waits for the next pass. A hard one
// leads a moving rival and breaks off a run that heads into a wall.
#include <cmath>

#include "games/game07/game07.h"
#include "kit/bot.h"

namespace game07 {

namespace {

struct Plan {
    kit::Turning turn;
    double aim_error = 0;
    double rx = 0, ry = 0;
    bool seen = false;
};

bool play(kit::Bot& b) {
    const zr::Entity* me = b.see<obj_jugador1j7, obj_jugador2j7>();
    const zr::Entity* rival = b.see_rival<obj_jugador1j7, obj_jugador2j7>();
    if (!me || !rival) return false;
    Plan& p = b.memory<Plan>();
    const double facing = me->angle;
    p.turn.watch(b, facing, b.side == 1 ? -kTurnPerFrame : kTurnPerFrame);
    const double rvx = p.seen ? rival->x - p.rx : 0, rvy = p.seen ? rival->y - p.ry : 0;
    p.rx = rival->x;
    p.ry = rival->y;
    p.seen = true;

    // The shell leaves at the 30th held frame and flies about 14 px a frame.
    const double dist = zr::point_distance(me->x, me->y, rival->x, rival->y);
    const double ahead = b.tricks() ? kFireAt + dist / 14 : kFireAt * 0.5;
    const double tx = rival->x + rvx * ahead, ty = rival->y + rvy * ahead;
    const double want = kit::dir_to(me->x, me->y, tx, ty);
    if (!b.down && b.up <= 1) p.aim_error = b.misjudge(12);

    if (b.down) {
        // Flying into a wall gains nothing: let go and turn.
        const double nx = me->x + zr::lengthdir_x(70, facing),
                     ny = me->y + zr::lengthdir_y(70, facing);
        const bool wall =
            nx < kFieldLeft || nx > kFieldRight || ny < kFieldTop || ny > kFieldBottom;
        if (b.tricks() && wall && b.held < kFireAt - b.lead) return false;
        if (b.held < kFireAt + 1) return true;  // the charge: the shot comes at 30
        return std::fabs(zr::angle_difference(want + p.aim_error, facing)) < 15;
    }
    return kit::steer(b, p.turn, facing, want + p.aim_error, 15);
}

}  // namespace

KIT_BOT(room_juego7, play);

}  // namespace game07
