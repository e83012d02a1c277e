// What game code sees of the runtime: entities and queries, rooms, globals,
// random draws, keys and pointer, sound, physics joints, drawing, platform,
// INI storage.
// Games, the kit, the screens and the shell call only what this header (and
// the headers it includes) declares; none of them reaches zr::rt().
//
//   zr::frame_number()                    frames run since start-up
//   zr::spawn(type_info, x, y)            spawn by type (a table of types)
//   zr::replace_at(e, x, y)               wrap-around by replacement
//   zr::pixels_per_metre()                the room's physics scale
//   zr::free_spot(shape, box, tries)      a point where a shape overlaps
//                                         no solid entity, or nothing
#pragma once

#include <cmath>
#include <optional>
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
#include "runtime/storage.h"
#include "runtime/value.h"

namespace zr {

// ---- entities --------------------------------------------------------------
// The entity type T stands for in a query. A C++ class between entity types
// (a shared base with no ZR_ENTITY of its own) has no entities of its own:
// querying it would read every entity of the nearest entity type above it
// as a T, so it does not build.
template <class T>
TypeInfo& type_of() {
    static_assert(std::is_same_v<typename T::zr_type, T>,
                  "not an entity type (no ZR_ENTITY of its own): query its entity types");
    return T::type_info();
}
template <class T>
T* spawn(double x, double y) {
    return static_cast<T*>(rt().spawn(type_of<T>(), x, y));
}
inline Entity* spawn(const std::string& type, double x, double y) {
    return rt().spawn(type, x, y);
}
// Spawn by type, for tables of types (a side's stage, a card): nullptr when
// the new entity destroyed itself on creation.
inline Entity* spawn(TypeInfo& type, double x, double y) {
    return rt().spawn(type, x, y);
}
// The first existing entity of the type or a specialisation of it, or nullptr.
inline Entity* first_of(const TypeInfo& type) {
    return rt().first_of(type);
}
// A type by name (nullptr when no such type is registered).
inline TypeInfo* find_type(const std::string& name) {
    return TypeRegistry::get().find(name);
}
// Every live entity, in the order they run.
inline const std::vector<Entity*>& entities() {
    return rt().entities();
}
// Wrap-around: a new entity of e's type at (nx, ny) takes over e's body
// angle, velocity and named state (take_over); e is destroyed.
inline Entity* replace_at(Entity& e, double nx, double ny) {
    return rt().replace_at(e, nx, ny);
}
template <class T>
bool exists() {
    return rt().first_of(type_of<T>()) != nullptr;
}
template <class T>
int count() {
    return rt().count_of(type_of<T>());
}
// The first existing entity of the type (creation order), or nullptr.
template <class T>
T* first() {
    return static_cast<T*>(rt().first_of(type_of<T>()));
}
template <class T>
T* nearest(double x, double y, const Entity* except = nullptr) {
    return static_cast<T*>(rt().nearest_of(type_of<T>(), x, y, except));
}
template <class T>
std::vector<T*> all() {
    std::vector<T*> out;
    for (Entity* e : rt().all_of(type_of<T>())) out.push_back(static_cast<T*>(e));
    return out;
}
template <class T>
void destroy_all() {
    for (Entity* e : rt().all_of(type_of<T>())) e->destroy();
}
inline Entity* find(int id) {
    return rt().find(id);
}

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
    for (Entity* e : rt().all_of(type_of<T>()))
        if (e != &a) best = std::min(best, gap(a, *e));
    return best;
}
// The entity's collision shape placed at (x, y) overlaps no solid entity.
bool place_free(const Entity& e, double x, double y);
// An entity of the type overlaps the entity's shape placed at (x, y).
template <class T>
T* place_meeting(const Entity& e, double x, double y) {
    const WorldShape s = e.shape_at(x, y);
    for (Entity* o : rt().all_of(type_of<T>()))
        if (o != &e && s.overlaps(o->shape())) return static_cast<T*>(o);
    return nullptr;
}
bool point_in(const Entity& e, double px, double py);
Vec2 random_point_in_box(const Entity& e);
// A free spot for `shape` (local pixels, unscaled, unrotated): up to `tries`
// uniform draws inside `box`, x before y on each try; the first point where
// the shape placed there overlaps no solid entity, or nothing after `tries`.
std::optional<Vec2> free_spot(const Shape& shape, const Box& box, int tries);

constexpr double kPi = 3.14159265358979323846;
inline double dcos(double deg) {
    return std::cos(deg * kPi / 180.0);
}
inline double dsin(double deg) {
    return std::sin(deg * kPi / 180.0);
}
// Offset of len pixels in direction deg (counterclockwise, y down).
inline double lengthdir_x(double len, double deg) {
    return len * dcos(deg);
}
inline double lengthdir_y(double len, double deg) {
    return -len * dsin(deg);
}
double point_direction(double x1, double y1, double x2, double y2);
double point_distance(double x1, double y1, double x2, double y2);
double angle_difference(double a, double b);  // a - b in -180..180

