// Game 1, spin-and-run football, played through real input: the keys F1 and
// F2 as a keyboard, the hold buttons and the input script deliver them.
#include "games/game01/game01.h"

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "kit/confetti.h"
#include "kit/match.h"
#include "tests/games/arena_test.h"

namespace {

using namespace game01;

// What red's key did, frame by frame, as an input script: the computer's
// presses, written down so that the keyboard can play them again.
class KeyRecorder {
public:
    // At the start of a frame: the key as the last frame read it.
    void feed(zr::Runtime& r) {
        const bool down = r.key_held(zr::KEY_F1);
        if (down == down_) return;
        down_ = down;
        const long at = r.frame() - 1;
        events.push_back({at, down});
        script_ << at << (down ? " press F1\n" : " release F1\n");
    }

    std::string script() const { return script_.str(); }
    std::vector<std::pair<long, bool>> events;

private:
    bool down_ = false;
    std::ostringstream script_;
};

// The football room; when asked, a player who aims (the hard computer
// player) plays red, and its key presses are recorded.
class Football : public zt::ArenaTest {
protected:
    Football() : ArenaTest("room_juego1", 1) {}

    void enter_aiming() {
        aiming_ = true;
        enter();
        computer_plays(1);
    }
    void on_frame(zr::Runtime& r) override {
        if (aiming_) aimer.feed(r);
    }

    obj_pelota* ball() { return zr::first<obj_pelota>(); }
    obj_jugadorj1* red_footballer() { return zr::first<obj_jugadorj1>(); }
    obj_jugador2j1* blue_footballer() { return zr::first<obj_jugador2j1>(); }
    // Runs until red's score changes; returns the frame run last, or -1.
    long run_to_red_goal(long limit) {
        const double before = score(1);
        for (long i = 0; i < limit; ++i) {
            frame();
            if (score(1) != before) return sim->rt.frame() - 1;
        }
        return -1;
    }
    // Runs frames until the footballer faces `dir` (drawn, counterclockwise)
    // within 2 degrees.
    template <class F>
    bool turn_until_facing(F* f, double dir) {
        for (int i = 0; i < 91; ++i) {
            if (std::fabs(zr::angle_difference(-f->body_angle(), dir)) <= 2) return true;
            frame();
        }
        return false;
    }

