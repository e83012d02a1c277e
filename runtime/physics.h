// The room's physics world (Box2D behind it; no game code includes Box2D).
// Every frame steps the world by 1/60 s at every frame rate, so a game plays
// the same frame for frame at 30, 40 and 60 fps (slower in seconds at 30).
// Positions in pixels, velocities in pixels per frame, body angles in degrees
// growing clockwise on screen. Impulses, forces and torques pass to Box2D
// unchanged (tuned per game to its masses), in the world's seconds.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "runtime/entity.h"
#include "runtime/room.h"

namespace zr {

// Whether two bodies joined by a joint still collide with each other, for
// every kind of joint unless its options say otherwise: they do not.
inline constexpr bool kJoinedBodiesCollide = false;

struct HingeOpts {
    bool limit = false;
    double lower = 0, upper = 0;  // degrees, clockwise-positive
    bool motor = false;
    double motor_speed = 0;  // degrees per frame, clockwise-positive
    double max_torque = 0;
    bool collide = kJoinedBodiesCollide;  // the joined bodies still collide
};

struct SliderOpts {
    double axis_x = 0, axis_y = -1;  // y-down vector
    bool limit = false;
    double lower = 0, upper = 0;  // pixels along the axis
    bool motor = false;
    double motor_speed = 0;  // pixels per frame
    double max_force = 0;
    bool collide = kJoinedBodiesCollide;
};

struct WeldOpts {
    double reference_angle = 0;  // degrees, clockwise-positive; default: as they are
    bool keep_current_angle = true;
    double frequency_hz = 0;  // 0: rigid
    double damping_ratio = 0;
    bool collide = kJoinedBodiesCollide;
};

// Joint handles stay valid as numbers; a joint ends with either body.
int joint_hinge(Entity& a, Entity& b, double ax, double ay, const HingeOpts& o = {});
int joint_slider(Entity& a, Entity& b, double ax, double ay, const SliderOpts& o = {});
int joint_rope(Entity& a, Entity& b, double ax, double ay, double bx, double by, double max_len,
               bool collide = kJoinedBodiesCollide);
int joint_weld(Entity& a, Entity& b, double ax, double ay, const WeldOpts& o = {});
int joint_distance(Entity& a, Entity& b, double ax, double ay, double bx, double by,
                   double frequency_hz = 0, double damping_ratio = 0,
                   bool collide = kJoinedBodiesCollide);
void joint_destroy(int joint);
bool joint_exists(int joint);
double joint_angle(int joint);                        // hinge: degrees, clockwise-positive
double joint_translation(int joint);                  // slider: pixels
void joint_set_motor_speed(int joint, double speed);  // hinge deg/frame, slider px/frame
void joint_enable_motor(int joint, bool on);

class Physics {
public:
    explicit Physics(class Runtime& rt);
    ~Physics();

    void reset(const PhysicsSettings& s);  // a new, empty world
    const PhysicsSettings& settings() const { return settings_; }
    void set_paused(bool p) { paused_ = p; }
    bool paused() const { return paused_; }
    void step();  // one step of 1/60 s and the contact bookkeeping (nothing when paused)
    void sync_entities();

    void create_body(Entity& e, const BodyDef& def);
    void destroy_body(Entity& e);
    void refilter(Entity& e);

    // Pairs of entity ids touching now (a < b), from the contact listener.
    std::vector<std::pair<int, int>> touching_pairs() const;

    double ppm() const { return settings_.pixels_per_metre; }
    struct Impl;
    Impl& impl() { return *impl_; }

private:
    Runtime& rt_;
    PhysicsSettings settings_;
    bool paused_ = false;
    std::unique_ptr<Impl> impl_;
};

}  // namespace zr
