// The computer's paddle: it works out where and when the ball will cross its
// paddle's line, bouncing off the fences and speeding up as it goes, and taps
// so that the paddle, sliding on and turned back by the fences, is there by
// then: it taps in the frame from which one reversal, a reaction time later,
// lands the paddle nearest that point. A ball going away is met where it will
// come back if the other paddle returns it (an easy paddle just follows it).
#include <cmath>

#include "games/game30/game30.h"
#include "kit/bot.h"

namespace game30 {

namespace {

constexpr double kHighest = kFieldTop + kBallRadius, kLowest = kFieldBottom - kBallRadius;
// The paddle's centre where the fences turn it.
constexpr double kTopTurn = kFieldTop - kContactDepth + kPaddleHalfHeight;
constexpr double kBottomTurn = kFieldBottom + kContactDepth - kPaddleHalfHeight;
constexpr double kGrowth = 0.02;  // the ball's speed-up, px per frame per frame
constexpr long kHorizon = 600;    // frames looked ahead at most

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

// Frames for a ball at `speed` px a frame per axis, faster by kGrowth every
// frame, to fly `distance` px sideways.
long frames_to_fly(double speed, double distance) {
    // speed * n + kGrowth * n * n / 2 = distance
    const double a = kGrowth / 2;
    const double n = (-speed + std::sqrt(speed * speed + 4 * a * distance)) / (2 * a);
    return std::min(kHorizon, static_cast<long>(std::ceil(n)));
}

// The paddle's y after `frames` frames, sliding from y (up when `up`),
// reversed by a press in frame `tap` (never when negative).
double slide(double y, bool up, long frames, long tap) {
    for (long k = 0; k < frames; ++k) {
        if (k == tap) up = !up;
        if (y <= kTopTurn + 0.5) up = false;
        if (y >= kBottomTurn - 0.5) up = true;
        y += up ? -kPaddleSpeed : kPaddleSpeed;
    }
    return y;
}

bool play(kit::Bot& b) {
    const auto* me =
        static_cast<const SlidingPaddle*>(b.see<obj_tablaroja_new, obj_tablaazul_new>());
    const auto* ball = static_cast<const obj_esferaj6_new*>(zr::first<obj_esferaj6_new>());
    // A tap: let go as quickly as a hand does.
    if (b.down) {
        b.mashing = true;
        return false;
    }
    if (!me || !ball) return false;
    Plan& p = b.memory<Plan>();

    const int heading = ball->vx() < 0 ? -1 : 1;
    if (ball->id() != p.ball || heading != p.heading) {
        p.ball = ball->id();
        p.heading = heading;
        p.aim_error = b.misjudge(40);
    }
    // The lines the ball's centre reaches at my paddle and at the rival's.
    const auto face = [](int side) {
        return side == 1 ? kPaddleX[1] + kPaddleHalfWidth + kBallRadius
                         : kPaddleX[2] - kPaddleHalfWidth - kBallRadius;
    };
    const double mine = face(b.side), theirs = face(b.rival());
    const bool coming = b.side == 1 ? heading < 0 : heading > 0;
    if (!coming && b.level == kit::kBotEasy) {
        // Follow the ball up and down.
        const double ahead = slide(me->y, me->arriba == 1, b.lead, -1);
        return std::fabs(ball->y - ahead) > 60 && (ball->y < ahead) != (me->arriba == 1);
    }
    // The ball covers as much height as width: it always flies at 45 degrees.
    const double distance =
        coming ? std::fabs(ball->x - mine) : std::fabs(theirs - ball->x) + std::fabs(theirs - mine);
    const double target = fold(ball->y, ball->vy(), distance) + p.aim_error;
    const long when = frames_to_fly(ball->velocidad, distance);

    const bool up = me->arriba == 1;
    const double stay = std::fabs(slide(me->y, up, when, -1) - target);
    if (stay <= kPaddleHalfHeight / 3) return false;
    if (b.lead >= when) return false;  // too late to change anything
    const double now = std::fabs(slide(me->y, up, when, b.lead) - target);
    const double later = std::fabs(slide(me->y, up, when, b.lead + 1) - target);
    return now < stay && now <= later;
}

}  // namespace

KIT_BOT(room_juego30, play);

}  // namespace game30
