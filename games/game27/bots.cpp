// The computer's archer: it keeps the bow drawn and, as the bow swings, lets
// go when the flight it imagines for the arrow meets a falling balloon,
// misjudging the angle by its level. The harder bots also aim where the
// balloon will be, the easy one where it is.
#include <algorithm>
#include <cmath>
#include <vector>

#include "games/game27/game27.h"
#include "kit/bot.h"

namespace game27 {

namespace {

// The arrow's mass as the duel makes it (a 68 x 6 px box).
constexpr double kArrowMass =
    game15::kArrowDensity * (68.0 / game15::kPixelsPerMetre) * (6.0 / game15::kPixelsPerMetre);
constexpr int kFlightFrames = 120;
constexpr double kBalloonReach = 34;  // a balloon's radius and the arrow's head

struct Aim {
    double error = 0;  // this shot's misjudgement of the angle, degrees
    bool fresh = true;
};

// The bow's angle `ahead` frames from now, swinging as it does.
double swing_ahead(const Archer& a, int ahead) {
    double r = a.rotacionarco;
    int rising = a.rotacion;
    const bool red = a.side() == 1;
    for (int i = 0; i < ahead; ++i) {
        if (red) {
            if (r <= 0) rising = 1;
            if (r >= game15::kSwingTop) rising = 0;
        } else {
            if (r <= -game15::kSwingTop) rising = 1;
            if (r >= 0) rising = 0;
        }
        r += rising == 1 ? game15::kSwingStep : -game15::kSwingStep;
    }
    return r;
}

struct Seen {
    double x, y, vy;
};

// Whether an arrow shot `lead` frames from now at bow angle `r` with power
// `power` would meet one of the balloons.
bool would_pop(const Archer& me, const std::vector<Seen>& balloons, double r, double power,
               int lead) {
    const double f = me.side() == 1 ? 1 : -1;
    double x = me.x + f * game15::kArrowReach * zr::dcos(r);
    double y = me.y - f * game15::kArrowReach * zr::dsin(r);
    const double k = power / game15::kPowerDivisor / game15::kImpulseDivisor / kArrowMass;
    const double to_px = game15::kPixelsPerMetre / 60.0;
    double vx = (x - me.x) * k * to_px, vy = (y - me.y) * k * to_px;
    const double g = game15::kGravity * game15::kPixelsPerMetre / 3600.0;
    for (int i = 0; i < kFlightFrames; ++i) {
        vy += g;
        x += vx;
        y += vy;
        for (const Seen& b : balloons) {
            const double by = b.y + b.vy * (lead + i + 1);
            if (by > kBalloonGoneY) continue;
            if (std::hypot(x - b.x, y - by) < kBalloonReach) return true;
        }
        if (y > 700 || x < 0 || x > 1280) return false;
    }
    return false;
}

bool play(kit::Bot& b) {
    const Archer* me = Archer::of_side(b.side);
    if (!me) return false;
    Aim& aim = b.memory<Aim>();
    if (!b.down) {
        aim.fresh = true;
        return true;  // draw at once: the power builds while it waits
    }
    if (aim.fresh) {
        aim.error = b.misjudge(b.tricks() ? 1.5 : 4);
        aim.fresh = false;
    }
    std::vector<Seen> balloons;
    for (const obj_globorojo* g : zr::all<obj_globorojo>())
        balloons.push_back({g->x, g->y, b.level > kit::kBotEasy ? g->vy() : 0});
    if (balloons.empty()) return true;
    const double r = swing_ahead(*me, b.lead) + aim.error;
    const double power = std::min(game15::kPowerFull, me->fuerza + game15::kPowerStep * b.lead);
    return !would_pop(*me, balloons, r, power, b.lead);
}

}  // namespace

KIT_BOT(room_juego27, play);
KIT_BOT(room_juego27_2, play);
KIT_BOT(room_juego27_3, play);
KIT_BOT(room_juego27_4, play);
KIT_BOT(room_juego27_5, play);
KIT_BOT(room_juego27_6, play);

}  // namespace game27
