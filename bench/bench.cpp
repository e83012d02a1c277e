// zorbling-bench: frame-time figures for every built game room, start-up
// time and peak memory. A program to run by hand, not a test.
//
//   build/zorbling-bench [--rooms a,b] [--frames N] [--json FILE] [--no-draw] [--gl-threads N]
//
// Logic is everything of a frame but drawing; drawing is the draw handlers,
// the renderer and the GL work up to its end (the present and a glFinish).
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
    Summary logic, draw, present, calls, switches;
    bool drawn = false;
    int max_entities = 0;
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
    rt.boot_room = room;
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
    rt.start("room0");
    // Two boot frames through the controller room are not part of the room's run.
    while (rt.frame() < 2) rt.run_frame();
    std::vector<double> logic, drawms, presentms, calls, switches;
    logic.reserve(size_t(frames));
    for (long i = 0; i < frames; ++i) {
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
            if (zr::Renderer* ren = rt.renderer()) {
                calls.push_back(ren->stats().draw_calls);
                switches.push_back(ren->stats().texture_switches);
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

// Wall time of the real binary from its start to the end of the first drawn
// menu frame (frame 0 privacy check, 1 controller room, 2 the menu), in
// milliseconds, the best of five: the binary dumps its state after frame 3's
// start on a pipe, and the time is taken when that line arrives. The window
// run paces its frames as the game does.
double startup_ms(bool window, const std::string& dir) {
    double best = -1;
    for (int i = 0; i < 5; ++i) {
        int fds[2];
        if (pipe(fds) != 0) return -1;
        const auto t0 = std::chrono::steady_clock::now();
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            const std::string out = "/dev/fd/" + std::to_string(fds[1]);
            if (window) setenv("SDL_VIDEODRIVER", "offscreen", 0);
            const std::string d = "--data-dir=" + dir;
            execl(ZORBLING_BIN, ZORBLING_BIN, window ? "--windowed" : "--headless", "--frames", "3",
                  "--dump", out.c_str(), "--dump-every", "3", d.c_str(), nullptr);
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
        if (line.find("\"room\":\"room0_ozz\"") == std::string::npos) {
            std::cerr << "zorbling-bench: frame 2 is not the menu\n";
            return -1;
        }
        const double ms = std::chrono::duration<double, std::milli>(t1 - t0).count();
        best = best < 0 ? ms : std::min(best, ms);
    }
    return best;
}

// Peak resident memory of one process that goes from the menu through every
// room and back to the menu, headless or in a window (which loads every
// room's pictures).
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
    const pid_t pid = fork();
    if (pid == 0) {
        if (window) setenv("SDL_VIDEODRIVER", "offscreen", 0);
        const std::string d = "--data-dir=" + dir;
        const std::string fr = std::to_string(frames);
        execl(ZORBLING_BIN, ZORBLING_BIN, window ? "--windowed" : "--headless", "--autoplay",
              "--seed", "5", "--frames", fr.c_str(), "--input", script.c_str(), d.c_str(), nullptr);
        _exit(127);
    }
    // The child's own high-water mark, read while it runs (the rusage of a
    // forked child also counts the pages it shared with this process).
    const std::string status = "/proc/" + std::to_string(pid) + "/status";
    double peak_kb = -1;
    int st = 0;
    const std::string comm = "/proc/" + std::to_string(pid) + "/comm";
    while (waitpid(pid, &st, WNOHANG) == 0) {
        std::string name;
        std::getline(std::ifstream(comm), name);
        if (name != "zorbling") continue;  // not exec'd yet: still this process's copy
        std::ifstream in(status);
        for (std::string line; std::getline(in, line);)
            if (line.rfind("VmHWM:", 0) == 0) peak_kb = std::max(peak_kb, std::atof(line.c_str() + 6));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!WIFEXITED(st) || WEXITSTATUS(st) != 0) return -1;
    return peak_kb / 1024.0;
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
    std::printf("%-18s %7s %7s %7s  %7s %7s %7s  %5s %5s %5s %9s\n", "room", "logic", "p99",
                "max", "draw", "p99", "max", "calls", "texsw", "ents", "logic-fps");
    for (const auto& room : rooms) {
        RoomResult r = bench_room(room, frames, !no_draw, dir);
        results.push_back(r);
        std::printf("%-18s %7.3f %7.3f %7.3f  %7.3f %7.3f %7.3f  %5.0f %5.0f %5d %9.0f\n",
                    r.room.c_str(), r.logic.median, r.logic.p99, r.logic.max, r.draw.median,
                    r.draw.p99, r.draw.max, r.calls.median, r.switches.median, r.max_entities,
                    r.logic.p99 > 0 ? 1000.0 / r.logic.p99 : 0.0);
        std::fflush(stdout);
    }
    const double st_headless = startup_ms(false, dir);
    const double st_window = no_draw ? -1 : startup_ms(true, dir);
    const double rss_headless = peak_rss_mb(rooms, dir, false);
    const double rss_window = no_draw ? -1 : peak_rss_mb(rooms, dir, true);
    const double rss = no_draw ? rss_headless : rss_window;
    std::printf("start-up to the first menu frame: %.1f ms headless, %.1f ms in a window\n",
                st_headless, st_window);
    std::printf("peak resident memory over the menu and every room: %.1f MB in a window, %.1f MB "
                "headless\n",
                rss_window, rss_headless);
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
        startup["window"] = rounded(st_window, 2);
        out["peak_rss_mb"] = rounded(rss, 2);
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
