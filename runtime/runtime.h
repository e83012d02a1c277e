// The runtime: entities, rooms, the frame loop, globals, random draws, input
// state, sounds and platform calls. One instance per process (or per test).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/entity.h"
#include "runtime/room.h"
#include "runtime/value.h"

namespace zr {

class Physics;
class Renderer;
class ParticleWorld;
class EffectList;
class AudioDevice;
class PlatformServices;

struct SoundPlay {
    long frame;
    std::string name;
    bool loop;
};

struct PlatformCall {
    long frame;
    std::string call;
    std::vector<std::string> args;
};

struct KeyRegion {
    int handle;
    double x, y, w, h;  // canvas pixels (1280 x 720)
    int key;
};

struct Finger {
    long id;
    double x, y;  // canvas pixels
    long down_frame;
};

struct Camera {
    bool enabled = false;
    double x = 0, y = 0, w = 1280, h = 720;
    int follow = 0;   // entity id kept centred, 0 = none
    int follow2 = 0;  // with follow: the midpoint of the two is kept centred
    // Zoom: the width moves toward zoom_width by zoom_step per frame (the
    // height stays width x 720 / 1280); 0: no zoom under way.
    double zoom_width = 0, zoom_step = 0;
    // Shake: every frame the view stands at its rest point (or where it
    // follows) plus a uniform offset in -shake..shake in x and in y; shake
    // falls by shake_decay a frame and at 0 the view is back at rest.
    double shake = 0, shake_decay = 0;
    bool has_rest = false;
    double rest_x = 0, rest_y = 0;
};

class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& get();  // the current instance

    // ---- running ---------------------------------------------------------------
    void start(const std::string& room);  // enter the first room (frame 0 not yet run)
    void run_frame();                     // one whole frame
    long frame() const { return frame_; }
    bool quit_requested() const { return quit_; }
    void request_quit() { quit_ = true; }
    void end_game();  // game end handlers for every entity, then quit

    // Called at the start of every frame before begin step (the driver feeds
    // its input script and the devices from here).
    std::function<void(Runtime&)> on_frame_start;

    // ---- entities ----------------------------------------------------------------
    Entity* spawn(const std::string& type, double x, double y);
    Entity* spawn(TypeInfo& type, double x, double y, const Placement* p = nullptr);
    void destroy(Entity& e);
    Entity* find(int id) const;
    // Live entities of a type (and its specialisations), in creation order.
    std::vector<Entity*> all_of(const TypeInfo& t) const;
    Entity* first_of(const TypeInfo& t) const;
    int count_of(const TypeInfo& t) const;
    Entity* nearest_of(const TypeInfo& t, double x, double y, const Entity* except = nullptr) const;
    const std::vector<Entity*>& entities() const { return order_; }  // live, run order
    int entity_count() const { return static_cast<int>(order_.size()); }
    // Wrap-around: a new entity of e's type at (nx, ny) takes over e's body
    // angle, velocity and named state; e is destroyed.
    Entity* replace_at(Entity& e, double nx, double ny);

    // ---- rooms ---------------------------------------------------------------------
    void room_goto(const std::string& name);  // all take effect at the end of the frame
    void room_goto_next();
    void room_restart();
    void game_restart();
    const std::string& room() const { return room_name_; }
    const RoomDef& room_def() const { return room_; }
    double room_width() const { return room_.width; }
    double room_height() const { return room_.height; }
    std::string first_room() const;

    // ---- frame rate --------------------------------------------------------------
    int fps() const { return fps_; }
    void set_fps(int f) { fps_ = forced_fps > 0 ? forced_fps : f; }
    // Every room runs at this rate, whatever the rooms and the game set (tests
    // playing a game at each rate); 0: as they say.
    int forced_fps = 0;

    // ---- globals -------------------------------------------------------------------
    Value& global(const std::string& name) { return globals_[name]; }
    bool has_global(const std::string& name) const { return globals_.count(name) != 0; }
    const std::unordered_map<std::string, Value>& globals() const { return globals_; }

    // ---- random --------------------------------------------------------------------
    void seed(uint64_t s);
    uint64_t seed_value() const { return seed_; }  // the last seed given
    double random_range(double a, double b);       // uniform a..b
    double random(double n) { return random_range(0, n); }
    int irandom_range(int a, int b);  // whole number, a..b inclusive
    template <class T>
    T choose(std::initializer_list<T> items) {
        std::vector<T> v(items);
        return v[static_cast<size_t>(irandom_range(0, static_cast<int>(v.size()) - 1))];
    }

