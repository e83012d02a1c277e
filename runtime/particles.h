// Particle systems: clouds of small sprites that move, turn, grow and fade on
// their own, with no entity each. A system has a depth (drawn among the
// entities by it) and holds particles emitted at points; a particle type says
// how its particles start and change. The runtime moves every particle once per
// frame, before the draw (also headless, with the game's random generator, so
// a run is the same with or without a window), and destroys every system when
// a room ends.
//
// Wiggle: a small oscillation around a value. A direction with a wiggle of
// ±30° swings smoothly up to 30° either side of the particle's direction and
// back (a sine with a period of 16 to 32 frames and a random phase, both drawn
// per particle); it never drifts away from it.
//
//   zr::ParticleType t;
//   t.sprite = "spr_confeti";
//   t.size_min = 0.4, t.size_max = 1;
//   t.speed_min = 7, t.speed_max = 8, t.speed_incr = -0.3;
//   t.dir_min = 0, t.dir_max = 360, t.dir_wiggle = 30;
//   t.gravity = 0.5, t.gravity_dir = 270;
//   t.life_min = 100, t.life_max = 360;
//   const int type = zr::part_type_create(t);
//   const int sys = zr::part_system_create();
//   zr::part_system_depth(sys, -1005);
//   zr::part_particles_create(sys, 640, -80, type, 16);
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace zr {

class Runtime;
class Renderer;

struct ParticleType {
    std::string sprite;  // each particle shows one random sub-image, not animated
    // Size: a scale of the sprite (both axes), uniform in min..max, + incr every frame.
    double size_min = 1, size_max = 1, size_incr = 0;
    // Speed in pixels per frame, uniform in min..max, + incr every frame (never below 0).
    double speed_min = 0, speed_max = 0, speed_incr = 0;
    // Direction in degrees (counterclockwise, 0 = right), + incr every frame, ± wiggle.
    double dir_min = 0, dir_max = 0, dir_incr = 0, dir_wiggle = 0;
    // Gravity: pixels per frame² toward gravity_dir, added to the motion every frame.
    double gravity = 0, gravity_dir = 270;
    // Drawn angle, + incr every frame, ± wiggle; with orient_relative the
    // direction of motion is added to it.
    double orient_min = 0, orient_max = 0, orient_incr = 0, orient_wiggle = 0;
    bool orient_relative = false;
    // Opacity from alpha_start at birth to alpha_end at the end of life.
    double alpha_start = 1, alpha_end = 1;
    uint32_t color = 0xFFFFFF;  // tint
    // Life in frames, a whole number uniform in min..max.
    int life_min = 100, life_max = 100;
};

// ---- game-facing calls (handles are whole numbers > 0; an unknown handle does nothing) ----
int part_type_create(const ParticleType& t);
void part_type_destroy(int type);
int part_system_create();
void part_system_depth(int system, double depth);
void part_system_destroy(int system);
bool part_system_exists(int system);
void part_system_clear(int system);  // removes its particles, keeps the system
void part_particles_create(int system, double x, double y, int type, int n);
int part_particles_count(int system);

// ---- the runtime's side ----------------------------------------------------------------------
class ParticleWorld {
public:
    struct Particle {
        int type;
        int sub;
        double x, y;
        double speed, dir;
        double size, angle;
        double dir_phase, dir_period, orient_phase, orient_period;
        int age, life;
    };
    struct System {
        double depth = 0;
        std::vector<Particle> particles;
    };

    int create_type(const ParticleType& t);
    void destroy_type(int id);
    const ParticleType* type(int id) const;
    int create_system();
    System* system(int id);
    void destroy_system(int id);
    void emit(Runtime& rt, int system, double x, double y, int type, int n);

    void update();         // once per frame, before the draw
    void clear_systems();  // at room end
    // Draws the systems deeper than `depth` (greater depth) not drawn yet this
    // frame; begin_draw() starts a frame's draw, end_draw() draws the rest.
    void begin_draw(Renderer* r);
    void draw_deeper_than(double depth);
    void end_draw();
    const std::map<int, System>& systems() const { return systems_; }

private:
    void draw_system(const System& s);
    std::map<int, ParticleType> types_;
    std::map<int, System> systems_;
    int next_type_ = 1, next_system_ = 1;
    Renderer* draw_to_ = nullptr;
    std::vector<int> draw_order_;  // systems by depth, deepest first
    size_t drawn_ = 0;
};

}  // namespace zr
