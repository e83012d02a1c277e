// zorbling-bench: frame-time figures for every built game room, start-up
// time and peak memory. A program to run by hand, not a test.
//
//   build/zorbling-bench [--rooms a,b] [--frames N] [--json FILE] [--no-draw] [--gl-threads N]
//
// Logic is everything of a frame but drawing, timed in a run of its own with
// nothing drawn: in a drawn run the rasteriser (llvmpipe draws on the CPU)
// has pushed the logic's data out of the caches by the time the next frame
// starts, which makes the same work several times slower; that figure is
// shown apart. Drawing is the draw handlers, the renderer and the GL work up
// to its end (the present and a glFinish). Start-up and peak memory are also
// measured for a bare window in the same run (one textured frame), and given
// as ratios to it.
#include <SDL.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "runtime/driver.h"
#include "runtime/frontend_sdl.h"
#include "runtime/render.h"
#include "runtime/render_sdl.h"
#include "runtime/runtime.h"

namespace {

struct Summary {
    double median = 0, p99 = 0, max = 0;
};

Summary summarise(std::vector<double> v) {
    Summary s;
    if (v.empty()) return s;
    std::sort(v.begin(), v.end());
    s.median = v[v.size() / 2];
    s.p99 = v[std::min(v.size() - 1, static_cast<size_t>(v.size() * 0.99))];
    s.max = v.back();
    return s;
}

struct RoomResult {
    std::string room;
    long frames = 0;
    Summary logic, logic_drawn, draw, present, calls, switches;
    bool drawn = false;
    int max_entities = 0;
    double first_frame_ms = 0;  // the room's first frame, its pages loaded
    double page_mb = 0;         // most atlas pixels held
};

std::string temp_dir() {
    char tmpl[] = "/tmp/zorbling-bench-XXXXXX";
    return mkdtemp(tmpl);
}

void accept_privacy(const std::string& dir) {
    std::ofstream(dir + "/politica.ini") << "[politica]\naceptada = 1\n";
}

RoomResult bench_room(const std::string& room, long frames, bool draw, const std::string& dir) {
    RoomResult r;
    r.room = room;
    r.frames = frames;
    zr::Runtime rt;
    rt.headless = !draw;
    rt.data_dir = dir;
    rt.language = "en";
    rt.seed(12345);
    std::unique_ptr<zr::Frontend> fe;
    if (draw) {
        zr::Options o;
        o.fullscreen = false;
        std::string err;
        fe = zr::make_frontend(o, rt, err);
        if (!fe) std::cerr << "zorbling-bench: no renderer (" << err << "), logic only\n";
    }
    r.drawn = fe != nullptr;
    // Waiting for the GL work to end makes the time the frame's real cost
    // (a present into an offscreen surface does not wait by itself).
    using GlFinish = void (*)();
    GlFinish gl_finish = nullptr;
    if (fe && SDL_GL_GetCurrentContext())
        gl_finish = reinterpret_cast<GlFinish>(SDL_GL_GetProcAddress("glFinish"));
    zr::Autoplay autoplay(12345);
    rt.on_frame_start = [&](zr::Runtime& x) { autoplay.feed(x); };
    // The room is entered from the menu, as from the roulette: the boot
    // frames and two menu frames are not part of its run, and its first
    // frame loads its pages (and makes whatever shaders it adds).
    auto run_unmeasured = [&] {
        rt.run_frame();
        if (fe) fe->present(rt);
        if (gl_finish) gl_finish();
    };
    rt.start("room0");
    while (rt.room() != "room0_ozz" && rt.frame() < 10) run_unmeasured();
    for (int i = 0; i < 2; ++i) run_unmeasured();
    rt.room_goto(room);
    while (rt.room() != room && rt.frame() < 20) run_unmeasured();
    if (rt.room() != room) std::cerr << "zorbling-bench: " << room << " was not entered\n";
    std::vector<double> logic, drawms, presentms, calls, switches;
    logic.reserve(size_t(frames));
    for (long i = 0; i < frames; ++i) {
        const auto f0 = std::chrono::steady_clock::now();
        rt.run_frame();
        logic.push_back(rt.last_frame_timing().logic_ns / 1e6);
        if (fe) {
            // The renderer queues its batches; the GL work (llvmpipe's
            // rasterising) happens in the present, so it counts as drawing.
            const auto p0 = std::chrono::steady_clock::now();
            fe->present(rt);
            if (gl_finish) gl_finish();
            const double present =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - p0)
                    .count();
            drawms.push_back(rt.last_frame_timing().draw_ns / 1e6 + present);
            presentms.push_back(present);
            if (i == 0)
                r.first_frame_ms =
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - f0)
                        .count();
            if (zr::Renderer* ren = rt.renderer()) {
                calls.push_back(ren->stats().draw_calls);
                switches.push_back(ren->stats().texture_switches);
                if (auto* sdl = dynamic_cast<zr::SdlRenderer*>(ren))
                    r.page_mb = std::max(r.page_mb, sdl->loaded_page_bytes() / 1048576.0);
            }
        }
        r.max_entities = std::max(r.max_entities, rt.entity_count());
        if (rt.room() != room && rt.room().rfind("room_juego", 0) != 0) {
            // Left for the menu (the overlay's timeout): come back to keep measuring.
            rt.room_goto(room);
        }
    }
    r.logic = summarise(logic);
    r.draw = summarise(drawms);
    r.present = summarise(presentms);
    r.calls = summarise(calls);
    r.switches = summarise(switches);
    return r;
}

