// In-process play of the real runtime, as the headless driver does it:
// boot through the controller room into a room, feed keys and touches at
// frames, run frames, look at globals and entities.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "runtime/api.h"
#include "runtime/driver.h"
#include "runtime/runtime.h"

namespace zt {

// A fresh temporary folder, removed at the end of the test.
class TempDir {
public:
    TempDir() {
        char tmpl[] = "/tmp/zorbling-test-XXXXXX";
        path = mkdtemp(tmpl);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string file(const std::string& name) const { return path + "/" + name; }
    std::string path;
};

class Sim {
public:
    explicit Sim(uint64_t seed = 1) {
        rt.headless = true;
        rt.data_dir = dir.path;
        rt.language = "en";
        rt.seed(seed);
        rt.on_frame_start = [this](zr::Runtime& r) {
            auto it = events.find(r.frame());
            if (it == events.end()) return;
            for (auto& f : it->second) f(r);
        };
    }

    // Boot as `zorbling --room NAME` does (controller room first).
    void boot(const std::string& room) {
        rt.boot_room = room;
        rt.start("room0");
    }
    // Start straight in a room (fixture rooms of runtime tests).
    void start(const std::string& room) { rt.start(room); }

    void run(long frames) {
        for (long i = 0; i < frames; ++i) rt.run_frame();
    }
    void run_until(long frame) {
        while (rt.frame() < frame) rt.run_frame();
    }

    // Scheduled input at the start of a frame (before begin step). Keys go
    // the way of a real keyboard key (and of a script's press): F1 and F2
    // count only while their hold button's key region exists.
    void at(long frame, std::function<void(zr::Runtime&)> f) {
        events[frame].push_back(std::move(f));
    }
    void press(long frame, int key) {
        at(frame, [key](zr::Runtime& r) { zr::press_like_keyboard(r, key, true); });
    }
    void release(long frame, int key) {
        at(frame, [key](zr::Runtime& r) { zr::press_like_keyboard(r, key, false); });
    }
    void hold(long from, long to, int key) {
        press(from, key);
        release(to, key);
    }
    void touch_down(long frame, long id, double x, double y) {
        at(frame, [=](zr::Runtime& r) { r.finger_down(id, x, y); });
    }
    void touch_move(long frame, long id, double x, double y) {
        at(frame, [=](zr::Runtime& r) { r.finger_move(id, x, y); });
    }
    void touch_up(long frame, long id) {
        at(frame, [=](zr::Runtime& r) { r.finger_up(id); });
    }
    void tap(long frame, double x, double y, long id = 1) {
        touch_down(frame, id, x, y);
        touch_up(frame + 2, id);
    }

    double g(const std::string& name) { return rt.global(name).num(); }
    template <class T>
    T* first() {
        return zr::first<T>();
    }
    zr::Entity* first(const std::string& type) {
        zr::TypeInfo* t = zr::TypeRegistry::get().find(type);
        return t ? rt.first_of(*t) : nullptr;
    }
    int count(const std::string& type) {
        zr::TypeInfo* t = zr::TypeRegistry::get().find(type);
        return t ? rt.count_of(*t) : 0;
    }
    int sounds_named(const std::string& name) const {
        int n = 0;
        for (auto& s : rt.sounds_played())
            if (s.name == name) ++n;
        return n;
    }

    TempDir dir;
    zr::Runtime rt;
    std::map<long, std::vector<std::function<void(zr::Runtime&)>>> events;
};

// Runs the real binary; returns its exit status, with stdout+stderr in `out`.
inline int run_binary(const std::string& args, std::string* out = nullptr) {
    const std::string cmd = std::string(ZORBLING_BIN) + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return -1;
    std::string text;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) text.append(buf, n);
    const int st = pclose(p);
    if (out) *out = text;
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

// Starts the real binary with `args`, its output to `log` (or /dev/null),
// as a player's shell would: the stop signals at their defaults. `setup` runs
// in the child just before the start (limits, signals). Returns the pid.
inline pid_t start_binary(const std::vector<std::string>& args, const std::string& log = "",
                          const std::function<void()>& setup = {}) {
    std::vector<std::string> argv{ZORBLING_BIN};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargv;
    for (std::string& a : argv) cargv.push_back(a.data());
    cargv.push_back(nullptr);
    const std::string out = log.empty() ? "/dev/null" : log;
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid != 0) return pid;
    const int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
        dup2(fd, 1);
        dup2(fd, 2);
    }
    for (int sig : {SIGTERM, SIGINT, SIGHUP, SIGXFSZ}) signal(sig, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    if (setup) setup();
    execv(cargv[0], cargv.data());
    _exit(127);
}

// Waits for a started binary: its exit status, or 128 + the signal that
// killed it (as a shell reports it).
inline int wait_binary(pid_t pid) {
    int st = 0;
    if (waitpid(pid, &st, 0) != pid) return -1;
    return WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
}

inline std::string read_file(const std::string& path) {
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) return {};
    std::string s;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
    fclose(f);
    return s;
}

// A dump of the driver (--dump, or one line of --dump-every), parsed; a
// discarded value (is_discarded()) when it is missing or not JSON.
using Json = nlohmann::ordered_json;
inline Json parse_dump(const std::string& text) {
    return Json::parse(text, nullptr, false);
}
inline Json read_dump(const std::string& path) {
    return parse_dump(read_file(path));
}

// How many entities of a type a dump holds.
inline int count_in_dump(const Json& dump, const std::string& type) {
    int n = 0;
    if (dump.contains("entities"))
        for (const Json& e : dump["entities"]) n += e.value("type", "") == type;
    return n;
}

inline void write_file(const std::string& path, const std::string& text) {
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return;
    fwrite(text.data(), 1, text.size(), f);
    fclose(f);
}

}  // namespace zt
