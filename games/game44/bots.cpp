// The computer's gangster. Unarmed it waits; armed, it works out the arm
// angle that points the weapon at the rival's chest, presses once the arm
// hangs back down, holds while the arm rises and lets go so that the shot
// leaves at that angle. How far it misjudges the angle is its level; a hard
// one aims low on the rival's body (a shove there throws him off his feet)
// and holds its fire while a shot of its own is still in the air.
#include <algorithm>
#include <cmath>

#include "games/game44/game44.h"
#include "kit/bot.h"
#include "screens/cards.h"

namespace game44 {

namespace {

constexpr double kAimSlip = 14;                         // degrees a beginner misses by
constexpr double kRestTol = 12;                         // "hanging down": this close to rest
constexpr double kChestUp = 60;                         // px above the rival's position
constexpr double kLowUp = 25;                           // a hard bot's aim point
constexpr double kNetRise = kArmSwing;                  // degrees a held frame
constexpr double kFetchBehind = 20, kFetchReach = 500;  // px: weapons worth hopping for
constexpr long kHopRest = 12;                           // frames between two hops
constexpr double kLeanBack = 3;                         // degrees: leaning back, no hop

struct Plan {
    bool drawn = false;  // the slip of this shot is drawn
    double slip = 0;     // degrees
    double last = 0;     // the arm's angle seen last frame
    bool seen = false;
};

// Unarmed: hop towards a weapon lying ahead (a hop carries a gangster a
// little forward), tapping whenever he stands.
bool fetch(kit::Bot& b, const Gangster& me) {
    const double ahead = b.side == 1 ? 1 : -1;
    bool wanted = false;
    for (const obj_revolver_44* w : zr::all<obj_revolver_44>()) {
        const double dx = (w->x - me.x) * ahead;
        if (w->y > 0 && dx > -kFetchBehind && std::fabs(w->x - me.x) < kFetchReach) wanted = true;
    }
    if (!wanted) return false;
    if (b.down) return false;
    // A hop goes the way the body leans: only when it leans ahead or stands
    // straight. The let-go follows as a quick tap does.
    const double lean = -me.angle * ahead;  // degrees towards the rival
    b.mashing = true;
    return b.up > kHopRest && lean > -kLeanBack && !zr::place_free(me, me.x, me.y + kHopProbe);
}

bool play(kit::Bot& b) {
    if (zr::exists<obj_cartelgangsters>()) return false;
    const Gangster* me = Gangster::of_side(b.side);
    const Gangster* rival = Gangster::of_side(b.rival());
    if (!me || !rival || me->cai || rival->cai) return false;
    const Arm* arm = me->arm();
    if (!arm) return false;
    Plan& p = b.memory<Plan>();
    if (arm->arma == 0) return fetch(b, *me);

    const double sign = b.side == 1 ? -1 : 1;  // the way the arm turns up (physics degrees)
    const double rel = (arm->body_angle() - me->body_angle()) * sign;  // 0 hanging .. 180 up
    const double rise = p.seen ? rel - p.last : kNetRise;
    p.last = rel;
    p.seen = true;

    if (!p.drawn) {
        p.slip = b.misjudge(kAimSlip);
        p.drawn = true;
    }
    const double up = b.tricks() ? kLowUp : kChestUp;
    const double d = kit::dir_to(arm->x, arm->y, rival->x, rival->y - up);
    // The shot leaves along the arm's drawn angle - 90, i.e. at `rel` up from
    // hanging on red's side: level (d = 0) is 90; mirrored for blue.
    const double want_drawn = b.side == 1 ? d + 90 : 270 - d;
    double want = std::remainder(want_drawn, 360.0);
    want = std::clamp(want + p.slip, 10.0, kArmReach - 5);

    if (!b.down) {
        if (rel > kRestTol) return false;
        b.mashing = true;  // the press is a tap: its let-go comes quickly
        if (b.tricks() && zr::exists<obj_bala_j44>()) return false;
        return true;
    }
    // Held: the arm rises about `rise` a frame; the quick let-go comes about
    // half a tap later.
    const auto& k = b.skill();
    const double tap = (k.tap_min_ms + k.tap_max_ms) / 2 * zr::fps() / 1000.0;
    const double ahead = rel + std::max(rise, 1.0) * tap;
    if (ahead >= want || rel >= kArmReach - 1) {
        p.drawn = false;
        return false;
    }
    return true;
}

}  // namespace

KIT_BOT(room_juego44, play);

}  // namespace game44