// How a start-up child runs: with Mesa's shader cache off (the first start
// on a machine) or on and warm (every start after it).
struct StartEnv {
    bool window = false;
    bool shader_cache = false;
    std::string cache_dir;
};

void apply_start_env(const StartEnv& e) {
    if (e.window) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (e.shader_cache) {
        unsetenv("MESA_SHADER_CACHE_DISABLE");
        setenv("MESA_SHADER_CACHE_DIR", e.cache_dir.c_str(), 1);
        setenv("XDG_CACHE_HOME", e.cache_dir.c_str(), 1);
    } else {
        setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    }
}

// Wall time from fork to the first line a child writes on `fd`, in ms, or
// -1 when it fails. `exec` runs in the child with the write end's path.
template <class Exec>
double time_to_first_line(Exec exec, const char* expect) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    const auto t0 = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        exec("/dev/fd/" + std::to_string(fds[1]));
        _exit(127);
    }
    close(fds[1]);
    std::string line;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') line += c;
    const auto t1 = std::chrono::steady_clock::now();
    while (read(fds[0], &c, 1) == 1) {
    }
    close(fds[0]);
    int st = 0;
    waitpid(pid, &st, 0);
    if (!WIFEXITED(st) || WEXITSTATUS(st) != 0) return -1;
    if (line.find(expect) == std::string::npos) {
        std::cerr << "zorbling-bench: unexpected first line: " << line.substr(0, 80) << "\n";
        return -1;
    }
    return std::chrono::duration<double, std::milli>(t1 - t0).count();
}

// The real binary from its start to the end of the first drawn menu frame
// (frame 0 privacy check, 1 controller room, 2 the menu): it dumps its state
// after frame 2 on a pipe, and the time is taken when that line arrives. The
// window run paces its frames as the game does.
double game_start_ms(const StartEnv& e, const std::string& dir) {
    return time_to_first_line(
        [&](const std::string& out) {
            apply_start_env(e);
            const std::string d = "--data-dir=" + dir;
            execl(ZORBLING_BIN, ZORBLING_BIN, e.window ? "--windowed" : "--headless", "--frames",
                  "3", "--dump", out.c_str(), "--dump-every", "3", d.c_str(), nullptr);
        },
        "\"room\":\"room0_ozz\"");
}

// A bare window: this program run as `--bare-window`, which opens a window
// as the game does, draws one full-canvas textured frame and reports.
std::string g_self;
double bare_start_ms(const StartEnv& e) {
    return time_to_first_line(
        [&](const std::string& out) {
            apply_start_env(e);
            execl(g_self.c_str(), g_self.c_str(), "--bare-window", "1", "--bare-out", out.c_str(),
                  nullptr);
        },
        "bare");
}

struct StartPair {
    double game = -1, bare = -1;
    double ratio() const { return game > 0 && bare > 0 ? game / bare : -1; }
};

