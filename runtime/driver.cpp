#include "runtime/driver.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "runtime/frontend_sdl.h"
#include "runtime/input_map.h"
#include "runtime/platform_desktop.h"
#include "runtime/runtime.h"
#include "runtime/version.h"

namespace zr {

namespace {
// The desktop frontends unless a test or another platform sets its own.
FrontendFactory g_frontend_factory = &make_sdl_frontend;

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// ---- JSON -------------------------------------------------------------------------
void json_string(std::string& o, const std::string& s) {
    o += '"';
    for (unsigned char c : s) {
        switch (c) {
            case '"':
                o += "\\\"";
                break;
            case '\\':
                o += "\\\\";
                break;
            case '\n':
                o += "\\n";
                break;
            case '\r':
                o += "\\r";
                break;
            case '\t':
                o += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char b[8];
                    std::snprintf(b, sizeof b, "\\u%04x", c);
                    o += b;
                } else {
                    o += static_cast<char>(c);
                }
        }
    }
    o += '"';
}

void json_number(std::string& o, double v) {
    if (!std::isfinite(v)) {
        o += "null";
        return;
    }
    if (v == 0) v = 0;  // no "-0"
    char b[40];
    if (v == std::floor(v) && std::fabs(v) < 1e15)
        std::snprintf(b, sizeof b, "%.0f", v);
    else
        std::snprintf(b, sizeof b, "%.6f", v);
    o += b;
}

class JsonVars : public VarVisitor {
public:
    explicit JsonVars(std::string& o) : o_(o) {}
    void visit(const char* n, double& v) override { key(n), json_number(o_, v); }
    void visit(const char* n, int& v) override { key(n), json_number(o_, v); }
    void visit(const char* n, bool& v) override { key(n), o_ += v ? "1" : "0"; }
    void visit(const char* n, std::string& v) override { key(n), json_string(o_, v); }

private:
    void key(const char* n) {
        if (!first_) o_ += ',';
        first_ = false;
        json_string(o_, n);
        o_ += ':';
    }
    std::string& o_;
    bool first_ = true;
};
}  // namespace

std::string dump_json(Runtime& rt) {
    std::string o;
    o.reserve(8192);
    o += "{\"frame\":";
    json_number(o, double(rt.frame()));
    o += ",\"room\":";
    json_string(o, rt.room());
    o += ",\"fps\":";
    json_number(o, rt.fps());
    o += ",\"globals\":{";
    std::vector<std::string> names;
    for (const auto& [k, v] : rt.globals()) names.push_back(k);
    std::sort(names.begin(), names.end());
    for (size_t i = 0; i < names.size(); ++i) {
        if (i) o += ',';
        json_string(o, names[i]);
        o += ':';
        const Value& v = rt.global(names[i]);
        if (v.is_string())
            json_string(o, v.str());
        else
            json_number(o, v.num());
    }
    o += "},\"entities\":[";
    std::vector<Entity*> ents = rt.entities();
    std::sort(ents.begin(), ents.end(), [](Entity* a, Entity* b) { return a->id() < b->id(); });
    bool first = true;
    for (Entity* e : ents) {
        if (!e->alive()) continue;
        if (!first) o += ',';
        first = false;
        o += "{\"type\":";
        json_string(o, e->type().name);
        o += ",\"id\":";
        json_number(o, e->id());
        o += ",\"x\":";
        json_number(o, e->x);
        o += ",\"y\":";
        json_number(o, e->y);
        o += ",\"depth\":";
        json_number(o, e->depth);
        o += ",\"sprite\":";
        json_string(o, e->sprite());
        o += ",\"frame\":";
        json_number(o, e->frame);
        o += ",\"angle\":";
        json_number(o, e->angle);
        o += ",\"alpha\":";
        json_number(o, e->alpha);
        o += ",\"xscale\":";
        json_number(o, e->xscale);
        o += ",\"yscale\":";
        json_number(o, e->yscale);
        o += ",\"visible\":";
        o += e->visible ? "true" : "false";
        o += ",\"vars\":{";
        JsonVars jv(o);
        e->vars(jv);
        o += "}}";
    }
    o += "],\"sounds\":[";
    for (size_t i = 0; i < rt.sounds_played().size(); ++i) {
        const SoundPlay& s = rt.sounds_played()[i];
        if (i) o += ',';
        o += "{\"frame\":";
        json_number(o, double(s.frame));
        o += ",\"name\":";
        json_string(o, s.name);
        o += ",\"loop\":";
        o += s.loop ? "true" : "false";
        o += '}';
    }
    o += "],\"platform\":[";
    for (size_t i = 0; i < rt.platform_calls().size(); ++i) {
        const PlatformCall& c = rt.platform_calls()[i];
        if (i) o += ',';
        o += "{\"frame\":";
        json_number(o, double(c.frame));
        o += ",\"call\":";
        json_string(o, c.call);
        o += ",\"args\":[";
        for (size_t j = 0; j < c.args.size(); ++j) {
            if (j) o += ',';
            json_string(o, c.args[j]);
        }
        o += "]}";
    }
    o += "]}";
    return o;
}

