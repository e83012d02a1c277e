// The computer's ship: it rams the rival, aiming its push at where the rival
// will be and against its own drift; when its own course would carry it out
// of the arena it turns back to the middle first. A hard one also grabs the
// ring when it is nearer than the rival, and rams from the middle's side so
// the rival goes out.
#include <algorithm>
#include <cmath>

#include "games/game20/game20.h"
#include "kit/bot.h"

namespace game20 {

namespace {

constexpr double kMidX = 640, kMidY = 330;

struct Plan {
    kit::Turning turn;
    double aim_error = 0;
};

// Out of the safe part of the arena, `ahead` frames from now at this speed.
bool heading_out(const zr::Entity& me, double ahead, double margin) {
    const double fx = me.x + me.vx() * ahead, fy = me.y + me.vy() * ahead;
    return fx < margin || fx > 1280 - margin || fy < margin || fy > 720 - margin;
}

bool play(kit::Bot& b) {
    const auto* me = static_cast<const Ship*>(b.see<obj_jugador1j8_new, obj_jugador2j8_new>());
    const auto* rival = b.see_rival<obj_jugador1j8_new, obj_jugador2j8_new>();
    if (!me) return false;
    Plan& p = b.memory<Plan>();
    const double facing = me->angle;
    p.turn.watch(b, facing, b.side == 1 ? -game08::kTurnPerFrame : game08::kTurnPerFrame);
    if (!b.down && b.up <= 1) p.aim_error = b.misjudge(14);

    // Where to go: back to the middle when the drift leads out, else at the
    // rival (or the ring).
    double tx = kMidX, ty = kMidY, speed = game08::kMaxSpeed * 0.6;
    const double ahead = b.level >= kit::kBotFair ? 40 : 20;
    const bool danger = heading_out(*me, ahead, 110);
    if (!danger && rival) {
        const double dist = zr::point_distance(me->x, me->y, rival->x, rival->y);
        const double t = b.level >= kit::kBotFair ? std::min(dist / 8, 30.0) : 0;
        tx = rival->x + rival->vx() * t;
        ty = rival->y + rival->vy() * t;
        speed = game08::kMaxSpeed;
        if (b.tricks()) {
            // Come at the rival from the middle: the push then sends it out.
            const double out = zr::point_direction(kMidX, kMidY, tx, ty);
            if (dist > 160) tx -= zr::lengthdir_x(60, out), ty -= zr::lengthdir_y(60, out);
            for (const zr::Entity* ring : zr::all<obj_disparocircular_new>())
                if (zr::point_distance(me->x, me->y, ring->x, ring->y) <
                    zr::point_distance(rival->x, rival->y, ring->x, ring->y))
                    tx = ring->x, ty = ring->y;
        }
    }
    const double dir = kit::dir_to(me->x, me->y, tx, ty);
    double ax = zr::lengthdir_x(speed, dir), ay = zr::lengthdir_y(speed, dir);
    if (b.level >= kit::kBotFair) ax -= me->vx(), ay -= me->vy();
    const double want = kit::dir_to(0, 0, ax, ay);
    return kit::steer(b, p.turn, facing, want + p.aim_error, danger ? 50 : 35);
}

}  // namespace

KIT_BOT(room_juego20, play);

}  // namespace game20