    KeyRecorder aimer;

private:
    bool aiming_ = false;
};

TEST_F(Football, KickOffLayout) {
    enter();
    ASSERT_EQ(sim->rt.room(), "room_juego1");
    ASSERT_NE(ball(), nullptr);
    EXPECT_EQ(sim->count("obj_jugadorj1"), 1);
    EXPECT_EQ(sim->count("obj_jugador2j1"), 1);
    EXPECT_EQ(sim->count("obj_boton1j1"), 1);
    EXPECT_EQ(sim->count("obj_boton2j1"), 1);
    EXPECT_EQ(sim->count("obj_arco1"), 1);
    EXPECT_EQ(sim->count("obj_arco2"), 1);
    EXPECT_GE(sim->count("obj_solidoj1"), 4);
    EXPECT_EQ(sim->count("obj_solido_arcos"), 4);
    EXPECT_NEAR(ball()->x, 640, 0.01);
    EXPECT_NEAR(ball()->y, 360, 0.01);
    EXPECT_EQ(zr::pixels_per_metre(), 50);
    // The flowers sway, each at its own pace.
    for (auto* f : zr::all<obj_flor_football>()) {
        EXPECT_GE(f->anim_speed, 0.03);
        EXPECT_LE(f->anim_speed, 0.08);
    }
}

TEST_F(Football, IdleFootballersTurnAFullCircleIn90FramesEachItsOwnWay) {
    enter();
    const double red0 = red_footballer()->body_angle(), blue0 = blue_footballer()->body_angle();
    sim->run(1);
    EXPECT_NEAR(zr::angle_difference(red_footballer()->body_angle(), red0), 4, 1e-3) << "clockwise";
    EXPECT_NEAR(zr::angle_difference(blue_footballer()->body_angle(), blue0), -4, 1e-3);
    sim->run(89);
    EXPECT_NEAR(zr::angle_difference(red_footballer()->body_angle(), red0), 0, 1e-3) << "full turn";
    EXPECT_NEAR(zr::angle_difference(blue_footballer()->body_angle(), blue0), 0, 1e-3);
    EXPECT_NEAR(red_footballer()->x, 400, 0.01) << "turning on the spot";
    EXPECT_EQ(red_footballer()->frame, 0);
}

TEST_F(Football, HoldingRunsStraightFastReleasingStopsAtOnceAndTurningGoesOn) {
    enter();
    auto* red = red_footballer();
    ASSERT_TRUE(turn_until_facing(red, 0)) << "facing right, above the ball";
    const long press = sim->rt.frame();
    const double start_x = red->x, start_y = red->y;
    const double heading = -red->body_angle();
    sim->hold(press, press + 24, zr::KEY_F1);
    sim->run(24);
    // Straight ahead in the facing direction, not turning.
    EXPECT_NEAR(
        zr::angle_difference(zr::point_direction(start_x, start_y, red->x, red->y), heading), 0,
        0.01);
    EXPECT_NEAR(zr::angle_difference(-red->body_angle(), heading), 0, 1e-3);
    EXPECT_GT(red->body_speed(), 18) << "near top speed after 0.4 s";
    EXPECT_GT(zr::point_distance(start_x, start_y, red->x, red->y), 300);
    EXPECT_GT(red->anim_speed, 0.75) << "running pictures at body speed / 24";
    const double angle_at_release = red->body_angle();
    sim->run(1);  // the release frame
    EXPECT_LT(red->body_speed(), 0.01) << "stops at once";
    EXPECT_EQ(red->anim_speed, 0);
    EXPECT_EQ(red->frame, 0);
    EXPECT_NEAR(zr::angle_difference(red->body_angle(), angle_at_release), 4, 1e-3);
    const double stop_x = red->x;
    sim->run(10);
    EXPECT_NEAR(zr::angle_difference(red->body_angle(), angle_at_release), 44, 1e-3)
        << "turns on from the angle it had";
    EXPECT_NEAR(red->x, stop_x, 0.01);
}

TEST_F(Football, FootballerCrossesThePitchInWellUnderTwoSeconds) {
    enter();
    auto* blue = blue_footballer();
    red_footballer()->set_position(400, 600);  // out of the way along y = 250
    // Blue runs opposite to its drawn angle: at drawn angle 0 it runs to the left.
    ASSERT_TRUE(turn_until_facing(blue, 0));
    const double x0 = blue->x;
    sim->press(sim->rt.frame(), zr::KEY_F2);
    long frames = 0;
    while (blue->x > x0 - 700 && frames < 120) {
        sim->run(1);
        ++frames;
    }
    EXPECT_LT(frames, 45) << "700 px in three quarters of a second: the 1160 px pitch in about one";
}

TEST_F(Football, AimedGoalScoresOnceWithConfettiAndTheRoomRestarts90FramesLater) {
    enter_aiming();
    const long goal = run_to_red_goal(400);
    ASSERT_GE(goal, 0) << "a player who aims scores within a few seconds";
    EXPECT_LT(goal, 360);
    EXPECT_EQ(score(1), 1);
    EXPECT_EQ(score(2), 0);
    EXPECT_EQ(ball()->gol, 1);
    EXPECT_EQ(kit::confetti_count(), 112) << "a burst, 7 x 16";
    EXPECT_EQ(sim->sounds_named("snd_festejogol"), 1);
    EXPECT_EQ(ball()->timer[0], 90);
    const int ball_id = ball()->id();

    sim->run(89);  // the ball sits in the net, nothing more is counted
    EXPECT_EQ(score(1), 1);
    EXPECT_EQ(ball()->id(), ball_id);
    EXPECT_GT(kit::confetti_count(), 0) << "still falling";
    sim->run(1);  // frame goal + 90: the restart
    ASSERT_NE(ball(), nullptr);
    EXPECT_NE(ball()->id(), ball_id);
    EXPECT_NEAR(ball()->x, 640, 0.01);
    EXPECT_NEAR(ball()->y, 360, 0.01);
    EXPECT_EQ(ball()->gol, 0);
    EXPECT_NEAR(red_footballer()->x, 400, 0.01);
    EXPECT_EQ(kit::confetti_count(), 0) << "the shower vanished with the room";
    EXPECT_EQ(score(1), 1) << "the score survives the restart";
}

TEST_F(Football, RecordedKeyPressesReplayTheSameGoal) {
    enter_aiming();
    const long goal = run_to_red_goal(400);
    ASSERT_GE(goal, 0);
    const std::vector<std::pair<long, bool>> recorded = aimer.events;
    ASSERT_FALSE(recorded.empty());
    aimer = KeyRecorder();
    enter();  // a new run: the keyboard plays what the computer pressed
    for (auto [at, down] : recorded) {
        if (down)
            sim->press(at, zr::KEY_F1);
        else
            sim->release(at, zr::KEY_F1);
    }
    EXPECT_EQ(run_to_red_goal(400), goal);
}

TEST_F(Football, FifthGoalSchedulesNoRestartAndTheOverlayShowsTheScorer) {
    enter_aiming();
    sim->rt.global("puntajej1j1") = 4;
    const long goal = run_to_red_goal(400);
    ASSERT_GE(goal, 0);
    EXPECT_EQ(score(1), 5);
    EXPECT_EQ(ball()->timer[0], -1) << "no restart";
    EXPECT_EQ(kit::confetti_count(), 112);
    EXPECT_EQ(sim->sounds_named("snd_festejogol"), 1);
    sim->run(1);
    zr::Entity* win = sim->first("obj_win");
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->frame, 0) << "red's colour";
    const int ball_id = ball()->id();
    sim->run(200);
    ASSERT_NE(ball(), nullptr);
    EXPECT_EQ(ball()->id(), ball_id) << "the room never restarted";
    EXPECT_EQ(sim->count("obj_win"), 1);
    EXPECT_EQ(sim->g("rojo"), 1);
}