    // ---- keys ------------------------------------------------------------------------
    bool key_held(int key) const { return held_.count(key) != 0; }
    bool key_pressed(int key) const { return pressed_.count(key) != 0; }
    bool key_released(int key) const { return released_.count(key) != 0; }
    void key_force_release(int key);
    // A device or script holds or lets go of a key (source: any small number;
    // the key is down while any source holds it).
    void key_source(int source, int key, bool down);
    // Sources from kPlayerDeviceSources on are a player's keyboard keys and
    // controller buttons: for F1 and F2 they stand for a finger on the hold
    // button, so they count only while a key region of that key exists (and
    // not under the win overlay, where the buttons drop their regions).
    static constexpr int kPlayerDeviceSources = 1000;
    // A side's key given by the computer (see kit/bot.h): while a key has a
    // computer player, only the computer's source holds it; fingers on its
    // region and the player's keyboard keys and controller buttons for it
    // are ignored. The computer's source counts only while the key's region
    // exists, like a finger.
    static constexpr int kComputerSource = 3000;  // + the key
    void set_computer_key(int key, bool computer);
    bool computer_key(int key) const { return computer_keys_.count(key) != 0; }
    int add_key_region(double x, double y, double w, double h, int key);
    void remove_key_region(int handle);  // an unknown handle does nothing
    const std::vector<KeyRegion>& key_regions() const { return regions_; }

    // ---- fingers and pointer -------------------------------------------------------
    void finger_down(long id, double x, double y);
    void finger_move(long id, double x, double y);
    void finger_up(long id);
    const std::vector<Finger>& fingers() const { return fingers_; }
    bool pointer_held() const { return pointer_id_ >= 0; }
    bool pointer_pressed() const { return ptr_pressed_; }
    bool pointer_released() const { return ptr_released_; }
    double pointer_gui_x() const { return ptr_x_; }
    double pointer_gui_y() const { return ptr_y_; }
    double pointer_x() const;  // in room coordinates (through the camera)
    double pointer_y() const;

    // ---- physics -------------------------------------------------------------------
    Physics& physics() { return *physics_; }
    void physics_pause(bool paused);
    bool physics_paused() const;

    // ---- camera --------------------------------------------------------------------
    Camera& camera() { return camera_; }
    // Zoom, follow and shake of the frame, applied before drawing.
    void update_camera();

    // ---- sound ----------------------------------------------------------------------
    // Sound lengths in seconds, for "is it playing" (the same with or without
    // an audio device).
    static void define_sound(const std::string& name, double seconds);
    static const std::map<std::string, double>& sound_lengths();
    void play_sound(const std::string& name, bool loop = false, double gain = 1.0);
    void stop_sound(const std::string& name);
    void stop_all_sounds();
    bool sound_playing(const std::string& name) const;
    // The log of sounds played: at least the last log_limit() of them, oldest
    // first (older ones are dropped in batches, and counted).
    const std::vector<SoundPlay>& sounds_played() const { return sound_log_; }
    long sounds_dropped() const { return sounds_dropped_; }
    void set_audio_device(AudioDevice* dev) { audio_ = dev; }
    AudioDevice* audio_device() const { return audio_; }

    // ---- platform services --------------------------------------------------------
    PlatformServices& platform();
    void set_platform(std::unique_ptr<PlatformServices> p);
    void log_platform_call(const std::string& call, std::vector<std::string> args = {});
    // The log of platform calls, kept as the sounds' log is.
    const std::vector<PlatformCall>& platform_calls() const { return platform_log_; }
    long platform_calls_dropped() const { return platform_dropped_; }

    // ---- the logs ------------------------------------------------------------------
    // How many entries of each log are kept (for the dump and for tests); 0
    // keeps none. A run without a dump keeps none, so a long run does not grow.
    static constexpr size_t kLogKeep = 1000;
    void set_log_limit(size_t n);
    size_t log_limit() const { return log_limit_; }

    // ---- particles and screen effects (moved every frame, gone at room end) --------
    ParticleWorld& particles() { return *particles_; }
    EffectList& effects() { return *effects_; }

