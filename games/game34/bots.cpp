// The computer's jumper: standing still on a ledge, it works out which ledges
// a jump of each squeeze would land on (the flight a person judges by eye:
// up and to the right, falling back under gravity), picks a target it can
// reach safely (the door above all; a hard one the highest ledge, the others
// the next one up), holds until the spring is squeezed that far and lets go,
// aiming at the middle of the range of squeezes that land there. Fair and
// easy ones misjudge the squeeze, an easy one by a lot, and wait longer
// after each landing.
#include <cmath>

#include "games/game34/game34.h"
#include "kit/bot.h"

namespace game34 {

namespace {

constexpr int kSqueezes = 50;        // frames of squeeze from a tap to a full one
constexpr int kSettleFrames = 6;     // standing still at least this long before a jump
constexpr double kSettleSpread = 8;  // and up to this much more times the level's noise
// How far off a squeeze is judged, in frames (times the level's noise), on
// top of the width of the range that lands.
constexpr double kSqueezeError = 3;
constexpr double kRightWall = 1280 - kWallWidth;
// Bodies keep a thin skin round their shapes: a flight that passes a ledge
// closer than this runs into it.
constexpr double kClearance = 3;

// Where a jump of strength f from the feet at (x, y) first comes down:
// the ledge it lands on (its level), the door (kDoor), or nothing (-1).
constexpr int kDoor = 100;

struct Landing {
    int target = -1;    // level, kDoor, or -1
    double margin = 0;  // px from the landing spot to the nearer edge of the ledge
};

// The jumper's body is `body` (its box standing at rest), its feet at (x, y).
Landing fly(const zr::Box& body, double x, double y, double f, double mass) {
    const double half_width = (body.right - body.left) / 2, height = body.bottom - body.top;
    const double ppm = zr::pixels_per_metre();
    double vx = kJumpX * f / mass * ppm / 60.0;
    double vy = kJumpY * f / mass * ppm / 60.0;
    const double g = kGravity * ppm / 3600.0;
    const auto ledges = zr::all<obj_plataformaj34>();
    const obj_puerta_exit* door = zr::first<obj_puerta_exit>();
    for (int step = 0; step < 240; ++step) {
        vy += g;
        const double nx = x + vx, ny = y + vy;
        const zr::Box me{nx - half_width, ny - height, nx + half_width, ny};
        if (door) {
            const zr::Box d = door->bbox();
            if (me.right > d.left && me.left < d.right && me.bottom > d.top && me.top < d.bottom)
                return {kDoor, 100};
        }
        if (me.right >= kRightWall) return {};
        for (const obj_plataformaj34* p : ledges) {
            zr::Box b = p->bbox();
            b.left -= kClearance;
            b.right += kClearance;
            b.bottom += kClearance;
            if (me.right <= b.left || me.left >= b.right) continue;
            if (vy > 0 && y <= b.top + 1 && ny >= b.top) {
                // Lands on it; the margin is how far the feet are inside.
                const double m = std::min(nx - b.left, b.right - nx);
                return {static_cast<int>(p->puntaje), m};
            }
            if (me.bottom > b.top && me.top < b.bottom) return {};  // runs into it
        }
        if (ny > 700) return {};
        x = nx;
        y = ny;
    }
    return {};
}

struct Plan {
    long still = 0;    // frames seen standing still
    long settle = -1;  // frames to stand before this jump, -1 not drawn yet
    double goal = -1;  // the squeeze being held for, -1 none
};

// The squeeze to jump with from here, or -1 to wait.
double choose(kit::Bot& b, const zr::Entity& me, double level_now) {
    const double mass = me.mass();
    if (mass <= 0) return -1;
    Landing land[kSqueezes + 1];
    const zr::Box body = me.bbox();
    for (int n = 1; n <= kSqueezes; ++n) land[n] = fly(body, me.x, me.y, n * kSpringStep, mass);
    // The target: the door when in reach; else a hard one goes for the
    // highest ledge above the one it is on, the others for the next one up.
    int best = -1;
    for (int n = 1; n <= kSqueezes; ++n) {
        const int t = land[n].target;
        if (t == kDoor) {
            best = kDoor;
            break;
        }
        if (t > level_now && (best < 0 || (b.tricks() ? t > best : t < best))) best = t;
    }
    if (best < 0) {
        // Nothing higher in reach: a ledge of the same level farther on, or
        // at worst a lower one, so the climb goes on.
        for (int n = kSqueezes; n >= 1 && best < 0; --n)
            if (land[n].target >= 0 && land[n].margin > 20) best = land[n].target;
        if (best < 0) best = 0;
    }
    // The run of squeezes that land on the target with the widest margin:
    // its middle is the surest jump.
    int lo = 0, hi = -1, best_lo = 0, best_hi = -1;
    for (int n = 1; n <= kSqueezes + 1; ++n) {
        const bool ok = n <= kSqueezes && land[n].target == best && land[n].margin >= 4;
        if (ok) {
            if (hi < lo) lo = n;
            hi = n;
        } else if (hi >= lo) {
            if (hi - lo > best_hi - best_lo) best_lo = lo, best_hi = hi;
            lo = 0, hi = -1;
        }
    }
    if (best_hi < best_lo) return kSqueezes * kSpringStep * 0.5;  // a blind hop
    const double mid = 0.5 * (best_lo + best_hi);
    const double spread = 0.5 * (best_hi - best_lo) + 1;
    const double n =
        std::clamp(mid + b.misjudge(spread + kSqueezeError), 1.0, static_cast<double>(kSqueezes));
    return n * kSpringStep;
}

bool play(kit::Bot& b) {
    const auto* me = static_cast<const Jumper*>(b.see<obj_agente_spring, obj_agente_spring2>());
    if (!me) return false;
    Plan& p = b.memory<Plan>();
    const double level_now = zr::global(kScores.name(b.side)).num();
    const double squeezed = kSpringFull - me->altura;
    if (b.down) {
        if (p.goal < 0) return false;
        // Let go so that the release lands when the squeeze is reached.
        if (squeezed + b.lead * kSpringStep >= p.goal - 1e-9) {
            p.goal = -1;
            p.still = 0;
            return false;
        }
        return true;
    }
    if (p.goal > 0) return true;  // decided: the press is on its way
    const bool still =
        std::abs(me->vx()) < 0.05 && std::abs(me->vy()) < kStillSpeed && me->standing();
    p.still = still ? p.still + 1 : 0;
    if (p.settle < 0)
        p.settle = kSettleFrames + std::lround(b.uniform(0, kSettleSpread) * b.skill().noise);
    if (p.still < p.settle) return false;
    p.settle = -1;
    p.goal = choose(b, *me, level_now);
    return p.goal > 0;
}

}  // namespace

KIT_BOT(room_juego34, play);
KIT_BOT(room_juego34_2, play);
KIT_BOT(room_juego34_3, play);
KIT_BOT(room_juego34_4, play);
KIT_BOT(room_juego34_5, play);
KIT_BOT(room_juego34_6, play);
KIT_BOT(room_juego34_7, play);

}  // namespace game34
