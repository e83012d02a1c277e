// The computer's arm: it follows the ball, flying or rolling down the sand,
// and presses when the ball will be over the middle of its glove (where a
// punch sends it forwards) a reaction time later, with the glove back at the
// bottom of its slot. The levels differ in reaction time and in how far off the
// moment is judged.
#include <cmath>

#include "games/game33/game33.h"
#include "kit/bot.h"

namespace game33 {

namespace {

constexpr double kG = kGravity * kPixelsPerMetre / (60.0 * 60.0);  // px per frame per frame

// Where on the glove (px from its middle, towards the net) the ball is met:
// its middle sends it long and safe, over the net onto the far slope; its
// outer edge sends it short, onto the far lip, from where it rolls into the
// hole (the trick of a good player, who meets it as early as it can; a fair
// player tries it now and then).
constexpr double kSafeOut = 8, kSafeIn = 8;
constexpr double kShortOut = 17;
constexpr double kFairShortShots = 0.35;  // how often a fair player tries one

struct Plan {
    int ball = 0;
    double late = 0;          // frames the bot misjudges the ball's arrival by, this ball
    bool short_shot = false;  // it means to meet this one early, for a short shot
};

// Where the ball will be `t` frames on: falling freely, but never below the
// sand it rolls on.
zr::Vec2 ahead(const zr::Entity& ball, double t) {
    double x = ball.x + ball.vx() * t;
    double y = ball.y + ball.vy() * t + kG * t * t / 2;
    x = std::clamp(x, kWallInnerX - kBallRadius, 1280 - kWallInnerX + kBallRadius);
    const double sand = sand_y(x < 640 ? x : 1280 - x) - kBallRadius;
    return {x, std::min(y, sand + 4)};
}

bool play(kit::Bot& b) {
    // A tap: let go as quickly as a hand does.
    if (b.down) {
        b.mashing = true;
        return false;
    }
    const Arm* me = Arm::of_side(b.side);
    const auto* ball = zr::first<obj_bola>();
    if (!me || !ball || ball->sumarpuntos != 1) return false;
    Plan& p = b.memory<Plan>();
    if (ball->id() != p.ball) {
        p.ball = ball->id();
        p.late = 0;
    }
    // A fresh misjudgement for each approach: while the ball is far, and
    // while the glove is up after a punch (a miss rolls back for another try).
    const bool glove_up = me->y < me->rest_y() - 3;
    if (std::fabs(ball->x - me->x) > 250 || glove_up) {
        p.late = b.misjudge(4);
        p.short_shot = b.tricks() || (b.level == kit::kBotFair && b.chance(kFairShortShots));
    }
    // The glove must be down, to punch with its whole travel.
    if (glove_up) return false;
    // A ball over the glove, from a little outside its middle to a little
    // inside, goes forwards over the net; the glove meets it in the frame the
    // press comes.
    const double forwards = b.side == 1 ? 1 : -1;
    const zr::Vec2 at = ahead(*ball, b.lead + p.late);
    const double along = (at.x - me->x) * forwards;
    const double out = p.short_shot ? kShortOut : kSafeOut;
    return along > -out && along < kSafeIn && at.y > kArmTopY - 10;
}

}  // namespace

KIT_BOT_BUTTONS(room_juego33, play, obj_button_blue, obj_button_red);

}  // namespace game33
