/*
 * Moves and draws the particles of all systems, with types and systems kept in maps under number
 * handles. emit() fills a system with particles whose starting values are drawn from the type's
 * ranges, update() ages and moves them, and drawing reads the result. A frame's draw is a fixed
 * sequence: begin_draw() sorts the systems, draw_deeper_than() works through that list as the
 * caller goes from deep to shallow, and end_draw() finishes it. The functions at the end forward
 * to the runtime's ParticleWorld.
 */
#include "runtime/particles.h"

#include <algorithm>
#include <cmath>

#include "runtime/render.h"
#include "runtime/runtime.h"
#include "runtime/sprites.h"

namespace zr {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kRad = kPi / 180.0;
constexpr double kWigglePeriodMin = 16, kWigglePeriodMax = 32;  // frames

// Amount 30, phase 0 and period 16 give 30 at age 4 and 0 at age 8. The test for 0 also avoids a
// division by the zero period of particles without a wiggle.
double wiggle(double amount, double phase, double period, int age) {
    return amount == 0 ? 0 : amount * std::sin(phase + 2 * kPi * age / period);
}
}  // namespace

int ParticleWorld::create_type(const ParticleType& t) {
    const int id = next_type_++;
    types_[id] = t;
    return id;
}

void ParticleWorld::destroy_type(int id) {
    types_.erase(id);
}

// The pointer stays good until the type is destroyed; adding other types doesn't move it.
const ParticleType* ParticleWorld::type(int id) const {
    auto it = types_.find(id);
    return it == types_.end() ? nullptr : &it->second;
}

int ParticleWorld::create_system() {
    const int id = next_system_++;
    systems_[id] = System{};
    return id;
}

ParticleWorld::System* ParticleWorld::system(int id) {
    auto it = systems_.find(id);
    return it == systems_.end() ? nullptr : &it->second;
}

void ParticleWorld::destroy_system(int id) {
    systems_.erase(id);
}

// An unknown handle or a count below 1 returns before any random number is drawn. The order of the
// draws below is part of a run's result: changing it changes every later random value.
void ParticleWorld::emit(Runtime& rt, int sys, double x, double y, int type_id, int n) {
    System* s = system(sys);
    const ParticleType* t = type(type_id);
    if (!s || !t || n <= 0) return;
    const SpriteInfo* info = Sprites::get().find(t->sprite);
    const int frames = info ? std::max(1, info->frames) : 1;
    s->particles.reserve(s->particles.size() + static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        Particle p{};
        p.type = type_id;
        p.x = x;
        p.y = y;
        p.sub = frames > 1 ? rt.irandom_range(0, frames - 1) : 0;
        p.size = rt.random_range(t->size_min, t->size_max);
        p.speed = rt.random_range(t->speed_min, t->speed_max);
        p.dir = rt.random_range(t->dir_min, t->dir_max);
        p.angle = rt.random_range(t->orient_min, t->orient_max);
        // At least 1, since draw_system() divides by life; an upper bound below the lower one
        // counts as equal to it.
        p.life = std::max(1, rt.irandom_range(t->life_min, std::max(t->life_min, t->life_max)));
        if (t->dir_wiggle != 0) {
            p.dir_phase = rt.random_range(0, 2 * kPi);
            p.dir_period = rt.random_range(kWigglePeriodMin, kWigglePeriodMax);
        }
        if (t->orient_wiggle != 0) {
            p.orient_phase = rt.random_range(0, 2 * kPi);
            p.orient_period = rt.random_range(kWigglePeriodMin, kWigglePeriodMax);
        }
        s->particles.push_back(p);
    }
}

