// The martians: two kinds racing right to left across the middle. A shot
// of either colour bursts one, and its kind decides who scores.
#include <algorithm>

#include "games/game26/game26.h"
#include "games/game28/game28.h"
#include "kit/shared.h"

namespace game28 {

bool swept_overlap(const zr::Box& a, const zr::Box& b, double dx, double dy) {
    // b went from (b - d) to b; find the part [t0, t1] of the frame in
    // which it overlaps a on each axis, and whether the two parts meet.
    double t0 = 0, t1 = 1;
    auto axis = [&](double a_lo, double a_hi, double b_lo, double b_hi, double d) {
        // b's span at time t is [b_lo - d (1 - t), b_hi - d (1 - t)].
        const double lo = b_lo - d, hi = b_hi - d;  // at t = 0
        if (d == 0) return hi >= a_lo && lo <= a_hi;
        double enter = (a_lo - hi) / d, leave = (a_hi - lo) / d;
        if (enter > leave) std::swap(enter, leave);
        t0 = std::max(t0, enter);
        t1 = std::min(t1, leave);
        return t0 <= t1;
    };
    return axis(a.left, a.right, b.left, b.right, dx) &&
           axis(a.top, a.bottom, b.top, b.bottom, dy) && t0 <= t1;
}

void obj_martian::on_create() {
    Mover::on_create();
    anim_speed = zr::choose({0.21, 0.22, 0.23});
    set_sprite(zr::choose({"spr_martian", "spr_martian2"}));
    velocidad = zr::random_range(kMartianSpeedMin, kMartianSpeedMax);
}

void obj_martian::on_step() {
    set_position(x - velocidad, y);
    set_velocity(0, 0);
    if (x < kMartianGoneX) destroy();
}

void obj_martian::on_end_step() {
    // The contacts saw where the two are now; this sees the way they came.
    const double mdx = x - from_x, mdy = y - from_y;
    Shot* shots[] = {zr::first<obj_tirorojo>(), zr::first<obj_tiroazul>()};  // one each at most
    for (Shot* s : shots) {
        if (!s || !s->alive()) continue;
        if (swept_overlap(bbox(), s->bbox(), (s->x - s->from_x) - mdx, (s->y - s->from_y) - mdy)) {
            burst(*s);
            return;
        }
    }
}

int obj_martian::scores_for() const {
    return sprite() == "spr_martian" ? 2 : 1;
}

void obj_martian::burst(Shot& s) {
    if (!alive() || !s.alive()) return;
    const int side = scores_for();
    kScores.point_for(side);
    game26::particle_burst(kBurst, *this, side == 2 ? "spr_part_roja" : "spr_part_azul");
    s.destroy();
    kit::sfx("snd_enelblancoj2");
    destroy();
}

ZR_DEFINE(obj_martian) {
    t.sprite = "spr_martian";
    t.depth = -6;
    t.body = zr::BodyDef{.fixed_rotation = true, .bullet = true};
    t.touch(&obj_martian::touch_red);
    t.touch(&obj_martian::touch_blue);
}

}  // namespace game28