// ---- options ------------------------------------------------------------------------

int parse_options(int argc, char** argv, Options& o) {
    CLI::App app{"Zorbling: 44 two-player mini-games on one screen", "zorbling"};
    app.set_version_flag("--version", std::string("zorbling ") + kVersion);
    uint64_t seed = 0;
    long frames = 0;
    app.add_flag("--headless", o.headless, "no window and no audio device; frames run flat out");
    app.add_option("--data-dir", o.data_dir, "folder of the settings and privacy files");
    auto* seed_opt = app.add_option("--seed", seed, "seed of the random generator");
    app.add_option("--lang", o.lang, "device language code (default: from the system)");
    app.add_option("--room", o.room,
                   "enter this room instead of the menu (skips the privacy gate)");
    auto* frames_opt =
        app.add_option("--frames", frames, "stop after N frames")->check(CLI::PositiveNumber);
    app.add_option("--input", o.input, "input script: FRAME EVENT ARGS per line")
        ->check(CLI::ExistingFile);
    app.add_option("--dump", o.dump, "write the state as JSON at exit");
    app.add_option("--dump-every", o.dump_every, "also append the state every N frames")
        ->check(CLI::PositiveNumber);
    app.add_option("--screenshot", o.screenshot, "save a PNG of the screen");
    app.add_option("--shot-frame", o.shot_frame, "frame of the screenshot")
        ->check(CLI::NonNegativeNumber);
    app.add_flag("--autoplay", o.autoplay, "both players press and hold at random");
    std::vector<std::string> bots;
    app.add_option("--bot", bots,
                   "the computer plays a side: SIDE[:LEVEL], SIDE red, blue or both, "
                   "LEVEL easy, fair (default) or hard")
        ->type_name("SIDE[:LEVEL]");
    bool fs = false, win = false;
    auto* fs_opt = app.add_flag("--fullscreen", fs, "start in fullscreen");
    app.add_flag("--windowed", win, "start in a window")->excludes(fs_opt);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::string msg = e.what();
        msg.erase(std::remove(msg.begin(), msg.end(), '\n'), msg.end());
        std::cerr << "zorbling: " << msg << " (see --help)\n";
        return 2;
    }
    for (const std::string& b : bots)
        if (!parse_bot(b, o.bots)) {
            std::cerr << "zorbling: --bot: '" << b
                      << "' is not SIDE[:LEVEL] (red, blue or both; easy, fair or hard)\n";
            return 2;
        }
    if (*seed_opt) o.seed = seed;
    if (*frames_opt) o.frames = frames;
    if (fs) o.fullscreen = true;
    if (win) o.fullscreen = false;
    if (!o.screenshot.empty() && o.shot_frame < 0) {
        std::cerr << "zorbling: --screenshot needs --shot-frame N (see --help)\n";
        return 2;
    }
    if (o.dump_every > 0 && o.dump.empty()) {
        std::cerr << "zorbling: --dump-every needs --dump FILE (see --help)\n";
        return 2;
    }
    return -1;
}

