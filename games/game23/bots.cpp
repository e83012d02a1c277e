// The computer's towing plane: the button only lifts it, so the bot flies at
// a chosen height, holding while the plane would drop below it a moment from
// now. Empty-handed it comes down so that its board, hanging below, sweeps
// through the nearest man ahead; with a man aboard it climbs clear of the
// hedges and flies on out at the side. A hard one leaves the men it could
// not lift over the next hedge in time.
#include <algorithm>
#include <cmath>

#include "games/game23/game23.h"
#include "kit/bot.h"

namespace game23 {

namespace {

constexpr double kCruise = 380;      // height to fly at, empty-handed
constexpr double kHighCruise = 300;  // the same for an easy one
constexpr double kSafe = 200;        // height with a man aboard: over the hedges
constexpr double kSweepAbove = 44;   // the plane this far above a man's middle
constexpr double kSweepLow = 28;     // a hard one: lower, its board dragging the meadow
constexpr double kDescend = 520;     // px before a man where the dive starts
constexpr double kClimbRoom = 260;   // px a laden plane needs to clear a hedge
constexpr double kLookAhead = 10;    // frames of drift beyond the reaction time

struct Plan {
    double error = 0;
    long next_error = 0;
};

// Pixels ahead of the plane (in its flight direction, across the wrap) to x.
double ahead(const game11::Plane& me, double x) {
    double d = me.side() == 1 ? x - me.x : me.x - x;
    while (d < 0) d += kArenaWidth;
    return d;
}

// Pixels from a man to the hedge his rescuer would fly over next.
double room_to_hedge(int side, double x) {
    if (side == 1) return x < kHedgeRight ? kHedgeRight - x : 1e9;
    const double edge = kHedgeLeft + kHedgeWidth;
    return x > edge ? x - edge : 1e9;
}

bool play(kit::Bot& b) {
    const game11::Plane* me =
        static_cast<const game11::Plane*>(b.see<obj_avion1j11_new, obj_avion2j11_new>());
    const game11::Plane* rival =
        static_cast<const game11::Plane*>(b.see_rival<obj_avion1j11_new, obj_avion2j11_new>());
    if (!me) return false;
    Plan& p = b.memory<Plan>();
    if (zr::frame_number() >= p.next_error) {
        p.error = b.misjudge(30);
        p.next_error = zr::frame_number() + 90;
    }
    const int board_id = b.side == 1 ? static_cast<const obj_avion1j11_new*>(me)->tabla
                                     : static_cast<const obj_avion2j11_new*>(me)->tabla;
    const zr::Entity* board = zr::find(board_id);
    bool aboard = false;
    const obj_hombrecito* best = nullptr;
    double best_d = 1e18;
    for (const obj_hombrecito* m : zr::all<obj_hombrecito>()) {
        // Hanging from this plane's own board, not from one left behind.
        if (m->melleva == b.side && board &&
            zr::point_distance(board->x, board->y, m->x, m->y) < 80)
            aboard = true;
        if (m->joint != 0) continue;
        // A hard one leaves a man it could not lift over the next hedge.
        if (b.tricks() && room_to_hedge(b.side, m->x) < kClimbRoom) continue;
        const double d = ahead(*me, m->x);
        // And one the rival will sweep up first.
        if (b.tricks() && rival) {
            const double mine = d / std::max(1.0, std::fabs(me->vx()));
            const double theirs = ahead(*rival, m->x) / std::max(1.0, std::fabs(rival->vx()));
            if (theirs + 20 < mine && d < kDescend * 1.5) continue;
        }
        if (d < best_d) best_d = d, best = m;
    }
    double target = b.level == kit::kBotEasy ? kHighCruise : kCruise;
    if (aboard)
        target = kSafe;
    else if (best && best_d < kDescend)
        target = best->y - (b.tricks() ? kSweepLow : kSweepAbove) + p.error;
    target = std::clamp(target, 80.0, kGroundY - 40);
    const double soon = me->y + me->vy() * (b.lead + kLookAhead);
    return soon > target;
}

}  // namespace

KIT_BOT(room_juego23, play);

}  // namespace game23