    // ---- drawing -------------------------------------------------------------------
    void set_renderer(Renderer* r) { renderer_ = r; }
    Renderer* renderer() const { return renderer_; }
    bool drawing_gui() const { return drawing_gui_; }

    // How long the last frame took: everything but drawing, and drawing.
    struct FrameTiming {
        long long logic_ns = 0, draw_ns = 0;
    };
    const FrameTiming& last_frame_timing() const { return timing_; }

    // ---- options ---------------------------------------------------------------------
    std::string data_dir;   // settings and privacy files
    std::string boot_room;  // --room: entered instead of the menu
    std::string language;   // device language code
    bool headless = false;
    bool test_keys = false;  // --test-keys: the keys that only serve testing act
    // --bot: the computer's level for each side (index 1 red, 2 blue; 0 no
    // computer, 1 easy, 2 fair, 3 hard). When any is set the driver decides
    // both sides and the menu's one-player choice is not used.
    int bot_levels[3] = {0, 0, 0};

    // Calls made at the start of every frame, after on_frame_start and
    // before the frame's input is read (the computer players look and press
    // from here). Registered once per process by the layers above.
    using FrameHook = void (*)();
    static void add_frame_hook(FrameHook f);

    // Per-run state of a layer above the runtime, by name (made on first use,
    // gone with the runtime).
    template <class T>
    T& attachment(const std::string& name) {
        auto& slot = attachments_[name];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

    // Geometry helpers used by the game-facing functions.
    bool place_free(const Entity& e, double px, double py) const;

private:
    friend class Entity;
    friend class Physics;
    struct Pending {
        enum Kind { None, Goto, Restart, GameRestart } kind = None;
        std::string room;
    };

    void enter_room(const std::string& name, bool restart);
    void apply_pending();
    void sort_order();
    void purge_dead();
    void update_input();
    void run_timers();
    void run_keys_and_pointer();
    void run_motion();
    void run_touches();
    void run_outside();
    void run_animation();
    void run_draw();
    void tick_sounds();
    void add_entity(std::unique_ptr<Entity> e);

    std::vector<std::unique_ptr<Entity>> owned_;
    std::vector<Entity*> order_;  // live entities, persistent first, then creation order
    std::unordered_map<int, Entity*> by_id_;
    bool order_dirty_ = false;
    int next_id_ = 100000;

    RoomDef room_;
    std::string room_name_;
    Pending pending_;
    long frame_ = 0;
    int fps_ = 60;
    bool quit_ = false;

    std::unordered_map<std::string, Value> globals_;
    std::mt19937_64 rng_;
    uint64_t seed_ = 0;

    // keys
    std::map<int, std::set<int>> key_sources_;  // key -> sources holding it
    std::set<int> suppressed_;                  // forced released; not pressed again until let go
    std::set<int> held_, prev_held_, pressed_, released_, forced_released_;
    std::vector<KeyRegion> regions_;
    int next_region_ = 1;
    std::set<long> finger_suppressed_;  // fingers whose keys were forced released
    std::set<int> computer_keys_;       // keys played by the computer

    // fingers / pointer
    std::vector<Finger> fingers_;
    long pointer_id_ = -1;
    bool ptr_pressed_ = false, ptr_released_ = false;
    bool ptr_down_event_ = false, ptr_up_event_ = false;
    double ptr_x_ = 0, ptr_y_ = 0;

    std::unique_ptr<Physics> physics_;
    std::unique_ptr<ParticleWorld> particles_;
    std::unique_ptr<EffectList> effects_;
    Camera camera_;

    struct Playing {
        std::string name;
        bool loop;
        long end_frame;
    };
    std::vector<Playing> playing_;
    std::vector<SoundPlay> sound_log_;
    long sounds_dropped_ = 0;
    AudioDevice* audio_ = nullptr;

    std::unique_ptr<PlatformServices> platform_;
    std::vector<PlatformCall> platform_log_;
    long platform_dropped_ = 0;
    size_t log_limit_ = kLogKeep;

    Renderer* renderer_ = nullptr;
    bool drawing_gui_ = false;
    std::map<std::string, std::shared_ptr<void>> attachments_;
    FrameTiming timing_;
};

inline Runtime& rt() {
    return Runtime::get();
}

}  // namespace zr
