// The computer's ship: unpowered it steers for the nearest pick-up (turning
// until its thrust points where it must go, thrusting while it does); powered
// it turns to the rival and holds its nose there while the pairs of bullets
// go. A hard one allows for its drift and for the rival's motion.
#include <cmath>

#include "games/game08/game08.h"
#include "kit/bot.h"

namespace game08 {

namespace {

struct Plan {
    kit::Turning turn;
    double aim_error = 0;
};

bool play(kit::Bot& b) {
    const auto* me = static_cast<const Ship*>(b.see<obj_jugador1j8, obj_jugador2j8>());
    const auto* rival = static_cast<const Ship*>(b.see_rival<obj_jugador1j8, obj_jugador2j8>());
    if (!me) return false;
    Plan& p = b.memory<Plan>();
    const double facing = me->angle;
    p.turn.watch(b, facing, b.side == 1 ? -kTurnPerFrame : kTurnPerFrame);
    if (!b.down && b.up <= 1) p.aim_error = b.misjudge(12);

    if (me->relojdisparando > 0 && rival) {
        // Bullets fly about 15 px a frame: lead the rival by that.
        const double dist = zr::point_distance(me->x, me->y, rival->x, rival->y);
        const double t = b.tricks() ? dist / 15 : 0;
        const double want =
            kit::dir_to(me->x, me->y, rival->x + rival->vx() * t, rival->y + rival->vy() * t);
        return kit::steer(b, p.turn, facing, want + p.aim_error, 12);
    }
    // The nearest pick-up of either kind.
    const zr::Entity* best = nullptr;
    double best_d = 1e18;
    auto consider = [&](const zr::Entity* e) {
        const double d = zr::point_distance(me->x, me->y, e->x, e->y);
        if (d < best_d) best_d = d, best = e;
    };
    for (const zr::Entity* e : zr::all<obj_ganardisparos>()) consider(e);
    for (const zr::Entity* e : zr::all<obj_disparocircular>()) consider(e);
    if (!best) return false;
    // Thrust against the part of the drift that does not lead there.
    const double want_speed = b.tricks() ? kMaxSpeed : kMaxSpeed * 0.5;
    const double dir = kit::dir_to(me->x, me->y, best->x, best->y);
    double ax = zr::lengthdir_x(want_speed, dir), ay = zr::lengthdir_y(want_speed, dir);
    if (b.level >= kit::kBotFair) ax -= me->vx(), ay -= me->vy();
    const double want = kit::dir_to(0, 0, ax, ay);
    return kit::steer(b, p.turn, facing, want + p.aim_error, 35);
}

}  // namespace

KIT_BOT(room_juego8, play);

}  // namespace game08
