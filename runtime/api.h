// What game code sees of the runtime: entities and queries, rooms, globals,
// random draws, keys and pointer, sound, physics joints, drawing, platform.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "runtime/effects.h"
#include "runtime/entity.h"
#include "runtime/particles.h"
#include "runtime/physics.h"
#include "runtime/platform.h"
#include "runtime/render.h"
#include "runtime/room.h"
#include "runtime/runtime.h"
#include "runtime/sprites.h"
#include "runtime/value.h"

namespace zr {

// ---- entities --------------------------------------------------------------
template <class T>
T* spawn(double x, double y) {
    return static_cast<T*>(rt().spawn(T::type_info(), x, y));
}
inline Entity* spawn(const std::string& type, double x, double y) { return rt().spawn(type, x, y); }
template <class T>
bool exists() {
    return rt().first_of(T::type_info()) != nullptr;
}
template <class T>
int count() {
    return rt().count_of(T::type_info());
}
// The first existing entity of the type (creation order), or nullptr.
template <class T>
T* first() {
    return static_cast<T*>(rt().first_of(T::type_info()));
}
template <class T>
T* nearest(double x, double y, const Entity* except = nullptr) {
    return static_cast<T*>(rt().nearest_of(T::type_info(), x, y, except));
}
template <class T>
std::vector<T*> all() {
    std::vector<T*> out;
    for (Entity* e : rt().all_of(T::type_info())) out.push_back(static_cast<T*>(e));
    return out;
}
template <class T>
void destroy_all() {
    for (Entity* e : rt().all_of(T::type_info())) e->destroy();
}
inline Entity* find(int id) { return rt().find(id); }

// An entity remembered by id: resolves to nullptr once it is gone.
template <class T>
struct Ref {
    int id = 0;
    Ref() = default;
    Ref(T* e) : id(e ? e->id() : 0) {}
    T* get() const {
        Entity* e = id ? rt().find(id) : nullptr;
        return e && e->template is<T>() ? static_cast<T*>(e) : nullptr;
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
};

// ---- geometry ----------------------------------------------------------------
// Distance between the two bounding boxes, 0 when touching.
double gap(const Entity& a, const Entity& b);
// Gap to the nearest entity of a type; very large when none exists.
template <class T>
double gap_to(const Entity& a) {
    double best = 1e18;
    for (Entity* e : rt().all_of(T::type_info()))
        if (e != &a) best = std::min(best, gap(a, *e));
    return best;
}
// The entity's collision shape placed at (x, y) overlaps no solid entity.
bool place_free(const Entity& e, double x, double y);
// An entity of the type overlaps the entity's shape placed at (x, y).
template <class T>
T* place_meeting(const Entity& e, double x, double y) {
    const WorldShape s = e.shape_at(x, y);
    for (Entity* o : rt().all_of(T::type_info()))
        if (o != &e && s.overlaps(o->shape())) return static_cast<T*>(o);
    return nullptr;
}
bool point_in(const Entity& e, double px, double py);
Vec2 random_point_in_box(const Entity& e);

constexpr double kPi = 3.14159265358979323846;
inline double dcos(double deg) { return std::cos(deg * kPi / 180.0); }
inline double dsin(double deg) { return std::sin(deg * kPi / 180.0); }
// Offset of len pixels in direction deg (counterclockwise, y down).
inline double lengthdir_x(double len, double deg) { return len * dcos(deg); }
inline double lengthdir_y(double len, double deg) { return -len * dsin(deg); }
double point_direction(double x1, double y1, double x2, double y2);
double point_distance(double x1, double y1, double x2, double y2);
double angle_difference(double a, double b);  // a - b in -180..180

// ---- rooms ---------------------------------------------------------------------
inline void room_goto(const std::string& name) { rt().room_goto(name); }
inline void room_goto_next() { rt().room_goto_next(); }
inline void room_restart() { rt().room_restart(); }
inline void game_restart() { rt().game_restart(); }
inline const std::string& room() { return rt().room(); }
inline int fps() { return rt().fps(); }
inline void set_fps(int f) { rt().set_fps(f); }

// ---- globals ---------------------------------------------------------------------
inline Value& global(const std::string& name) { return rt().global(name); }

// ---- random ------------------------------------------------------------------------
inline double random_range(double a, double b) { return rt().random_range(a, b); }
inline double random(double n) { return rt().random(n); }
inline int irandom_range(int a, int b) { return rt().irandom_range(a, b); }
inline int irandom(int n) { return rt().irandom_range(0, n); }
template <class T>
T choose(std::initializer_list<T> items) {
    return rt().choose(items);
}

// ---- keys and pointer ---------------------------------------------------------------
inline bool key_held(int k) { return rt().key_held(k); }
inline bool key_pressed(int k) { return rt().key_pressed(k); }
inline bool key_released(int k) { return rt().key_released(k); }
inline void key_force_release(int k) { rt().key_force_release(k); }
inline int add_key_region(double x, double y, double w, double h, int key) {
    return rt().add_key_region(x, y, w, h, key);
}
inline void remove_key_region(int handle) { rt().remove_key_region(handle); }
inline double pointer_x() { return rt().pointer_x(); }
inline double pointer_y() { return rt().pointer_y(); }
inline bool pointer_held() { return rt().pointer_held(); }

// ---- sound -----------------------------------------------------------------------
inline void play_sound(const std::string& name, bool loop = false, double gain = 1.0) {
    rt().play_sound(name, loop, gain);
}
inline void stop_sound(const std::string& name) { rt().stop_sound(name); }
inline bool sound_playing(const std::string& name) { return rt().sound_playing(name); }

// ---- physics world ---------------------------------------------------------------
inline void physics_pause(bool p) { rt().physics_pause(p); }
inline bool physics_paused() { return rt().physics_paused(); }

// ---- camera ------------------------------------------------------------------------
inline Camera& camera() { return rt().camera(); }

}  // namespace zr

// ==== camera moves, joint chains and limits ===========================================
// For the arenas with a moving camera and the ragdolls, flails and chains.
namespace zr {

// Shake the view around its rest point: every frame it stands at the rest
// point plus a uniform offset in -amplitude..amplitude in x and, apart, in y.
// The amplitude falls by `decay` per frame (0: it shakes until stopped) and at
// 0 the view is back at rest. Calling it again sets a new amplitude. The rest
// point is where the view stood when the first shake of the room began,
// unless set. A view that follows shakes around where it follows.
void camera_shake(double amplitude, double decay = 0);
void camera_shake_stop();  // back to the rest point at once
void camera_set_rest(double x, double y);
bool camera_shaking();

// Keep one entity, or the midpoint of two, in the middle of the view (held
// inside the room). When one of the two is gone the view follows the other;
// nullptr stops following.
void camera_follow(const Entity* a, const Entity* b = nullptr);

// Zoom: the view's width moves toward `width` by `step` pixels per frame (at
// once when step is 0 or less), its height staying width x 720 / 1280. A view
// that follows stays centred on what it follows; otherwise its top-left corner
// stays put.
void camera_zoom_to(double width, double step = 0);

// Hinges joining each body of the list to the next at the position of the
// first of the two (a flail's head and links, a hanging chain from its anchor
// down). One joint per pair, 0 where one of the two has no body.
std::vector<int> joint_chain(const std::vector<Entity*>& bodies, const HingeOpts& o = {});
// The limits of a hinge (degrees, clockwise-positive) or a slider (pixels
// along its axis), set and switched on after its creation; lower and upper in
// either order. Other joints are left as they are.
void joint_set_limits(int joint, double lower, double upper);
void joint_enable_limit(int joint, bool on);
bool joint_limited(int joint);

}  // namespace zr
