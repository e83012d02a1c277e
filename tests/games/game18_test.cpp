// Game 18 played headless through its buttons: the paddles step round their
// four lanes, the ball flies on the diagonals and speeds up, a goal scores for
// the other side and a new ball comes from the centre.
#include "games/game18/game18.h"

#include <cmath>
#include <set>

#include "tests/games/arena_test.h"

namespace {

using namespace game18;

class Game18 : public zt::ArenaTest {
protected:
    Game18() : ArenaTest("room_juego18", 18) {}
    void tap(int side) {
        press(side);
        frame();
        release(side);
        frame();
    }
    Paddle* paddle(int side) { return Paddle::of_side(side); }
    obj_esferaj6* ball() { return zr::first<obj_esferaj6>(); }
};

TEST_F(Game18, TheServeIsFromTheCentreOnOneOfTwoDiagonalsAndSpeedsUp) {
    std::set<int> directions;
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        enter(0, seed);
        frame();
        obj_esferaj6* b = ball();
        ASSERT_NE(b, nullptr) << "served in the first frame";
        EXPECT_NEAR(b->x, 640, 10);
        EXPECT_NEAR(b->y, 288, 10);
        frame();
        const double speed = b->velocidad;
        ASSERT_NEAR(std::fabs(b->vx()), speed - 0.02, 1e-4);
        ASSERT_NEAR(std::fabs(b->vy()), speed - 0.02, 1e-4);
        // Up-left or down-right, never the other two.
        EXPECT_EQ(b->vx() < 0, b->vy() < 0) << "seed " << seed;
        EXPECT_EQ(b->sentido, b->vx() < 0 ? 0 : 1);
        directions.insert(b->sentido);
        frames(30);
        EXPECT_NEAR(b->velocidad, 8 + 0.02 * 31, 1e-9);  // one step a frame, no cap
    }
    EXPECT_EQ(directions.size(), 2u);

    // A ball with no sideways speed at all goes right; the diagonal keeps its size.
    obj_esferaj6* b = ball();
    b->set_velocity(0, -3);
    frame();
    EXPECT_GT(b->vx(), 0);
    EXPECT_LT(b->vy(), 0);
    EXPECT_NEAR(b->vx(), -b->vy(), 1e-4);
}

TEST_F(Game18, APressStepsThePaddleOneLaneRoundAndWraps) {
    enter();
    const double lanes[4] = {74, 221, 368, 515};
    EXPECT_EQ(paddle(1)->posicion, 0);
    EXPECT_EQ(paddle(2)->posicion, 3);
    const int red[] = {1, 2, 3, 0}, blue[] = {2, 1, 0, 3};
    for (int i = 0; i < 4; ++i) {
        tap(1);
        tap(2);
        EXPECT_EQ(paddle(1)->posicion, red[i]);
        EXPECT_EQ(paddle(2)->posicion, blue[i]);
        EXPECT_NEAR(paddle(1)->y, lanes[red[i]], 1e-3);
        EXPECT_NEAR(paddle(2)->y, lanes[blue[i]], 1e-3);
    }
    EXPECT_EQ(sim->sounds_named("snd_obst1"), 4);
    EXPECT_EQ(sim->sounds_named("snd_obst2"), 4);
    // Holding does nothing more than the press did.
    press(1);
    frames(30);
    release(1);
    frame();
    EXPECT_EQ(paddle(1)->posicion, 1);
    EXPECT_EQ(paddle(2)->posicion, 3);
}

TEST_F(Game18, EachSideScoresInTheOtherGoalAndANewBallIsServedAtEveryFrameRate) {
    for (int fps : {60, 40, 30}) {
        enter(fps);
        for (int side : {1, 2}) {
            const double other = score(3 - side);
            const int chimes = sim->sounds_named("snd_mas_nivel");
            ASSERT_GT(computer_scores(side, 4000), 0) << fps << " fps, side " << side;
            EXPECT_EQ(score(3 - side), other);
            EXPECT_EQ(sim->sounds_named("snd_mas_nivel"), chimes + 1);
            // The new ball started again at the centre at the serve's speed
            // (computer_scores ran one more frame after the point).
            obj_esferaj6* b = ball();
            ASSERT_NE(b, nullptr);
            EXPECT_LE(b->velocidad, 8 + 0.02 * 2 + 1e-9);
            EXPECT_NEAR(b->x, 640, 20);
            EXPECT_NEAR(b->y, 288, 20);
        }
        EXPECT_EQ(score(1), 1) << fps;
        EXPECT_EQ(score(2), 1) << fps;
        EXPECT_GT(sim->sounds_named("snd_golpepelota") + sim->sounds_named("snd_click_new"), 0);
    }
}

TEST_F(Game18, ABallThatLeavesTheRoomIsServedAgainWithoutAPoint) {
    enter();
    frames(20);
    obj_esferaj6* b = ball();
    const int first = b->id();
    b->set_position(-300, 300);
    frames(2);
    ASSERT_NE(ball(), nullptr);
    EXPECT_NE(ball()->id(), first);
    EXPECT_LT(ball()->velocidad, 8.05);  // a fresh serve
    EXPECT_EQ(score(1), 0);
    EXPECT_EQ(score(2), 0);
}

TEST_F(Game18, AFastBallStillBouncesOffTheFenceAndThePaddle) {
    enter();
    tap(1);  // red's paddle in lane 1: y 159..283
    // A ball far faster than any rally makes it, 40 px a frame up and left:
    // off the top fence at x 528, then down onto red's paddle at y 276.
    obj_esferaj6* b = ball();
    ASSERT_NE(b, nullptr);
    b->set_position(800, 300);
    b->set_velocity(-40, -40);
    b->velocidad = 40;
    bool off_fence = false;
    for (int i = 0; i < 20 && b->vx() < 0; ++i) {
        frame();
        ASSERT_EQ(ball(), b) << "frame " << i;
        EXPECT_GE(b->y, 12);
        off_fence = off_fence || b->vy() > 0;
    }
    EXPECT_TRUE(off_fence);
    EXPECT_GT(b->vx(), 0);
    EXPECT_GT(b->x, 250);
    EXPECT_EQ(score(2), 0);
}

TEST_F(Game18, OnceTheMatchIsWonNoBallIsServedAndThePaddlesStayPut) {
    enter();
    sim->rt.global("puntajej1j18") = 4;
    ASSERT_GT(computer_scores(1, 4000), 0);
    frames(2);
    ASSERT_NE(sim->first("obj_win"), nullptr);
    EXPECT_EQ(ball(), nullptr);
    frames(60);
    EXPECT_EQ(ball(), nullptr);
    const int lane = paddle(2)->posicion, knocks = sim->sounds_named("snd_obst2");
    tap(2);
    EXPECT_EQ(paddle(2)->posicion, lane);
    EXPECT_EQ(sim->sounds_named("snd_obst2"), knocks);
    EXPECT_EQ(score(1), 5);
    EXPECT_EQ(score(2), 0);
}

}  // namespace