bool parse_bot(const std::string& value, int levels[3]) {
    const std::string v = lower(value);
    const size_t colon = v.find(':');
    const std::string side = v.substr(0, colon);
    int level = 2;
    if (colon != std::string::npos) {
        const std::string l = v.substr(colon + 1);
        if (l == "easy")
            level = 1;
        else if (l == "fair")
            level = 2;
        else if (l == "hard")
            level = 3;
        else
            return false;
    }
    if (side == "red" || side == "both") levels[1] = level;
    if (side == "blue" || side == "both") levels[2] = level;
    return side == "red" || side == "blue" || side == "both";
}

std::optional<int> parse_key(const std::string& name) {
    const std::string n = lower(name);
    if (n == "f1") return 112;
    if (n == "f2") return 113;
    if (n == "back") return 8;
    if (n == "enter") return 13;
    if (n == "space") return 32;
    if (name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0])))
        return std::toupper(static_cast<unsigned char>(name[0]));
    if (!name.empty() && std::all_of(name.begin(), name.end(), ::isdigit) && name.size() < 6)
        return std::stoi(name);
    return std::nullopt;
}

static bool to_long(const std::string& s, long& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(s.c_str(), &end, 10);
    if (*end != '\0' || errno != 0) return false;
    out = v;
    return true;
}

static bool to_double(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (*end != '\0' || !std::isfinite(v)) return false;
    out = v;
    return true;
}

bool parse_script(const std::string& text, std::vector<ScriptEvent>& out, std::string& error) {
    std::istringstream in(text);
    std::string line;
    int lineno = 0;
    while (std::getline(in, line)) {
        ++lineno;
        if (auto h = line.find('#'); h != std::string::npos) line.erase(h);
        std::istringstream ls(line);
        std::vector<std::string> w;
        for (std::string t; ls >> t;) w.push_back(t);
        if (w.empty()) continue;
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(lineno) + ": " + why;
            return false;
        };
        ScriptEvent ev{};
        if (!to_long(w[0], ev.frame) || ev.frame < 0)
            return fail("bad frame number '" + w[0] + "'");
        if (w.size() < 2) return fail("missing event");
        const std::string cmd = lower(w[1]);
        auto need = [&](size_t n) { return w.size() == n + 2; };
        if (cmd == "press" || cmd == "release") {
            if (!need(1)) return fail(cmd + " takes one key");
            auto k = parse_key(w[2]);
            if (!k) return fail("unknown key '" + w[2] + "'");
            ev.kind = cmd == "press" ? ScriptEvent::Press : ScriptEvent::Release;
            ev.key = *k;
        } else if (cmd == "touch-down" || cmd == "touch-move") {
            if (!need(3)) return fail(cmd + " takes ID X Y");
            if (!to_long(w[2], ev.id) || !to_double(w[3], ev.x) || !to_double(w[4], ev.y))
                return fail(cmd + " takes ID X Y as numbers");
            ev.kind = cmd == "touch-down" ? ScriptEvent::TouchDown : ScriptEvent::TouchMove;
        } else if (cmd == "touch-up") {
            if (!need(1) || !to_long(w[2], ev.id)) return fail("touch-up takes one ID");
            ev.kind = ScriptEvent::TouchUp;
        } else if (cmd == "set") {
            if (!need(2)) return fail("set takes NAME VALUE");
            ev.kind = ScriptEvent::Set;
            ev.name = w[2];
            ev.value = w[3];
        } else if (cmd == "goto") {
            if (!need(1)) return fail("goto takes one room");
            if (!RoomRegistry::get().known(w[2])) return fail("unknown room '" + w[2] + "'");
            ev.kind = ScriptEvent::Goto;
            ev.name = w[2];
        } else if (cmd == "quit") {
            if (!need(0)) return fail("quit takes nothing");
            ev.kind = ScriptEvent::Quit;
        } else {
            return fail("unknown event '" + w[1] + "'");
        }
        out.push_back(ev);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    return true;
}