TEST_F(Football, BallBouncingFromOneGoalIntoTheOtherScoresOnce) {
    enter();
    // Into red's net first; then, as if booted out, the length of the pitch
    // into blue's net, all within the 90 frames before the restart.
    sim->at(sim->rt.frame(), [](zr::Runtime&) {
        auto* b = zr::first<obj_pelota>();
        b->set_position(120, 360);
        b->set_velocity(-30, 0);
    });
    sim->run(20);
    EXPECT_EQ(score(2), 1) << "the ball in red's goal";
    EXPECT_LT(ball()->x, 40) << "it lies in the net";
    ball()->set_velocity(40, 0);
    double farthest = 0;
    for (int i = 0; i < 60; ++i) {
        sim->run(1);
        farthest = std::max(farthest, ball()->x);
    }
    EXPECT_GT(farthest, 1240) << "it reached the back of blue's net";
    EXPECT_EQ(score(1), 0) << "the same ball scores nothing more";
    EXPECT_EQ(score(2), 1);
    EXPECT_EQ(sim->sounds_named("snd_festejogol"), 1);
}

TEST_F(Football, FastBallLiftsAndLandsWithItsShadowFarther) {
    enter();
    sim->at(sim->rt.frame(), [](zr::Runtime&) {
        auto* b = zr::first<obj_pelota>();
        b->set_position(640, 560);
        b->set_velocity(30, 0);
    });
    double top = 1;
    long landed = -1;
    for (int i = 0; i < 80; ++i) {
        sim->run(1);
        top = std::max(top, ball()->xscale);
        if (top > 1.2 && landed < 0 && sim->sounds_named("snd_caepelota") > 0)
            landed = sim->rt.frame();
    }
    EXPECT_GT(top, 1.25) << "lifted";
    EXPECT_LE(top, 1.4);
    EXPECT_GE(landed, 0) << "and comes down with a thud";
    EXPECT_EQ(sim->sounds_named("snd_caepelota"), 1);
    EXPECT_EQ(ball()->xscale, 1);
    EXPECT_EQ(ball()->vaasonar, 0);
}

