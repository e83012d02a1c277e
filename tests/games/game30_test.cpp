// Game 30 played headless through its buttons: the paddles slide without
// stopping, turned back by the fences and the springs and reversed by a press;
// the ball flies on the diagonals, a goal scores for the other side and a new
// ball comes from the centre.
#include "games/game30/game30.h"

#include <cmath>

#include "tests/games/arena_test.h"

namespace {

using namespace game30;

class Game30 : public zt::ArenaTest {
protected:
    Game30() : ArenaTest("room_juego30", 30) {}
    void tap(int side) {
        press(side);
        frame();
        release(side);
    }
    SlidingPaddle* paddle(int side) { return SlidingPaddle::of_side(side); }
    obj_esferaj6_new* ball() { return zr::first<obj_esferaj6_new>(); }
    // The ball out of play before a frame: red's button serves the next one
    // at the centre, far from both paddles, so no rally disturbs them.
    void park_ball() {
        if (obj_esferaj6_new* b = ball()) b->destroy();
    }
};

TEST_F(Game30, ThePaddlesSlideTenPixelsAFrameAndTheFencesAndSpringsTurnThem) {
    enter();
    frame();
    SlidingPaddle* red = paddle(1);
    SlidingPaddle* blue = paddle(2);
    ASSERT_NE(red, nullptr);
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(red->arriba, 1);
    EXPECT_EQ(blue->arriba, 0);
    EXPECT_EQ(red->yscale, 1);    // upright going up
    EXPECT_EQ(blue->yscale, -1);  // flipped going down
    EXPECT_NEAR(red->x, 250, 1e-3);
    EXPECT_NEAR(blue->x, 1030, 1e-3);

    // Every frame a step of 10 px; the turns come at the fences, red's at
    // the top fence (down) and blue's at the bottom fence and its spring (up).
    // The fences' inner edges are at y 20 and 580; the paddles are 128 high.
    double red_top = 1e9, blue_bottom = -1e9;
    int red_turns = 0, blue_turns = 0;
    for (int i = 0; i < 60; ++i) {
        park_ball();
        const double ry = red->y, by = blue->y;
        const int ra = red->arriba, ba = blue->arriba;
        frame();
        EXPECT_NEAR(std::fabs(red->y - ry), 10, 1e-3) << "frame " << i;
        EXPECT_NEAR(std::fabs(blue->y - by), 10, 1e-3) << "frame " << i;
        red_turns += red->arriba != ra;
        blue_turns += blue->arriba != ba;
        red_top = std::min(red_top, red->y - 64);
        blue_bottom = std::max(blue_bottom, blue->y + 64);
    }
    EXPECT_EQ(red_turns, 1);
    EXPECT_EQ(blue_turns, 1);
    EXPECT_EQ(red->arriba, 0);
    EXPECT_EQ(blue->arriba, 1);
    EXPECT_EQ(red->yscale, -1);
    EXPECT_EQ(blue->yscale, 1);
    // They run into the fence and no further than one step.
    EXPECT_LE(red_top, 20);
    EXPECT_GT(red_top, 10);
    EXPECT_GE(blue_bottom, 580);
    EXPECT_LT(blue_bottom, 590);
    // And they keep going: a whole minute later neither has stopped or left
    // the court.
    for (int i = 0; i < 3600; ++i) {
        park_ball();
        const double ry = red->y;
        frame();
        ASSERT_NEAR(std::fabs(red->y - ry), 10, 1e-3) << "frame " << i;
        ASSERT_GT(red->y - 64, 10);
        ASSERT_LT(blue->y + 64, 590);
    }
}

TEST_F(Game30, APressReversesThePaddleAtOnceButNotIntoAFence) {
    enter();
    frame();
    SlidingPaddle* red = paddle(1);
    SlidingPaddle* blue = paddle(2);
    // Red going up, blue going down: each press turns it in its own frame.
    struct Case {
        int side;
        int arriba_after;
        double step;  // y change in the frame of the press
    };
    for (const Case& c : {Case{1, 0, +10}, Case{2, 1, -10}, Case{1, 1, -10}, Case{2, 0, +10}}) {
        park_ball();
        SlidingPaddle* p = paddle(c.side);
        const double y = p->y;
        tap(c.side);
        EXPECT_EQ(p->arriba, c.arriba_after) << "side " << c.side;
        EXPECT_NEAR(p->y - y, c.step, 1e-3) << "side " << c.side;
        frame();
    }
    // Holding does nothing more than the press did.
    park_ball();
    const int before = red->arriba;
    press(1);
    frames(5);
    release(1);
    frame();
    EXPECT_EQ(red->arriba, before == 1 ? 0 : 1);

    // A press in the frame in which the paddle stands on the top fence: the
    // fence wins and it still goes down.
    red->arriba = 1;
    for (int i = 0; i < 80 && red->y - 64 > 20; ++i) {
        park_ball();
        frame();
    }
    ASSERT_LE(red->y - 64, 20);
    ASSERT_EQ(red->arriba, 1);
    const double top = red->y;
    tap(1);
    EXPECT_EQ(red->arriba, 0);
    EXPECT_NEAR(red->y, top + 10, 1e-3);
    // On the bottom fence with its spring, a press (down) loses to the spring.
    blue->arriba = 0;
    for (int i = 0; i < 80 && blue->y + 64 < 580; ++i) {
        park_ball();
        frame();
    }
    ASSERT_GE(blue->y + 64, 580);
    const double bottom = blue->y;
    tap(2);
    EXPECT_EQ(blue->arriba, 1);
    EXPECT_NEAR(blue->y, bottom - 10, 1e-3);
    // No press makes a sound of its own.
    EXPECT_EQ(sim->sounds_named("snd_paleta1j30") + sim->sounds_named("snd_paleta2j30"), 0);
}

TEST_F(Game30, TheBallBouncesOffPaddlesAndFencesWithTheirSounds) {
    enter();
    frame();
    obj_esferaj6_new* b = ball();
    ASSERT_NE(b, nullptr);
    EXPECT_NEAR(b->x, 640, 10);
    EXPECT_NEAR(b->y, 288, 10);
    // Straight at red's paddle, from in front of it, fast: back it comes,
    // with one of the two paddle sounds.
    SlidingPaddle* red = paddle(1);
    b->set_position(400, red->y - 150);
    b->set_velocity(-30, 30);
    b->velocidad = 30;
    for (int i = 0; i < 20 && b->vx() < 0; ++i) {
        frame();
        ASSERT_EQ(ball(), b) << "frame " << i;
    }
    EXPECT_GT(b->vx(), 0);
    EXPECT_GT(b->x, 250);
    const int hit = sim->sounds_named("snd_paleta1j30") + sim->sounds_named("snd_paleta2j30");
    EXPECT_GE(hit, 1);
    EXPECT_EQ(score(2), 0);

    // Up into the top fence: it comes back down with game 1's kick.
    const int kicks = sim->sounds_named("snd_golpepelota");
    b->set_position(640, 100);
    b->set_velocity(30, -30);
    for (int i = 0; i < 10 && b->vy() < 0; ++i) frame();
    EXPECT_GT(b->vy(), 0);
    EXPECT_GE(b->y, 20 + 16 - 1);
    EXPECT_GE(sim->sounds_named("snd_golpepelota"), kicks + 1);

    // Over a long rally both paddle sounds come up.
    computer_plays(1);
    computer_plays(2);
    frames(4000);
    EXPECT_GT(sim->sounds_named("snd_paleta1j30"), 0);
    EXPECT_GT(sim->sounds_named("snd_paleta2j30"), 0);
}

TEST_F(Game30, EachSideScoresInTheOtherGoalAndANewBallIsServedAtEveryFrameRate) {
    for (int fps : {60, 40, 30}) {
        enter(fps);
        for (int side : {1, 2}) {
            const char* chime = side == 1 ? "snd_rescate2" : "snd_rescate1";
            const double other = score(3 - side);
            const int chimes = sim->sounds_named(chime);
            ASSERT_GT(computer_scores(side, 6000), 0) << fps << " fps, side " << side;
            EXPECT_EQ(score(3 - side), other);
            EXPECT_EQ(sim->sounds_named(chime), chimes + 1) << side;
            // The new ball started again at the centre at the serve's speed
            // (computer_scores ran one more frame after the point).
            obj_esferaj6_new* b = ball();
            ASSERT_NE(b, nullptr);
            EXPECT_LE(b->velocidad, 8 + 0.02 * 2 + 1e-9);
            EXPECT_NEAR(b->x, 640, 20);
            EXPECT_NEAR(b->y, 288, 20);
        }
        EXPECT_EQ(score(1), 1) << fps;
        EXPECT_EQ(score(2), 1) << fps;
        EXPECT_EQ(sim->sounds_named("snd_rescate1"), 1);
        EXPECT_EQ(sim->sounds_named("snd_rescate2"), 1);
    }
}

TEST_F(Game30, ABallThatLeavesTheRoomIsServedAgainWithoutAPoint) {
    enter();
    frames(20);
    obj_esferaj6_new* b = ball();
    ASSERT_NE(b, nullptr);
    const int first = b->id();
    b->set_position(640, 900);
    frames(2);
    ASSERT_NE(ball(), nullptr);
    EXPECT_NE(ball()->id(), first);
    EXPECT_LT(ball()->velocidad, 8.05);  // a fresh serve
    EXPECT_EQ(score(1), 0);
    EXPECT_EQ(score(2), 0);
}

TEST_F(Game30, OnceTheMatchIsWonNoBallIsServedAndThePaddlesIgnoreTheKeys) {
    enter();
    sim->rt.global("puntajej2j30") = 4;
    ASSERT_GT(computer_scores(2, 6000), 0);
    frames(2);
    ASSERT_NE(sim->first("obj_win"), nullptr);
    EXPECT_EQ(ball(), nullptr);
    frames(60);
    EXPECT_EQ(ball(), nullptr);
    const int red = paddle(1)->arriba, blue = paddle(2)->arriba;
    tap(1);
    tap(2);
    frame();
    EXPECT_EQ(paddle(1)->arriba, red);
    EXPECT_EQ(paddle(2)->arriba, blue);
    EXPECT_EQ(score(1), 0);
    EXPECT_EQ(score(2), 5);
}

}  // namespace
