// The computer's golfer. It waits for the platform to stand still, works out
// from what it sees (its ball on the tee, the hole, how hard the power bar
// throws a ball) which aim and power land the ball in the hole, presses as
// the sweeping arrow comes to that aim and lets go as the power marker comes
// to that power. How far it misjudges both is its level; a hard one also
// corrects its next shot by how far the last one fell short or long.
#include <algorithm>
#include <cmath>
#include <limits>

#include "games/game42/game42.h"
#include "kit/bot.h"

namespace game42 {

namespace {

// How far a player misjudges the power and the aim (a beginner's: power
// units and degrees).
constexpr double kPowerSlip = 16, kAimSlip = 4;
constexpr long kFullSwing = 2 * 42 + 10;  // frames

struct Plan {
    int ball = 0;        // the ball the plan is for
    bool aimed = false;  // aim chosen
    double aim = 0;      // the angle to press at (degrees up from level)
    int power_for = 0;   // the ball the power was chosen for
    double power = 0;    // the power to let go at
    double lean = 0;     // a hard bot's correction from its last shot (px)
    int lean_hole = 0;   // the hole the correction is for
    int watched = 0;     // the shot ball being watched
    double hole_x = 0;   // the hole the watched shot went for
};

// The stopped platform's unused hole, or nullptr.
const obj_hoyo_42* open_hole() {
    const obj_plataforma1_42* p = zr::first<obj_plataforma1_42>();
    if (!p || p->movimiento != 0 || zr::global("bajar").num() == 1) return nullptr;
    for (const obj_hoyo_42* h : zr::all<obj_hoyo_42>())
        if (h->entro == 0) return h;
    return nullptr;
}

// Where (x) a ball leaving (x0, y0) at (vx, vy) px a frame comes down
// through height `hy`, stepping as the world does; NaN when it never does.
double landing_x(double x0, double y0, double vx, double vy, double hy, double g) {
    double x = x0, y = y0;
    for (int i = 0; i < 600; ++i) {
        vy += g;
        const double px = x, py = y;
        x += vx;
        y += vy;
        if (vy > 0 && y >= hy && py < hy) return px + (x - px) * (hy - py) / (y - py);
        if (x < -200 || x > 1480 || y > 900) break;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

// Px a frame the ball leaves at for a power.
double speed_of(const zr::Entity& ball, double power) {
    const double m = ball.mass();
    return m > 0 ? power * kImpulsePerPower / m * zr::pixels_per_metre() / 60.0 : 0;
}

double gravity_per_frame() {
    return kGravity * zr::pixels_per_metre() / 3600.0;
}

// The error (px, signed: long is positive) of a shot at `aim` degrees up
// with `power`, toward (tx, ty).
double shot_error(const Ball& ball, int side, double aim, double power, double tx, double ty) {
    const double dir = side == 1 ? aim : 180 - aim;
    const double v = speed_of(ball, power);
    const double lx = landing_x(ball.x, ball.y, zr::lengthdir_x(v, dir), zr::lengthdir_y(v, dir),
                                ty, gravity_per_frame());
    if (std::isnan(lx)) return std::numeric_limits<double>::infinity();
    return side == 1 ? lx - tx : tx - lx;
}

// The best power for an aim: the reachable value that lands nearest.
double best_power(const Ball& ball, int side, double aim, double tx, double ty, double* err) {
    double best = kPowerMin, best_err = std::numeric_limits<double>::infinity();
    for (double p = kPowerMin; p <= kPowerMax; p += kPowerStep) {
        const double e = std::fabs(shot_error(ball, side, aim, p, tx, ty));
        if (e < best_err) best = p, best_err = e;
    }
    if (err) *err = best_err;
    return best;
}

// The aim the ball will show `n` frames on, sweeping as it does.
double aim_after(const Ball& ball, int n) {
    double a = ball.rotacionarco;
    int up = ball.rotacion;
    const double low = ball.side() == 1 ? 0 : -kAimTop, high = ball.side() == 1 ? kAimTop : 0;
    for (int i = 0; i < n; ++i) {
        if (a <= low) up = 1;
        if (a >= high) up = 0;
        a += up == 1 ? kAimStep : -kAimStep;
    }
    return ball.side() == 1 ? a : -a;
}

// The power the marker will show after `n` more frames of holding.
double power_after(double f, int up, int n) {
    for (int i = 0; i < n; ++i) {
        f += up == 1 ? kPowerStep : -kPowerStep;
        if (f >= kPowerMax) up = 0;
        if (f <= kPowerMin) up = 1;
    }
    return f;
}

const obj_boton_base* button_of(int side, double* f, int* up) {
    if (side == 1) {
        if (const auto* r = zr::first<obj_boton1j42>()) {
            *f = r->fuerza, *up = r->aumentar;
            return r;
        }
    } else if (const auto* u = zr::first<obj_boton2j42>()) {
        *f = u->fuerza, *up = u->aumentar;
        return u;
    }
    return nullptr;
}

// Learns from the last shot where it came down (a hard bot only).
void watch_last_shot(kit::Bot& b, Plan& p) {
    if (!b.tricks() || !p.watched) return;
    const Ball* shot = static_cast<const Ball*>(zr::find(p.watched));
    if (!shot) {
        p.watched = 0;
        return;
    }
    if (shot->vy() > 0 && std::fabs(shot->y - (open_hole() ? open_hole()->y : shot->y)) < 8) {
        const double long_by = b.side == 1 ? shot->x - p.hole_x : p.hole_x - shot->x;
        p.lean = std::clamp(p.lean + 0.5 * long_by, -60.0, 60.0);
        p.watched = 0;
    }
}

bool play(kit::Bot& b) {
    Plan& p = b.memory<Plan>();
    watch_last_shot(b, p);
    Ball* ball = nearest_ball(b.side, kTeeX[b.side], kTeeY);
    if (!ball || ball->lanzada != 0) return false;
    if (ball->id() != p.ball) {
        if (p.ball && zr::find(p.ball)) p.watched = p.ball;
        p.ball = ball->id();
        p.aimed = false;
        p.power_for = 0;
    }
    const obj_hoyo_42* hole = open_hole();
    if (hole && hole->id() != p.lean_hole) {
        p.lean = 0;
        p.lean_hole = hole->id();
    }
    const bool resting = ball->tee_gap() < kTeeNear && std::fabs(ball->vy()) < 0.5 &&
                         std::fabs(ball->vx()) < 0.5 && ball->cerca == 1;
    double fuerza = kPowerMin;
    int up = 1;
    if (!button_of(b.side, &fuerza, &up)) return false;

    const double tx = hole ? hole->x - (b.side == 1 ? p.lean : -p.lean) : 0;
    const double ty = hole ? hole->y + 6 : 0;

    if (!b.down) {
        if (!hole || !resting) return false;
        if (ball->rotar == 0) return true;  // already frozen: charge it
        if (!p.aimed) {
            // The aim that needs the least luck: near 45 degrees, landing true.
            double best = 45, best_score = std::numeric_limits<double>::infinity();
            for (double a = 15; a <= kAimTop - 3; a += kAimStep) {
                double err = 0;
                best_power(*ball, b.side, a, tx, ty, &err);
                const double score = err + 0.3 * std::fabs(a - 48);
                if (score < best_score) best = a, best_score = score;
            }
            p.aim = best + b.misjudge(kAimSlip);
            p.aimed = true;
        }
        return std::fabs(aim_after(*ball, b.lead + 1) - p.aim) <= kAimStep / 2 + 0.01;
    }

    // Holding: let go as the marker comes to the power this aim needs.
    if (ball->rotar == 1) return true;  // the press is still on its way
    if (!hole) return b.held < 600;
    const double aim = b.side == 1 ? ball->rotacionarco : -ball->rotacionarco;
    if (p.power_for != ball->id()) {
        const double exact = best_power(*ball, b.side, aim, tx, ty, nullptr);
        p.power = std::clamp(exact + kPowerStep * std::round(b.misjudge(kPowerSlip) / kPowerStep),
                             kPowerMin, kPowerMax);
        p.power_for = ball->id();
        p.hole_x = hole->x;
    }
    if (b.held < 3) return true;
    // A marker that never comes there (the ball never reached its golfer)
    // is let go after a whole swing up and down.
    if (b.held > kFullSwing) return false;
    return std::fabs(power_after(fuerza, up, b.lead) - p.power) > kPowerStep / 2;
}

}  // namespace

KIT_BOT(room_juego42, play);

}  // namespace game42
