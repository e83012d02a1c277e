/*
 * Runs the game one frame at a time and owns the entities of the current room. run_frame takes the
 * input gathered since the last frame, then runs timers, key and pointer handlers, steps, motion,
 * touches and animation, and draws. Handlers may spawn and destroy freely: a destroyed entity
 * leaves the lists at once, but its memory stays until purge_dead at the end of the frame. Room
 * changes are likewise only noted in pending_ and carried out after drawing. The camera functions
 * edit the Camera that update_camera works from, and sounds are timed in frames, with or without
 * an audio device.
 */
#include "runtime/runtime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include "runtime/api.h"
#include "runtime/assets.h"
#include "runtime/audio.h"
#include "runtime/effects.h"
#include "runtime/particles.h"
#include "runtime/physics.h"
#include "runtime/platform.h"
#include "runtime/render.h"
#include "runtime/sprites.h"

namespace zr {

namespace {
// Set by the constructor and cleared by the destructor, unless a later Runtime has taken its place
// by then.
Runtime* g_current = nullptr;

// Built on the first call, so a hook can be added before any Runtime exists; the list also
// outlives the Runtime.
std::vector<Runtime::FrameHook>& frame_hooks() {
    static std::vector<Runtime::FrameHook> hooks;
    return hooks;
}

// Key sources of the finger regions are kept apart from device sources.
constexpr int kRegionSource = 1 << 20;

// Touch handlers of a type, merged along its base chain: a handler of the
// specialisation for target T hides the base type's handler for T.
struct MergedTouches {
    // Points into the TypeInfo objects, so their touch lists must not change once a type has been
    // cached here. Handlers of the type itself come before those of its bases.
    std::vector<std::pair<const TypeInfo*, const TouchFn*>> list;
};
std::unordered_map<const TypeInfo*, MergedTouches>& touch_cache() {
    static std::unordered_map<const TypeInfo*, MergedTouches> c;
    return c;
}
// Walks from the type up to its root and keeps the first handler met for each target. If a base
// handles A and B and the type handles only A, the list is the type's A, then the base's B. Map
// elements do not move on a rehash, so a returned reference stays valid when a handler causes
// another type to be cached.
const MergedTouches& merged_touches(const TypeInfo& t) {
    auto& cache = touch_cache();
    auto it = cache.find(&t);
    if (it != cache.end()) return it->second;
    MergedTouches m;
    for (const TypeInfo* p = &t; p; p = p->base) {
        for (const TouchHandler& h : p->touches) {
            const TypeInfo* target = &h.target();
            bool hidden = false;
            for (auto& e : m.list)
                if (e.first == target) hidden = true;
            if (!hidden) m.list.push_back({target, &h.fn});
        }
    }
    return cache.emplace(&t, std::move(m)).first->second;
}

// Works on a copy because f may spawn or destroy and so change the list. Entities spawned during
// the pass wait for the next one, those destroyed before their turn are skipped, and the pointers
// hold since memory is only freed by purge_dead.
template <class F>
void for_each_live(const std::vector<Entity*>& order, F f) {
    const std::vector<Entity*> snapshot = order;
    for (Entity* e : snapshot)
        if (e->alive()) f(*e);
}
}  // namespace

Runtime& Runtime::get() {
    if (!g_current) throw std::logic_error("no runtime");
    return *g_current;
}

Runtime::Runtime() {
    g_current = this;
    load_assets_once();
    TypeRegistry::get().finalize_all();
    physics_ = std::make_unique<Physics>(*this);
    particles_ = std::make_unique<ParticleWorld>();
    effects_ = std::make_unique<EffectList>();
    platform_ = std::make_unique<NullPlatform>();
    // The clock makes each run differ; a run that must be repeatable calls seed again with a fixed
    // number.
    seed(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

Runtime::~Runtime() {
    // Bodies go first, while both the physics world and their entities still exist.
    for (auto& e : owned_) {
        if (e->body_) physics_->destroy_body(*e);
    }
    owned_.clear();
    order_.clear();
    by_id_.clear();
    if (g_current == this) g_current = nullptr;
}

// ---- rooms ---------------------------------------------------------------------

std::string Runtime::first_room() const {
    const auto& order = RoomRegistry::get().order();
    return order.empty() ? std::string() : order.front();
}

// Enters the room at once, unlike room_goto, which waits for the end of the frame.
void Runtime::start(const std::string& room) {
    enter_room(room, false);
}

void Runtime::room_goto(const std::string& name) {
    // An unknown name is ignored and keeps an earlier request. Otherwise the last request made in
    // a frame replaces those before it.
    if (!RoomRegistry::get().known(name)) return;
    pending_ = {Pending::Goto, name};
}

void Runtime::room_goto_next() {
    // In the last room the next name is empty and nothing is requested.
    const std::string next = RoomRegistry::get().next_of(room_name_);
    if (!next.empty()) pending_ = {Pending::Goto, next};
}

void Runtime::room_restart() {
    pending_ = {Pending::Restart, room_name_};
}

void Runtime::game_restart() {
    pending_ = {Pending::GameRestart, {}};
}

void Runtime::apply_pending() {
    // Taken and cleared before acting, so that a request made by a handler of the room being
    // entered survives and is carried out at the end of the next frame.
    Pending p = pending_;
    pending_ = {};
    switch (p.kind) {
        case Pending::None:
            return;
        case Pending::Goto:
            enter_room(p.room, false);
            return;
        case Pending::Restart:
            enter_room(room_name_, true);
            return;
        case Pending::GameRestart: {
            for_each_live(order_, [](Entity& e) { e.on_room_end(); });
            // Persistent entities go as well here. They are marked dead and dropped from the
            // lists, and purge_dead frees them right after; no on_destroy runs.
            for (Entity* e : std::vector<Entity*>(order_)) {
                e->alive_ = false;
                if (e->body_) physics_->destroy_body(*e);
            }
            order_.clear();
            by_id_.clear();
            stop_all_sounds();
            // With no current room, enter_room does not send on_room_end a second time.
            room_name_.clear();
            set_fps(60);
            enter_room(first_room(), false);
            return;
        }
    }
}

void Runtime::enter_room(const std::string& name, bool restart) {
    (void)restart;
    // Ends the old room, resets physics and camera, builds the layout and only then sends
    // on_room_start. Sounds, key regions and fingers carry over.
    const RoomDef* def = RoomRegistry::get().find(name);
    // An unknown room leaves the current one running untouched.
    if (!def) return;

    if (!room_name_.empty()) for_each_live(order_, [](Entity& e) { e.on_room_end(); });
    // Particles still flying and effects still playing vanish with the room.
    particles_->clear_systems();
    effects_->clear();

    // Non-persistent entities end with the room (no destruction handler).
    for (Entity* e : std::vector<Entity*>(order_)) {
        // Persistent entities keep their object, id and state; the rest leave every list but
        // owned_, which purge_dead clears.
        if (e->persistent) continue;
        e->alive_ = false;
        if (e->body_) physics_->destroy_body(*e);
        by_id_.erase(e->id_);
    }
    order_.erase(std::remove_if(order_.begin(), order_.end(), [](Entity* e) { return !e->alive_; }),
                 order_.end());
    for (Entity* e : order_)
        if (e->body_) physics_->destroy_body(*e);

    room_ = *def;
    room_name_ = name;
    // The room's own rate wins, then the one set with set_entry_fps, where 0 means none, then
    // forced_fps. With none of them the rate of the room before stays.
    if (room_.fps)
        set_fps(*room_.fps);
    else if (const int f = RoomRegistry::get().entry_fps(name))
        set_fps(f);
    else if (forced_fps > 0)
        fps_ = forced_fps;
    physics_->reset(room_.physics);
    // Drops the follow targets, shake, zoom and rest position of the previous room.
    camera_ = Camera{};
    camera_.enabled = room_.camera.enabled;
    camera_.x = room_.camera.x;
    camera_.y = room_.camera.y;
    camera_.w = room_.camera.w;
    camera_.h = room_.camera.h;

    for (const Placement& p : room_.layout) {
        TypeInfo* t = TypeRegistry::get().find(p.type);
        // A placement of an unregistered type is skipped and the rest of the layout is still
        // built.
        if (!t) continue;
        // One that came along from the room before is not doubled. The type must match exactly,
        // and a second placement in the same layout is skipped too while the first one lives.
        if (t->persistent) {
            bool alive = false;
            for (Entity* e : order_)
                if (&e->type() == t) alive = true;
            if (alive) continue;
        }
        spawn(*t, p.x, p.y, &p);
    }
    // Looked up after the layout, so the target may be placed anywhere in it. With several
    // candidates the oldest is followed.
    if (!room_.camera.follow.empty()) {
        if (TypeInfo* t = TypeRegistry::get().find(room_.camera.follow))
            if (Entity* e = first_of(*t)) camera_.follow = e->id();
    }
    // on_room_start sees the finished room and reaches persistent entities first, then the others
    // by age. on_create, by contrast, only sees what was placed earlier.
    sort_order();
    for_each_live(order_, [](Entity& e) { e.on_room_start(); });
}

// ---- entities -------------------------------------------------------------------

Entity* Runtime::spawn(const std::string& type, double x, double y) {
    TypeInfo* t = TypeRegistry::get().find(type);
    return t ? spawn(*t, x, y) : nullptr;
}

// Applies values in layers: the type's defaults, the fitted box, the placement's own values, then
// its variables. Registration, body and on_create follow, so on_create finds a complete entity.
// Returns null if on_create destroyed it.
Entity* Runtime::spawn(TypeInfo& t, double x, double y, const Placement* p) {
    std::unique_ptr<Entity> owned(t.factory());
    Entity* e = owned.get();
    e->type_ = &t;
    // Ids only grow, so a lower id means an older entity; the sorting and first_of rely on that.
    e->id_ = next_id_++;
    e->x = e->xstart = e->xprevious = x;
    e->y = e->ystart = e->yprevious = y;
    e->depth = t.depth;
    e->persistent = t.persistent;
    e->solid = t.solid;
    e->visible = t.visible;
    e->gui = t.gui;
    e->anim_speed = t.anim_speed;
    e->sprite_ = t.sprite;
    if (p && p->fit) {
        // The shape's unscaled box at the origin, stretched onto the asked box.
        const WorldShape s = e->shape_at(0, 0);
        const Box b = s.bbox();
        // An empty or flat shape cannot be stretched, and dividing by its size must be avoided;
        // the entity then stays at the placement's x and y, unscaled.
        if (!s.empty && b.width() > 0 && b.height() > 0) {
            e->xscale = p->fit->width() / b.width();
            e->yscale = p->fit->height() / b.height();
            // Moves the origin so that the scaled left edge meets the box. A shape from -32 to 32
            // fitted to 100..292 gets scale 192 / 64 = 3 and x = 100 + 96 = 196, and so spans 196
            // - 96 = 100 to 196 + 96 = 292.
            e->x = e->xstart = e->xprevious = p->fit->left - b.left * e->xscale;
            e->y = e->ystart = e->yprevious = p->fit->top - b.top * e->yscale;
        }
    }
    if (p) {
        // Overrides a fitted scale without moving the entity again.
        if (p->xscale) e->xscale = *p->xscale;
        if (p->yscale) e->yscale = *p->yscale;
        if (p->angle) e->angle = *p->angle;
        if (p->alpha) e->alpha = *p->alpha;
        if (p->frame) e->frame = *p->frame;
        if (p->depth) e->depth = *p->depth;
        for (const auto& [k, v] : p->vars) e->set_var(k, v);
    }
    // Registered before on_create, so the handler can already find the entity by id or destroy it.
    add_entity(std::move(owned));
    if (t.body) physics_->create_body(*e, *t.body);
    e->on_create();
    // The object still exists even if on_create destroyed it, so reading alive_ is valid here.
    return e->alive_ ? e : nullptr;
}

void Runtime::add_entity(std::unique_ptr<Entity> e) {
    Entity* raw = e.get();
    owned_.push_back(std::move(e));
    by_id_[raw->id_] = raw;
    order_.push_back(raw);
    // New ids are the highest, so appending keeps the order, except that a persistent entity
    // belongs before the others. The sort waits for the next frame, or for the end of enter_room.
    if (raw->persistent) order_dirty_ = true;
}

void Runtime::sort_order() {
    // Persistent entities come first, then by age; handlers run in this order.
    std::stable_sort(order_.begin(), order_.end(), [](Entity* a, Entity* b) {
        if (a->persistent != b->persistent) return a->persistent;
        return a->id_ < b->id_;
    });
    order_dirty_ = false;
}

void Runtime::destroy(Entity& e) {
    if (!e.alive_) return;
    // Cleared before on_destroy, so a handler that destroys the same entity again returns at once
    // and find no longer returns it. The object stays in owned_, and pointers to it hold until the
    // end of the frame.
    e.alive_ = false;
    e.on_destroy();
    if (e.body_) physics_->destroy_body(e);
    by_id_.erase(e.id_);
    order_.erase(std::remove(order_.begin(), order_.end(), &e), order_.end());
    // The camera follows what is left of the pair it followed.
    if (camera_.follow == e.id_) {
        camera_.follow = camera_.follow2;
        camera_.follow2 = 0;
    }
    if (camera_.follow2 == e.id_) camera_.follow2 = 0;
}

void Runtime::purge_dead() {
    // Frees the dead, after apply_pending so that those of a room just left go too. A pointer kept
    // across frames may dangle after this; keep the id and call find instead.
    owned_.erase(std::remove_if(owned_.begin(), owned_.end(),
                                [](const std::unique_ptr<Entity>& e) { return !e->alive_; }),
                 owned_.end());
}

Entity* Runtime::find(int id) const {
    auto it = by_id_.find(id);
    // While on_destroy runs the id is still in the map, hence the check of alive_.
    return it == by_id_.end() || !it->second->alive_ ? nullptr : it->second;
}

std::vector<Entity*> Runtime::all_of(const TypeInfo& t) const {
    std::vector<Entity*> out;
    for (Entity* e : order_)
        if (e->alive_ && e->type_->is_a(t)) out.push_back(e);
    // order_ puts persistent entities first, so it is not in order of age by itself.
    std::sort(out.begin(), out.end(), [](Entity* a, Entity* b) { return a->id_ < b->id_; });
    return out;
}

Entity* Runtime::first_of(const TypeInfo& t) const {
    Entity* best = nullptr;
    for (Entity* e : order_)
        if (e->alive_ && e->type_->is_a(t) && (!best || e->id_ < best->id_)) best = e;
    return best;
}

int Runtime::count_of(const TypeInfo& t) const {
    int n = 0;
    for (Entity* e : order_)
        if (e->alive_ && e->type_->is_a(t)) ++n;
    return n;
}

Entity* Runtime::nearest_of(const TypeInfo& t, double x, double y, const Entity* except) const {
    Entity* best = nullptr;
    double bd = 0;
    // Compares squared distances, which rank the same without a root. The list runs by age and
    // only a strictly smaller distance wins, so of two equally near the older is returned.
    for (Entity* e : all_of(t)) {
        if (e == except) continue;
        const double d = (e->x - x) * (e->x - x) + (e->y - y) * (e->y - y);
        if (!best || d < bd) {
            best = e;
            bd = d;
        }
    }
    return best;
}

Entity* Runtime::replace_at(Entity& e, double nx, double ny) {
    // Motion is read before the spawn, and the old entity is destroyed last, because take_over
    // needs to read it. The new one's on_create therefore runs while the old one still exists. If
    // the spawn fails the old entity goes all the same and null is returned.
    const bool body = e.has_body();
    const double ang = body ? e.body_angle() : 0;
    const double vx = body ? e.vx() : e.hspeed;
    const double vy = body ? e.vy() : e.vspeed;
    const double av = body ? e.angular_velocity() : 0;
    Entity* n = spawn(*e.type_, nx, ny);
    if (n) {
        if (n->has_body()) {
            n->set_body_angle(ang);
            n->set_velocity(vx, vy);
            n->set_angular_velocity(av);
        } else {
            n->angle = e.angle;
            n->hspeed = vx;
            n->vspeed = vy;
        }
        n->frame = e.frame;
        n->take_over(e);
    }
    destroy(e);
    return n;
}

bool Runtime::place_free(const Entity& e, double px, double py) const {
    // Tries the shape at the given point without moving the entity. Only solid entities block.
    const WorldShape s = e.shape_at(px, py);
    for (Entity* o : order_)
        if (o != &e && o->alive_ && o->solid && s.overlaps(o->shape())) return false;
    return true;
}

// ---- random ----------------------------------------------------------------------

void Runtime::seed(uint64_t s) {
    // The same seed gives the same numbers only if they are drawn in the same order, and camera
    // shake draws from this generator too.
    seed_ = s;
    rng_.seed(s);
}

double Runtime::random_range(double a, double b) {
    // 53 random bits, so the sequence is the same on every standard library.
    const double u = static_cast<double>(rng_() >> 11) * (1.0 / 9007199254740992.0);
    // u runs from 0 to just below 1: with a = 2, b = 6 and u = 0.5 the result is 4. Bounds given
    // in reverse work as well.
    return a + (b - a) * u;
}

int Runtime::irandom_range(int a, int b) {
    // Both ends are included and may come in either order, but their difference must fit in an
    // int. For 1 to 6 the span is 6, so a raw 20 gives 1 + 20 % 6 = 3.
    if (b < a) std::swap(a, b);
    const uint64_t span = static_cast<uint64_t>(b - a) + 1;
    return a + static_cast<int>(rng_() % span);
}

// ---- keys, fingers and pointer ------------------------------------------------------

void Runtime::key_source(int source, int key, bool down) {
    // A key is held as a set of sources, so it stays down until the last of them lets go, and a
    // repeated press from one source changes nothing.
    if (down)
        key_sources_[key].insert(source);
    else {
        auto it = key_sources_.find(key);
        if (it != key_sources_.end()) it->second.erase(source);
    }
}

void Runtime::key_force_release(int key) {
    // Sources holding the key now stay ignored until they let go.
    auto it = key_sources_.find(key);
    if (it != key_sources_.end())
        for (int s : it->second) suppressed_.insert(key * 4096 + (s & 4095));
    // Fingers resting on a region of this key are ignored until they lift. Finger and key share
    // one number, id * 1024 + key: finger 2 on key 65 is 2113. Keys must stay below 1024 for
    // finger_up to get the id back.
    for (const KeyRegion& r : regions_) {
        if (r.key != key) continue;
        for (const Finger& f : fingers_)
            if (f.x >= r.x && f.x < r.x + r.w && f.y >= r.y && f.y < r.y + r.h)
                finger_suppressed_.insert(f.id * 1024 + key);
    }
    // The key reads as up from now on, and the next update_input reports the release.
    if (held_.erase(key)) forced_released_.insert(key);
}

void Runtime::add_frame_hook(FrameHook f) {
    auto& hooks = frame_hooks();
    // Adding the same function twice keeps one entry, so it runs once a frame.
    if (std::find(hooks.begin(), hooks.end(), f) == hooks.end()) hooks.push_back(f);
}

void Runtime::set_computer_key(int key, bool computer) {
    if (computer)
        computer_keys_.insert(key);
    else
        computer_keys_.erase(key);
}

int Runtime::add_key_region(double x, double y, double w, double h, int key) {
    // Handles are not reused, so a stale one removes nothing. Regions last across rooms until
    // removed.
    const int handle = next_region_++;
    regions_.push_back({handle, x, y, w, h, key});
    return handle;
}

void Runtime::remove_key_region(int handle) {
    regions_.erase(std::remove_if(regions_.begin(), regions_.end(),
                                  [handle](const KeyRegion& r) { return r.handle == handle; }),
                   regions_.end());
}

void Runtime::finger_down(long id, double x, double y) {
    // A second press with the same id, its lift having been missed, starts anew instead of leaving
    // two entries.
    finger_up(id);
    fingers_.push_back({id, x, y, frame_});
    // The first finger down acts as the pointer. -1 means none, so finger ids must not be
    // negative.
    if (pointer_id_ < 0) {
        pointer_id_ = id;
        ptr_down_event_ = true;
        ptr_x_ = x;
        ptr_y_ = y;
    }
}

void Runtime::finger_move(long id, double x, double y) {
    for (Finger& f : fingers_)
        if (f.id == id) {
            f.x = x;
            f.y = y;
        }
    if (id == pointer_id_) {
        ptr_x_ = x;
        ptr_y_ = y;
    }
}

void Runtime::finger_up(long id) {
    const auto before = fingers_.size();
    fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(),
                                  [id](const Finger& f) { return f.id == id; }),
                   fingers_.end());
    // Lifting a finger that is not down must not raise a pointer event.
    if (fingers_.size() == before) return;
    for (auto it = finger_suppressed_.begin(); it != finger_suppressed_.end();)
        it = (*it / 1024 == id) ? finger_suppressed_.erase(it) : std::next(it);
    // Fingers still down do not take over; the next finger_down does. The position stays, so
    // release handlers can still test where the finger was.
    if (id == pointer_id_) {
        pointer_id_ = -1;
        ptr_up_event_ = true;
    }
}

double Runtime::pointer_x() const {
    if (!camera_.enabled) return ptr_x_;
    // Maps the 1280-wide screen onto the camera's view: with the view at x = 100 and 640 wide,
    // screen x 320 is room x 100 + 320 * 640 / 1280 = 260.
    return camera_.x + ptr_x_ * camera_.w / 1280.0;
}

double Runtime::pointer_y() const {
    if (!camera_.enabled) return ptr_y_;
    return camera_.y + ptr_y_ * camera_.h / 720.0;
}

void Runtime::update_input() {
    // Drop suppression of sources that have let go.
    for (auto it = suppressed_.begin(); it != suppressed_.end();) {
        // Undoes the packing of key_force_release: key 37 with source 3 is stored as 37 * 4096 + 3
        // = 151555. Only the low 12 bits of a source are kept, so the comparison below masks them
        // too.
        const int key = *it / 4096, src = *it % 4096;
        auto ks = key_sources_.find(key);
        bool still = false;
        if (ks != key_sources_.end())
            for (int s : ks->second)
                if ((s & 4095) == src) still = true;
        it = still ? std::next(it) : suppressed_.erase(it);
    }
    std::set<int> now;
    auto has_region = [this](int key) {
        for (const KeyRegion& r : regions_)
            if (r.key == key) return true;
        return false;
    };
    for (const auto& [key, sources] : key_sources_)
        for (int s : sources) {
            if (suppressed_.count(key * 4096 + (s & 4095))) continue;
            // From player devices these two keys count only while a region for them exists.
            if (s >= kPlayerDeviceSources && (key == KEY_F1 || key == KEY_F2) && !has_region(key))
                continue;
            // A key given to the computer ignores the player's devices and, further down, fingers.
            // Sources below kPlayerDeviceSources and the key's own computer source still press it.
            if (computer_keys_.count(key) && s >= kPlayerDeviceSources &&
                s != kComputerSource + key)
                continue;
            now.insert(key);
        }
    // The right and bottom edges are excluded, so a finger on the border of two adjoining regions
    // presses just one.
    for (const KeyRegion& r : regions_)
        for (const Finger& f : fingers_)
            if (f.x >= r.x && f.x < r.x + r.w && f.y >= r.y && f.y < r.y + r.h &&
                !finger_suppressed_.count(f.id * 1024 + r.key) && !computer_keys_.count(r.key))
                now.insert(r.key);

    pressed_.clear();
    released_.clear();
    // Presses and releases are the differences from the previous frame. A key handed from one
    // source to another between frames gives neither.
    for (int k : now)
        if (!prev_held_.count(k)) pressed_.insert(k);
    for (int k : prev_held_)
        if (!now.count(k)) released_.insert(k);
    // key_force_release took these out of held_ itself; they are reported unless something new
    // holds the key by now.
    for (int k : forced_released_)
        if (!now.count(k)) released_.insert(k);
    forced_released_.clear();
    held_ = now;
    prev_held_ = now;

    // Events are collected between frames and shown for exactly one. A tap that begins and ends
    // between two frames sets both flags in the same frame.
    ptr_pressed_ = ptr_down_event_;
    ptr_released_ = ptr_up_event_;
    ptr_down_event_ = ptr_up_event_ = false;
}

void Runtime::run_keys_and_pointer() {
    // Copies, because a handler may call key_force_release, which erases from held_.
    const std::vector<int> held(held_.begin(), held_.end());
    const std::vector<int> pressed(pressed_.begin(), pressed_.end());
    const std::vector<int> released(released_.begin(), released_.end());
    for (int k : held) for_each_live(order_, [k](Entity& e) { e.on_key_held(k); });
    for (int k : pressed) for_each_live(order_, [k](Entity& e) { e.on_key_pressed(k); });
    for (int k : released) for_each_live(order_, [k](Entity& e) { e.on_key_released(k); });

    // Entities drawn in the GUI layer are hit where they are drawn: on the
    // screen, whatever the camera.
    const double px = pointer_x(), py = pointer_y();
    const bool down = pointer_held();
    for_each_live(order_, [&](Entity& e) {
        // Decided once before the handlers, so one that moves the entity does not alter the rest
        // of this frame's pointer events.
        const bool inside = e.gui ? e.shape().contains(ptr_x_, ptr_y_) : e.shape().contains(px, py);
        if (ptr_pressed_ && inside) e.on_pointer_pressed();
        if (e.alive() && down && inside) e.on_pointer_held();
        if (e.alive() && ptr_released_ && inside) e.on_pointer_released();
        // Also fires when the entity moves away from under a resting pointer.
        if (e.alive() && e.pointer_inside_ && !inside) e.on_pointer_left();
        e.pointer_inside_ = inside;
    });
    if (ptr_pressed_) for_each_live(order_, [](Entity& e) { e.on_pointer_pressed_anywhere(); });
}

// ---- frame phases ------------------------------------------------------------------

void Runtime::run_timers() {
    for_each_live(order_, [](Entity& e) {
        int fire[12];
        int n = 0;
        for (int i = 0; i < 12; ++i) {
            // A timer set to 3 fires on the third frame, and one at 0 or below is idle.
            if (e.timer[i] > 0 && --e.timer[i] == 0) {
                e.timer[i] = -1;
                fire[n++] = i;
            }
        }
        // Fired only after the countdown, so a handler that sets a timer again does not have it
        // shortened in the same frame.
        for (int i = 0; i < n && e.alive(); ++i) e.on_timer(fire[i]);
    });
}

void Runtime::run_motion() {
    for_each_live(order_, [](Entity& e) {
        // The physics world moves entities with a body, in the step below.
        if (e.has_body()) return;
        e.xprevious = e.x;
        e.yprevious = e.y;
        if (e.friction != 0) {
            const double s = e.speed();
            // Friction slows to a stop but never reverses: speed 0.3 with friction 0.5 gives 0.
            if (s > 0) e.set_speed(std::max(0.0, s - e.friction));
        }
        if (e.gravity != 0) {
            // Directions are in degrees, counter-clockwise, while y grows downwards, so the sine
            // is subtracted: at 270 its value is -1 and vspeed grows.
            e.hspeed += e.gravity * std::cos(e.gravity_direction * M_PI / 180.0);
            e.vspeed -= e.gravity * std::sin(e.gravity_direction * M_PI / 180.0);
        }
        e.x += e.hspeed;
        e.y += e.vspeed;
    });
    if (!physics_->paused()) physics_->step();
    physics_->sync_entities();
}

void Runtime::run_touches() {
    // Holds pairs of ids, so that a contact found from both sides is handled once. Contacts are
    // gathered in full before any handler runs; a handler that moves something does not change
    // this frame's list.
    std::set<std::pair<int, int>> pairs;
    // While physics is paused, two entities with bodies report no contact at all.
    if (!physics_->paused())
        for (auto& p : physics_->touching_pairs()) pairs.insert(p);

    // Each entity's shape is placed once per frame, and only when asked for.
    std::unordered_map<int, WorldShape> shapes;
    auto shape_of = [&shapes](Entity* e) -> const WorldShape& {
        auto it = shapes.find(e->id_);
        if (it == shapes.end()) it = shapes.emplace(e->id_, e->shape()).first;
        return it->second;
    };
    for (Entity* a : order_) {
        if (!a->alive_) continue;
        const MergedTouches& mt = merged_touches(*a->type_);
        if (mt.list.empty()) continue;
        // The reference survives the shapes added for other entities below, as map elements do not
        // move.
        const WorldShape& sa = shape_of(a);
        if (sa.empty) continue;
        const Box ba = sa.bbox();
        for (const auto& [target, fn] : mt.list) {
            (void)fn;
            for (Entity* b : order_) {
                if (b == a || !b->alive_ || !b->type_->is_a(*target)) continue;
                if (a->has_body() && b->has_body()) continue;  // the world reports those
                const WorldShape& sb = shape_of(b);
                if (sb.empty) continue;
                const Box bb = sb.bbox();
                // A cheap box test spares most pairs the exact one. Boxes that just meet still go
                // on to it.
                if (bb.left > ba.right || bb.right < ba.left || bb.top > ba.bottom ||
                    bb.bottom < ba.top)
                    continue;
                if (sa.overlaps(sb))
                    pairs.insert({std::min(a->id_, b->id_), std::max(a->id_, b->id_)});
            }
        }
    }

    // Resolved to pointers up front, which stay valid through the handlers because nothing is
    // freed before the end of the frame.
    std::vector<std::pair<Entity*, Entity*>> live;
    for (const auto& [ia, ib] : pairs) {
        Entity* a = find(ia);
        Entity* b = find(ib);
        if (a && b) live.push_back({a, b});
    }
    for (auto [a, b] : live) {
        // An entity removed by an earlier contact touches nothing more.
        if (!a->alive_ || !b->alive_) continue;
        // Both sides hear of this contact: an entity that removes itself in its
        // handler does not rob the other of its own (the other may still read
        // it; it is freed at the end of the frame).
        for (int side = 0; side < 2; ++side) {
            Entity* self = side == 0 ? a : b;
            Entity* other = side == 0 ? b : a;
            const MergedTouches& mt = merged_touches(*self->type_);
            for (const auto& [target, fn] : mt.list) {
                // An entity removed by its own handler, or by the other side's, gets no further
                // ones.
                if (!self->alive_) break;
                // Several handlers may match, when one target is a base of another; they then run
                // in turn, the type's own first.
                if (other->type_->is_a(*target)) (*fn)(*self, *other);
            }
        }
    }
}

void Runtime::run_outside() {
    for_each_live(order_, [this](Entity& e) {
        const Box b = e.bbox();
        // The whole box must be outside, and this repeats each frame while it is.
        if (b.right < 0 || b.left > room_.width || b.bottom < 0 || b.top > room_.height)
            e.on_outside_room();
    });
}

void Runtime::run_animation() {
    for_each_live(order_, [](Entity& e) {
        if (e.sprite().empty() || e.anim_speed == 0) return;
        const int n = e.frame_count();
        e.frame += e.anim_speed;
        bool ended = false;
        if (e.frame >= n) {
            // Keeps the fraction, so the pace stays even: of 4 frames, 3.5 + 1 = 4.5 becomes 0.5.
            e.frame = std::fmod(e.frame, n);
            ended = true;
        } else if (e.frame < 0) {
            // Playing backwards, -0.25 of 4 frames becomes 3.75.
            e.frame = std::fmod(e.frame, n) + n;
            // A multiple of n, or a remainder too small to count, would land on n itself, one past
            // the last frame.
            if (e.frame >= n) e.frame = 0;
            ended = true;
        }
        if (ended) e.on_animation_end();
    });
}

void Runtime::update_camera() {
    Camera& c = camera_;
    if (c.zoom_width > 0) {
        // The last step lands exactly on the target: from 1280 to 640 by 200 the widths are 1080,
        // 880, 680, 640. Step 0 jumps there at once.
        const bool close = c.zoom_step <= 0 || std::abs(c.zoom_width - c.w) <= c.zoom_step;
        c.w = close ? c.zoom_width : c.w + (c.zoom_width > c.w ? c.zoom_step : -c.zoom_step);
        c.h = c.w * 720.0 / 1280.0;
        if (close) c.zoom_width = c.zoom_step = 0;
    }
    bool following = false;
    if (c.follow) {
        Entity* a = find(c.follow);
        Entity* b = c.follow2 ? find(c.follow2) : nullptr;
        if (a) {
            const double fx = b ? (a->x + b->x) / 2 : a->x;
            const double fy = b ? (a->y + b->y) / 2 : a->y;
            // Keeps the view inside the room: in a room 2000 wide, a 1280 view centred on 1900
            // would start at 1260 and is held at 720. A room smaller than the view is pinned to 0.
            c.x = std::clamp(fx - c.w / 2, 0.0, std::max(0.0, room_.width - c.w));
            c.y = std::clamp(fy - c.h / 2, 0.0, std::max(0.0, room_.height - c.h));
            following = true;
        }
    }
    if (c.shake > 0) {
        // The offset is added to a fixed base and not to the last shaken position, so the camera
        // does not drift.
        const double bx = following ? c.x : c.rest_x, by = following ? c.y : c.rest_y;
        const double dx = random_range(-c.shake, c.shake);
        const double dy = random_range(-c.shake, c.shake);
        c.x = bx + dx;
        c.y = by + dy;
        if (c.shake_decay > 0) {
            c.shake = std::max(0.0, c.shake - c.shake_decay);
            // A following camera needs no reset, since the next frame works out its position
            // afresh.
            if (c.shake == 0 && !following) {
                c.x = c.rest_x;
                c.y = c.rest_y;
            }
        }
    }
}

// ---- camera moves (runtime/api.h) ---------------------------------------------------

void camera_shake(double amplitude, double decay) {
    Camera& c = rt().camera();
    c.enabled = true;
    // Keeps a rest position already set, so shaking again during a shake does not take a displaced
    // spot as rest. With amplitude 8 and decay 2 the shake lasts four frames; decay 0 goes on
    // until stopped.
    if (!c.has_rest) camera_set_rest(c.x, c.y);
    c.shake = std::max(0.0, amplitude);
    c.shake_decay = std::max(0.0, decay);
    if (c.shake == 0) camera_shake_stop();
}

void camera_shake_stop() {
    Camera& c = rt().camera();
    c.shake = c.shake_decay = 0;
    // Without a rest position there is nowhere to go back to, and a followed entity sets the
    // position itself.
    if (c.has_rest && !c.follow) {
        c.x = c.rest_x;
        c.y = c.rest_y;
    }
}

void camera_set_rest(double x, double y) {
    Camera& c = rt().camera();
    c.has_rest = true;
    c.rest_x = x;
    c.rest_y = y;
}

bool camera_shaking() {
    return rt().camera().shake > 0;
}

void camera_follow(const Entity* a, const Entity* b) {
    Camera& c = rt().camera();
    if (a) c.enabled = true;
    if (!a) std::swap(a, b);
    // Stores ids, not pointers, so a destroyed entity cannot dangle here. A single entity may come
    // as either argument; two nulls end the following and leave the camera where it is.
    c.follow = a ? a->id() : 0;
    c.follow2 = a && b && b != a ? b->id() : 0;
}

void camera_zoom_to(double width, double step) {
    Camera& c = rt().camera();
    // A width of 0 is how update_camera knows that no zoom is under way.
    if (width <= 0) return;
    c.enabled = true;
    c.zoom_width = width;
    c.zoom_step = std::max(0.0, step);
}

void Runtime::run_draw() {
    // Camera and draw handlers run even without a renderer, so drawing code must cope with there
    // being none.
    update_camera();
    std::vector<Entity*> by_depth;
    for (Entity* e : order_)
        if (e->alive_ && e->visible) by_depth.push_back(e);
    // Greater depth is drawn first and ends up behind; at equal depth the newer entity lies on
    // top.
    std::stable_sort(by_depth.begin(), by_depth.end(), [](Entity* a, Entity* b) {
        if (a->depth != b->depth) return a->depth > b->depth;
        return a->id_ < b->id_;
    });
    if (renderer_) {
        renderer_->begin_frame(room_.background);
        renderer_->set_gui_layer(false);
        if (!room_.background_sprite.empty())
            renderer_->sprite_stretched(room_.background_sprite, 0, 0, 0, room_.width, room_.height,
                                        0xFFFFFF, 1);
    }
    drawing_gui_ = false;
    // Particle systems are drawn among the entities by depth; effects above them all.
    particles_->begin_draw(renderer_);
    for (Entity* e : by_depth) {
        particles_->draw_deeper_than(e->depth);
        // An earlier draw handler may have destroyed this one. Entities spawned while drawing
        // first appear in the next frame.
        if (e->alive_) e->on_draw();
    }
    particles_->end_draw();
    if (renderer_) effects_->draw(*renderer_);
    drawing_gui_ = true;
    if (renderer_) renderer_->set_gui_layer(true);
    for (Entity* e : by_depth)
        if (e->alive_) e->on_draw_gui();
    drawing_gui_ = false;
    if (renderer_) renderer_->end_frame();
}

void Runtime::run_frame() {
    const auto t_start = std::chrono::steady_clock::now();
    if (on_frame_start) on_frame_start(*this);
    for (FrameHook f : frame_hooks()) f();
    // Puts persistent entities spawned during the last frame in their place before any handler of
    // this one.
    if (order_dirty_) sort_order();
    update_input();
    for_each_live(order_, [](Entity& e) { e.on_begin_step(); });
    run_timers();
    run_keys_and_pointer();
    for_each_live(order_, [](Entity& e) { e.on_step(); });
    run_motion();
    run_touches();
    run_outside();
    for_each_live(order_, [](Entity& e) { e.on_end_step(); });
    run_animation();
    particles_->update();
    effects_->update();
    const auto t_draw = std::chrono::steady_clock::now();
    run_draw();
    const auto t_after = std::chrono::steady_clock::now();
    // Runs before frame_ is advanced; its end test counts on that.
    tick_sounds();
    // Changing rooms here lets each handler and the drawing finish in the old room.
    apply_pending();
    purge_dead();
    const auto t_end = std::chrono::steady_clock::now();
    timing_.draw_ns =
        std::chrono::duration_cast<std::chrono::nanoseconds>(t_after - t_draw).count();
    // Logic time is everything but run_draw, including the room change and the freeing of
    // entities.
    timing_.logic_ns =
        std::chrono::duration_cast<std::chrono::nanoseconds>((t_draw - t_start) + (t_end - t_after))
            .count();
    ++frame_;
}

void Runtime::end_game() {
    // Only raises the flag: a frame under way still runs to its end.
    for_each_live(order_, [](Entity& e) { e.on_game_end(); });
    quit_ = true;
}

// ---- physics pause ------------------------------------------------------------------

void Runtime::physics_pause(bool paused) {
    // Stops the physics step and its contacts; entities without a body go on moving and touching
    // each other.
    physics_->set_paused(paused);
}
bool Runtime::physics_paused() const {
    return physics_->paused();
}

// ---- sound -----------------------------------------------------------------------------

// Keeps the log at `limit` entries and a quarter more: past that the oldest
// go in one batch (at once with `exact`), so a push stays cheap.
template <class T>
static void trim_log(std::vector<T>& log, long& dropped, size_t limit, bool exact = false) {
    // With a limit of 100 the log grows to 125; the next entry makes 126 and the 26 oldest go,
    // leaving 100.
    const size_t most = exact ? limit : limit + limit / 4;
    if (log.size() <= most) return;
    const size_t drop = log.size() - limit;
    log.erase(log.begin(), log.begin() + static_cast<std::ptrdiff_t>(drop));
    dropped += static_cast<long>(drop);
    if (limit == 0) log.shrink_to_fit();  // the logs are off
}

static std::map<std::string, double>& sound_table() {
    static std::map<std::string, double> t;
    return t;
}

void Runtime::define_sound(const std::string& name, double seconds) {
    sound_table()[name] = seconds;
}
const std::map<std::string, double>& Runtime::sound_lengths() {
    return sound_table();
}

void Runtime::play_sound(const std::string& name, bool loop, double gain) {
    auto it = sound_table().find(name);
    // An undefined sound counts as half a second, 30 frames at 60 fps. Lengths round up to at
    // least one frame and are fixed here; a later change of rate does not alter them.
    const double secs = it == sound_table().end() ? 0.5 : it->second;
    const long frames = std::max(1L, static_cast<long>(std::ceil(secs * fps_)));
    // Noted even without an audio device, so sound_playing gives the same answers there.
    playing_.push_back({name, loop, frame_ + frames});
    if (log_limit_ == 0) {
        ++sounds_dropped_;
    } else {
        sound_log_.push_back({frame_, name, loop});
        trim_log(sound_log_, sounds_dropped_, log_limit_);
    }
    if (audio_) audio_->play(name, loop, gain);
}

void Runtime::stop_sound(const std::string& name) {
    // Ends every instance of the sound, loops included.
    playing_.erase(std::remove_if(playing_.begin(), playing_.end(),
                                  [&](const Playing& p) { return p.name == name; }),
                   playing_.end());
    if (audio_) audio_->stop(name);
}

void Runtime::stop_all_sounds() {
    playing_.clear();
    if (audio_) audio_->stop_all();
}

bool Runtime::sound_playing(const std::string& name) const {
    for (const Playing& p : playing_)
        if (p.name == name && (p.loop || p.end_frame > frame_)) return true;
    return false;
}

void Runtime::tick_sounds() {
    playing_.erase(
        std::remove_if(playing_.begin(), playing_.end(),
                       [this](const Playing& p) { return !p.loop && p.end_frame <= frame_ + 1; }),
        playing_.end());
}

// ---- platform --------------------------------------------------------------------------

PlatformServices& Runtime::platform() {
    return *platform_;
}
void Runtime::set_platform(std::unique_ptr<PlatformServices> p) {
    // Destroys the previous services, so a reference from platform() must not be kept across this
    // call. The new pointer must not be null, as platform() dereferences it.
    platform_ = std::move(p);
}
void Runtime::log_platform_call(const std::string& call, std::vector<std::string> args) {
    // With logging off the call is only counted as dropped.
    if (log_limit_ == 0) {
        ++platform_dropped_;
        return;
    }
    platform_log_.push_back({frame_, call, std::move(args)});
    trim_log(platform_log_, platform_dropped_, log_limit_);
}

// ---- the logs ----------------------------------------------------------------------

void Runtime::set_log_limit(size_t n) {
    log_limit_ = n;
    // Cuts to exactly n at once, without the usual slack; 0 empties both logs and turns them off.
    trim_log(sound_log_, sounds_dropped_, n, true);
    trim_log(platform_log_, platform_dropped_, n, true);
}

}  // namespace zr