// ---- rooms ---------------------------------------------------------------------
inline void room_goto(const std::string& name) {
    rt().room_goto(name);
}
inline void room_goto_next() {
    rt().room_goto_next();
}
inline void room_restart() {
    rt().room_restart();
}
inline void game_restart() {
    rt().game_restart();
}
inline const std::string& room() {
    return rt().room();
}
inline int fps() {
    return rt().fps();
}
inline void set_fps(int f) {
    rt().set_fps(f);
}
// The frame being run, counted from 0 at start-up, for drawings that wobble
// or pulse with time and for "once per frame" guards.
inline long frame_number() {
    return rt().frame();
}
// The room a run was asked to start in (--room), or "".
inline const std::string& boot_room() {
    return rt().boot_room;
}

// ---- globals ---------------------------------------------------------------------
inline Value& global(const std::string& name) {
    return rt().global(name);
}

// ---- random ------------------------------------------------------------------------
inline double random_range(double a, double b) {
    return rt().random_range(a, b);
}
inline double random(double n) {
    return rt().random(n);
}
inline int irandom_range(int a, int b) {
    return rt().irandom_range(a, b);
}
inline int irandom(int n) {
    return rt().irandom_range(0, n);
}
template <class T>
T choose(std::initializer_list<T> items) {
    return rt().choose(items);
}

// ---- keys and pointer ---------------------------------------------------------------
inline bool key_held(int k) {
    return rt().key_held(k);
}
inline bool key_pressed(int k) {
    return rt().key_pressed(k);
}
inline bool key_released(int k) {
    return rt().key_released(k);
}
inline void key_force_release(int k) {
    rt().key_force_release(k);
}
inline int add_key_region(double x, double y, double w, double h, int key) {
    return rt().add_key_region(x, y, w, h, key);
}
inline void remove_key_region(int handle) {
    rt().remove_key_region(handle);
}
// The computer playing a side's key (kit/bot.h): `computer_key` hands the key
// to the computer (the side's fingers and keys then stop counting);
// `computer_press` holds or lets go of it the way a finger on the hold
// button does (it counts only while the key's region exists).
inline void computer_key(int k, bool computer) {
    rt().set_computer_key(k, computer);
}
inline bool is_computer_key(int k) {
    return rt().computer_key(k);
}
inline void computer_press(int k, bool down) {
    rt().key_source(Runtime::kComputerSource + k, k, down);
}
// The driver's --bot level of a side (1 red, 2 blue): 0 none, 1..3; and
// whether --bot was given at all.
inline int driver_bot_level(int side) {
    return side == 1 || side == 2 ? rt().bot_levels[side] : 0;
}
inline bool driver_bots() {
    return rt().bot_levels[1] > 0 || rt().bot_levels[2] > 0;
}
// Called at the start of every frame, before its input is read.
inline void add_frame_hook(void (*f)()) {
    Runtime::add_frame_hook(f);
}
// Per-run state of a layer above the runtime, made on first use.
template <class T>
T& attachment(const std::string& name) {
    return rt().attachment<T>(name);
}
// The seed the run was started with.
inline uint64_t run_seed() {
    return rt().seed_value();
}

inline double pointer_x() {
    return rt().pointer_x();
}
inline double pointer_y() {
    return rt().pointer_y();
}
inline bool pointer_held() {
    return rt().pointer_held();
}

// ---- testing keys ------------------------------------------------------------------
// Keys that only serve testing (the roulette's spin length, arena restarts) act
// only in a run started with --test-keys: on a shared keyboard a player may hit them.
inline bool test_keys_enabled() {
    return rt().test_keys;
}

// ---- sound -----------------------------------------------------------------------
inline void play_sound(const std::string& name, bool loop = false, double gain = 1.0) {
    rt().play_sound(name, loop, gain);
}
inline void stop_sound(const std::string& name) {
    rt().stop_sound(name);
}
inline bool sound_playing(const std::string& name) {
    return rt().sound_playing(name);
}

// ---- physics world ---------------------------------------------------------------
inline void physics_pause(bool p) {
    rt().physics_pause(p);
}
inline bool physics_paused() {
    return rt().physics_paused();
}
// The room's physics scale: pixels per metre.
inline double pixels_per_metre() {
    return rt().physics().ppm();
}

// ---- camera ------------------------------------------------------------------------
inline Camera& camera() {
    return rt().camera();
}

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
