// The command-line driver: options, the input script, the JSON dump, the
// frame loop (headless or in a window).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace zr {

class Runtime;

struct Options {
    bool headless = false;
    std::string data_dir;
    std::optional<uint64_t> seed;
    std::string lang;
    std::string room;
    std::optional<long> frames;
    std::string input;
    std::string dump;
    long dump_every = 0;
    std::string screenshot;
    long shot_frame = -1;
    bool autoplay = false;
    bool test_keys = false;          // --test-keys: the testing keys act
    int bots[3] = {0, 0, 0};         // --bot: the computer's level per side (1 red, 2 blue)
    std::optional<bool> fullscreen;  // --fullscreen / --windowed
};

struct ScriptEvent {
    enum Kind { Press, Release, TouchDown, TouchMove, TouchUp, Set, Goto, Quit } kind;
    long frame = 0;
    int key = 0;
    long id = 0;
    double x = 0, y = 0;
    std::string name, value;
};

// Parses argv. Returns an exit status to stop with (0 after --help), or -1 to run.
int parse_options(int argc, char** argv, Options& out);

// One --bot value, SIDE[:LEVEL] (red, blue or both; easy, fair or hard, fair
// when left out), into the levels of the two sides. False on a bad value.
bool parse_bot(const std::string& value, int levels[3]);

// Parses an input script; on error returns false with "line N: reason".
bool parse_script(const std::string& text, std::vector<ScriptEvent>& out, std::string& error);

// Key names of the script: F1, F2, back, enter, space, a letter, or a code.
std::optional<int> parse_key(const std::string& name);

// A key pressed or let go as the keyboard does it: through the keyboard key
// that gives it (so F1 and F2 count only while a hold button's key region
// exists, as for a real player); a code no keyboard key gives is pressed
// as is.
void press_like_keyboard(Runtime& rt, int key, bool down);

// The state as one line of JSON.
std::string dump_json(Runtime& rt);

// Random presses and holds of F1 and F2 for soak runs and the benchmark. Each
// player plays phrases: a single tap, a burst of quick taps, a medium press, a
// long hold (charging, running) or a very long one, with short, medium or long
// rests between them; now and then both players start a phrase in the same
// frame. The same seed gives the same presses.
class Autoplay {
public:
    explicit Autoplay(uint64_t seed);
    void feed(Runtime& rt);  // call at the start of every frame
    // The same presses given to `out` (key, down) instead of the runtime's keys
    // (the soak turns them into touches on the hold buttons).
    void feed(long frame, const std::function<void(int key, bool down)>& out);

private:
    struct Player {
        int key;
        bool down = false;
        long until = 0;  // frame of the next change
        int taps = 0;    // taps left in a burst
    };
    std::mt19937_64 rng_;
    Player players_[2] = {{112}, {113}};
    double uniform(double a, double b);
    long frames(double a, double b) { return static_cast<long>(uniform(a, b + 1)); }
    void start_phrase(Player& p, long frame);
    void rest(Player& p, long frame);
};

// A window, a renderer, audio and input devices. The headless run has none.
class Frontend {
public:
    virtual ~Frontend() = default;
    virtual void poll(Runtime& rt) = 0;     // device events into the runtime
    virtual void present(Runtime& rt) = 0;  // after the frame's drawing
    virtual bool screenshot(const std::string& path) = 0;
    virtual void pace(int fps) = 0;  // wait for the next frame
};

// Makes the frontend for the options (window or headless); nullptr when no
// drawing is wanted. Set by the presentation layer.
using FrontendFactory = std::unique_ptr<Frontend> (*)(const Options&, Runtime&, std::string& err);
void set_frontend_factory(FrontendFactory f);
// The frontend the registered factory makes (nullptr without one).
std::unique_ptr<Frontend> make_frontend(const Options& o, Runtime& rt, std::string& err);

int run_driver(int argc, char** argv);

}  // namespace zr
