// The computer's paddle: it works out where the ball will cross its paddle's
// line, bouncing off the fences, and taps its way round to that lane. A ball
// going away is met where it will come back if the other paddle returns it;
// one the other paddle will miss sends a fair or hard paddle to the lane the
// next serve comes to.
#include <cmath>

#include "games/game18/game18.h"
#include "kit/bot.h"

namespace game18 {

namespace {

constexpr double kHighest = kFieldTop + kBallRadius, kLowest = kFieldBottom - kBallRadius;

struct Plan {
    int ball = 0;          // the ball the aim was judged for
    int heading = 0;       // its horizontal direction then
    double aim_error = 0;  // px, for this ball and direction
};

// The ball's y after `distance` px of flight from y, heading vy, folded back
// at the fences.
double fold(double y, double vy, double distance) {
    const double span = kLowest - kHighest;
    double t = y - kHighest + (vy < 0 ? -distance : distance);
    t = std::fmod(t, 2 * span);
    if (t < 0) t += 2 * span;
    return kHighest + (t <= span ? t : 2 * span - t);
}

int nearest_lane(double y) {
    int best = 0;
    for (int i = 1; i < kLanes; ++i)
        if (std::fabs(kLaneY[i] - y) < std::fabs(kLaneY[best] - y)) best = i;
    return best;
}

bool play(kit::Bot& b) {
    const auto* me = static_cast<const Paddle*>(b.see<obj_tablaroja, obj_tablaazul>());
    const zr::Entity* ball = zr::first<obj_esferaj6>();
    if (!me) return false;
    Plan& p = b.memory<Plan>();
    // A tap: the paddle jumps as the key goes down, so it is let go at once
    // (a reaction time later, as every change of the key).
    if (b.down || !ball) return false;

    const int heading = ball->vx() < 0 ? -1 : 1;
    if (ball->id() != p.ball || heading != p.heading) {
        p.ball = ball->id();
        p.heading = heading;
        p.aim_error = b.misjudge(45);
    }
    // The line the ball's centre reaches at my paddle, and the rival's.
    const double face = [&](int side) {
        return side == 1 ? kPaddleX[1] + kPaddleHalfWidth + kBallRadius
                         : kPaddleX[2] - kPaddleHalfWidth - kBallRadius;
    }(b.side);
    const double far_face = b.side == 1 ? kPaddleX[2] - kPaddleHalfWidth - kBallRadius
                                        : kPaddleX[1] + kPaddleHalfWidth + kBallRadius;
    const bool coming = b.side == 1 ? heading < 0 : heading > 0;
    const double distance = coming ? std::fabs(ball->x - face)
                                   : std::fabs(far_face - ball->x) + std::fabs(far_face - face);
    // The ball covers as much height as width: it always flies at 45 degrees.
    const double y = fold(ball->y, ball->vy(), distance) + p.aim_error;
    int want = nearest_lane(y);
    // A ball the rival will not reach is a point for us: the next serve comes
    // to red's top lane or blue's bottom one, so wait for it there.
    const auto* rival = static_cast<const Paddle*>(b.see_rival<obj_tablaroja, obj_tablaazul>());
    if (!coming && rival && b.level != kit::kBotEasy &&
        nearest_lane(fold(ball->y, ball->vy(), std::fabs(far_face - ball->x))) != rival->posicion)
        want = b.side == 1 ? kRedStartLane : kBlueStartLane;
    return want != me->posicion;
}

}  // namespace

KIT_BOT(room_juego18, play);

}  // namespace game18
