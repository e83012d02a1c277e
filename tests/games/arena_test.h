// A game's arena entered as `zorbling --room room_juegoN` enters it (through
// the controller room) and played with the two players' keys, pressed the
// way a real keyboard key is: a side's key counts only while its hold
// button's key region exists.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kit/bot.h"
#include "runtime/audio.h"
#include "tests/harness.h"

namespace zt {

inline constexpr int kSideKey[3] = {0, zr::KEY_F1, zr::KEY_F2};

// Keeps the name and gain of every sound played (`sim->rt.set_audio_device`).
struct GainLog : zr::AudioDevice {
    std::vector<std::pair<std::string, double>> plays;
    void play(const std::string& name, bool, double gain) override {
        plays.emplace_back(name, gain);
    }
    void stop(const std::string&) override {}
    void stop_all() override {}
    void pause_all(bool) override {}
};

class ArenaTest : public ::testing::Test {
protected:
    ArenaTest(std::string room, uint64_t seed) : room_(std::move(room)), seed_(seed) {}
    // A test's own audio device (a GainLog) goes before the test's locals do.
    ~ArenaTest() override {
        if (sim) sim->rt.set_audio_device(nullptr);
    }

    std::unique_ptr<Sim> sim;

    // `fps` as when the arena is reached through the next button from a game
    // at another rate (0 keeps the rate the arena set on entry); seed 0 is the
    // fixture's own.
    void enter(int fps = 0, uint64_t seed = 0) {
        sim = std::make_unique<Sim>(seed ? seed : seed_);
        sim->rt.on_frame_start = [this, events = sim->rt.on_frame_start](zr::Runtime& r) {
            events(r);
            on_frame(r);
        };
        sim->boot(room_);
        for (int i = 0; i < 10 && zr::room() != room_; ++i) frame();
        ASSERT_EQ(zr::room(), room_);
        if (fps) sim->rt.set_fps(fps);
        sim->rt.global("sonido") = 1;
    }
    // Straight into the arena with no controller: no score display and no
    // result overlay, however far the score goes.
    void enter_without_controller(int fps = 60) {
        sim = std::make_unique<Sim>(seed_);
        sim->start(room_);
        ASSERT_EQ(zr::room(), room_);
        sim->rt.set_fps(fps);
        sim->rt.global("sonido") = 1;
    }
    void frame() { sim->rt.run_frame(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    void press(int side) { zr::press_like_keyboard(sim->rt, kSideKey[side], true); }
    void release(int side) { zr::press_like_keyboard(sim->rt, kSideKey[side], false); }
    // The computer plays `side` (kit/bot.h) from the next frame on, as
    // `--bot` has it; level 0 gives the side back to the test's keys.
    void computer_plays(int side, int level = kit::kBotHard) { sim->rt.bot_levels[side] = level; }
    // A player who plays to score: the computer plays `side` until its score
    // goes up, then the side is the test's again and its key goes up in one
    // more frame. Returns the frames to the point, -1 if none came in `limit`.
    long computer_scores(int side, long limit = 2000) {
        const long start = sim->rt.frame();
        const double before = score(side);
        computer_plays(side);
        long took = -1;
        for (long i = 0; i < limit && took < 0; ++i) {
            frame();
            if (score(side) != before) took = sim->rt.frame() - start;
        }
        computer_plays(side, 0);
        frame();
        return took;
    }
    double score(int side) const {
        return sim->g("puntajej" + std::to_string(side) + "j" + game_number());
    }

    // Called at the start of every frame, before its input is read (a test
    // that plays like a person presses and lets go from here).
    virtual void on_frame(zr::Runtime&) {}

private:
    std::string game_number() const {
        const size_t i = room_.find_first_of("0123456789");
        const size_t j = room_.find('_', i);
        return room_.substr(i, j == std::string::npos ? std::string::npos : j - i);
    }
    std::string room_;
    uint64_t seed_;
};

}  // namespace zt