TEST_F(Football, FootstepsFallOnPictures1And6OnlyWithSound) {
    for (int sound : {1, 0}) {
        enter();
        sim->rt.global("sonido") = sound;
        std::vector<int> step_pictures;
        const long press = sim->rt.frame();
        sim->hold(press, press + 40, zr::KEY_F1);
        for (int i = 0; i < 40; ++i) {
            const int before = sim->sounds_named("snd_camina");
            sim->run(1);
            if (sim->sounds_named("snd_camina") > before)
                step_pictures.push_back(red_footballer()->indice);
        }
        if (sound == 0) {
            EXPECT_TRUE(step_pictures.empty());
            continue;
        }
        EXPECT_GE(step_pictures.size(), 3u);
        for (int p : step_pictures) EXPECT_TRUE(p == 1 || p == 6) << p;
    }
}

TEST_F(Football, EachTouchingFootballerKicksTheBallAwayFromItself) {
    // One footballer against the ball: it flies off; one on each side: the kicks cancel.
    for (bool both : {false, true}) {
        enter();
        sim->at(sim->rt.frame(), [both](zr::Runtime&) {
            zr::first<obj_jugadorj1>()->set_position(640 - 54, 360);
            zr::first<obj_jugador2j1>()->set_position(both ? 640 + 54 : 880, both ? 360 : 250);
        });
        sim->run(3);
        if (both) {
            EXPECT_NEAR(ball()->x, 640, 1) << "pushed from both sides at once";
            EXPECT_GE(sim->sounds_named("snd_golpepelota"), 2);
        } else {
            EXPECT_GT(ball()->vx(), 8) << "away from red";
            EXPECT_NEAR(ball()->vy(), 0, 0.5);
        }
    }
}

TEST_F(Football, BorderAndBumpSoundsOncePerContact) {
    enter();
    // The ball rolling along the top boards knocks once.
    sim->at(sim->rt.frame(), [](zr::Runtime&) {
        auto* b = zr::first<obj_pelota>();
        b->set_position(640, 40 + 23);
        b->set_velocity(12, -0.5);
    });
    sim->run(30);
    EXPECT_EQ(sim->sounds_named("snd_bordespelota"), 1);
    EXPECT_EQ(ball()->sonar, 0);
    ball()->set_position(640, 360);
    sim->run(1);
    EXPECT_EQ(ball()->sonar, 1) << "re-armed away from the boards";

    // Red runs into blue and keeps pushing: one bump; re-armed once apart.
    blue_footballer()->set_position(700, 120);
    red_footballer()->set_position(560, 120);
    ball()->set_position(640, 560);
    ASSERT_TRUE(turn_until_facing(red_footballer(), 0));
    const long press = sim->rt.frame();
    sim->hold(press, press + 30, zr::KEY_F1);
    sim->run(30);
    EXPECT_EQ(sim->sounds_named("snd_caepelota"), 1);
    EXPECT_EQ(red_footballer()->golpeamos, 1);
    red_footballer()->set_position(300, 560);
    sim->run(2);
    EXPECT_EQ(red_footballer()->golpeamos, 0);
}

TEST_F(Football, ScriptedMatchThroughTheBinaryReachesFiveGoalsAndTheOverlay) {
    // The aimer plays a whole match in process; its key presses, as an input
    // script, then play the same match in the real binary (where the
    // computer plays no side).
    enter_aiming();
    for (int g = 0; g < 5; ++g) ASSERT_GE(run_to_red_goal(3000), 0) << "goal " << g + 1;
    sim->run(5);
    ASSERT_NE(sim->first("obj_win"), nullptr);
    const long frames = sim->rt.frame() + 5;

    zt::TempDir dir;
    zt::write_file(dir.file("match.txt"), aimer.script());
    std::string out;
    const int rc = zt::run_binary("--headless --room room_juego1 --seed 1 --data-dir " + dir.path +
                                      " --frames " + std::to_string(frames) + " --input " +
                                      dir.file("match.txt") + " --dump " + dir.file("end.json"),
                                  &out);
    ASSERT_EQ(rc, 0) << out;
    zt::Json dump = zt::read_dump(dir.file("end.json"));
    ASSERT_TRUE(dump.is_object());
    EXPECT_EQ(dump["globals"]["puntajej1j1"], 5);
    EXPECT_EQ(dump["globals"]["puntajej2j1"], 0);
    EXPECT_EQ(zt::count_in_dump(dump, "obj_win"), 1);
}

}  // namespace
