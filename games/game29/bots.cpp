// The computer's frog: it watches its aim spin and the insects fly, and
// shoots when the tongue, out the moment the press lands, would touch an
// insect in its ten frames (a free one, or one the other frog is pulling in).
// It misjudges the angle by its level, afresh for every shot.
#include <algorithm>
#include <cmath>

#include "games/game29/game29.h"
#include "kit/bot.h"

namespace game29 {

namespace {

// The tongue as the game makes it: from the mouth out along the aim.
constexpr double kTongueLength = 236, kTongueHalfWidth = 10;

struct Aim {
    double error = 0;  // this shot's misjudgement of the angle, degrees
    bool fresh = true;
};

// The bounding box of the tongue out at aim r from (x, y).
zr::Box tongue_box(double x, double y, double r) {
    const double c = zr::dcos(r), s = -zr::dsin(r);  // along, y down
    const double nx = -s, ny = c;                    // across
    double xs[4], ys[4];
    int i = 0;
    for (double along : {0.0, kTongueLength})
        for (double across : {-kTongueHalfWidth, kTongueHalfWidth}) {
            xs[i] = x + along * c + across * nx;
            ys[i] = y + along * s + across * ny;
            ++i;
        }
    return {*std::min_element(xs, xs + 4), *std::min_element(ys, ys + 4),
            *std::max_element(xs, xs + 4), *std::max_element(ys, ys + 4)};
}

bool overlaps(const zr::Box& a, const zr::Box& b) {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// Whether the tongue out `ahead` frames from now at aim r catches something.
bool would_catch(const kit::Bot& b, const Frog& me, int ahead, double r) {
    const zr::Box t = tongue_box(me.x, me.y, r);
    const Frog* rival = Frog::of_side(b.rival());
    for (const zr::Entity* e : zr::entities()) {
        if (!e->is<obj_inescto_iad>() && !e->is<obj_insecto_dai>()) continue;
        const auto* in = static_cast<const Insect*>(e);
        if (in->pegada == b.side) continue;
        const zr::Box box = in->bbox();
        double dx = 0, dy = 0;  // its motion a frame
        if (in->pegada == 0) {
            dx = in->heading() * in->velocidad;
        } else if (rival) {
            const double d = zr::point_direction(in->x, in->y, rival->x, rival->y);
            dx = zr::lengthdir_x(kPullStep, d);
            dy = zr::lengthdir_y(kPullStep, d);
        }
        for (int f = ahead; f < ahead + kTongueFrames - 1; ++f) {
            const zr::Box at{box.left + dx * f, box.top + dy * f, box.right + dx * f,
                             box.bottom + dy * f};
            if (overlaps(t, at)) return true;
            if (in->pegada != 0 && f > ahead + 2) break;  // it soon reaches the other frog
        }
    }
    return false;
}

bool play(kit::Bot& b) {
    const Frog* me = Frog::of_side(b.side);
    if (!me) return false;
    Aim& aim = b.memory<Aim>();
    if (b.down) return false;  // a tap: let go at once
    if (me->listo != 1 || tongue_of(b.side)) {
        aim.fresh = true;
        return false;
    }
    if (aim.fresh) {
        aim.error = b.misjudge(30);
        aim.fresh = false;
    }
    const double turn = b.side == 1 ? kAimStep : -kAimStep;
    const double r = me->rotacion + turn * b.lead + aim.error;
    return would_catch(b, *me, b.lead, r);
}

}  // namespace

KIT_BOT(room_juego29, play);

}  // namespace game29
