/*
 * Turns a command line into one run of the game. parse_options fills an Options, and run_driver
 * then checks the script, the room and the output files before it sets up the Runtime and enters
 * the frame loop. Input reaches the runtime two ways: from the frontend's poll, and from the
 * on_frame_start hook, which plays the script events that are due and then the autoplay. Settings,
 * platform and seed go into the runtime before the frontend is made, and the hook is set before
 * start(). State leaves through dump_json, written by a DumpFile, and through the screenshot.
 */
#include "runtime/driver.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string_view>

#include "runtime/assets.h"
#include "runtime/files.h"
#include "runtime/frontend_sdl.h"
#include "runtime/input_map.h"
#include "runtime/platform_desktop.h"
#include "runtime/runtime.h"
#include "runtime/signals.h"
#include "runtime/version.h"

namespace zr {

namespace {
// The desktop frontends unless a test or another platform sets its own.
FrontendFactory g_frontend_factory = &make_sdl_frontend;

// The cast to unsigned char is needed because tolower is undefined for a negative char, as bytes
// past 127 are where char is signed.
std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// ---- JSON -------------------------------------------------------------------------
// Keys in the order written, so the dump reads the same run after run.
using Json = nlohmann::ordered_json;

// Whole numbers as integers, others to six decimals; not-a-number and the
// infinities as null, since JSON has no word for them.
Json json_number(double v) {
    if (!std::isfinite(v)) return nullptr;
    // Large values stay doubles: past about 9.2e18 the cast to a 64-bit integer below would be
    // undefined.
    if (std::fabs(v) >= 1e15) return v;
    // Rounding comes before the whole-number test, so 2.9999999 becomes 3 and is written as an
    // integer, while 0.30000000000000004 is written as 0.3.
    const double r = std::round(v * 1e6) / 1e6;
    if (r == std::floor(r)) return static_cast<std::int64_t>(r);  // no "-0" either
    return r;
}

// Handed to an entity's vars(), which calls visit with each variable's name and value; the
// overload for its type stores it in the JSON object. It keeps a reference, so that object must
// outlive the visitor.
class JsonVars : public VarVisitor {
public:
    explicit JsonVars(Json& o) : o_(o) {}
    void visit(const char* n, double& v) override { o_[n] = json_number(v); }
    void visit(const char* n, int& v) override { o_[n] = v; }
    // Written as the number 1 or 0, not as JSON true or false.
    void visit(const char* n, bool& v) override { o_[n] = v ? 1 : 0; }
    void visit(const char* n, std::string& v) override { o_[n] = v; }

private:
    Json& o_;
};

// ---- output files ---------------------------------------------------------------

// A file named on the command line, through a link to what it points to.
std::string resolve_link(const std::string& path) {
    // A finished temporary file moved onto the path of a link would take the place of the link
    // itself, so callers work on the target's path instead.
    std::error_code ec;
    if (!std::filesystem::is_symlink(path, ec)) return path;
    // Follows a chain of links to its end. It fails when the target does not exist, and the path
    // is then used as given.
    const std::filesystem::path real = std::filesystem::canonical(path, ec);
    return ec ? path : real.string();
}

// The dump. A file is written whole at the end, through a temporary file: a
// run that fails or is killed leaves an earlier dump as it was. A pipe or a
// terminal is written straight (and must have a reader already).
class DumpFile {
public:
    // Covers the runs that return before finish(), which sets fd_ to -1 so that the descriptor is
    // not closed twice.
    ~DumpFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    // Chooses one of two ways to write, and fd_ records the choice: -1 means the replacing file,
    // anything else a descriptor written straight.
    bool open(const std::string& path) {
        const std::string real = resolve_link(path);
        struct stat st;
        // A path that does not exist yet goes to the replacing file too, as does a directory. What
        // is left is pipes, terminals and other devices, which cannot be replaced by a new file.
        if (::stat(real.c_str(), &st) != 0 || S_ISREG(st.st_mode) || S_ISDIR(st.st_mode))
            return file_.open(real);
        // With O_NONBLOCK, opening a named pipe that has no reader fails at once instead of
        // waiting for one. The flag is cleared right after, so that later writes wait for a slow
        // reader. O_NOCTTY keeps a terminal from becoming the controlling one.
        fd_ = ::open(real.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd_ < 0) return false;
        ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
        return true;
    }
    bool is_open() const { return fd_ >= 0 || file_.is_open(); }
    // On a descriptor one call may take only part of the text, so the loop drops what was written
    // and goes on with the rest. A failure stays in ok_: later writes do nothing and finish()
    // reports it too.
    bool write(std::string_view text) {
        if (fd_ < 0) return file_.write(text);
        while (ok_ && !text.empty()) {
            const ssize_t w = ::write(fd_, text.data(), text.size());
            // A signal that arrives during the write is no failure; the same bytes are tried
            // again.
            if (w < 0 && errno == EINTR) continue;
            // A result of 0 counts as a failure as well, or the loop could spin without end.
            if (w <= 0) ok_ = false;
            if (w > 0) text.remove_prefix(static_cast<size_t>(w));
        }
        return ok_;
    }
    // Must be called for a regular file to be put in place. For a descriptor the result joins the
    // earlier writes with the close, which can itself report an error.
    bool finish() {
        if (fd_ < 0) return file_.commit(false);
        const bool closed = ::close(fd_) == 0;
        fd_ = -1;
        return ok_ && closed;
    }

private:
    ReplacingFile file_;
    int fd_ = -1;
    bool ok_ = true;
};
}  // namespace

// Builds the whole state in a fixed order: globals by name, living entities by id, then the two
// logs. Equal states therefore give equal text, and two runs can be compared line by line.
std::string dump_json(Runtime& rt) {
    Json d = Json::object();
    d["frame"] = static_cast<std::int64_t>(rt.frame());
    d["room"] = rt.room();
    d["fps"] = json_number(rt.fps());
    Json& globals = d["globals"] = Json::object();
    std::vector<std::string> names;
    for (const auto& [k, v] : rt.globals()) names.push_back(k);
    std::sort(names.begin(), names.end());
    for (const std::string& n : names) {
        const Value& v = rt.global(n);
        globals[n] = v.is_string() ? Json(v.str()) : json_number(v.num());
    }
    Json& entities = d["entities"] = Json::array();
    // A copy of the list, so sorting it leaves the runtime's own order alone.
    std::vector<Entity*> ents = rt.entities();
    std::sort(ents.begin(), ents.end(), [](Entity* a, Entity* b) { return a->id() < b->id(); });
    for (Entity* e : ents) {
        if (!e->alive()) continue;
        Json j = Json::object();
        j["type"] = e->type().name;
        j["id"] = json_number(e->id());
        j["x"] = json_number(e->x);
        j["y"] = json_number(e->y);
        j["depth"] = json_number(e->depth);
        j["sprite"] = e->sprite();
        j["frame"] = json_number(e->frame);
        j["angle"] = json_number(e->angle);
        j["alpha"] = json_number(e->alpha);
        j["xscale"] = json_number(e->xscale);
        j["yscale"] = json_number(e->yscale);
        j["visible"] = e->visible;
        Json& vars = j["vars"] = Json::object();
        JsonVars jv(vars);
        e->vars(jv);
        entities.push_back(std::move(j));
    }
    // The logs: their last log_limit() entries, and how many came before.
    const auto& played = rt.sounds_played();
    // Index of the first entry to write. With 1200 entries and a limit of 1000 it is 200; with
    // fewer entries than the limit, std::min keeps the subtraction at 0 instead of wrapping below
    // it.
    const size_t first_sound = played.size() - std::min(played.size(), rt.log_limit());
    Json& sounds = d["sounds"] = Json::array();
    for (size_t i = first_sound; i < played.size(); ++i) {
        const SoundPlay& s = played[i];
        Json j = Json::object();
        j["frame"] = static_cast<std::int64_t>(s.frame);
        j["name"] = s.name;
        j["loop"] = s.loop;
        sounds.push_back(std::move(j));
    }
    // Adds the entries the runtime has already dropped to those skipped here: 50 dropped earlier
    // and 200 skipped give 250. The listed entries plus this count make up all the sounds played.
    d["sounds_dropped"] =
        static_cast<std::int64_t>(rt.sounds_dropped()) + static_cast<std::int64_t>(first_sound);
    const auto& calls = rt.platform_calls();
    const size_t first_call = calls.size() - std::min(calls.size(), rt.log_limit());
    Json& platform = d["platform"] = Json::array();
    for (size_t i = first_call; i < calls.size(); ++i) {
        const PlatformCall& c = calls[i];
        Json j = Json::object();
        j["frame"] = static_cast<std::int64_t>(c.frame);
        j["call"] = c.call;
        j["args"] = c.args;
        platform.push_back(std::move(j));
    }
    d["platform_dropped"] = static_cast<std::int64_t>(rt.platform_calls_dropped()) +
                            static_cast<std::int64_t>(first_call);
    // A text that is not UTF-8 (a global set from a script, say) is written
    // with U+FFFD in place of its bad bytes, so the dump stays valid JSON.
    return d.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// ---- options ------------------------------------------------------------------------

// A whole number in decimal digits only (no sign, space, hex or exponent)
// from lo to hi.
static bool parse_whole(const std::string& s, uint64_t lo, uint64_t hi, uint64_t& out) {
    // Without this test an empty text would pass the loop and read as 0.
    if (s.empty()) return false;
    uint64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        const uint64_t d = static_cast<uint64_t>(c - '0');
        // Tests v * 10 + d before computing it. For 18446744073709551615 the last step has v =
        // 1844674407370955161 and d = 5, which just fits; with d = 6 the bound drops by one and
        // the number is refused.
        if (v > (UINT64_MAX - d) / 10) return false;  // past 64 bits
        v = v * 10 + d;
    }
    if (v < lo || v > hi) return false;
    // Written only on success, so a refused text leaves the caller's value as it was.
    out = v;
    return true;
}

// CLI11 matches the options first; the numbers, the bot sides and the combinations of options are
// then checked by hand. Each error prints one line and returns 2.
int parse_options(int argc, char** argv, Options& o) {
    CLI::App app{"Zorbling: 44 two-player mini-games on one screen", "zorbling"};
    app.set_version_flag("--version", std::string("zorbling ") + kVersion);
    // Numbers are taken as text and read strictly below: the library's own
    // conversion wraps and saturates.
    std::string seed, frames, dump_every, shot_frame;
    app.add_flag("--headless", o.headless, "no window and no audio device; frames run flat out");
    auto* data_opt =
        app.add_option("--data-dir", o.data_dir, "folder of the settings and privacy files");
    auto* seed_opt = app.add_option("--seed", seed, "seed of the random generator (0 to 2^64 - 1)");
    auto* lang_opt =
        app.add_option("--lang", o.lang, "device language code (default: from the system)");
    auto* room_opt = app.add_option("--room", o.room,
                                    "enter this room instead of the menu (skips the privacy gate)");
    auto* frames_opt = app.add_option("--frames", frames, "stop after N frames");
    auto* input_opt = app.add_option("--input", o.input, "input script: FRAME EVENT ARGS per line")
                          ->check(CLI::ExistingFile);
    auto* dump_opt = app.add_option("--dump", o.dump, "write the state as JSON at exit");
    auto* every_opt =
        app.add_option("--dump-every", dump_every, "also append the state every N frames");
    auto* shot_opt = app.add_option("--screenshot", o.screenshot, "save a PNG of the screen");
    auto* shot_frame_opt = app.add_option("--shot-frame", shot_frame, "frame of the screenshot");
    app.add_flag("--autoplay", o.autoplay, "both players press and hold at random");
    app.add_flag("--test-keys", o.test_keys,
                 "let the testing keys act (P and O in the roulette, arena restarts)");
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
    auto fail = [](const std::string& why) {
        std::cerr << "zorbling: " << why << " (see --help)\n";
        return 2;
    };
    const std::pair<CLI::Option*, const std::string*> texts[] = {
        {data_opt, &o.data_dir}, {lang_opt, &o.lang}, {room_opt, &o.room},
        {input_opt, &o.input},   {dump_opt, &o.dump}, {shot_opt, &o.screenshot}};
    // An option given as '' would otherwise look the same as one left out, since the code further
    // on tests these strings with empty().
    for (const auto& [opt, value] : texts)
        if (*opt && value->empty()) return fail(opt->get_name() + " needs a value, not ''");
    constexpr auto kLongMax = static_cast<uint64_t>(std::numeric_limits<long>::max());
    // One strict number: false after printing the error.
    auto number = [&](CLI::Option* opt, const std::string& text, uint64_t lo, uint64_t hi,
                      uint64_t& out) {
        // An option that was not given passes and leaves out untouched, so the callers test the
        // option again before they store the number.
        if (!*opt || parse_whole(text, lo, hi, out)) return true;
        fail(opt->get_name() + ": '" + text + "' is not a whole number from " + std::to_string(lo) +
             " to " + std::to_string(hi));
        return false;
    };
    uint64_t v = 0;
    if (!number(seed_opt, seed, 0, UINT64_MAX, v)) return 2;
    if (*seed_opt) o.seed = v;
    if (!number(frames_opt, frames, 1, kLongMax, v)) return 2;
    if (*frames_opt) o.frames = static_cast<long>(v);
    if (!number(every_opt, dump_every, 1, kLongMax, v)) return 2;
    if (*every_opt) o.dump_every = static_cast<long>(v);
    // The upper end is one less than the largest long because the frame loop compares with
    // rt.frame() - 1: the counter must still be able to reach the shot frame plus one.
    if (!number(shot_frame_opt, shot_frame, 0, kLongMax - 1, v)) return 2;
    if (*shot_frame_opt) o.shot_frame = static_cast<long>(v);
    for (const std::string& b : bots)
        if (!parse_bot(b, o.bots)) {
            std::cerr << "zorbling: --bot: '" << b
                      << "' is not SIDE[:LEVEL] (red, blue or both; easy, fair or hard)\n";
            return 2;
        }
    // The field stays empty when neither flag is given, which keeps "not said" apart from
    // "windowed". The two flags exclude each other, so at most one of these lines acts.
    if (fs) o.fullscreen = true;
    if (win) o.fullscreen = false;
    if (!o.screenshot.empty() && o.shot_frame < 0) return fail("--screenshot needs --shot-frame N");
    // Frames count from 0, so --frames 100 runs frames 0 to 99: --shot-frame 99 is accepted and
    // 100 refused.
    if (!o.screenshot.empty() && o.frames && o.shot_frame >= *o.frames)
        return fail("--shot-frame " + std::to_string(o.shot_frame) +
                    " is never reached: --frames " + std::to_string(*o.frames) +
                    " runs frames 0 to " + std::to_string(*o.frames - 1));
    if (o.dump_every > 0 && o.dump.empty()) return fail("--dump-every needs --dump FILE");
    return -1;
}

// Writes only the sides that are named, so "--bot red:easy --bot blue:hard" gives levels[1] = 1
// and levels[2] = 3, and a later --bot for the same side wins. On a bad side or level nothing is
// written.
bool parse_bot(const std::string& value, int levels[3]) {
    const std::string v = lower(value);
    const size_t colon = v.find(':');
    // Without a colon, find returns npos and substr takes the whole text as the side.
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

// Tries the names first, then a single letter, then a number. A letter gives its capital's code,
// so "a" and "A" are both 65. A digit is a code and not a character: "5" is key 5.
std::optional<int> parse_key(const std::string& name) {
    const std::string n = lower(name);
    if (n == "f1") return 112;
    if (n == "f2") return 113;
    if (n == "back") return 8;
    if (n == "enter") return 13;
    if (n == "space") return 32;
    if (name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0])))
        return std::toupper(static_cast<unsigned char>(name[0]));
    // At most five digits, so stoi cannot overflow and throw.
    if (!name.empty() && std::all_of(name.begin(), name.end(), ::isdigit) && name.size() < 6)
        return std::stoi(name);
    return std::nullopt;
}

