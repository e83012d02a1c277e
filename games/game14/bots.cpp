// The computer's warrior: it picks a throwing angle towards the rival, presses
// so that the spinning head stops there, holds until the power that carries
// the flail onto the rival and lets go. Its sense of how far a power throws
// starts from a rough guess and is corrected by every flail it watches come
// down, as a player learns (a flail knocked off its way tells it nothing).
// An easy one aims at whatever angle comes and misjudges more; a hard one
// also keeps to the angles that carry the flail lowest and quickest.
#include <algorithm>
#include <cmath>

#include "games/game14/game14.h"
#include "kit/bot.h"

namespace game14 {

namespace {

// Flight of a flail: straight up at `speed` px a frame per unit of power,
// falling with the world's gravity (px a frame per frame: the world steps
// 1/60 s every frame at every rate). The guess is low: the chain drags.
constexpr double kGuessSpeedPerPower = 0.19;

struct Plan {
    double speed_per_power = kGuessSpeedPerPower;
    double angle = 45;        // throw angle above the horizontal, towards the rival
    double target_power = 0;  // the power to let go at
    double power_error = 0;
    bool aimed = false;
    // The flail in the air: its id, the power and angle it left with, where.
    int flail = 0;
    double thrown_power = 0, thrown_angle = 0, thrown_x = 0, thrown_y = 0;
    int last_seen = 0;  // the newest head of the side, to spot a new throw
};

double gravity() {
    return kGravity * kPixelsPerMetre / 3600.0;
}

// Horizontal distance a flail thrown at speed v and angle a (degrees above
// the horizontal) covers until it comes down `drop` px below where it left
// (negative: above); -1 when it never gets that high.
double reach(double v, double a, double drop) {
    const double g = gravity();
    const double vy = v * zr::dsin(a), vx = v * zr::dcos(a);
    const double d = vy * vy + 2 * g * drop;
    if (d < 0) return -1;
    return vx * (vy + std::sqrt(d)) / g;
}

// The power that carries a flail `dx` px across and `drop` px down at angle
// a, by halving the interval (reach grows with the power).
double power_for(const Plan& p, double dx, double drop, double a) {
    double lo = 0, hi = kPowerFull;
    if (reach(p.speed_per_power * hi, a, drop) < dx) return hi;
    for (int i = 0; i < 30; ++i) {
        const double mid = (lo + hi) / 2;
        if (reach(p.speed_per_power * mid, a, drop) < dx)
            lo = mid;
        else
            hi = mid;
    }
    return (lo + hi) / 2;
}

// The throw angle in drawn degrees for an angle above the horizontal
// towards the rival.
double drawn(int side, double a) {
    return side == 1 ? a : 180 - a;
}

const Flail* newest_head(int side) {
    const Flail* best = nullptr;
    auto pick = [&](const Flail* f) {
        if (!best || f->id() > best->id()) best = f;
    };
    if (side == 1)
        for (const obj_mazasc* f : zr::all<obj_mazasc>()) pick(f);
    else
        for (const obj_mazasc2* f : zr::all<obj_mazasc2>()) pick(f);
    return best;
}

bool play(kit::Bot& b) {
    const auto* me = static_cast<const Warrior*>(b.see<obj_2p1j2, obj_2p2j2>());
    const auto* rival = static_cast<const Warrior*>(b.see_rival<obj_2p1j2, obj_2p2j2>());
    if (!me || !rival) return false;
    Plan& p = b.memory<Plan>();
    const double spin = me->side() == 1 ? kSpinStep : -kSpinStep;

    // A new flail of ours: remember how it left.
    if (const Flail* f = newest_head(b.side); f && f->id() != p.last_seen) {
        p.last_seen = f->id();
        p.flail = f->id();
        p.thrown_x = f->x;
        p.thrown_y = f->y;
    }
    // Watch it come down to the rival's height and correct the sense of
    // distance by how far it went.
    if (p.flail) {
        const auto* f = static_cast<const Flail*>(zr::find(p.flail));
        const double past = b.side == 1 ? (f ? f->x - rival->x : 0) : (f ? rival->x - f->x : 0);
        if (f && f->golpes > 0 && past > 0 && f->y < rival->y) {
            // It knocked on something beyond the rival while still above
            // him (the far wall): far too strong.
            p.speed_per_power *= 1 + (b.level == kit::kBotEasy ? 0.03 : 0.1);
            p.flail = 0;
        } else if (!f || f->golpes > 0) {
            p.flail = 0;
        } else if (f->vy() > 0 && f->y >= rival->y) {
            const double went = std::fabs(f->x - p.thrown_x);
            const double v = p.speed_per_power * p.thrown_power;
            const double expected = reach(v, p.thrown_angle, f->y - p.thrown_y);
            if (p.thrown_power > 20 && expected > 100 && went > 100) {
                const double seen = p.speed_per_power * std::sqrt(went / expected);
                const double learn = b.level == kit::kBotHard   ? 0.7
                                     : b.level == kit::kBotFair ? 0.4
                                                                : 0.15;
                p.speed_per_power += learn * (seen - p.speed_per_power);
            }
            p.flail = 0;
        }
    }

    if (!b.down) {
        // Choose the angle once per throw, then press so that the head
        // stops there. How long to hold is planned before the press, so
        // the release follows it as quickly as a tap (the hand knows the
        // count; it does not wait to react to the bar).
        if (!p.aimed) {
            p.angle = b.level == kit::kBotEasy ? 30 + b.uniform(0, 40)
                      : b.tricks()             ? 35 + b.uniform(0, 10)
                                               : 35 + b.uniform(0, 25);
            p.power_error = b.misjudge(10);
            p.aimed = true;
        }
        b.mashing = true;
        const double want = drawn(b.side, p.angle);
        const double stops_at = me->rotacion + spin * b.lead;
        return std::fabs(zr::angle_difference(stops_at, want)) <= kSpinStep / 2;
    }

    // Holding: let go when the power that carries it to the rival is reached.
    p.aimed = false;
    const double a = zr::angle_difference(me->side() == 1 ? me->rotacion : 180 - me->rotacion, 0);
    const zr::Vec2 from = me->head_position();
    const double dx = std::fabs(rival->x - from.x);
    const double drop = rival->y - from.y;
    double target = a > 5 && a < 85 ? power_for(p, dx, drop, a) + p.power_error : kPowerFull / 2;
    target = std::clamp(target, 0.0, kPowerFull);
    const double at_release = std::min(kPowerFull, me->fuerza + kPowerStep * b.lead);
    if (at_release + kPowerStep / 2 >= target) {
        p.thrown_power = at_release;
        p.thrown_angle = a;
        return false;
    }
    return true;
}

}  // namespace

KIT_BOT(room_juego14, play);
KIT_BOT(room_juego14_2, play);
KIT_BOT(room_juego14_3, play);
KIT_BOT(room_juego14_4, play);
KIT_BOT(room_juego14_5, play);
KIT_BOT(room_juego14_6, play);

}  // namespace game14
