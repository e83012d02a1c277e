// The computer's catcher: it picks a falling drop in its half that it can
// still reach before the drop comes down to its bucket, and turns whenever it
// walks away from where that drop will land. A hard one weighs every drop by
// how soon it lands and how far it is; an easy one goes for the nearest drop
// it sees, misjudges where it lands and is slow to turn.
#include <cmath>

#include "games/game24/game24.h"
#include "kit/bot.h"

namespace game24 {

namespace {

struct Plan {
    double last_x = 0;
    bool seen = false;
    int dir = -1;  // the catcher's way as seen: 1 right, 0 left
    long since_press = 1000;
    double error = 0;  // this stretch's misjudgement of the landing point, px
};

// Frames until a drop falling at vy (px a frame, speeding up by `accel`)
// covers dy; a rough reading, as a person's eye makes it.
double frames_to_fall(double dy, double vy, double accel) {
    if (dy <= 0) return 0;
    const double disc = vy * vy + 2 * accel * dy;
    return (-vy + std::sqrt(disc)) / accel;
}

bool play(kit::Bot& b) {
    const zr::Entity* me = b.see<obj_jugador1j12_new, obj_jugador2j12_new>();
    if (!me) return false;
    Plan& p = b.memory<Plan>();
    ++p.since_press;
    if (p.seen && me->x != p.last_x) p.dir = me->x > p.last_x ? 1 : 0;
    p.last_x = me->x;
    p.seen = true;
    if (b.down) return b.held < 2;
    if (p.dir < 0 || p.since_press < b.lead + 3) return false;
    if (b.up <= 1) p.error = b.misjudge(20);

    const double lo = kLeftBound[b.side], hi = kRightBound[b.side];
    const double rim = me->y - kBucketTop;
    // Gravity in px a frame per frame: the world steps 1/60 s each frame.
    const double accel = kGravity * kPixelsPerMetre / 3600.0;
    const zr::Entity* best = nullptr;
    double best_score = 1e18;
    for (const game12::obj_aguaj12* d : zr::all<game12::obj_aguaj12>()) {
        if (d->x < lo - 30 || d->x > hi + 30 || d->y > rim) continue;
        const double t = frames_to_fall(rim - d->y, std::max(0.0, d->vy()), accel);
        const double reach = std::fabs(d->x - me->x) / kWalkStep;
        if (reach > t + 4 + b.lead) continue;  // too far to get under it in time
        const double score = b.tricks() ? t + reach : std::fabs(d->x - me->x);
        if (score < best_score) best_score = score, best = d;
    }
    double target;
    if (best) {
        target = best->x + (b.tricks() ? 0 : p.error);
    } else {
        target = (lo + hi) / 2;  // wait in the middle of the half
        if (!b.tricks()) return false;
    }
    const double ahead = me->x + (p.dir == 1 ? 1 : -1) * kWalkStep * b.lead;
    const double gap = target - ahead;
    if (std::fabs(gap) <= (b.tricks() ? 8 : 18)) return false;
    const int want = gap > 0 ? 1 : 0;
    if (want == p.dir) return false;
    if (b.level == kit::kBotEasy && b.chance(0.6)) return false;
    p.since_press = 0;
    return true;
}

}  // namespace

KIT_BOT(room_juego24, play);

}  // namespace game24
