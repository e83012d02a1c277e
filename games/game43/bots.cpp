// The computer's team. A press makes both footballers jump and kick; a jump
// goes the way the body leans, and a kick tips the body back, so a team gets
// about by pressing twice: once to set it rocking, again when the sway leans
// it the way it should hop. A jump also lets a ball rolling at a footballer
// pass under it, so a good player stands still to block one. The bot kicks
// a ball in front of a boot and otherwise walks the footballer nearest the
// ball to a spot just behind it; an easy one presses whenever the ball is
// near, however it comes.
#include <cmath>

#include "games/game43/game43.h"
#include "kit/bot.h"

namespace game43 {

namespace {

// Frames a still team waits before the press that sets it rocking (by level).
constexpr long kStart[4] = {0, 60, 30, 8};
// The kick: the ball this far in front of the feet (px) and this high.
constexpr double kKickBehind = -5, kKickAhead = 75, kKickHigh = 95;
constexpr double kComingAt = 0.5;  // px a frame towards the own goal: kicked at only by a beginner
// Blocking: a ball within this far in front, this low, coming this fast.
constexpr double kBlockReach = 300, kBlockHigh = 130, kBlockSpeed = 1;
constexpr double kSpotBehind = 40, kSpotNear = 30;  // where the lead footballer waits
constexpr double kHopLean = 0.14;  // sideways share of the jump worth a hop (about 8 degrees)
constexpr double kStillLean = 4;   // degrees
constexpr double kPanicReach = 220, kPanicHigh = 200;  // the beginner's "the ball is near"

struct Plan {
    double bx = 0, by = 0;  // the ball last frame
    bool seen = false;
    double lean_error = 0;  // this press's misjudgement of the lean, degrees
    double spot_error = 0;  // of where to stand, px
};

bool play(kit::Bot& b) {
    const zr::Entity* ball = zr::first<obj_pelota43>();
    if (!ball) return false;
    Plan& p = b.memory<Plan>();
    const double bvx = p.seen ? ball->x - p.bx : 0, bvy = p.seen ? ball->y - p.by : 0;
    p.bx = ball->x;
    p.by = ball->y;
    p.seen = true;
    if (b.down) return b.held < 3;  // a tap: the press is what counts
    if (b.up <= 1) {
        p.lean_error = b.misjudge(6);
        p.spot_error = b.misjudge(30);
    }
    // Where the ball will be when the press lands.
    const double ahead = b.lead * (b.tricks() ? 1 : 0.5);
    const double bx = ball->x + bvx * ahead, by = ball->y + bvy * ahead;
    const double f = b.side == 1 ? 1 : -1;  // the way the side attacks
    const bool beginner = b.level == kit::kBotEasy;
    const zr::Entity* mine[2] = {
        b.side == 1 ? static_cast<const zr::Entity*>(zr::first<obj_jugador1_43>())
                    : static_cast<const zr::Entity*>(zr::first<obj_jugador3_43>()),
        b.side == 1 ? static_cast<const zr::Entity*>(zr::first<obj_jugador2_43>())
                    : static_cast<const zr::Entity*>(zr::first<obj_jugador4_43>())};
    if (beginner)
        for (const zr::Entity* m : mine)
            if (m && std::fabs(bx - m->x) < kPanicReach && m->y - by < kPanicHigh) return true;

    const zr::Entity* lead = nullptr;
    for (const zr::Entity* m : mine) {
        if (!m) continue;
        const double front = (bx - m->x) * f;  // > 0: the ball is the way it attacks
        const double up = m->y - by;           // height of the ball over the feet
        if (front > kKickBehind && front < kKickAhead && up > 0 && up < kKickHigh &&
            (beginner || bvx * f > -kComingAt))
            return true;
        // The one to send: the nearest behind the ball, else the nearest.
        const bool behind = front > -10;
        const bool lead_behind = lead && (bx - lead->x) * f > -10;
        if (!lead || (behind && !lead_behind) ||
            (behind == lead_behind && std::fabs(bx - m->x) < std::fabs(bx - lead->x)))
            lead = m;
    }
    if (!lead) return false;
    if (!beginner)
        for (const zr::Entity* m : mine) {
            if (!m) continue;
            const double front = (bx - m->x) * f;
            if (front > 0 && front < kBlockReach && m->y - by < kBlockHigh &&
                bvx * f < -kBlockSpeed)
                return false;
        }

    // The spot behind the ball, and which way that is.
    const double spot = bx - f * (kSpotBehind + p.spot_error);
    const double off = spot - lead->x;
    if (std::fabs(off) < kSpotNear) return false;    // there: wait for the ball
    if (lead->y <= kGroundY - 12) return false;      // in the air
    const double lean = lead->angle + p.lean_error;  // drawn degrees, counterclockwise
    const double hop = -zr::dsin(lean);              // the jump's sideways share
    if (hop * (off > 0 ? 1 : -1) > kHopLean) return true;
    // Still (or settled leaning the wrong way for long): set it rocking.
    const long start = kStart[b.level];
    return (std::fabs(lead->angle) < kStillLean && b.up > start) || b.up > 6 * start;
}

}  // namespace

KIT_BOT(room_juego43, play);

}  // namespace game43
