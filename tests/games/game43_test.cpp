// Game 43, two-a-side football from the side, played through real input:
// F1 and F2 as a keyboard presses them, through the hold buttons' regions.
#include "games/game43/game43.h"

#include <cmath>
#include <string>
#include <vector>

#include "kit/confetti.h"
#include "kit/match.h"
#include "tests/games/arena_test.h"

namespace {

using namespace game43;

class Football43 : public zt::ArenaTest {
protected:
    Football43() : ArenaTest("room_juego43", 1) {}

    obj_pelota43* ball() { return zr::first<obj_pelota43>(); }
    // The footballers in order: red's two, then blue's two.
    std::vector<Footballer*> footballers() {
        return {zr::first<obj_jugador1_43>(), zr::first<obj_jugador2_43>(),
                zr::first<obj_jugador3_43>(), zr::first<obj_jugador4_43>()};
    }
    Leg* leg_of(const Footballer* f) { return static_cast<Leg*>(zr::find(f->pierna)); }
    // The leg's angle on its hip, drawn degrees (counterclockwise positive).
    double hip_angle(const Footballer* f) { return leg_of(f)->angle - f->angle; }
    void tap(int side) {
        press(side);
        frame();
        release(side);
    }
    void tap_key(int key) {
        zr::press_like_keyboard(sim->rt, key, true);
        frame();
        zr::press_like_keyboard(sim->rt, key, false);
        frame();
    }
    // Lays the ball still at a point (inside a goal, over a crossbar, ...).
    void put_ball(double x, double y, double vx = 0, double vy = 0) {
        ball()->set_position(x, y);
        ball()->set_velocity(vx, vy);
    }
    // Runs until a side's score goes up; the frame it did, or -1.
    long run_to_point(int side, long limit) {
        const double before = score(side);
        for (long i = 0; i < limit; ++i) {
            frame();
            if (score(side) != before) return sim->rt.frame() - 1;
        }
        return -1;
    }
};

TEST_F(Football43, EachFootballerIsAssembledWithItsArmAndItsKickingLeg) {
    enter();
    EXPECT_EQ(zr::pixels_per_metre(), 200);
    const auto all = footballers();
    const char* arms[4] = {"obj_b1_43", "obj_b2_43", "obj_b3_43", "obj_b4_43"};
    const char* legs[4] = {"obj_p1_43", "obj_p2_43", "obj_p3_43", "obj_p4_43"};
    const double hip_dx[4] = {-4, -4, 4, 4};  // behind the body, each the way it faces
    for (int i = 0; i < 4; ++i) {
        Footballer* f = all[i];
        ASSERT_NE(f, nullptr) << i;
        zr::Entity* arm = zr::find(f->brazo);
        Leg* leg = leg_of(f);
        ASSERT_NE(arm, nullptr) << i;
        ASSERT_NE(leg, nullptr) << i;
        EXPECT_EQ(arm->type().name, arms[i]);
        EXPECT_EQ(leg->type().name, legs[i]);
        EXPECT_NEAR(arm->xstart - f->xstart, 0, 1e-9) << i;
        EXPECT_NEAR(arm->ystart - f->ystart, -132, 1e-9) << i;
        EXPECT_NEAR(leg->xstart - f->xstart, hip_dx[i], 1e-9) << i;
        EXPECT_NEAR(leg->ystart - f->ystart, -72, 1e-9) << i;
        EXPECT_EQ(leg->puedopatear, 1);
    }
    // Blue's second leg is a leg of blue's first kind: the ball hears it the same.
    EXPECT_TRUE(leg_of(all[3])->is<obj_p3_43>());
    EXPECT_EQ(sim->count("obj_pelota43"), 1);
    EXPECT_EQ(ball()->xinicial, 640);
    EXPECT_EQ(ball()->yinicial, 250);
    EXPECT_EQ(ball()->sonarpalos, 1);
    EXPECT_EQ(ball()->sonargolpe, 1);
    // Red on the left, blue on the right, all standing after the drop.
    frames(60);
    for (int i = 0; i < 4; ++i) {
        EXPECT_GT(all[i]->y, 500) << i;
        EXPECT_LT(std::fabs(all[i]->angle), 2) << i;
        EXPECT_EQ(all[i]->x < 640, i < 2) << i;
    }
}

// One press: both of the side's footballers jump, both its legs kick forward
// (red's to the right, blue's to the left) within the hips' 90 degrees, and
// the motor brings them back; the rival side does nothing.
TEST_F(Football43, APressJumpsBothFootballersOfTheSideAndKicksTheirLegs) {
    for (int side : {1, 2}) {
        enter();
        frames(60);
        const auto all = footballers();
        const int mine[2] = {side == 1 ? 0 : 2, side == 1 ? 1 : 3};
        const int theirs[2] = {side == 1 ? 2 : 0, side == 1 ? 3 : 1};
        const double forward = side == 1 ? 1 : -1;  // drawn angle of a forward kick: ccw for red
        std::vector<double> ground;
        for (Footballer* f : all) ground.push_back(f->y);
        tap(side);
        EXPECT_EQ(sim->sounds_named("snd_saltoj2"), 2) << "side " << side;
        double highest[4] = {1e9, 1e9, 1e9, 1e9}, widest[4] = {0, 0, 0, 0};
        for (int t = 0; t < 40; ++t) {
            frame();
            for (int i = 0; i < 4; ++i) {
                highest[i] = std::min(highest[i], all[i]->y);
                const double hip = hip_angle(all[i]) * forward;
                widest[i] = std::max(widest[i], hip);
                EXPECT_GE(hip, -3) << "never behind the hanging leg, side " << side;
                EXPECT_LE(hip, 93) << "the hip's limit, side " << side;
            }
        }
        for (int i : mine) {
            EXPECT_LT(highest[i], ground[i] - 80) << "jumped, side " << side << " #" << i;
            EXPECT_GT(widest[i], 60) << "kicked forward, side " << side << " #" << i;
        }
        for (int i : theirs) {
            EXPECT_GT(highest[i], ground[i] - 3) << "side " << side << " #" << i;
            EXPECT_LT(widest[i], 5) << "side " << side << " #" << i;
        }
        frames(200);
        for (int i : mine) EXPECT_LT(std::fabs(hip_angle(all[i])), 15) << "swung back";
    }
}

// In the air a press does not jump, but the legs kick again once 20 frames
// have passed since their last kick, never sooner.
TEST_F(Football43, InTheAirPressesOnlyKickAndAtMostEvery20Frames) {
    enter();
    frames(60);
    Footballer* red = footballers()[1];
    Leg* leg = leg_of(red);
    tap(1);  // the jump and the first kick
    EXPECT_EQ(leg->puedopatear, 0);
    frames(8);
    ASSERT_LT(red->y, 520) << "in the air";
    tap(1);  // 9 frames on: too soon for the leg, and no ground to jump from
    EXPECT_EQ(sim->sounds_named("snd_saltoj2"), 2);
    EXPECT_EQ(leg->puedopatear, 0);
    EXPECT_EQ(leg->timer[0], 20 - 9) << "the first kick's wait goes on";
    frames(11);
    EXPECT_EQ(leg->puedopatear, 1) << "20 frames after the first kick";
    ASSERT_LT(red->y, 520) << "still in the air";
    const double before = hip_angle(red);
    tap(1);
    EXPECT_EQ(sim->sounds_named("snd_saltoj2"), 2) << "no jump in the air";
    EXPECT_EQ(leg->puedopatear, 0) << "but a kick";
    frames(3);
    EXPECT_GT(hip_angle(red), before + 10);
}

// The body rights itself however far it is tipped, the further the harder,
// and sways about upright before it settles.
TEST_F(Football43, ATippedFootballerComesBackUpright) {
    for (double tip : {-40.0, 35.0, 70.0}) {  // not so far that it leans on its teammate
        enter();
        frames(30);
        Footballer* f = footballers()[0];
        f->set_body_angle(tip);
        f->set_angular_velocity(0);
        bool crossed = false;
        for (int t = 0; t < 240; ++t) {
            frame();
            crossed = crossed || (f->body_angle() * tip < 0);
        }
        EXPECT_TRUE(crossed) << "swings through upright, tipped " << tip;
        frames(360);
        EXPECT_LT(std::fabs(f->body_angle()), 6) << "tipped " << tip;
    }
}

TEST_F(Football43, AKickSendsTheBallForwardAndIsHeardOnceIn30Frames) {
    for (int side : {1, 2}) {
        enter();
        frames(60);
        Footballer* f = footballers()[side == 1 ? 1 : 3];
        const double forward = side == 1 ? 1 : -1;
        put_ball(f->x + forward * 48, kGroundY - 24);
        frame();
        tap(side);
        frames(4);
        EXPECT_GT(ball()->vx() * forward, 4) << "side " << side;
        EXPECT_LE(std::fabs(ball()->vx()), 12) << "side " << side;
        EXPECT_EQ(sim->sounds_named("snd_golpepelota"), 1) << "side " << side;
        EXPECT_EQ(ball()->sonargolpe, 0);
        // Touched again at once: still the one kick sound until 30 frames on.
        put_ball(leg_of(f)->x + forward * 30, leg_of(f)->y + 50);
        frames(5);
        EXPECT_EQ(sim->sounds_named("snd_golpepelota"), 1);
        frames(30);
        EXPECT_EQ(ball()->sonargolpe, 1);
    }
}

TEST_F(Football43, BallVelocityIsHeldWithin12PxAFrameEachWay) {
    enter();
    struct Case {
        double vx, vy;
    };
    for (Case c : {Case{30, -30}, Case{-25, 5}, Case{3, 40}}) {
        put_ball(640, 200, c.vx, c.vy);
        frame();
        EXPECT_LE(std::fabs(ball()->vx()), 12 + 1e-6) << c.vx;
        EXPECT_LE(std::fabs(ball()->vy()), 12 + 0.35) << "12, then one frame of gravity";
        EXPECT_GT(ball()->vx() * c.vx, 0) << "same way";
    }
}

// A goal for each side, scored by two players who play to score: the point,
// a confetti burst and one cheer; the ball lying in the net scores no more
// and the pitch is set up again 90 frames after the goal.
TEST_F(Football43, EachSideScoresOnceAGoalAndThePitchIsSetUpAgain90FramesLater) {
    enter();
    computer_plays(1, kit::kBotFair);
    computer_plays(2, kit::kBotFair);
    bool scored[3] = {false, false, false};
    for (int goals = 0; goals < 8 && !(scored[1] && scored[2]); ++goals) {
        const double red = score(1), blue = score(2);
        const int cheers = sim->sounds_named("snd_festejogol");
        long f = 0;
        for (; f < 8000 && score(1) == red && score(2) == blue; ++f) frame();
        ASSERT_LT(f, 8000) << "a goal comes";
        const int side = score(1) != red ? 1 : 2;
        scored[side] = true;
        EXPECT_EQ(score(side) + score(3 - side), red + blue + 1) << "one point";
        EXPECT_GT(kit::confetti_count(), 0);
        EXPECT_EQ(sim->sounds_named("snd_festejogol"), cheers + 1);
        ASSERT_NE(ball(), nullptr);
        EXPECT_EQ(ball()->gol, 1);
        if (score(side) == 5) break;
        EXPECT_EQ(ball()->timer[1], 90);
        const int id = ball()->id();
        const double total = score(1) + score(2);
        frames(89);
        if (ball() && ball()->id() == id) {
            EXPECT_EQ(score(1) + score(2), total) << "no second point from the same ball";
        }
        frame();
        ASSERT_NE(ball(), nullptr);
        EXPECT_NE(ball()->id(), id) << "the restart";
        EXPECT_EQ(ball()->gol, 0);
        EXPECT_NEAR(ball()->x, 640, 0.01);
        EXPECT_NEAR(footballers()[0]->x, 250, 0.01);
        EXPECT_EQ(score(1) + score(2), total) << "the score survives the restart";
    }
    EXPECT_TRUE(scored[1]);
    EXPECT_TRUE(scored[2]);
}

// A ball laid still in a goal scores for the side attacking it, once, with
// one cheer, however long it lies there.
TEST_F(Football43, ABallRestingInTheNetScoresOnceForTheAttackers) {
    struct Case {
        double x;
        int scorer;
    };
    for (Case c : {Case{1240, 1}, Case{40, 2}}) {
        enter();
        put_ball(c.x, kGroundY - 30);
        frames(80);
        EXPECT_EQ(score(c.scorer), 1) << c.x;
        EXPECT_EQ(score(3 - c.scorer), 0) << c.x;
        EXPECT_EQ(sim->sounds_named("snd_festejogol"), 1);
    }
}

// A ball over the end of the pitch is replaced at once by a fresh one at the
// start. Out during the 90 frames after a goal, the fresh ball may score
// again, and the goal's restart still comes when it was due.
TEST_F(Football43, ABallOutOverAnEndIsReplacedAndTheGoalsRestartStillComes) {
    enter();
    frames(60);
    put_ball(1300, 300);
    frame();
    ASSERT_EQ(sim->count("obj_pelota43"), 1);
    EXPECT_NEAR(ball()->x, 640, 1);
    EXPECT_LT(ball()->y, 260);
    EXPECT_EQ(score(1) + score(2), 0);

    put_ball(1240, kGroundY - 30);
    const long goal = run_to_point(1, 60);
    ASSERT_GE(goal, 0);
    frames(20);
    put_ball(-30, 300);  // out over the other end
    frame();
    ASSERT_NE(ball(), nullptr);
    EXPECT_EQ(ball()->gol, 0) << "a fresh ball";
    const int fresh = ball()->id();
    put_ball(40, kGroundY - 30);
    frames(10);
    EXPECT_EQ(score(2), 1) << "the fresh ball scores";
    EXPECT_EQ(sim->sounds_named("snd_festejogol"), 2);
    ASSERT_EQ(ball()->id(), fresh);
    EXPECT_GT(ball()->timer[1], 0);

    // The other way: out after a goal and nothing more: the first goal's
    // restart, 90 frames after it.
    enter();
    put_ball(1240, kGroundY - 30);
    const long first = run_to_point(1, 60);
    ASSERT_GE(first, 0);
    frames(30);
    put_ball(1300, 300);
    frame();
    const int replaced = ball()->id();
    while (sim->rt.frame() < first + 90) frame();
    EXPECT_EQ(ball()->id(), replaced);
    frame();
    EXPECT_NE(ball()->id(), replaced) << "the room restarted on time";
    EXPECT_NEAR(footballers()[0]->x, 250, 0.01);
    EXPECT_EQ(score(1), 1);
}

// A ball dropped on a goal's roof rings the crossbar once, rolls off behind
// the goal and out without scoring, and a fresh ball comes back into play.
TEST_F(Football43, ABallOnAGoalsRoofRingsOnceAndRollsOffOutOfPlay) {
    struct Case {
        double x;
        double out;  // which way it leaves
    };
    for (Case c : {Case{90, -1}, Case{1190, 1}}) {
        enter();
        frames(5);
        const int id = ball()->id();
        put_ball(c.x, 240);
        int rings = 0;
        bool replaced = false;
        for (int t = 0; t < 300 && !replaced; ++t) {
            frame();
            rings = sim->sounds_named("snd_palo");
            replaced = ball()->id() != id;
            if (!replaced) {
                EXPECT_LT(ball()->y, 300) << "stays on the roof, x " << c.x;
            }
        }
        EXPECT_TRUE(replaced) << "rolled off and out, x " << c.x;
        EXPECT_EQ(rings, 1) << "x " << c.x;
        EXPECT_EQ(score(1) + score(2), 0) << "x " << c.x;
        EXPECT_NEAR(ball()->x, 640, 1);
    }
}

TEST_F(Football43, TheFifthGoalCheersWithConfettiButSetsNothingUpAgain) {
    enter();
    sim->rt.global("puntajej1j43") = 4;
    put_ball(1240, kGroundY - 30);
    ASSERT_GE(run_to_point(1, 60), 0);
    EXPECT_EQ(score(1), 5);
    EXPECT_GT(kit::confetti_count(), 0);
    EXPECT_EQ(sim->sounds_named("snd_festejogol"), 1);
    EXPECT_LE(ball()->timer[1], 0) << "no restart";
    frames(3);
    ASSERT_TRUE(sim->first("obj_win"));
    const int id = ball()->id();
    frames(150);
    EXPECT_EQ(ball()->id(), id);
    // Under the overlay nobody jumps or kicks.
    const int jumps = sim->sounds_named("snd_saltoj2");
    zr::press_like_keyboard(sim->rt, zr::KEY_F2, true);
    frames(5);
    EXPECT_EQ(sim->sounds_named("snd_saltoj2"), jumps);
    EXPECT_EQ(leg_of(footballers()[2])->puedopatear, 1);
}

TEST_F(Football43, SpaceSetsThePitchUpOnlyAsATestingKeyAndNeverOnceWon) {
    enter();
    frames(30);
    int id = ball()->id();
    tap_key(zr::KEY_SPACE);
    EXPECT_EQ(ball()->id(), id) << "without --test-keys space does nothing";

    sim->rt.test_keys = true;
    sim->rt.global("puntajej2j43") = 3;
    tap_key(zr::KEY_SPACE);
    EXPECT_NE(ball()->id(), id);
    EXPECT_EQ(score(2), 3) << "the score stays";

    sim->rt.global("puntajej2j43") = 5;
    frames(3);
    ASSERT_TRUE(sim->first("obj_win"));
    id = ball()->id();
    tap_key(zr::KEY_SPACE);
    frames(3);
    EXPECT_EQ(ball()->id(), id);
}

}  // namespace
