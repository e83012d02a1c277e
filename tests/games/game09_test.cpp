// Game 9 played headless through its buttons: taps yank the rope, the
// counters follow how close each figure is to the line, and touching it wins.
#include "games/game09/game09.h"

#include <cmath>

#include "tests/games/arena_test.h"

namespace {

using namespace game09;

class Game9 : public zt::ArenaTest {
protected:
    Game9() : ArenaTest("room_juego9", 9) {}

    Figure* figure(int side) { return Figure::of_side(side); }
    obj_limitej9* line() { return zr::first<obj_limitej9>(); }
    double gap(int side) { return zr::gap(*figure(side), *line()); }

    // A press for `down` frames, then the release, then `rest` frames.
    void tap(int side, int down = 1, int rest = 3) {
        press(side);
        frames(down);
        release(side);
        frames(rest);
    }
    // Side taps, each time waiting for the pair to come to rest, until the
    // rival's gap to the line is at most `gap_px`.
    void drag_rival_to(int side, double gap_px) {
        for (int i = 0; i < 400 && gap(kit::rival(side)) > gap_px; ++i) tap(side, 1, 60);
    }
};

TEST_F(Game9, TheRopeTiesTheFiguresAtTheirStartingDistance) {
    enter();
    frame();
    auto* red = zr::first<obj_jugador1j9>();
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->pegados, 1);
    const double apart = figure(2)->x - figure(1)->x;
    EXPECT_NEAR(gap(1), 207, 0.5);
    EXPECT_NEAR(gap(2), 207, 0.5);
    EXPECT_EQ(score(1), 0);
    EXPECT_EQ(score(2), 0);

    // A red yank drags blue along by the rope, the distance stays.
    for (int i = 0; i < 5; ++i) tap(1);
    frames(60);
    EXPECT_LT(figure(2)->x, 885 - 20);
    EXPECT_NEAR(figure(2)->x - figure(1)->x, apart, 0.5);
    EXPECT_NEAR(figure(1)->y, 400, 0.01);
    EXPECT_NEAR(figure(2)->y, 400, 0.01);
}

TEST_F(Game9, OnlyTheReleasePullsHoldingDoesNothingMore) {
    enter();
    frames(5);
    const double x0 = figure(1)->x;
    press(1);
    frame();
    EXPECT_GT(figure(1)->anim_speed, 0) << "the pull animation starts on the press";
    frames(59);
    EXPECT_DOUBLE_EQ(figure(1)->x, x0) << "a held button pulls nothing";
    EXPECT_EQ(figure(1)->anim_speed, 0) << "the animation played once and stopped";
    EXPECT_EQ(figure(1)->frame, 0);
    EXPECT_EQ(sim->sounds_named("snd_tirasogaj9"), 0);
    release(1);
    frames(2);
    EXPECT_LT(figure(1)->x, x0);
    EXPECT_EQ(sim->sounds_named("snd_tirasogaj9"), 1);

    // Blue's release pulls the other way with its own sound.
    frames(60);
    const double x1 = figure(2)->x;
    tap(2, 20, 2);
    EXPECT_GT(figure(2)->x, x1);
    EXPECT_EQ(sim->sounds_named("snd_tirasoga2"), 1);

    // Fast tapping beats slow tapping.
    frames(60);
    const double start = figure(1)->x;
    for (int i = 0; i < 30; ++i) {
        press(1);
        if (i % 3 == 0) press(2);
        frame();
        release(1);
        release(2);
        frames(2);
    }
    frames(60);
    EXPECT_LT(figure(1)->x, start - 100) << "three taps a round against one";
}

TEST_F(Game9, BothPullingInTheSameFrameCancelOut) {
    enter();
    frames(5);
    const double x0 = figure(1)->x;
    for (int i = 0; i < 10; ++i) {
        press(1);
        press(2);
        frame();
        release(1);
        release(2);
        frames(3);
    }
    frames(30);
    EXPECT_NEAR(figure(1)->x, x0, 0.5);
    EXPECT_EQ(sim->sounds_named("snd_tirasogaj9"), 10);
    EXPECT_EQ(sim->sounds_named("snd_tirasoga2"), 10);
}

// The counter of a side shows how close the rival's figure is to the line,
// set (not added) in five steps, and falls again when he pulls back.
TEST_F(Game9, CountersFollowTheRivalsGapUpAndDown) {
    enter();
    frames(5);
    struct Step {
        double gap;
        int shown;
    };
    for (Step s : {Step{170, 1}, Step{135, 2}, Step{100, 3}, Step{64, 4}}) {
        drag_rival_to(1, s.gap);
        EXPECT_LT(gap(2), s.gap + 0.01);
        EXPECT_EQ(score(1), s.shown) << "blue's figure " << gap(2) << " px from the line";
        EXPECT_EQ(score(2), 0);
    }
    // Blue pulls back to 200 px: red's counter falls back to 0 on the way.
    for (int i = 0; i < 400 && gap(2) < 200; ++i) tap(2, 1, 60);
    EXPECT_GE(gap(2), 178);
    EXPECT_EQ(score(1), 0);
}

TEST_F(Game9, ATouchOfTheLineGivesFiveAndTheMatch) {
    for (int side : {1, 2}) {
        SCOPED_TRACE(side);
        enter();
        frames(5);
        const int rival = kit::rival(side);
        drag_rival_to(side, 30);
        // Closer than 35.5 px the counter keeps its last step.
        EXPECT_EQ(score(side), 4);
        for (int i = 0; i < 50 && score(side) < 5; ++i) tap(side);
        ASSERT_EQ(score(side), 5);
        EXPECT_EQ(score(rival), 0);
        frames(3);
        ASSERT_NE(sim->first("obj_win"), nullptr);
        // Under the overlay nothing moves and the counters stay as they were.
        const double x = figure(1)->x;
        const int yanks = sim->sounds_named("snd_tirasogaj9") + sim->sounds_named("snd_tirasoga2");
        for (int i = 0; i < 5; ++i) {
            tap(1);
            tap(2);
        }
        frames(60);
        EXPECT_DOUBLE_EQ(figure(1)->x, x);
        EXPECT_EQ(sim->sounds_named("snd_tirasogaj9") + sim->sounds_named("snd_tirasoga2"), yanks);
        EXPECT_EQ(score(side), 5);
        EXPECT_EQ(score(rival), 0);
    }
}

}  // namespace