// Survivors are moved to the front of the same vector, which keeps their order and needs no second
// buffer. Particles whose type was destroyed are dropped too.
void ParticleWorld::update() {
    for (auto& [id, s] : systems_) {
        auto& ps = s.particles;
        size_t keep = 0;
        for (size_t i = 0; i < ps.size(); ++i) {
            Particle p = ps[i];
            const ParticleType* t = type(p.type);
            // The age rises before the test, so a particle with life 1 goes at its first update.
            if (!t || ++p.age >= p.life) continue;
            p.speed = std::max(0.0, p.speed + t->speed_incr);
            p.dir += t->dir_incr;
            if (t->gravity != 0) {
                // Gravity bends the motion itself: speed and direction follow it.
                const double mx =
                    p.speed * std::cos(p.dir * kRad) + t->gravity * std::cos(t->gravity_dir * kRad);
                // Here y points up, as the angles do. Speed 3 toward 0° with gravity 4 toward 270°
                // gives (3, -4): speed 5, direction about -53°.
                const double my =
                    p.speed * std::sin(p.dir * kRad) + t->gravity * std::sin(t->gravity_dir * kRad);
                p.speed = std::hypot(mx, my);
                // At a standstill atan2() would give 0, so the old direction is kept.
                if (p.speed > 0) p.dir = std::atan2(my, mx) / kRad;
            }
            // The wiggle bends only this frame's step and isn't stored in p.dir, so it doesn't add
            // up.
            const double d =
                (p.dir + wiggle(t->dir_wiggle, p.dir_phase, p.dir_period, p.age)) * kRad;
            p.x += p.speed * std::cos(d);
            // Subtracted because y grows downward on the canvas.
            p.y -= p.speed * std::sin(d);
            p.size += t->size_incr;
            p.angle += t->orient_incr;
            ps[keep++] = p;
        }
        ps.resize(keep);
    }
}

// Types and the handle counters are kept, so an old system handle can't come to mean a new system.
void ParticleWorld::clear_systems() {
    systems_.clear();
    draw_order_.clear();
    drawn_ = 0;
}

// Takes a list of handles for this frame; a system made after this call waits for the next one.
void ParticleWorld::begin_draw(Renderer* r) {
    draw_to_ = r;
    draw_order_.clear();
    drawn_ = 0;
    for (const auto& [id, s] : systems_)
        if (!s.particles.empty()) draw_order_.push_back(id);
    // Deepest first; systems of one depth in the order they were made.
    std::stable_sort(draw_order_.begin(), draw_order_.end(),
                     [this](int a, int b) { return systems_[a].depth > systems_[b].depth; });
}

// With depths 10, 0 and -5, a call with 0 draws the first and stops at the second, as equal depth
// isn't deeper. Handles are looked up again because a system may have been destroyed since
// begin_draw().
void ParticleWorld::draw_deeper_than(double depth) {
    while (drawn_ < draw_order_.size()) {
        auto it = systems_.find(draw_order_[drawn_]);
        if (it != systems_.end() && it->second.depth <= depth) return;
        if (it != systems_.end()) draw_system(it->second);
        ++drawn_;
    }
}

// Clearing the renderer makes draws outside a frame do nothing.
void ParticleWorld::end_draw() {
    for (; drawn_ < draw_order_.size(); ++drawn_) {
        auto it = systems_.find(draw_order_[drawn_]);
        if (it != systems_.end()) draw_system(it->second);
    }
    draw_to_ = nullptr;
}

void ParticleWorld::draw_system(const System& s) {
    if (!draw_to_) return;
    for (const Particle& p : s.particles) {
        const ParticleType* t = type(p.type);
        // A particle that has shrunk to nothing isn't drawn, but lives on until its age runs out.
        if (!t || t->sprite.empty() || p.size <= 0) continue;
        // From 0 to just below 1: fading from 1 to 0, a particle aged 25 of 100 has opacity 0.75.
        const double k = static_cast<double>(p.age) / p.life;
        const double alpha = t->alpha_start + (t->alpha_end - t->alpha_start) * k;
        double angle = p.angle + wiggle(t->orient_wiggle, p.orient_phase, p.orient_period, p.age);
        if (t->orient_relative) angle += p.dir;
        draw_to_->sprite(t->sprite, p.sub, p.x, p.y, p.size, p.size, angle, t->color, alpha);
    }
}

// ---- game-facing calls ------------------------------------------------------------------

int part_type_create(const ParticleType& t) {
    return rt().particles().create_type(t);
}
void part_type_destroy(int type) {
    rt().particles().destroy_type(type);
}
int part_system_create() {
    return rt().particles().create_system();
}
void part_system_depth(int system, double depth) {
    if (auto* s = rt().particles().system(system)) s->depth = depth;
}
void part_system_destroy(int system) {
    rt().particles().destroy_system(system);
}
bool part_system_exists(int system) {
    return rt().particles().system(system) != nullptr;
}
void part_system_clear(int system) {
    if (auto* s = rt().particles().system(system)) s->particles.clear();
}
void part_particles_create(int system, double x, double y, int type, int n) {
    rt().particles().emit(rt(), system, x, y, type, n);
}
int part_particles_count(int system) {
    auto* s = rt().particles().system(system);
    return s ? static_cast<int>(s->particles.size()) : 0;
}

}  // namespace zr
