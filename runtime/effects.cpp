#include "runtime/effects.h"

#include <algorithm>
#include <cmath>

#include "runtime/render.h"
#include "runtime/runtime.h"

namespace zr {

namespace {
constexpr double kPi = 3.14159265358979323846;

double ease_out(double t) {
    return 1 - (1 - t) * (1 - t);
}

// A thick ring of line segments.
void ring(Renderer& r, double x, double y, double radius, double width, uint32_t c, double a) {
    if (radius <= 0 || a <= 0) return;
    const int n = std::clamp(static_cast<int>(radius * 0.6), 20, 96);
    const double step = 2 * kPi / n;
    const double reach = step * 0.55;  // a little overlap closes the joints
    for (int i = 0; i < n; ++i) {
        const double m = i * step;
        r.line(x + radius * std::cos(m - reach), y + radius * std::sin(m - reach),
               x + radius * std::cos(m + reach), y + radius * std::sin(m + reach), width, c, a);
    }
}

uint32_t lighten(uint32_t c, double k) {
    auto ch = [&](int shift) {
        const double v = (c >> shift) & 0xFF;
        return static_cast<uint32_t>(std::lround(v + (255 - v) * k)) << shift;
    };
    return ch(16) | ch(8) | ch(0);
}
}  // namespace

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
    effects_.erase(
        std::remove_if(effects_.begin(), effects_.end(),
                       [](const Effect& e) { return e.age >= duration(e.kind, e.size); }),
        effects_.end());
}

void EffectList::draw(Renderer& r) const {
    for (const Effect& e : effects_) {
        const double t = static_cast<double>(e.age + 1) / duration(e.kind, e.size);
        const double R = radius(e.kind, e.size);
        if (e.kind == EffectKind::Ring) {
            const double width = std::max(2.0, R * 0.12 * (1 - t));
            ring(r, e.x, e.y, R * ease_out(t), width, e.color, 1 - t);
            continue;
        }
        // Explosion: a flash that swells and fades, a hot core, a shock ring
        // and eight sparks flying out.
        const double grow = ease_out(std::min(1.0, t * 1.6));
        const double fade = 1 - t;
        r.circle(e.x, e.y, R * grow, e.color, 0.75 * fade, false);
        r.circle(e.x, e.y, R * 0.55 * grow * (1 - 0.5 * t), lighten(e.color, 0.55), fade, false);
        r.circle(e.x, e.y, R * 0.25 * (1 - t), 0xFFFFFF, 0.9 * fade, false);
        ring(r, e.x, e.y, R * (0.4 + 0.8 * ease_out(t)), std::max(2.0, R * 0.08 * fade), 0x1E1B2E,
             0.35 * fade);
        for (int i = 0; i < 8; ++i) {
            const double a = (i * 45 + 22.5) * kPi / 180;
            const double r0 = R * (0.5 + 0.9 * ease_out(t)), r1 = r0 + R * 0.25 * fade;
            r.line(e.x + r0 * std::cos(a), e.y + r0 * std::sin(a), e.x + r1 * std::cos(a),
                   e.y + r1 * std::sin(a), std::max(2.0, R * 0.07), lighten(e.color, 0.3), fade);
        }
    }
}

void effect_create(EffectKind kind, double x, double y, EffectSize size, uint32_t color) {
    rt().effects().add({kind, size, x, y, color, 0});
}

}  // namespace zr
