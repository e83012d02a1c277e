/*
 * Ages and paints short-lived shapes kept in a list. effect_create appends an entry at age 0,
 * update advances the ages and drops entries that have reached their duration, and draw works out
 * the picture from the age alone, storing nothing between frames. The duration table serves both
 * update and draw, so the progress t in draw stays at or below 1 as long as update has removed the
 * expired entries first.
 */
#include "runtime/effects.h"

#include <algorithm>
#include <cmath>

#include "runtime/render.h"
#include "runtime/runtime.h"

namespace zr {

namespace {
constexpr double kPi = 3.14159265358979323846;

// Fast at first and flat at the end: 0 gives 0, 0.5 gives 0.75, 1 gives 1.
double ease_out(double t) {
    return 1 - (1 - t) * (1 - t);
}

constexpr uint32_t kOutline = 0x1E1B2E;

// Moves each 8-bit channel by the fraction k of its distance to 255: with k = 0.5, 100 becomes
// 178. Keep k within 0..1, or a channel can spill into its neighbour's bits.
uint32_t lighten(uint32_t c, double k) {
    auto ch = [&](int shift) {
        const double v = (c >> shift) & 0xFF;
        return static_cast<uint32_t>(std::lround(v + (255 - v) * k)) << shift;
    };
    return ch(16) | ch(8) | ch(0);
}
}  // namespace

// The enum value is the table index, so a new EffectSize needs an entry in both tables here and in
// radius().
int EffectList::duration(EffectKind k, EffectSize s) {
    static constexpr int kExplosion[] = {18, 26, 36}, kRing[] = {20, 26, 32};
    const int i = static_cast<int>(s);
    return k == EffectKind::Explosion ? kExplosion[i] : kRing[i];
}

double EffectList::radius(EffectKind k, EffectSize s) {
    static constexpr double kExplosion[] = {28, 56, 110}, kRing[] = {48, 96, 190};
    const int i = static_cast<int>(s);
    return k == EffectKind::Explosion ? kExplosion[i] : kRing[i];
}

void EffectList::update() {
    for (Effect& e : effects_) ++e.age;
    // With a duration of 18, an effect is last kept at age 17 and goes when it reaches 18.
    effects_.erase(
        std::remove_if(effects_.begin(), effects_.end(),
                       [](const Effect& e) { return e.age >= duration(e.kind, e.size); }),
        effects_.end());
}

void EffectList::draw(Renderer& r) const {
    for (const Effect& e : effects_) {
        // The +1 makes the last kept age land exactly on 1: a small explosion runs from 1/18 to
        // 18/18.
        const double t = static_cast<double>(e.age + 1) / duration(e.kind, e.size);
        const double R = radius(e.kind, e.size);
        if (e.kind == EffectKind::Ring) {
            // A ring that shoots out, thins and fades.
            const double rad = R * ease_out(t);
            const double width = std::max(2.0, R * 0.16 * (1 - t));
            const double a = 1 - t * t;
            r.ring(e.x, e.y, rad + 2, width + 4, kOutline, 0.35 * a);
            r.ring(e.x, e.y, rad, width, e.color, a);
            continue;
        }
        // A cartoon blast: a cloud of puffs in the colour with a dark rim and
        // a light heart swells fast, then shrinks away; sparks fly out first.
        const double grow = ease_out(std::min(1.0, t / 0.3));
        // The cloud holds full size from t = 0.3 to 0.55, then shrinks to 0 at t = 1; its opacity
        // starts to fall only at 0.8.
        const double shrink = t < 0.55 ? 1 : 1 - std::pow((t - 0.55) / 0.45, 1.5);
        const double s = R * grow * shrink;
        const double alpha = t < 0.8 ? 1 : 1 - (t - 0.8) / 0.2;
        const double turn = static_cast<int>(e.size) * 0.7;  // each size looks a little different
        struct Puff {
            double dx, dy, r;
        } puffs[7];
        puffs[0] = {0, 0, 0.58};
        for (int i = 0; i < 6; ++i) {
            const double a = turn + i * kPi / 3;
            puffs[i + 1] = {0.44 * std::cos(a), 0.44 * std::sin(a), i % 2 ? 0.36 : 0.42};
        }
        if (t < 0.45) {
            const double k = t / 0.45;
            for (int i = 0; i < 8; ++i) {
                const double a = turn + (i * 45 + 22.5) * kPi / 180;
                // The inner end travels from 0.55 R to 1.3 R while the spark's length drops from
                // 0.3 R to 0.
                const double r0 = R * (0.55 + 0.75 * ease_out(k)), r1 = r0 + R * 0.3 * (1 - k);
                r.line(e.x + r0 * std::cos(a), e.y + r0 * std::sin(a), e.x + r1 * std::cos(a),
                       e.y + r1 * std::sin(a), std::max(2.0, R * 0.08), lighten(e.color, 0.5),
                       alpha);
            }
        }
        // The rim is at least 2 pixels wide whatever s is, so without this check a dark dot could
        // outlast the cloud.
        if (s <= 0.5) continue;
        const double rim = std::max(2.0, R * 0.06);
        // All rims go down before any fill; otherwise one puff's rim would cut across its
        // neighbour's colour.
        for (const Puff& p : puffs)
            r.circle(e.x + p.dx * s, e.y + p.dy * s, p.r * s + rim, kOutline, alpha, false);
        for (const Puff& p : puffs)
            r.circle(e.x + p.dx * s, e.y + p.dy * s, p.r * s, e.color, alpha, false);
        for (int i = 0; i < 4; ++i) {
            // Picks puffs 0, 2, 4 and 6: the centre and the three smaller outer ones.
            const Puff& p = puffs[i * 2];
            r.circle(e.x + p.dx * s * 0.6 - s * 0.06, e.y + p.dy * s * 0.6 - s * 0.06,
                     p.r * s * 0.55, lighten(e.color, 0.45), alpha, false);
        }
        if (t < 0.5)
            r.circle(e.x - s * 0.08, e.y - s * 0.08, s * 0.26 * (1 - t / 0.5), 0xFFFFFF,
                     0.85 * alpha, false);
    }
}

void effect_create(EffectKind kind, double x, double y, EffectSize size, uint32_t color) {
    rt().effects().add({kind, size, x, y, color, 0});
}

}  // namespace zr