// Takes a sign, unlike parse_whole, and the whole word must be a number: "12x" is refused. errno
// is cleared first because strtol sets it when the value is out of range but does not reset it on
// success.
static bool to_long(const std::string& s, long& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(s.c_str(), &end, 10);
    if (*end != '\0' || errno != 0) return false;
    out = v;
    return true;
}

// The finite test refuses "inf" and "nan" as well as a number too large for a double, such as
// 1e999, which strtod turns into infinity.
static bool to_double(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (*end != '\0' || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// Reads one event per line as words split at white space, so a value given to set cannot hold a
// space, nor a '#', which starts a comment wherever it stands. Events are appended to out as they
// are read, so after an error it still holds those of the earlier lines.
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
        // Only the event word is lowered here; rooms and the names and values of set keep their
        // case.
        const std::string cmd = lower(w[1]);
        // The line also holds the frame and the event, so n arguments make n + 2 words.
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
            // Checked while parsing, so a mistyped room stops the run before its first frame and
            // not in the middle of it.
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
    // run_driver plays the events from the front and stops at the first one not yet due, so they
    // must be in frame order. The stable sort keeps events of the same frame in the order of their
    // lines.
    std::stable_sort(out.begin(), out.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    return true;
}

// ---- autoplay -------------------------------------------------------------------------

Autoplay::Autoplay(uint64_t seed) : rng_(seed ^ 0x9E3779B97F4A7C15ull) {}

// The top 53 bits divided by 2^53 give a number from 0 up to but not including 1. frames() builds
// on this by adding 1 to its upper end and cutting off the fraction: frames(1, 5) draws from 1 to
// just under 6 and gives 1 to 5. The standard fixes the generator's output but not that of its
// distributions, so this arithmetic keeps a seed's presses the same across libraries.
double Autoplay::uniform(double a, double b) {
    return a + (b - a) * (static_cast<double>(rng_() >> 11) * (1.0 / 9007199254740992.0));
}

// Press now, for a length drawn from the phrase.
void Autoplay::start_phrase(Player& p, long frame) {
    // One draw picks the kind by its share: 30% taps, 20% bursts, 25% presses, 18% holds and 7%
    // very long holds.
    const double r = uniform(0, 1);
    p.taps = 0;
    long len;
    if (r < 0.30) {
        len = frames(1, 5);  // a tap
    } else if (r < 0.50) {
        // The count includes the tap started here, because rest() takes one off at each release.
        // With 2: press, release (1 left), press, release (0 left), and after that short rest a
        // new phrase starts.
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
        // Outside a burst 65% of the rests are short, 30% medium and 5% long.
        len = r < 0.65 ? frames(3, 40) : r < 0.95 ? frames(41, 120) : frames(150, 400);
    }
    p.until = frame + len;
}

// Each player is either down or resting until a set frame, and changes at most once per call. Both
// start with until at 0, so both press on the first call.
void Autoplay::feed(long frame, const std::function<void(int key, bool down)>& out) {
    bool p1_started = false;
    for (int i = 0; i < 2; ++i) {
        Player& p = players_[i];
        const bool due = frame >= p.until;
        // Now and then blue starts with red in the same frame (ties, races).
        const bool join = i == 1 && p1_started && !p.down && uniform(0, 1) < 0.15;
        // A player who joins is still resting and has that rest cut short. If taps of a burst are
        // left, the join presses the next of them instead of starting a phrase.
        if (!due && !join) continue;
        if (p.down) {
            rest(p, frame);
        } else if (p.taps > 0) {
            p.down = true;
            p.until = frame + frames(1, 4);
        } else {
            start_phrase(p, frame);
            // Set only when a new phrase starts, so the further taps of red's burst do not draw
            // blue in.
            if (i == 0) p1_started = true;
        }
        out(p.key, p.down);
    }
}

// Uses a source number other than the script's 2 in press_like_keyboard, so the two are told apart
// when they work the same key.
void Autoplay::feed(Runtime& rt) {
    constexpr int kSource = 3;
    feed(rt.frame(), [&rt](int key, bool down) { rt.key_source(kSource, key, down); });
}

// ---- the run --------------------------------------------------------------------------

void set_frontend_factory(FrontendFactory f) {
    g_frontend_factory = f;
}

std::unique_ptr<Frontend> make_frontend(const Options& o, Runtime& rt, std::string& err) {
    // With no factory set the result is nullptr and err is left as it was.
    return g_frontend_factory ? g_frontend_factory(o, rt, err) : nullptr;
}

void press_like_keyboard(Runtime& rt, int key, bool down) {
    constexpr int kScriptSource = 2;
    InputAction a{InputAction::Key};
    a.key = key;
    a.down = down;
    a.source = InputMapper::keyboard_source(key);
    // A source of 0 means that no keyboard key gives this code, so the press goes in under the
    // script's own source.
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
            // A value that reads as a finite number is stored as a number, everything else as
            // text: "set a 5" stores 5, "set a five" the word.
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

// Everything that can be refused from the options alone is checked before the Runtime is made.
// After the loop the last state is dumped, and only then is the exit status chosen.
int run_driver(int argc, char** argv) {
    // Comes first so that a stop signal during the set-up is already caught; the loop's first
    // check then ends the run.
    install_signal_handlers();
    Options opt;
    if (int rc = parse_options(argc, argv, opt); rc >= 0) return rc;
    if (const std::string why = game_data_problem(); !why.empty()) {
        std::cerr << "zorbling: " << why << "\n";
        return 1;
    }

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

    // Both output files are checked before the first frame; the dump is
    // written whole at the end, so until then an earlier one stays as it was.
    DumpFile dump;
    if (!opt.dump.empty() && !dump.open(opt.dump)) {
        std::cerr << "zorbling: cannot write dump file " << opt.dump << "\n";
        return 2;
    }
    // A temporary object that is opened and dropped without a commit: it only tests that the place
    // can be written. The real file is opened again when the shot is taken.
    if (!opt.screenshot.empty() && !ReplacingFile().open(resolve_link(opt.screenshot))) {
        std::cerr << "zorbling: cannot write screenshot " << opt.screenshot << "\n";
        return 2;
    }

    Runtime rt;
    // The logs of sounds and platform calls are only for the dump.
    rt.set_log_limit(opt.dump.empty() ? 0 : Runtime::kLogKeep);
    rt.headless = opt.headless;
    rt.data_dir = opt.data_dir;
    rt.language = opt.lang;
    rt.boot_room = opt.room;
    rt.test_keys = opt.test_keys;
    for (int side : {1, 2}) rt.bot_levels[side] = opt.bots[side];
    rt.set_platform(make_desktop_platform(opt.headless));
    // Without --seed the clock gives one, so runs differ. The autoplay gets the same number but
    // mixes it with a constant, so the two generators do not start alike.
    const uint64_t seed = opt.seed.value_or(
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    rt.seed(seed);

    std::unique_ptr<Frontend> fe;
    // The factory has three outcomes: a frontend, nullptr with a reason, which ends the run, or
    // nullptr without one, which means no drawing is wanted and the loop runs without it.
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

    std::optional<Autoplay> autoplay;
    if (opt.autoplay) autoplay.emplace(seed);
    size_t next_event = 0;
    // The comparison is <=, so several events of one frame all play, and one whose frame has
    // already passed still plays. next_event only moves forward, so no event plays twice. The hook
    // holds references to locals of this function and must not be called after it returns.
    rt.on_frame_start = [&](Runtime& r) {
        while (next_event < script.size() && script[next_event].frame <= r.frame())
            apply_event(r, script[next_event++]);
        if (autoplay) autoplay->feed(r);
    };

    // With --room the privacy gate is skipped for this run: the controller
    // room boots and then enters the asked room.
    rt.start(opt.room.empty() ? rt.first_room() : std::string("room0"));

    bool shot_taken = false;
    // A stop signal ends the run as closing the window does.
    auto stopped = [&rt] {
        // Turns a signal into the normal end of the game, once: when a quit is already requested,
        // end_game() is not called again.
        if (stop_signal() && !rt.quit_requested()) rt.end_game();
        return rt.quit_requested();
    };
    while (!stopped()) {
        if (opt.frames && rt.frame() >= *opt.frames) break;
        if (fe) fe->poll(rt);
        // poll() may have brought a request to quit; without this second check one more frame
        // would run after it.
        if (stopped()) break;
        rt.run_frame();
        if (fe) {
            // run_frame() has already moved the counter on, so the frame just run is rt.frame() -
            // 1: with --shot-frame 0 the shot is taken when the counter reads 1.
            if (!opt.screenshot.empty() && rt.frame() - 1 == opt.shot_frame) {
                ReplacingFile shot;
                // The picture goes to a temporary file and is put in place only once it is
                // complete, so a failed shot does not overwrite an earlier picture.
                if (!shot.open(resolve_link(opt.screenshot)) || !fe->screenshot(shot.temp_path()) ||
                    !shot.commit(false)) {
                    std::cerr << "zorbling: cannot write screenshot " << opt.screenshot << "\n";
                    return 1;
                }
                shot_taken = true;
            }
            fe->present(rt);
        }
        // Before the wait for the next frame: a reader sees the frame as soon
        // as it is on the screen.
        if (opt.dump_every > 0 && rt.frame() % opt.dump_every == 0)
            dump.write(dump_json(rt) + '\n');
        if (fe) fe->pace(rt.fps());
    }
    // The game can end before the shot frame, by a quit or a signal. This prints a message but
    // leaves the exit status as it is.
    if (!opt.screenshot.empty() && !shot_taken) {
        std::cerr << "zorbling: the run ended before frame " << opt.shot_frame
                  << "; no screenshot written\n";
    }
    // The last state is written even when --dump-every has just written it: --frames 100
    // --dump-every 50 gives three lines, at counts 50 and 100 and again at the end.
    if (dump.is_open() && !(dump.write(dump_json(rt) + '\n') && dump.finish())) {
        std::cerr << "zorbling: cannot write dump file " << opt.dump << "\n";
        return 1;
    }
    // Stopped by a signal: the shell's status for it, after the orderly end.
    if (const int sig = stop_signal()) return 128 + sig;
    return 0;
}

}  // namespace zr
