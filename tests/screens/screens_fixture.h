// Shared steps of the screens tests: boot into the menu with a chosen
// settings file, tap at the real button positions, find the overlay's frame.
#pragma once

#include <string>

#include "tests/harness.h"

namespace zt {

// Button positions of the menu layout and the overlay.
struct At {
    double x, y;
};
inline constexpr At kPlay{640, 614};
inline constexpr At kRedTotal{150, 628};
inline constexpr At kBlueTotal{1130, 628};
inline constexpr At kExit{58, 62};
inline constexpr At kAllGames{166, 62};
inline constexpr At kResetTotals{274, 62};
inline constexpr At kShare{898, 62};
inline constexpr At kShare2{1006, 62};
inline constexpr At kRate{1114, 62};
inline constexpr At kSound{1222, 62};
inline constexpr At kConfirm{640, 32};
inline constexpr At kYes{384, 576};
inline constexpr At kNo{896, 576};
inline constexpr At kRestart{448, 576};
inline constexpr At kHome{640, 576};
inline constexpr At kNext{832, 576};

// Ticks of one spin: the same for every start, so the chosen game is the start
// number plus 58 steps around the reel.
inline constexpr int kSpinTicks = 58;
// Frames from the release on the play button to the chosen game's room.
inline constexpr int kReleaseToRoom = 317;

inline void write_settings(TempDir& dir, const std::string& body) {
    write_file(dir.file("configzorb.ini"), "[zorbling]\n" + body);
}

inline void accept_privacy(TempDir& dir) {
    write_file(dir.file("politica.ini"), "[politica]\naceptada = 1\n");
}

class ScreensSim : public Sim {
public:
    explicit ScreensSim(uint64_t seed = 1) : Sim(seed) {}

    // Boots into a room and runs until it is entered.
    void enter(const std::string& room, long max_frames = 10) {
        boot(room);
        run_until_in(room, max_frames);
    }
    bool run_until_in(const std::string& room, long max_frames) {
        for (long i = 0; i < max_frames && rt.room() != room; ++i) rt.run_frame();
        return rt.room() == room;
    }
    // A tap from now: finger down this frame, up two frames later; runs both.
    void tap_now(At p, long id = 1) {
        const long f = rt.frame();
        touch_down(f, id, p.x, p.y);
        touch_up(f + 2, id);
        run(3);
    }
    void press_now(At p, long id = 1) {
        touch_down(rt.frame(), id, p.x, p.y);
        run(1);
    }
    void release_now(long id = 1) {
        touch_up(rt.frame(), id);
        run(1);
    }
    // Runs until the overlay exists; returns the frame of its creation.
    long run_until_overlay(long max_frames = 10) {
        for (long i = 0; i < max_frames; ++i) {
            if (count("obj_win") > 0) return rt.frame() - 1;
            rt.run_frame();
        }
        return count("obj_win") > 0 ? rt.frame() - 1 : -1;
    }
    int platform_calls(const std::string& call) const {
        int n = 0;
        for (auto& c : rt.platform_calls())
            if (c.call == call) ++n;
        return n;
    }
    std::string last_platform_arg(const std::string& call) const {
        std::string a;
        for (auto& c : rt.platform_calls())
            if (c.call == call && !c.args.empty()) a = c.args.front();
        return a;
    }
    double var(const std::string& type, const std::string& name) {
        zr::Entity* e = first(type);
        if (!e) return -999;
        return e->get_var(name).value_or(-999);
    }
};

}  // namespace zt
