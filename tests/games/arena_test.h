// A game's arena entered as `zorbling --room room_juegoN` enters it (through
// the controller room) and played with the two players' keys.
#pragma once

#include <memory>
#include <string>

#include "tests/harness.h"

namespace zt {

inline constexpr int kTecla[3] = {0, zr::KEY_F1, zr::KEY_F2};

class ArenaTest : public ::testing::Test {
protected:
    ArenaTest(std::string room, uint64_t seed) : room_(std::move(room)), seed_(seed) {}

    std::unique_ptr<Sim> sim;

    // `fps` as when the arena is reached through the next button from a game
    // at another rate; seed 0 is the fixture's own.
    void entrar(int fps = 60, uint64_t seed = 0) {
        sim = std::make_unique<Sim>(seed ? seed : seed_);
        sim->boot(room_);
        for (int i = 0; i < 10 && zr::room() != room_; ++i) frame();
        ASSERT_EQ(zr::room(), room_);
        sim->rt.set_fps(fps);
        sim->rt.global("sonido") = 1;
    }
    void frame() { sim->rt.run_frame(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // The player's key, as a real keyboard key: it counts only while the
    // side's hold button has its key region.
    void pulsar(int lado) { zr::press_like_keyboard(sim->rt, kTecla[lado], true); }
    void soltar(int lado) { zr::press_like_keyboard(sim->rt, kTecla[lado], false); }

private:
    std::string room_;
    uint64_t seed_;
};

}  // namespace zt
