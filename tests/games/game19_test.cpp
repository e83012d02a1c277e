// Game 19 played headless through its buttons: a driver holds while the car
// faces the next corner of the track and lets go to turn towards it.
#include "games/game19/game19.h"

#include <cmath>

#include "tests/games/arena_test.h"

namespace {

using namespace game19;

// Fixture with a simple autopilot. drive_lap names a side in driving, and on_frame then works that
// side's button, steering from point to point of kRoute until the lap ends. The tests that need no
// full lap leave driving at 0 and press the buttons themselves.
class Game19 : public zt::ArenaTest {
protected:
    Game19() : ArenaTest("room_juego19", 19) {}

    Car* car(int side) { return Car::of_side(side); }

    // The side whose driver goes round (0: nobody drives).
    int driving = 0;
    // Whether the autopilot holds each side's button, indexed by side 1 or 2; slot 0 is unused.
    bool down[3] = {};

    // The middle of the lanes, the way round, then the line.
    static constexpr double kRoute[5][2] = {
        {1110, 490}, {1110, 100}, {170, 100}, {170, 490}, {760, 490}};
    // The point of kRoute being steered for. It stays at 4 once there, so the index can't run off
    // the table. Point 4 lies at x 760, past the line at 640, so the car crosses the line while
    // still aiming ahead.
    int leg = 0;

    // Does nothing while driving is 0, which keeps it from fighting a test that presses the same
    // button itself.
    void on_frame(zr::Runtime&) override {
        if (!driving) return;
        Car* c = car(driving);
        if (!c) return;
        if (zr::point_distance(c->x, c->y, kRoute[leg][0], kRoute[leg][1]) < 70 && leg < 4) ++leg;
        const double want = zr::point_direction(c->x, c->y, kRoute[leg][0], kRoute[leg][1]);
        // Two limits keep the button from flickering: a held car may drift up to 25 degrees off
        // before it stops to turn, and a turning car must come within 4. That window is 8 degrees
        // wide, so a turn of 6 degrees a frame can't step over it. While comenzo is 0 the button
        // is held whatever the direction, since the car doesn't turn before its first hold.
        const double off = std::fabs(zr::angle_difference(want, c->angle));
        // Holds when roughly in line; a stopped car turns 6 degrees a frame.
        const bool hold = c->comenzo == 0 || off < (down[driving] ? 25 : 4);
        // Sends the key only when the wish changes, so one press lasts for the whole straight.
        if (hold != down[driving]) {
            zr::press_like_keyboard(sim->rt, zt::kSideKey[driving], hold);
            down[driving] = hold;
        }
    }

    // Drives `side` round until its score goes up; the frames it took, -1
    // if it never did.
    long drive_lap(int side, long limit = 1500) {
        driving = side;
        leg = 0;
        // Compared with the score at the start rather than with 0, so a lap also counts when a
        // test has preset the score to 4.
        const double before = score(side);
        long took = -1;
        for (long i = 0; i < limit && took < 0; ++i) {
            frame();
            if (score(side) != before) took = i + 1;
        }
        // Cleared before the release, otherwise on_frame could press the button again in the last
        // frame.
        driving = 0;
        if (down[side]) release(side);
        down[side] = false;
        frame();
        return took;
    }

    // Straight ahead from the start over the line and on for `n` frames.
    void drive_straight(int side, int n) {
        press(side);
        frames(n);
        release(side);
        frame();
    }

