// The computer's warrior: armed, it holds to charge and lets go when the
// swinging power is the one that carries the axe from where it will stand
// when it lets go to where the rival's platform will be when the axe comes
// down; after each throw it watches where the axe fell and corrects its sense
// of distance, as a player does (an axe knocked off its way by a rock or a
// platform tells it nothing).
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

// An axe leaves the hand 20 px behind and 20 px above the warrior's middle.
constexpr double kHand = 20;

// How far a platform was seen to go, and where its rider will be.
struct Ride {
    double lo = 1e9, hi = -1e9;
    void see(double x) {
        lo = std::min(lo, x);
        hi = std::max(hi, x);
    }
    // The rider's x `t` frames from now, back and forth when `bounce`.
    double x_after(const zr::Entity& rider, double t, bool bounce) const {
        double x = rider.x, v = rider.vx();
        for (int i = 0; i < static_cast<int>(t); ++i) {
            x += v;
            if (bounce && hi > lo + 100 && (x > hi || x < lo)) v = -v;
        }
        return x;
    }
};

// A floating rock's height `t` frames from now, up and down between the
// heights it was seen to reach.
struct Drift {
    double lo = 1e9, hi = -1e9;
    void see(const zr::Entity& rock) {
        lo = std::min(lo, rock.y);
        hi = std::max(hi, rock.y);
    }
    double y_after(const zr::Entity& rock, double t) const {
        double y = rock.y, v = rock.vy();
        for (int i = 0; i < static_cast<int>(t); ++i) {
            y += v;
            if (hi > lo + 100 && (y > hi || y < lo)) v = -v;
        }
        return y;
    }
};

struct Plan {
    Drift rocks[2];
    double range_per_power2 = kRefRange / (kRefPower * kRefPower);
    Ride mine, theirs;
    double target_power = 60;
    double aim_error = 0;
    bool fresh = true;
    double power_seen = 0;  // the charge last frame: what a throw now carries
    // The axe in the air: where it left the hand, its power, and whether it
    // is still to be judged.
    double throw_x = 0, throw_power = 0;
    bool judging = false, thrown = false;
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

// Whether an axe let go `lead` frames from now at `power`, from `from`
// towards `dir` (1 right, -1 left), passes both rocks: its arc drawn as the
// thrower knows it (45 degrees, as far as his sense of distance says, and as
// long as the power says), the rocks where they will be then.
bool clear_of_rocks(const Plan& p, const Warrior& me, double from, double dir, double power,
                    double lead, double frame_scale) {
    const zr::Entity* rocks[2] = {zr::first<obj_asteroid1j2>(), zr::first<obj_asteroid2j2>()};
    const double range = p.range_per_power2 * power * power;
    const double flight = kRefFlight * power / kRefPower * frame_scale;
    const double rise = range / flight;  // px a frame upwards at the start
    const double y0 = me.y - kHand;
    constexpr double kMargin = 22;  // half an axe
    for (int i = 0; i < 2; ++i) {
        if (!rocks[i]) continue;
        const zr::Box box = rocks[i]->bbox();
        const double half_w = (box.right - box.left) / 2 + kMargin;
        const double half_h = (box.bottom - box.top) / 2 + kMargin;
        for (double t = 0; t <= flight; t += 1) {
            const double ax = from + dir * range * t / flight;
            if (std::fabs(ax - rocks[i]->x) > half_w) continue;
            const double ay = y0 - rise * t * (1 - t / flight);
            const double ry = p.rocks[i].y_after(*rocks[i], lead + t);
            if (std::fabs(ay - ry) < half_h) return false;
        }
    }
    return true;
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
    p.mine.see(me->x);
    p.theirs.see(rival->x);
    if (const zr::Entity* r = zr::first<obj_asteroid1j2>()) p.rocks[0].see(*r);
    if (const zr::Entity* r = zr::first<obj_asteroid2j2>()) p.rocks[1].see(*r);
    const double frame_scale = zr::fps() / 60.0;
    const double behind = b.side == 1 ? -kHand : kHand;

    // Judge the last throw where the axe comes down to the rival's height.
    if (const auto* mine = static_cast<const Axe*>(axe_of(b.side)); mine && p.judging) {
        if (!p.thrown) {  // it has just left the hand
            p.thrown = true;
            p.throw_x = mine->x;
            p.throw_power = p.power_seen;
        }
        if (mine->golpes > 0) {
            p.judging = false;
        } else if (mine->vy() > 0 && mine->y >= rival->y) {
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
        p.power_seen = me->fuerza;
        if (!b.down) return true;  // start charging
        if (p.fresh) {
            p.aim_error = b.misjudge(60);
            p.fresh = false;
        }
        // The power that reaches the rival, where he will be when it lands,
        // from where the hand will be when it lets go (an easy one judges
        // both from where they stand now).
        const bool easy = b.level == kit::kBotEasy;
        const double from = (easy ? me->x : p.mine.x_after(*me, b.lead, b.tricks())) + behind;
        double dx = std::fabs(rival->x - from), power = p.target_power;
        for (int i = 0; i < 3; ++i) {
            const double flight = kRefFlight * power / kRefPower * frame_scale;
            const double ahead = easy ? 0 : b.lead + flight;
            const double x = p.theirs.x_after(*rival, ahead, b.tricks());
            dx = std::fabs(x - from) + p.aim_error;
            power = std::clamp(std::sqrt(std::max(dx, 0.0) / p.range_per_power2), 10.0, 100.0);
        }
        p.target_power = power;
        const double at_release = power_after(me->fuerza, me->masfuerza, b.lead);
        // A hard one also lets a throw pass that a rock would be in the way
        // of, and takes the next swing.
        const bool clear = !b.tricks() || clear_of_rocks(p, *me, from, b.side == 1 ? 1 : -1,
                                                         at_release, b.lead, frame_scale);
        if (std::fabs(at_release - power) <= kPowerStep / 2 + 0.01 && clear) {
            p.fresh = true;
            p.judging = true;
            p.thrown = false;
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