// ---- autoplay -------------------------------------------------------------------------

Autoplay::Autoplay(uint64_t seed) : rng_(seed ^ 0x9E3779B97F4A7C15ull) {}

double Autoplay::uniform(double a, double b) {
    return a + (b - a) * (static_cast<double>(rng_() >> 11) * (1.0 / 9007199254740992.0));
}

// Press now, for a length drawn from the phrase.
void Autoplay::start_phrase(Player& p, long frame) {
    const double r = uniform(0, 1);
    p.taps = 0;
    long len;
    if (r < 0.30) {
        len = frames(1, 5);  // a tap
    } else if (r < 0.50) {
        p.taps = static_cast<int>(frames(2, 14));  // a burst: this tap and more
        len = frames(1, 4);
    } else if (r < 0.75) {
        len = frames(8, 45);  // a press
    } else if (r < 0.93) {
        len = frames(60, 240);  // a hold: charging, running, turning
    } else {
        len = frames(300, 900);  // held on and on
    }
    p.down = true;
    p.until = frame + len;
}

// Let go; the next press comes after a rest (short within a burst).
void Autoplay::rest(Player& p, long frame) {
    p.down = false;
    long len;
    if (p.taps > 0) {
        --p.taps;
        len = frames(2, 6);
    } else {
        const double r = uniform(0, 1);
        len = r < 0.65 ? frames(3, 40) : r < 0.95 ? frames(41, 120) : frames(150, 400);
    }
    p.until = frame + len;
}

void Autoplay::feed(long frame, const std::function<void(int key, bool down)>& out) {
    bool p1_started = false;
    for (int i = 0; i < 2; ++i) {
        Player& p = players_[i];
        const bool due = frame >= p.until;
        // Now and then blue starts with red in the same frame (ties, races).
        const bool join = i == 1 && p1_started && !p.down && uniform(0, 1) < 0.15;
        if (!due && !join) continue;
        if (p.down) {
            rest(p, frame);
        } else if (p.taps > 0) {
            p.down = true;
            p.until = frame + frames(1, 4);
        } else {
            start_phrase(p, frame);
            if (i == 0) p1_started = true;
        }
        out(p.key, p.down);
    }
}

void Autoplay::feed(Runtime& rt) {
    constexpr int kSource = 3;
    feed(rt.frame(), [&rt](int key, bool down) { rt.key_source(kSource, key, down); });
}

// ---- the run --------------------------------------------------------------------------

void set_frontend_factory(FrontendFactory f) {
    g_frontend_factory = f;
}

std::unique_ptr<Frontend> make_frontend(const Options& o, Runtime& rt, std::string& err) {
    return g_frontend_factory ? g_frontend_factory(o, rt, err) : nullptr;
}

void press_like_keyboard(Runtime& rt, int key, bool down) {
    constexpr int kScriptSource = 2;
    InputAction a{InputAction::Key};
    a.key = key;
    a.down = down;
    a.source = InputMapper::keyboard_source(key);
    if (a.source == 0) a.source = kScriptSource;
    InputMapper::apply(rt, a);
}

static void apply_event(Runtime& rt, const ScriptEvent& ev) {
    switch (ev.kind) {
        case ScriptEvent::Press:
            press_like_keyboard(rt, ev.key, true);
            break;
        case ScriptEvent::Release:
            press_like_keyboard(rt, ev.key, false);
            break;
        case ScriptEvent::TouchDown:
            rt.finger_down(ev.id, ev.x, ev.y);
            break;
        case ScriptEvent::TouchMove:
            rt.finger_move(ev.id, ev.x, ev.y);
            break;
        case ScriptEvent::TouchUp:
            rt.finger_up(ev.id);
            break;
        case ScriptEvent::Set: {
            double d;
            if (to_double(ev.value, d))
                rt.global(ev.name) = d;
            else
                rt.global(ev.name) = ev.value;
            break;
        }
        case ScriptEvent::Goto:
            rt.room_goto(ev.name);
            break;
        case ScriptEvent::Quit:
            rt.end_game();
            break;
    }
}