    void key_n() {
        zr::press_like_keyboard(sim->rt, 'N', true);
        frame();
        zr::press_like_keyboard(sim->rt, 'N', false);
        frame();
    }
    bool loop(const char* name) { return zr::sound_playing(name); }
};

TEST_F(Game19, EachSideScoresALapDrivenRoundAtEveryFrameRate) {
    for (int fps : {60, 40, 30}) {
        enter(fps);
        // The autopilot follows fixed points and doesn't steer round cones.
        zr::destroy_all<obj_cono_19>();
        for (int side : {1, 2}) {
            const double other = score(3 - side);
            const long took = drive_lap(side);
            ASSERT_GT(took, 0) << fps << " fps, side " << side;
            EXPECT_EQ(score(side), 1);
            EXPECT_EQ(score(3 - side), other);
            EXPECT_EQ(car(side)->listoderecha + car(side)->listoarriba + car(side)->listoizquierda,
                      0)
                << "the flags are cleared by the lap";
        }
        EXPECT_EQ(sim->sounds_named("snd_recarga1j2"), 1);
        EXPECT_EQ(sim->sounds_named("snd_recarga2j2"), 1);
    }
}

TEST_F(Game19, TheLineCountsOnlyWithAllThreePartsAndKeepsTheFlagsOtherwise) {
    struct Case {
        int right, top, left;
        bool scores;
    };
    // No flag, then each pair with one missing, then all three.
    const Case cases[] = {
        {0, 0, 0, false}, {1, 1, 0, false}, {1, 0, 1, false}, {0, 1, 1, false}, {1, 1, 1, true}};
    for (const Case& c : cases) {
        enter();
        zr::destroy_all<obj_cono_19>();
        Car* red = car(1);
        red->listoderecha = c.right;
        red->listoarriba = c.top;
        red->listoizquierda = c.left;
        drive_straight(1, 40);  // from x 560 over the line at 640
        ASSERT_GT(red->x, 660);
        // Past x 988 the car would set listoderecha by itself, and the case 0,1,1 could no longer
        // expect that flag to stay 0.
        ASSERT_LT(red->x, 988);
        EXPECT_EQ(score(1), c.scores ? 1 : 0) << c.right << c.top << c.left;
        EXPECT_EQ(score(2), 0);
        if (!c.scores) {
            EXPECT_EQ(red->listoderecha, c.right);
            EXPECT_EQ(red->listoarriba, c.top);
            EXPECT_EQ(red->listoizquierda, c.left);
        }
    }
}

TEST_F(Game19, ThePartsAreSeenPastTheirBoundsOnly) {
    enter();
    Car* blue = car(2);
    // Pairs of spots, on a bound and one pixel past it. The same car is used throughout and keeps
    // its flags, so the order matters: each row expects those won in the rows before.
    const struct {
        double x, y;
        int right, top, left;
    } spots[] = {{988, 300, 0, 0, 0}, {989, 300, 1, 0, 0}, {640, 152, 1, 0, 0},
                 {640, 151, 1, 1, 0}, {288, 300, 1, 1, 0}, {287, 300, 1, 1, 1}};
    for (const auto& s : spots) {
        blue->set_position(s.x, s.y);
        frame();
        EXPECT_EQ(blue->listoderecha, s.right) << s.x << "," << s.y;
        EXPECT_EQ(blue->listoarriba, s.top) << s.x << "," << s.y;
        EXPECT_EQ(blue->listoizquierda, s.left) << s.x << "," << s.y;
    }
}

TEST_F(Game19, LettingGoStopsTheCarDeadAndTurnsItSixDegreesAFrame) {
    enter();
    Car* red = car(1);
    const double a0 = red->angle;
    frames(30);
    EXPECT_DOUBLE_EQ(red->angle, a0) << "before the first hold the car waits";
    press(1);
    frames(30);
    EXPECT_GT(red->x - 560, 40) << "held, it drives ahead";
    const double speed = red->body_speed();
    EXPECT_GT(speed, 3);
    release(1);
    frame();
    // Measured one frame after the release, when the car already stands. Five more frames at 6
    // degrees give the 30 expected below.
    const double x1 = red->x, y1 = red->y, a1 = red->angle;
    frames(5);
    EXPECT_NEAR(red->x, x1, 0.01) << "no drift";
    EXPECT_NEAR(red->y, y1, 0.01);
    EXPECT_NEAR(zr::angle_difference(red->angle, a1), 30, 0.01) << "counterclockwise";
    press(1);
    frames(20);
    EXPECT_LT(red->y, y1 - 10) << "it drives off the way it now faces (up the screen)";
}

TEST_F(Game19, TheMotorLoopsFollowTheCarAndStopForGood) {
    enter();
    frame();
    EXPECT_TRUE(loop("snd_motorauto1"));
    EXPECT_TRUE(loop("snd_motorauto1_2"));
    EXPECT_FALSE(loop("snd_motorauto2"));
    press(1);
    frames(2);
    EXPECT_TRUE(loop("snd_motorauto2"));
    EXPECT_FALSE(loop("snd_motorauto1"));
    EXPECT_TRUE(loop("snd_motorauto1_2")) << "blue stands";
    release(1);
    frames(2);
    EXPECT_TRUE(loop("snd_motorauto1"));
    EXPECT_FALSE(loop("snd_motorauto2"));

    // The winning lap: the overlay silences both cars for the rest of the room.
    sim->rt.global("puntajej2j19") = 4;
    // The lap takes blue from 4 to 5, which wins the match and opens the overlay.
    ASSERT_GT(drive_lap(2), 0);
    frames(3);
    ASSERT_TRUE(sim->first("obj_win"));
    for (const char* s :
         {"snd_motorauto1", "snd_motorauto1_2", "snd_motorauto2", "snd_motorauto2_2"})
        EXPECT_FALSE(loop(s)) << s;
    press(1);
    frames(30);
    EXPECT_FALSE(loop("snd_motorauto2"));
    EXPECT_FALSE(loop("snd_motorauto1"));
}

TEST_F(Game19, WithSoundOffNoMotorStartsAndLeavingTheRoomStopsThem) {
    enter();
    sim->rt.global("sonido") = 0;
    // Starts the room afresh with sound already off, so that no loop is left from the first entry.
    zr::room_restart();
    frames(5);
    press(2);
    frames(5);
    for (const char* s :
         {"snd_motorauto1", "snd_motorauto1_2", "snd_motorauto2", "snd_motorauto2_2"})
        EXPECT_FALSE(loop(s)) << s;

    // Blue's button is still down from above, so its driving loop must start, and red's standing
    // one.
    sim->rt.global("sonido") = 1;
    frames(2);
    ASSERT_TRUE(loop("snd_motorauto2_2"));
    ASSERT_TRUE(loop("snd_motorauto1"));
    // The back key leaves for the menu: no motor runs on there.
    zr::press_like_keyboard(sim->rt, zr::KEY_BACK, true);
    frame();
    zr::press_like_keyboard(sim->rt, zr::KEY_BACK, false);
    frames(3);
    ASSERT_NE(zr::room(), "room_juego19");
    for (const char* s :
         {"snd_motorauto1", "snd_motorauto1_2", "snd_motorauto2", "snd_motorauto2_2"})
        EXPECT_FALSE(loop(s)) << s;
}

TEST_F(Game19, AWallKnocksAtMostOnceEveryHundredAndTwentyFrames) {
    enter();
    // Red turns to face the island just above it, then drives into it and
    // keeps pushing.
    press(1);
    frame();
    // Released after one held frame, because only a car that has started turns. The loop accepts 3
    // degrees either way, a window as wide as one 6 degree step, so it can't be missed.
    release(1);
    while (std::fabs(zr::angle_difference(car(1)->angle, 90)) > 3) frame();
    press(1);
    int knocks_at_first = -1;
    for (int i = 0; i < 119 && knocks_at_first < 1; ++i) {
        frame();
        knocks_at_first = sim->sounds_named("snd_caepelota");
    }
    ASSERT_EQ(knocks_at_first, 1) << car(1)->x << "," << car(1)->y << " a " << car(1)->angle;
    // Back off and hit again at once: silent until the 120 frames are up.
    for (int k = 0; k < 3; ++k) {
        // One round is 30 + 8 + 30 + 10 = 78 frames: turn about, drive off, turn back, hit again.
        // Three rounds make 234, so with knocks 120 frames apart only one more fits after the
        // first; a third would need 240.
        release(1);
        frames(30);  // turns half round
        press(1);
        frames(8);
        release(1);
        frames(30);
        press(1);
        frames(10);
    }
    EXPECT_LE(sim->sounds_named("snd_caepelota"), 2) << "about 260 frames of knocks";
}

TEST_F(Game19, SpawnersPlaceAHalfSizeConeOnceInNineAndThenGo) {
    int spawners = 0, cones = 0, lingering = 0;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        enter(0, seed);
        for (auto* s : zr::all<obj_creadorconos_19>()) {
            ++spawners;
            EXPECT_TRUE(s->pistalimpia == 2 || s->pistalimpia == 3);
            if (s->pistalimpia == 2) ++lingering;
        }
        for (auto* c : zr::all<obj_cono_19>()) {
            ++cones;
            EXPECT_DOUBLE_EQ(c->xscale, 0.5);
            EXPECT_DOUBLE_EQ(c->yscale, 0.5);
            EXPECT_DOUBLE_EQ(c->angle, std::round(c->angle));
        }
        frames(61);
        for (auto* s : zr::all<obj_creadorconos_19>()) EXPECT_EQ(s->pistalimpia, 3);
    }
    // 12 spawners a race, 480 draws: about 53 cones, 160 lingering spawners.
    EXPECT_GT(cones, 25);
    // A ninth of 480 is about 53, with a spread of about 7, so both bounds lie some four spreads
    // away.
    EXPECT_LT(cones, 85);
    EXPECT_GT(lingering, 0);
    EXPECT_GT(spawners, lingering);
}

TEST_F(Game19, KeyNRestartsTheRaceOnlyAsATestingKeyAndNeverOnceWon) {
    enter();
    // Moves red off its starting x of 560, so that a restart would show.
    drive_straight(1, 20);
    const double x = car(1)->x;
    key_n();
    EXPECT_DOUBLE_EQ(car(1)->x, x) << "without --test-keys N does nothing";
    sim->rt.test_keys = true;
    sim->rt.global("puntajej1j19") = 2;
    key_n();
    EXPECT_NEAR(car(1)->x, 560, 0.01);
    EXPECT_EQ(score(1), 2) << "the score stays";

    sim->rt.global("puntajej1j19") = 4;
    ASSERT_GT(drive_lap(1), 0);
    frames(3);
    ASSERT_TRUE(sim->first("obj_win"));
    // Taken with the overlay open; a restart would put the car back at 560.
    const double won_x = car(1)->x;
    key_n();
    frames(10);
    EXPECT_DOUBLE_EQ(car(1)->x, won_x);
    EXPECT_EQ(score(1), 5);
}

}  // namespace
