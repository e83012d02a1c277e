// zorbling-bench: frame-time figures for every built game room, start-up
// time and peak memory. A program to run by hand, not a test.
//
//   build/zorbling-bench [--rooms a,b] [--frames N] [--json FILE] [--no-draw]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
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

// Wall time of the real binary from its start to the first drawn menu frame
// (frame 0 privacy check, 1 controller room, 2 the menu), milliseconds.
double startup_ms(bool window, const std::string& dir) {
    double best = 1e9;
    for (int i = 0; i < 5; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        const pid_t pid = fork();
        if (pid == 0) {
            if (window) setenv("SDL_VIDEODRIVER", "offscreen", 0);
            const std::string d = "--data-dir=" + dir;
            if (window)
                execl(ZORBLING_BIN, ZORBLING_BIN, "--windowed", "--frames", "3", d.c_str(), nullptr);
            else
                execl(ZORBLING_BIN, ZORBLING_BIN, "--headless", "--frames", "3", d.c_str(), nullptr);
            _exit(127);
        }
        int st = 0;
        waitpid(pid, &st, 0);
        const auto t1 = std::chrono::steady_clock::now();
        if (!WIFEXITED(st) || WEXITSTATUS(st) != 0) return -1;
        best = std::min(best, std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    return best;
}

// Peak resident memory of one process that visits the menu and every room.
double peak_rss_mb(const std::vector<std::string>& rooms, const std::string& dir) {
    const std::string script = dir + "/road.txt";
    {
        std::ofstream s(script);
        long f = 10;
        for (const auto& r : rooms) {
            s << f << " goto " << r << "\n";
            f += 240;
        }
        s << f << " goto room0_ozz\n";
    }
    const long frames = 10 + 240 * long(rooms.size() + 1);
    const pid_t pid = fork();
    if (pid == 0) {
        const std::string d = "--data-dir=" + dir;
        const std::string fr = std::to_string(frames);
        execl(ZORBLING_BIN, ZORBLING_BIN, "--headless", "--autoplay", "--seed", "5", "--frames",
              fr.c_str(), "--input", script.c_str(), d.c_str(), nullptr);
        _exit(127);
    }
    int st = 0;
    struct rusage ru {};
    wait4(pid, &st, 0, &ru);
    return ru.ru_maxrss / 1024.0;
}

std::string machine_json() {
    std::ostringstream o;
    o << "{\"cores\":" << std::thread::hardware_concurrency();
    std::ifstream cpu("/proc/cpuinfo");
    std::string line, model;
    while (std::getline(cpu, line))
        if (line.rfind("model name", 0) == 0) {
            model = line.substr(line.find(':') + 2);
            break;
        }
    o << ",\"cpu\":\"" << model << "\"";
    o << ",\"renderer\":\"" << (SDL_getenv("SDL_VIDEODRIVER") ? SDL_getenv("SDL_VIDEODRIVER") : "")
      << "\"}";
    return o.str();
}

void summary_json(std::ostream& o, const Summary& s, bool with_p99 = true) {
    char b[160];
    if (with_p99)
        std::snprintf(b, sizeof b, "{\"median\":%.4f,\"p99\":%.4f,\"max\":%.4f}", s.median, s.p99,
                      s.max);
    else
        std::snprintf(b, sizeof b, "{\"median\":%.1f,\"max\":%.1f}", s.median, s.max);
    o << b;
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
    std::printf("%-20s %8s %8s %8s  %8s %8s %8s  %6s %6s %9s\n", "room", "logic", "p99", "max",
                "draw", "p99", "max", "calls", "ents", "logic-fps");
    for (const auto& room : rooms) {
        RoomResult r = bench_room(room, frames, !no_draw, dir);
        results.push_back(r);
        std::printf("%-20s %8.3f %8.3f %8.3f  %8.3f %8.3f %8.3f  %6.0f %6d %9.0f\n", r.room.c_str(),
                    r.logic.median, r.logic.p99, r.logic.max, r.draw.median, r.draw.p99, r.draw.max,
                    r.calls.median, r.max_entities, r.logic.p99 > 0 ? 1000.0 / r.logic.p99 : 0.0);
        std::fflush(stdout);
    }
    const double st_headless = startup_ms(false, dir);
    const double st_window = no_draw ? -1 : startup_ms(true, dir);
    const double rss = peak_rss_mb(rooms, dir);
    std::printf("start-up to the first menu frame: %.1f ms headless, %.1f ms in a window\n",
                st_headless, st_window);
    std::printf("peak resident memory over the menu and every room: %.1f MB\n", rss);

    if (!json.empty()) {
        std::ofstream o(json);
        o << "{\"machine\":" << machine_json() << ",\"rooms\":[";
        for (size_t i = 0; i < results.size(); ++i) {
            const RoomResult& r = results[i];
            if (i) o << ",";
            o << "{\"room\":\"" << r.room << "\",\"frames\":" << r.frames << ",\"logic_ms\":";
            summary_json(o, r.logic);
            o << ",\"draw_ms\":";
            if (r.drawn)
                summary_json(o, r.draw);
            else
                o << "null";
            o << ",\"draw_calls\":";
            summary_json(o, r.calls, false);
            o << ",\"texture_switches\":";
            summary_json(o, r.switches, false);
            o << ",\"max_entities\":" << r.max_entities << "}";
        }
        o << "],\"startup_ms\":{\"headless\":" << st_headless << ",\"window\":" << st_window
          << "},\"peak_rss_mb\":" << rss << "}\n";
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return 0;
}