// Best of five of the game and of the bare window, taken in turns so that the
// machine's load weighs on both alike; a warm-up start first when the shader
// cache is on.
StartPair start_pair(const StartEnv& e, const std::string& dir) {
    StartPair best;
    if (e.shader_cache) {
        bare_start_ms(e);
        game_start_ms(e, dir);
    }
    auto keep = [](double& b, double v) {
        if (v > 0) b = b < 0 ? v : std::min(b, v);
    };
    for (int i = 0; i < 5; ++i) {
        keep(best.bare, bare_start_ms(e));
        keep(best.game, game_start_ms(e, dir));
    }
    return best;
}

// The child of a bare-window measurement: `frames` textured frames, a line
// on `out` after the first, then exit.
int bare_window(int frames, const std::string& out) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280,
                                     720, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!r) return 1;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, 0xFF8ED6FFu);
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    using GlFinish = void (*)();
    auto gl_finish = reinterpret_cast<GlFinish>(SDL_GL_GetProcAddress("glFinish"));
    std::ofstream o(out);
    for (int i = 0; i < frames; ++i) {
        SDL_RenderClear(r);
        SDL_RenderCopy(r, t, nullptr, nullptr);
        // Drawn to its end before the line goes out: the game's frames
        // before its menu frame are drawn to their end too (it keeps at
        // most two frames in the driver), so both pay llvmpipe's first
        // rasterising.
        SDL_RenderPresent(r);
        if (gl_finish) gl_finish();
        if (i == 0) o << "bare\n" << std::flush;
    }
    SDL_DestroyTexture(t);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    SDL_Quit();
    return 0;
}

