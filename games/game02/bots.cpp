// The computer's warrior: armed, it holds to charge and lets go when the
// swinging power is the one that carries the axe to where the rival's
// platform will be when the axe comes down; after each throw it watches
// where the axe fell and corrects its sense of distance, as a player does.
// Disarmed, it jumps when the rival's axe is about to reach it (a fair one
// mostly, a hard one always, an easy one seldom).
#include <algorithm>
#include <cmath>

#include "games/game02/game02.h"
#include "kit/bot.h"

namespace game02 {

namespace {

// A throw at power 80 comes down about 620 px away after about 56 frames at
// 60 fps; the distance grows with the square of the power, the time with it.
constexpr double kRefPower = 80, kRefRange = 620, kRefFlight = 56;

struct Plan {
    double range_per_power2 = kRefRange / (kRefPower * kRefPower);
    double lo = 1e9, hi = -1e9;  // how far the rival's platform was seen to go
    double target_power = 60;
    double aim_error = 0;
    bool fresh = true;
    // The axe in the air: where it was thrown from and whether it was judged.
    double throw_x = 0, throw_power = 0;
    bool judging = false;
};

// The power `steps` held frames from now, swinging between 0 and 100.
double power_after(double f, int rising, int steps) {
    for (int i = 0; i < steps; ++i) {
        if (f > kPowerHigh) rising = 0;
        if (f < kPowerLow) rising = 1;
        f += rising ? kPowerStep : -kPowerStep;
    }
    return f;
}

// The rival's x `t` frames from now: on his platform, back and forth.
double rival_x_after(const Plan& p, const zr::Entity& rival, double t, bool bounce) {
    double x = rival.x, v = rival.vx();
    for (int i = 0; i < static_cast<int>(t); ++i) {
        x += v;
        if (bounce && p.hi > p.lo + 100 && (x > p.hi || x < p.lo)) v = -v;
    }
    return x;
}

const zr::Entity* axe_of(int side) {
    return side == 1 ? static_cast<const zr::Entity*>(zr::first<obj_proyectil1>())
                     : static_cast<const zr::Entity*>(zr::first<obj_proyectil2>());
}

bool play(kit::Bot& b) {
    const auto* me = static_cast<const Warrior*>(b.see<obj_jugador1j2, obj_jugador2j2>());
    const auto* rival = static_cast<const Warrior*>(b.see_rival<obj_jugador1j2, obj_jugador2j2>());
    if (!me || !rival) return false;
    Plan& p = b.memory<Plan>();
    p.lo = std::min(p.lo, rival->x);
    p.hi = std::max(p.hi, rival->x);
    const double frame_scale = zr::fps() / 60.0;

    // Judge the last throw where the axe comes down to the rival's height.
    if (const zr::Entity* mine = axe_of(b.side); mine && p.judging) {
        if (mine->vy() > 0 && mine->y >= rival->y) {
            const double reached = std::fabs(mine->x - p.throw_x);
            if (p.throw_power > 20 && reached > 100) {
                const double seen = reached / (p.throw_power * p.throw_power);
                const double learn = b.level == kit::kBotHard   ? 0.6
                                     : b.level == kit::kBotFair ? 0.35
                                                                : 0.1;
                p.range_per_power2 += learn * (seen - p.range_per_power2);
            }
            p.judging = false;
        }
    } else if (!mine) {
        p.judging = false;
    }

    if (me->armado == 1) {
        if (!b.down) return true;  // start charging
        if (p.fresh) {
            p.aim_error = b.misjudge(60);
            p.fresh = false;
        }
        // The power that reaches the rival, where he will be when it lands.
        double dx = std::fabs(rival->x - me->x), power = p.target_power;
        for (int i = 0; i < 3; ++i) {
            const double flight = kRefFlight * power / kRefPower * frame_scale;
            const double ahead = b.level == kit::kBotEasy ? 0 : b.lead + flight;
            const double x = rival_x_after(p, *rival, ahead, b.tricks());
            dx = std::fabs(x - me->x) + p.aim_error;
            power = std::clamp(std::sqrt(std::max(dx, 0.0) / p.range_per_power2), 10.0, 100.0);
        }
        p.target_power = power;
        const double at_release = power_after(me->fuerza, me->masfuerza, b.lead);
        if (std::fabs(at_release - power) <= kPowerStep / 2 + 0.01) {
            p.fresh = true;
            p.throw_x = me->x;
            p.throw_power = at_release;
            p.judging = true;
            return false;
        }
        return true;
    }

    // Disarmed: jump over the rival's axe.
    if (b.down) return b.held < 3;
    if (me->salto != 0) return false;
    const bool dodges = b.tricks() || b.chance(b.level == kit::kBotFair ? 0.5 : 0.08);
    const zr::Entity* theirs = axe_of(b.rival());
    if (!theirs || !dodges) return false;
    const double g = kGravity * kPixelsPerMetre / (zr::fps() * zr::fps());
    const double t = b.lead + 4 * frame_scale;
    const double ax = theirs->x + theirs->vx() * t,
                 ay = theirs->y + theirs->vy() * t + g * t * t / 2;
    return std::fabs(ax - me->x) < 70 && std::fabs(ay - me->y) < 80;
}

}  // namespace

KIT_BOT(room_juego2, play);

}  // namespace game02
