// The computer's footballer: it turns until it faces a point behind the ball
// on the line to the goal it attacks, runs through it, and turns again when
// the ball has gone off its line. A hard one leads a moving ball.
#include "games/game01/game01.h"
#include "kit/bot.h"

namespace game01 {

namespace {

struct Plan {
    kit::Turning turn;
    double aim_error = 0;   // this run's misjudgement, degrees
    double bx = 0, by = 0;  // the ball last frame
    bool seen_ball = false;
};

bool play(kit::Bot& b) {
    const zr::Entity* me = b.see<obj_jugadorj1, obj_jugador2j1>();
    const zr::Entity* ball = zr::first<obj_pelota>();
    if (!me || !ball) return false;
    Plan& p = b.memory<Plan>();
    // Player 2's picture faces the other way.
    const double facing = me->angle + (b.side == 2 ? 180 : 0);
    p.turn.watch(b, facing, b.side == 1 ? -kTurnPerFrame : kTurnPerFrame);

    // The ball's motion as seen from one frame to the next.
    const double bvx = p.seen_ball ? ball->x - p.bx : 0, bvy = p.seen_ball ? ball->y - p.by : 0;
    p.bx = ball->x;
    p.by = ball->y;
    p.seen_ball = true;
    const double ahead = b.tricks() ? b.lead + 10 : b.lead * 0.5;
    const double bx = std::clamp(ball->x + bvx * ahead, kLeft + kBallRadius, kRight - kBallRadius);
    const double by = std::clamp(ball->y + bvy * ahead, kTop + kBallRadius, kBottom - kBallRadius);

    // The goal it attacks: red the right one, blue the left one.
    const double gx = b.side == 1 ? 1280 : 0, gy = (kMouthTop + kMouthBottom) / 2;
    const double to_goal = kit::dir_to(bx, by, gx, gy);
    // Where the footballer stands relative to the ball, along the shot.
    const double rx = me->x - bx, ry = me->y - by;
    const double along = rx * zr::dcos(to_goal) - ry * zr::dsin(to_goal);  // > 0: goal side
    const double across = std::fabs(rx * zr::dsin(to_goal) + ry * zr::dcos(to_goal));
    double tx, ty;
    if (along < -10 && across < kFootballerRadius + kBallRadius) {
        tx = bx, ty = by;  // behind the ball: run through it
    } else {
        // Get behind it first, coming round the side away from the ball.
        const double back = kFootballerRadius + kBallRadius + 50;
        tx = bx - zr::dcos(to_goal) * back;
        ty = by + zr::dsin(to_goal) * back;
    }
    tx = std::clamp(tx, kLeft + kFootballerRadius, kRight - kFootballerRadius);
    ty = std::clamp(ty, kTop + kFootballerRadius, kBottom - kFootballerRadius);
    const double want = kit::dir_to(me->x, me->y, tx, ty);
    if (!b.down && b.up <= 1) p.aim_error = b.misjudge(14);
    // A footballer that runs into the boards and stops tries again.
    if (b.down && b.held > 25 && me->body_speed() < 2) return false;
    // It stops the moment its key is up, a reaction time after it asks: ask
    // that far before the spot behind the ball (an easy one asks late and
    // overshoots).
    const double early = b.level == kit::kBotEasy ? 0.5 : 1.0;
    const double stop = 24 + me->body_speed() * b.lead * early;
    if (b.down && zr::point_distance(me->x, me->y, tx, ty) < stop && tx != bx) return false;
    return kit::steer(b, p.turn, facing, want + p.aim_error, 40);
}

}  // namespace

KIT_BOT(room_juego1, play);

}  // namespace game01