// The high-water mark of a child's resident memory, read while it runs (the
// rusage of a forked child also counts the pages it shared with this
// process), once it runs as `comm`; in MB, -1 when it fails.
template <class Exec>
double peak_rss_of(Exec exec, const std::string& comm) {
    const pid_t pid = fork();
    if (pid == 0) {
        exec();
        _exit(127);
    }
    const std::string status = "/proc/" + std::to_string(pid) + "/status";
    const std::string comm_file = "/proc/" + std::to_string(pid) + "/comm";
    double peak_kb = -1;
    int st = 0;
    while (waitpid(pid, &st, WNOHANG) == 0) {
        std::string name;
        std::getline(std::ifstream(comm_file), name);
        if (name == comm) {  // else not exec'd yet: still this process's copy
            std::ifstream in(status);
            for (std::string line; std::getline(in, line);)
                if (line.rfind("VmHWM:", 0) == 0)
                    peak_kb = std::max(peak_kb, std::atof(line.c_str() + 6));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!WIFEXITED(st) || WEXITSTATUS(st) != 0) return -1;
    return peak_kb / 1024.0;
}

// One process that goes from the menu through every room and back to the
// menu, headless or in a window (which draws every room's pictures).
double peak_rss_mb(const std::vector<std::string>& rooms, const std::string& dir, bool window) {
    constexpr long kPerRoom = 120;
    const std::string script = dir + "/road.txt";
    {
        std::ofstream s(script);
        long f = 10;
        for (const auto& r : rooms) {
            s << f << " goto " << r << "\n";
            f += kPerRoom;
        }
        s << f << " goto room0_ozz\n";
    }
    const long frames = 10 + kPerRoom * long(rooms.size() + 1);
    return peak_rss_of(
        [&] {
            if (window) setenv("SDL_VIDEODRIVER", "offscreen", 0);
            const std::string d = "--data-dir=" + dir;
            const std::string fr = std::to_string(frames);
            execl(ZORBLING_BIN, ZORBLING_BIN, window ? "--windowed" : "--headless", "--autoplay",
                  "--seed", "5", "--frames", fr.c_str(), "--input", script.c_str(), d.c_str(),
                  nullptr);
        },
        "zorbling");
}

// A bare window drawing 120 textured frames, run under a name of its own.
double bare_peak_rss_mb(const std::string& dir) {
    const std::string link = dir + "/zorbling-bare";
    std::error_code ec;
    std::filesystem::create_symlink(std::filesystem::canonical("/proc/self/exe", ec), link, ec);
    return peak_rss_of(
        [&] {
            setenv("SDL_VIDEODRIVER", "offscreen", 0);
            execl(link.c_str(), link.c_str(), "--bare-window", "120", "--bare-out", "/dev/null",
                  nullptr);
        },
        "zorbling-bare");
}

double load_average() {
    double l = -1;
    std::ifstream("/proc/loadavg") >> l;
    return l;
}

using Json = nlohmann::ordered_json;

// A figure to `decimals` places, as the table shows it.
double rounded(double v, int decimals) {
    const double f = std::pow(10.0, decimals);
    return std::round(v * f) / f;
}

Json machine_json(double load_before) {
    Json m = Json::object();
    m["cores"] = std::thread::hardware_concurrency();
    std::ifstream cpu("/proc/cpuinfo");
    std::string line, model;
    while (std::getline(cpu, line))
        if (line.rfind("model name", 0) == 0) {
            model = line.substr(line.find(':') + 2);
            break;
        }
    m["cpu"] = model;
    m["video"] = SDL_getenv("SDL_VIDEODRIVER") ? SDL_getenv("SDL_VIDEODRIVER") : "";
    const char* lp = SDL_getenv("LP_NUM_THREADS");
    m["gl_threads"] = lp ? std::atoi(lp) : int(std::thread::hardware_concurrency());
    m["load_average"] = load_before;
    return m;
}

Json summary_json(const Summary& s, bool with_p99 = true) {
    Json j = Json::object();
    const int places = with_p99 ? 4 : 1;
    j["median"] = rounded(s.median, places);
    if (with_p99) j["p99"] = rounded(s.p99, places);
    j["max"] = rounded(s.max, places);
    return j;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Frame-time benchmark of every built game room", "zorbling-bench"};
    std::string rooms_arg, json;
    long frames = 3600;
    bool no_draw = false;
    app.add_option("--rooms", rooms_arg, "comma-separated rooms (default: every built game room)");
    app.add_option("--frames", frames, "frames per room")->check(CLI::PositiveNumber);
    app.add_option("--json", json, "also write the results as JSON");
    app.add_flag("--no-draw", no_draw, "time the logic only");
    int bare_frames = 0;
    std::string bare_out;
    app.add_option("--bare-window", bare_frames, "(internal) run as the bare window")->group("");
    app.add_option("--bare-out", bare_out, "(internal) where the bare window reports")->group("");
    int gl_threads = 0;
    app.add_option("--gl-threads", gl_threads,
                   "rasteriser threads of llvmpipe (default: one per core); 2 plays a 2-core "
                   "machine")
        ->check(CLI::PositiveNumber);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << "zorbling-bench: " << e.what() << "\n";
        return 2;
    }
    if (bare_frames > 0) return bare_window(bare_frames, bare_out);
    {
        std::error_code ec;
        g_self = std::filesystem::canonical("/proc/self/exe", ec).string();
    }
    zr::register_sdl_frontend();
    if (!no_draw) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    if (gl_threads > 0) setenv("LP_NUM_THREADS", std::to_string(gl_threads).c_str(), 1);
    const double load_before = load_average();

    std::vector<std::string> rooms;
    if (!rooms_arg.empty()) {
        std::stringstream ss(rooms_arg);
        for (std::string r; std::getline(ss, r, ',');) {
            if (!zr::RoomRegistry::get().known(r)) {
                std::cerr << "zorbling-bench: unknown room '" << r << "'\n";
                return 2;
            }
            rooms.push_back(r);
        }
    } else {
        bool games = false;
        for (const auto& r : zr::RoomRegistry::get().order()) {
            if (r == "room_juego1") games = true;
            if (games && zr::RoomRegistry::get().defined(r)) rooms.push_back(r);
        }
    }

    const std::string dir = temp_dir();
    accept_privacy(dir);
    std::vector<RoomResult> results;
    std::printf("%-18s %7s %7s %7s %9s  %7s %7s %7s  %5s %5s %5s %9s %7s %6s\n", "room", "logic",
                "p99", "max", "lg-drawn", "draw", "p99", "max", "calls", "texsw", "ents",
                "logic-fps", "first", "pages");
    for (const auto& room : rooms) {
        // Logic alone: the same seed and frames with nothing drawn.
        RoomResult r = bench_room(room, frames, false, dir);
        if (!no_draw) {
            RoomResult d = bench_room(room, frames, true, dir);
            d.logic_drawn = d.logic;
            d.logic = r.logic;
            r = d;
        }
        results.push_back(r);
        std::printf(
            "%-18s %7.3f %7.3f %7.3f %9.3f  %7.3f %7.3f %7.3f  %5.0f %5.0f %5d %9.0f %7.1f %6.1f\n",
            r.room.c_str(), r.logic.median, r.logic.p99, r.logic.max, r.logic_drawn.median,
            r.draw.median, r.draw.p99, r.draw.max, r.calls.median, r.switches.median,
            r.max_entities, r.logic.p99 > 0 ? 1000.0 / r.logic.p99 : 0.0, r.first_frame_ms,
            r.page_mb);
        std::fflush(stdout);
    }
    const double st_headless = start_pair({false, false, ""}, dir).game;
    StartPair cold, warm;
    if (!no_draw) {
        cold = start_pair({true, false, ""}, dir);
        warm = start_pair({true, true, dir + "/mesa-cache"}, dir);
    }
    const double rss_headless = peak_rss_mb(rooms, dir, false);
    const double rss_window = no_draw ? -1 : peak_rss_mb(rooms, dir, true);
    const double rss_bare = no_draw ? -1 : bare_peak_rss_mb(dir);
    const double rss = no_draw ? rss_headless : rss_window;
    const double rss_ratio = rss_window > 0 && rss_bare > 0 ? rss_window / rss_bare : -1;
    std::printf("start-up to the first menu frame, best of 5: %.1f ms headless\n", st_headless);
    if (!no_draw) {
        std::printf(
            "  window, shader cache on:  %.1f ms, bare window %.1f ms: %.2f times "
            "(budget 1.6)\n",
            warm.game, warm.bare, warm.ratio());
        std::printf(
            "  window, shader cache off: %.1f ms, bare window %.1f ms: %.2f times "
            "(budget 300 ms)\n",
            cold.game, cold.bare, cold.ratio());
    }
    std::printf(
        "peak resident memory over the menu and every room: %.1f MB in a window, bare GL "
        "window %.1f MB: %.2f times (budget 150 MB, 1.7 times); %.1f MB headless\n",
        rss_window, rss_bare, rss_ratio, rss_headless);
    std::printf("%u cores, llvmpipe with %s rasteriser threads, load average %.1f before the run\n",
                std::thread::hardware_concurrency(),
                SDL_getenv("LP_NUM_THREADS") ? SDL_getenv("LP_NUM_THREADS") : "one per core",
                load_before);

    if (!json.empty()) {
        Json out = Json::object();
        out["machine"] = machine_json(load_before);
        Json& rooms_out = out["rooms"] = Json::array();
        for (const RoomResult& r : results) {
            Json j = Json::object();
            j["room"] = r.room;
            j["frames"] = r.frames;
            j["logic_ms"] = summary_json(r.logic);
            j["logic_in_drawn_frames_ms"] = r.drawn ? summary_json(r.logic_drawn) : Json(nullptr);
            j["first_frame_ms"] = rounded(r.first_frame_ms, 2);
            j["page_mb"] = rounded(r.page_mb, 2);
            j["draw_ms"] = r.drawn ? summary_json(r.draw) : Json(nullptr);
            j["draw_calls"] = summary_json(r.calls, false);
            j["texture_switches"] = summary_json(r.switches, false);
            j["present_ms"] = r.drawn ? summary_json(r.present) : Json(nullptr);
            j["max_entities"] = r.max_entities;
            j["logic_fps"] = rounded(r.logic.p99 > 0 ? 1000.0 / r.logic.p99 : 0.0, 1);
            rooms_out.push_back(std::move(j));
        }
        Json& startup = out["startup_ms"] = Json::object();
        startup["headless"] = rounded(st_headless, 2);
        startup["window_cache_on"] = rounded(warm.game, 2);
        startup["bare_cache_on"] = rounded(warm.bare, 2);
        startup["ratio_cache_on"] = rounded(warm.ratio(), 3);
        startup["window_cache_off"] = rounded(cold.game, 2);
        startup["bare_cache_off"] = rounded(cold.bare, 2);
        startup["ratio_cache_off"] = rounded(cold.ratio(), 3);
        out["peak_rss_mb"] = rounded(rss, 2);
        out["peak_rss_bare_mb"] = rounded(rss_bare, 2);
        out["peak_rss_ratio"] = rounded(rss_ratio, 3);
        out["peak_rss_headless_mb"] = rounded(rss_headless, 2);
        std::ofstream o(json);
        o << out.dump(-1, ' ', false, Json::error_handler_t::replace) << "\n";
        if (!o.flush()) {
            std::cerr << "zorbling-bench: cannot write " << json << "\n";
            return 1;
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return 0;
}