int run_driver(int argc, char** argv) {
    Options opt;
    if (int rc = parse_options(argc, argv, opt); rc >= 0) return rc;

    std::vector<ScriptEvent> script;
    if (!opt.input.empty()) {
        std::ifstream in(opt.input, std::ios::binary);
        if (!in) {
            std::cerr << "zorbling: cannot read input script " << opt.input << "\n";
            return 2;
        }
        std::stringstream ss;
        ss << in.rdbuf();
        std::string err;
        if (!parse_script(ss.str(), script, err)) {
            std::cerr << "zorbling: " << opt.input << ": " << err << "\n";
            return 2;
        }
    }
    if (!opt.room.empty() && !RoomRegistry::get().known(opt.room)) {
        std::cerr << "zorbling: unknown room '" << opt.room << "'\n";
        return 2;
    }

    Runtime rt;
    rt.headless = opt.headless;
    rt.data_dir = opt.data_dir;
    rt.language = opt.lang;
    rt.boot_room = opt.room;
    for (int side : {1, 2}) rt.bot_levels[side] = opt.bots[side];
    rt.set_platform(make_desktop_platform(opt.headless));
    const uint64_t seed = opt.seed.value_or(
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    rt.seed(seed);

    std::unique_ptr<Frontend> fe;
    if (g_frontend_factory) {
        std::string err;
        fe = g_frontend_factory(opt, rt, err);
        if (!fe && !err.empty()) {
            std::cerr << "zorbling: " << err << "\n";
            return 1;
        }
    }
    if (!opt.screenshot.empty() && !fe) {
        std::cerr << "zorbling: screenshots are not available in this build\n";
        return 2;
    }

    std::ofstream dump_stream;
    if (!opt.dump.empty()) {
        dump_stream.open(opt.dump, std::ios::binary | std::ios::trunc);
        if (!dump_stream) {
            std::cerr << "zorbling: cannot write dump file " << opt.dump << "\n";
            return 2;
        }
    }

    std::optional<Autoplay> autoplay;
    if (opt.autoplay) autoplay.emplace(seed);
    size_t next_event = 0;
    rt.on_frame_start = [&](Runtime& r) {
        while (next_event < script.size() && script[next_event].frame <= r.frame())
            apply_event(r, script[next_event++]);
        if (autoplay) autoplay->feed(r);
    };

    // With --room the privacy gate is skipped for this run: the controller
    // room boots and then enters the asked room.
    rt.start(opt.room.empty() ? rt.first_room() : std::string("room0"));

    bool shot_taken = false;
    while (!rt.quit_requested()) {
        if (opt.frames && rt.frame() >= *opt.frames) break;
        if (fe) fe->poll(rt);
        if (rt.quit_requested()) break;
        rt.run_frame();
        if (fe) {
            if (!opt.screenshot.empty() && rt.frame() - 1 == opt.shot_frame) {
                if (!fe->screenshot(opt.screenshot)) {
                    std::cerr << "zorbling: cannot write screenshot " << opt.screenshot << "\n";
                    return 1;
                }
                shot_taken = true;
            }
            fe->present(rt);
            fe->pace(rt.fps());
        }
        if (opt.dump_every > 0 && rt.frame() % opt.dump_every == 0)
            dump_stream << dump_json(rt) << '\n' << std::flush;
    }
    if (!opt.screenshot.empty() && !shot_taken) {
        std::cerr << "zorbling: the run ended before frame " << opt.shot_frame
                  << "; no screenshot written\n";
    }
    if (dump_stream.is_open()) {
        dump_stream << dump_json(rt) << '\n';
        dump_stream.close();
        if (!dump_stream) {
            std::cerr << "zorbling: cannot write dump file " << opt.dump << "\n";
            return 1;
        }
    }
    return 0;
}

}  // namespace zr
