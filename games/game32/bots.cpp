// The computer's boat: it steers for a castaway (turning until its push
// points where it must go, pushing while it does) and pushes against the
// part of its drift that does not lead there. A fair one picks the castaway
// it reaches first; a hard one leaves the rival the castaway the rival will
// reach first and takes the other.
#include <cmath>

#include "games/game32/game32.h"
#include "kit/bot.h"

namespace game32 {

namespace {

// Where to head for (tx, ty) with the rocks in the way: past the edge of the
// first rock the straight line would hit.
void around_rocks(const zr::Entity& me, double& tx, double& ty) {
    const double dx = tx - me.x, dy = ty - me.y;
    const double len = std::hypot(dx, dy);
    if (len < 1) return;
    const double ux = dx / len, uy = dy / len;
    for (const zr::Entity* rock : zr::all<game20::obj_solidoj20>()) {
        const double clear = game20::kRockRadius * rock->xscale + 50;
        const double along = (rock->x - me.x) * ux + (rock->y - me.y) * uy;
        if (along <= 0 || along >= len) continue;
        const double side = (rock->x - me.x) * uy - (rock->y - me.y) * ux;  // + : rock to the right
        if (std::abs(side) >= clear) continue;
        // Pass on the side the line is already nearer to.
        const double sgn = side > 0 ? -1 : 1;
        tx = rock->x + uy * clear * 1.3 * sgn;
        ty = rock->y - ux * clear * 1.3 * sgn;
        return;
    }
}

struct Plan {
    kit::Turning turn;
    double aim_error = 0;
};

bool play(kit::Bot& b) {
    const auto* me = b.see<obj_jugador1j8_new_new, obj_jugador2j8_new_new>();
    const auto* rival = b.see_rival<obj_jugador1j8_new_new, obj_jugador2j8_new_new>();
    if (!me) return false;
    Plan& p = b.memory<Plan>();
    const double facing = me->angle;
    p.turn.watch(b, facing, b.side == 1 ? -game08::kTurnPerFrame : game08::kTurnPerFrame);
    if (!b.down && b.up <= 1) p.aim_error = b.misjudge(12);

    const zr::Entity* best = nullptr;
    double best_score = 1e18;
    for (const zr::Entity* c : zr::all<obj_hombrecito_new>()) {
        const double mine = zr::point_distance(me->x, me->y, c->x, c->y);
        double score = mine;
        if (b.level >= kit::kBotFair) {
            // Counting the turn it takes to face it.
            const double dir = kit::dir_to(me->x, me->y, c->x, c->y);
            score += std::abs(zr::angle_difference(dir, facing)) * 1.5;
        }
        if (b.tricks() && rival && zr::point_distance(rival->x, rival->y, c->x, c->y) < mine * 0.6)
            score += 600;  // the rival is there first
        if (score < best_score) best_score = score, best = c;
    }
    if (!best) return false;
    const double want_speed = b.tricks() ? game08::kMaxSpeed : game08::kMaxSpeed * 0.6;
    double tx = best->x, ty = best->y;
    if (b.level >= kit::kBotFair) around_rocks(*me, tx, ty);
    const double dir = kit::dir_to(me->x, me->y, tx, ty);
    double ax = zr::lengthdir_x(want_speed, dir), ay = zr::lengthdir_y(want_speed, dir);
    if (b.level >= kit::kBotFair) ax -= me->vx(), ay -= me->vy();
    const double want = kit::dir_to(0, 0, ax, ay);
    return kit::steer(b, p.turn, facing, want + p.aim_error, 35);
}

}  // namespace

KIT_BOT(room_juego32, play);

}  // namespace game32
