// Game 31 played headless through its buttons: a tap darts the hand at the
// pizza, the first hand on it takes it, the point comes 20 frames later and
// a fresh pizza 60 frames after the old one went.
#include "games/game31/game31.h"

#include <algorithm>
#include <cmath>

#include "tests/games/arena_test.h"

namespace {

using namespace game31;

class Game31 : public zt::ArenaTest {
protected:
    Game31() : ArenaTest("room_juego31", 31) {}

    Hand* hand(int side) { return Hand::of_side(side); }
    void tap(int side) {
        press(side);
        frame();
        release(side);
    }
    static bool a_step_or_none(double dx) {
        return std::abs(dx) < 1e-3 || std::abs(std::abs(dx) - 20) < 1e-3;
    }
    // Frames until `done` holds, -1 if not within `limit`.
    template <class F>
    int frames_until(F done, int limit = 300) {
        for (int i = 1; i <= limit; ++i) {
            frame();
            if (done()) return i;
        }
        return -1;
    }
};

TEST_F(Game31, EachSideTakesThePizzaAndScoresTwentyFramesLaterAtEveryRate) {
    for (int fps : {60, 40, 30}) {
        for (int side : {1, 2}) {
            enter(fps);
            const double before = score(side), other = score(3 - side);
            tap(side);
            Hand* h = hand(side);
            ASSERT_NE(h, nullptr);
            ASSERT_GE(frames_until([&] { return h->tengopizza == 1; }, 30), 0)
                << fps << " fps, side " << side;
            EXPECT_FALSE(zr::exists<obj_pizza>());
            // Held, not yet counted: the point comes 20 frames after the grab.
            frames(19);
            EXPECT_EQ(score(side), before) << fps << " fps, side " << side;
            frame();
            EXPECT_EQ(score(side), before + 1) << fps << " fps, side " << side;
            EXPECT_EQ(score(3 - side), other);
            EXPECT_EQ(h->tengopizza, 0);
            // A fresh pizza 60 frames after the old one went (40 after the point).
            frames(38);
            EXPECT_FALSE(zr::exists<obj_pizza>());
            ASSERT_GE(frames_until([] { return zr::exists<obj_pizza>(); }, 5), 0);
            EXPECT_EQ(hand(side)->tengopizza, 0);
            EXPECT_EQ(sim->sounds_named("snd_bien"), 1);
            EXPECT_EQ(sim->sounds_named("snd_flecha2"), 1);
        }
    }
}

TEST_F(Game31, TheReachIsTwentyPixelStepsOutAndBackAndPressesMeanwhileDoNothing) {
    enter();
    zr::destroy_all<obj_pizza>();  // a miss: nothing to take
    Hand* red = hand(1);
    Hand* blue = hand(2);
    const double red0 = red->x, blue0 = blue->x;
    tap(1);
    tap(2);
    double red_max = red0, blue_min = blue0;
    for (int i = 0; i < 14; ++i) {
        const double rx = red->x, bx = blue->x;
        frame();
        EXPECT_TRUE(a_step_or_none(red->x - rx)) << i;
        EXPECT_TRUE(a_step_or_none(blue->x - bx)) << i;
        red_max = std::max(red_max, red->x);
        blue_min = std::min(blue_min, blue->x);
        if (i == 4) tap(1);  // during the reach
    }
    EXPECT_NEAR(red_max, 340, 1e-3);
    EXPECT_NEAR(blue0 - blue_min, 220, 1e-3);
    EXPECT_NEAR(red->y, 300, 1e-3);  // the slider keeps it on its line
    // On the way back another press is ignored too; home, it counts again.
    tap(1);
    ASSERT_GE(frames_until([&] { return red->x <= red0 && red->puedoavanzar == 1; }, 30), 0);
    EXPECT_EQ(sim->sounds_named("snd_flecha2"), 2);
    tap(1);
    EXPECT_EQ(red->avanzar, 1);
    EXPECT_EQ(sim->sounds_named("snd_flecha2"), 3);
}

TEST_F(Game31, TheFifthPointWinsAndNoRestartFollows) {
    enter();
    // The pizza turns 5 degrees a frame, clockwise on screen.
    const double a = zr::first<obj_pizza>()->body_angle();
    frames(3);
    EXPECT_NEAR(zr::first<obj_pizza>()->body_angle() - a, 15, 1e-3);
    sim->rt.global("puntajej2j31") = 4;
    tap(2);
    ASSERT_GE(frames_until([&] { return score(2) == 5; }, 60), 0);
    frames(2);
    EXPECT_EQ(sim->count("obj_win"), 1);
    frames(120);
    EXPECT_FALSE(zr::exists<obj_pizza>());
    EXPECT_EQ(score(2), 5);
    EXPECT_EQ(score(1), 0);
}

TEST_F(Game31, OneGrabWhenBothHandsArriveTogether) {
    for (uint64_t seed : {1, 2, 3, 4, 5, 6}) {
        enter(0, seed);
        press(1);
        press(2);
        frame();
        release(1);
        release(2);
        frames(60);
        EXPECT_EQ(score(1) + score(2), 1) << seed;
        EXPECT_EQ(sim->sounds_named("snd_bien"), 1) << seed;
    }
}

}  // namespace
