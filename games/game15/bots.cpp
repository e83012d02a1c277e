// The computer's archer: it holds the button and, as the bow swings, lets go
// when the bow's angle and the power it has built would carry the arrow into
// the rival, judging the flight as a person who has shot a few does, and
// misjudging it by its level. The arena's covers and ground are in the way
// of the flight it imagines too.
#include <cmath>

#include "games/game15/game15.h"
#include "kit/bot.h"

namespace game15 {

namespace {

// The arrow's mass as the game makes it (a 68 x 6 px box).
constexpr double kArrowMass = kArrowDensity * (68.0 / kPixelsPerMetre) * (6.0 / kPixelsPerMetre);
constexpr int kFlightFrames = 240;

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
            if (r >= kSwingTop) rising = 0;
        } else {
            if (r <= -kSwingTop) rising = 1;
            if (r >= 0) rising = 0;
        }
        r += rising == 1 ? kSwingStep : -kSwingStep;
    }
    return r;
}

bool inside(const zr::Box& b, double px, double py) {
    return px >= b.left && px <= b.right && py >= b.top && py <= b.bottom;
}

// Whether an arrow shot now at bow angle `r` with power `power` would land
// in the rival.
bool would_hit(const Archer& me, const Archer& rival, double r, double power) {
    const double f = me.side() == 1 ? 1 : -1;
    double x = me.x + f * kArrowReach * zr::dcos(r), y = me.y - f * kArrowReach * zr::dsin(r);
    const double k = power / kPowerDivisor / kImpulseDivisor / kArrowMass;  // m/s per px of offset
    const double to_px = kPixelsPerMetre / 60.0;
    double vx = (x - me.x) * k * to_px, vy = (y - me.y) * k * to_px;
    const double g = kGravity * kPixelsPerMetre / 3600.0;
    const zr::Box target = rival.bbox();
    std::vector<zr::Box> walls;
    for (const auto* w : zr::all<obj_solidoj15>()) walls.push_back(w->bbox());
    for (const auto* w : zr::all<obj_solidoladoj15>()) walls.push_back(w->bbox());
    for (int i = 0; i < kFlightFrames; ++i) {
        vy += g;
        x += vx;
        y += vy;
        if (inside(target, x, y)) return true;
        for (const zr::Box& w : walls)
            if (inside(w, x, y)) return false;
        if (y > 800) return false;
    }
    return false;
}

bool play(kit::Bot& b) {
    const Archer* me = Archer::of_side(b.side);
    const Archer* rival = Archer::of_side(b.rival());
    if (!me || !rival) return false;
    Aim& aim = b.memory<Aim>();
    if (!b.down) {
        aim.fresh = true;
        return true;  // draw at once: the power builds while it waits
    }
    if (aim.fresh) {
        aim.error = b.misjudge(b.tricks() ? 2 : 6);
        aim.fresh = false;
    }
    // What the bow and the bar will show when the release comes.
    const double r = swing_ahead(*me, b.lead) + aim.error;
    const double power = std::min(kPowerFull, me->fuerza + kPowerStep * b.lead);
    return !would_hit(*me, *rival, r, power);
}

}  // namespace

KIT_BOT(room_juego15, play);
KIT_BOT(room_juego15_2, play);
KIT_BOT(room_juego15_3, play);
KIT_BOT(room_juego15_4, play);
KIT_BOT(room_juego15_5, play);
KIT_BOT(room_juego15_6, play);

}  // namespace game15
