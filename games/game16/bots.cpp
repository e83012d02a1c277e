// The computer's knight: it watches its aim spin and taps when a sword
// thrown the moment the tap lands would meet the other knight, following his
// march to the turning point and back as a player who has watched a few
// rounds does. It misjudges the angle by its level, afresh for every sword.
#include <algorithm>
#include <cmath>

#include "games/game16/game16.h"
#include "kit/bot.h"

namespace game16 {

namespace {

// The sword as the game makes it (a 64 x 16 px box) and the world it flies in.
constexpr double kSwordMass = kSwordDensity * (64.0 / kPixelsPerMetre) * (16.0 / kPixelsPerMetre);
constexpr double kThrowSpeed = kThrowImpulse / kSwordMass * kPixelsPerMetre / 60.0;  // px a frame
constexpr double kFall = kGravity * kPixelsPerMetre / 3600.0;  // px a frame, each frame
constexpr int kFlightFrames = 160;
constexpr double kSwordReach = 24;  // a spinning sword's half size that counts

struct Aim {
    double error = 0;  // this sword's misjudgement of the angle, degrees
    bool fresh = true;
};

// A knight's march as the bot foresees it: from where he is, turning at the
// markers of his own path.
struct March {
    double x, half;
    int dir;
    double left = -1e9, right = 1e9;  // centre x where he turns

    void step() {
        x += dir == 1 ? kWalkStep : -kWalkStep;
        if (x <= left) dir = 1;
        if (x >= right) dir = 0;
    }
};

March march_of(const Knight& k) {
    const zr::Box b = k.bbox();
    March m{k.x, (b.right - b.left) / 2, k.sentido};
    // The markers of his path: the nearest on either side at his height.
    for (const auto* w : zr::all<obj_girarizqj16>()) {
        const zr::Box wb = w->bbox();
        if (wb.right <= k.x && k.y >= wb.top && k.y <= wb.bottom)
            m.left = std::max(m.left, wb.right + m.half);
    }
    for (const auto* w : zr::all<obj_girarderj16>()) {
        const zr::Box wb = w->bbox();
        if (wb.left >= k.x && k.y >= wb.top && k.y <= wb.bottom)
            m.right = std::min(m.right, wb.left - m.half);
    }
    return m;
}

// Whether a sword thrown `ahead` frames from now, at aim `r`, meets the rival.
bool would_hit(const Knight& me, const Knight& rival, int ahead, double r) {
    March mine = march_of(me), his = march_of(rival);
    for (int i = 0; i < ahead; ++i) {
        mine.step();
        his.step();
    }
    const zr::Box rb = rival.bbox();
    const double half_h = (rb.bottom - rb.top) / 2;
    double x = mine.x, y = me.y;
    double vx = kThrowSpeed * zr::dcos(r), vy = -kThrowSpeed * zr::dsin(r);
    for (int i = 0; i < kFlightFrames; ++i) {
        his.step();
        vy += kFall;
        x += vx;
        y += vy;
        if (std::fabs(x - his.x) < his.half + kSwordReach &&
            std::fabs(y - rival.y) < half_h + kSwordReach)
            return true;
        if (y > 800) return false;
    }
    return false;
}

bool play(kit::Bot& b) {
    const Knight* me = Knight::of_side(b.side);
    const Knight* rival = Knight::of_side(b.rival());
    if (!me || !rival) return false;
    Aim& aim = b.memory<Aim>();
    if (b.down) return false;  // a tap: let go at once
    if (!me->armed()) {
        aim.fresh = true;
        return false;
    }
    if (aim.fresh) {
        aim.error = b.misjudge(50);
        aim.fresh = false;
    }
    const double turn = b.side == 1 ? kAimStep : -kAimStep;
    const double r = me->rotacion + turn * b.lead + aim.error;
    return would_hit(*me, *rival, b.lead, r);
}

}  // namespace

KIT_BOT(room_juego16, play);
KIT_BOT(room_juego16_2, play);

}  // namespace game16
