// Game 1, spin-and-run football, played through real input: the keys F1 and
// F2 as the hold buttons and the input script deliver them.
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "games/game01/football.h"
#include "kit/confetti.h"
#include "tests/harness.h"

namespace {

constexpr int kScriptSource = 2;  // the input script's key source

bool win_shown() {
    zr::TypeInfo* t = zr::TypeRegistry::get().find("obj_win");
    return t && zr::rt().first_of(*t);
}

// Player 1 as a person who aims: turn until facing a spot behind the ball on
// the line to the blue goal, run there and stop; turn until facing the ball,
// which then lies between the footballer and the goal, and run through it.
// Only presses and releases F1; records what it did as an input script.
class Aimer {
public:
    void feed(zr::Runtime& r) {
        auto* j = zr::first<obj_jugadorj1>();
        auto* b = zr::first<obj_pelota>();
        if (!j || !b || win_shown()) return set(r, false);
        const double facing = -j->body_angle();
        if (!down_) {
            if (b->gol == 1 || b->body_speed() > 1.5) return;  // wait for a still ball
            const double gx = 1250, gy = 360;                  // the middle of the blue goal
            const double to_goal = zr::point_direction(b->x, b->y, gx, gy);
            const double sx = b->x - zr::lengthdir_x(kBehind, to_goal);
            const double sy = b->y - zr::lengthdir_y(kBehind, to_goal);
            const bool lined_up = zr::point_distance(j->x, j->y, sx, sy) < kNear;
            shooting_ = lined_up;
            tx_ = lined_up ? b->x : sx;
            ty_ = lined_up ? b->y : sy;
            const double want = zr::point_direction(j->x, j->y, tx_, ty_);
            if (std::fabs(zr::angle_difference(facing, want)) <= 2) {
                best_ = zr::point_distance(j->x, j->y, tx_, ty_);
                ran_ = 0;
                set(r, true);
            }
            return;
        }
        ++ran_;
        if (shooting_) {
            if (b->body_speed() > 8 || ran_ > 60) set(r, false);
            return;
        }
        const double d = zr::point_distance(j->x, j->y, tx_, ty_);
        if (d < 10 || d > best_ + 0.5 || ran_ > 120) set(r, false);
        best_ = std::min(best_, d);
    }

    std::string script() const { return script_.str(); }
    std::vector<std::pair<long, bool>> events;

private:
    static constexpr double kBehind = 80;  // px behind the ball
    static constexpr double kNear = 24;

    void set(zr::Runtime& r, bool down) {
        if (down == down_) return;
        down_ = down;
        r.key_source(kScriptSource, zr::KEY_F1, down);
        events.push_back({r.frame(), down});
        script_ << r.frame() << (down ? " press F1\n" : " release F1\n");
    }

    bool down_ = false, shooting_ = false;
    double tx_ = 0, ty_ = 0, best_ = 0;
    int ran_ = 0;
    std::ostringstream script_;
};

// A Sim in the football room with the aimer at player 1's button.
struct Match {
    zt::Sim sim;
    Aimer aimer;
    explicit Match(bool aim = true) {
        if (aim) {
            auto feed = sim.rt.on_frame_start;
            sim.rt.on_frame_start = [this, feed](zr::Runtime& r) {
                feed(r);
                aimer.feed(r);
            };
        }
        sim.boot("room_juego1");
        sim.run_until(2);
    }
    obj_pelota* ball() { return zr::first<obj_pelota>(); }
    obj_jugadorj1* red() { return zr::first<obj_jugadorj1>(); }
    obj_jugador2j1* blue() { return zr::first<obj_jugador2j1>(); }
    double red_score() { return sim.g("puntajej1j1"); }
    double blue_score() { return sim.g("puntajej2j1"); }
    // Runs until red's score changes; returns the frame run last, or -1.
    long run_to_red_goal(long limit) {
        const double before = red_score();
        for (long i = 0; i < limit; ++i) {
            sim.run(1);
            if (red_score() != before) return sim.rt.frame() - 1;
        }
        return -1;
    }
};

TEST(Football, KickOffLayout) {
    Match m(false);
    ASSERT_EQ(m.sim.rt.room(), "room_juego1");
    ASSERT_NE(m.ball(), nullptr);
    EXPECT_EQ(m.sim.count("obj_jugadorj1"), 1);
    EXPECT_EQ(m.sim.count("obj_jugador2j1"), 1);
    EXPECT_EQ(m.sim.count("obj_boton1j1"), 1);
    EXPECT_EQ(m.sim.count("obj_boton2j1"), 1);
    EXPECT_EQ(m.sim.count("obj_arco1"), 1);
    EXPECT_EQ(m.sim.count("obj_arco2"), 1);
    EXPECT_GE(m.sim.count("obj_solidoj1"), 4);
    EXPECT_EQ(m.sim.count("obj_solido_arcos"), 4);
    EXPECT_NEAR(m.ball()->x, 640, 0.01);
    EXPECT_NEAR(m.ball()->y, 360, 0.01);
    EXPECT_EQ(m.sim.rt.physics().ppm(), game01::kPixelsPerMetre);
    // The flowers sway, each at its own pace.
    for (auto* f : zr::all<obj_flor_football>()) {
        EXPECT_GE(f->anim_speed, 0.03);
        EXPECT_LE(f->anim_speed, 0.08);
    }
}

TEST(Football, IdleFootballersTurnAFullCircleIn90FramesEachItsOwnWay) {
    Match m(false);
    const double red0 = m.red()->body_angle(), blue0 = m.blue()->body_angle();
    m.sim.run(1);
    EXPECT_NEAR(zr::angle_difference(m.red()->body_angle(), red0), 4, 1e-3) << "clockwise";
    EXPECT_NEAR(zr::angle_difference(m.blue()->body_angle(), blue0), -4, 1e-3);
    m.sim.run(89);
    EXPECT_NEAR(zr::angle_difference(m.red()->body_angle(), red0), 0, 1e-3) << "full turn";
    EXPECT_NEAR(zr::angle_difference(m.blue()->body_angle(), blue0), 0, 1e-3);
    EXPECT_NEAR(m.red()->x, 400, 0.01) << "turning on the spot";
    EXPECT_EQ(m.red()->frame, 0);
}

// Runs frames until the footballer faces `dir` (drawn, counterclockwise) within 2 degrees.
template <class F>
bool turn_until_facing(zt::Sim& sim, F* f, double dir) {
    for (int i = 0; i < 91; ++i) {
        if (std::fabs(zr::angle_difference(-f->body_angle(), dir)) <= 2) return true;
        sim.run(1);
    }
    return false;
}

TEST(Football, HoldingRunsStraightFastReleasingStopsAtOnceAndTurningGoesOn) {
    Match m(false);
    auto* red = m.red();
    ASSERT_TRUE(turn_until_facing(m.sim, red, 0)) << "facing right, above the ball";
    const long press = m.sim.rt.frame();
    const double start_x = red->x, start_y = red->y;
    const double heading = -red->body_angle();
    m.sim.hold(press, press + 24, zr::KEY_F1);
    m.sim.run(24);
    // Straight ahead in the facing direction, not turning.
    EXPECT_NEAR(
        zr::angle_difference(zr::point_direction(start_x, start_y, red->x, red->y), heading), 0,
        0.01);
    EXPECT_NEAR(zr::angle_difference(-red->body_angle(), heading), 0, 1e-3);
    EXPECT_GT(red->body_speed(), 18) << "near top speed after 0.4 s";
    EXPECT_GT(zr::point_distance(start_x, start_y, red->x, red->y), 300);
    EXPECT_GT(red->anim_speed, 0.75) << "running pictures at body speed / 24";
    const double angle_at_release = red->body_angle();
    m.sim.run(1);  // the release frame
    EXPECT_LT(red->body_speed(), 0.01) << "stops at once";
    EXPECT_EQ(red->anim_speed, 0);
    EXPECT_EQ(red->frame, 0);
    EXPECT_NEAR(zr::angle_difference(red->body_angle(), angle_at_release), 4, 1e-3);
    const double stop_x = red->x;
    m.sim.run(10);
    EXPECT_NEAR(zr::angle_difference(red->body_angle(), angle_at_release), 44, 1e-3)
        << "turns on from the angle it had";
    EXPECT_NEAR(red->x, stop_x, 0.01);
}

TEST(Football, FootballerCrossesThePitchInWellUnderTwoSeconds) {
    Match m(false);
    auto* blue = m.blue();
    m.red()->set_position(400, 600);  // out of the way along y = 250
    // Blue runs opposite to its drawn angle: at drawn angle 0 it runs to the left.
    ASSERT_TRUE(turn_until_facing(m.sim, blue, 0));
    const double x0 = blue->x;
    m.sim.press(m.sim.rt.frame(), zr::KEY_F2);
    long frames = 0;
    while (blue->x > x0 - 700 && frames < 120) {
        m.sim.run(1);
        ++frames;
    }
    EXPECT_LT(frames, 45) << "700 px in three quarters of a second: the 1160 px pitch in about one";
}

TEST(Football, AimedGoalScoresOnceWithConfettiAndTheRoomRestarts90FramesLater) {
    Match m;
    const long goal = m.run_to_red_goal(400);
    ASSERT_GE(goal, 0) << "a player who aims scores within a few seconds";
    EXPECT_LT(goal, 360);
    EXPECT_EQ(m.red_score(), 1);
    EXPECT_EQ(m.blue_score(), 0);
    EXPECT_EQ(m.ball()->gol, 1);
    EXPECT_EQ(kit::confetti_count(), 112) << "a burst, 7 x 16";
    EXPECT_EQ(m.sim.sounds_named("snd_festejogol"), 1);
    EXPECT_EQ(m.ball()->timer[0], 90);
    const int ball_id = m.ball()->id();

    m.sim.run(89);  // the ball sits in the net, nothing more is counted
    EXPECT_EQ(m.red_score(), 1);
    EXPECT_EQ(m.ball()->id(), ball_id);
    EXPECT_GT(kit::confetti_count(), 0) << "still falling";
    m.sim.run(1);  // frame goal + 90: the restart
    ASSERT_NE(m.ball(), nullptr);
    EXPECT_NE(m.ball()->id(), ball_id);
    EXPECT_NEAR(m.ball()->x, 640, 0.01);
    EXPECT_NEAR(m.ball()->y, 360, 0.01);
    EXPECT_EQ(m.ball()->gol, 0);
    EXPECT_NEAR(m.red()->x, 400, 0.01);
    EXPECT_EQ(kit::confetti_count(), 0) << "the shower vanished with the room";
    EXPECT_EQ(m.red_score(), 1) << "the score survives the restart";
}

TEST(Football, RecordedKeyPressesReplayTheSameGoal) {
    Match bot;
    const long goal = bot.run_to_red_goal(400);
    ASSERT_GE(goal, 0);
    Match replay(false);
    for (auto [frame, down] : bot.aimer.events) {
        if (down)
            replay.sim.press(frame, zr::KEY_F1);
        else
            replay.sim.release(frame, zr::KEY_F1);
    }
    EXPECT_EQ(replay.run_to_red_goal(400), goal);
}

TEST(Football, FifthGoalSchedulesNoRestartAndTheOverlayShowsTheScorer) {
    Match m;
    m.sim.rt.global("puntajej1j1") = 4;
    const long goal = m.run_to_red_goal(400);
    ASSERT_GE(goal, 0);
    EXPECT_EQ(m.red_score(), 5);
    EXPECT_EQ(m.ball()->timer[0], -1) << "no restart";
    EXPECT_EQ(kit::confetti_count(), 112);
    EXPECT_EQ(m.sim.sounds_named("snd_festejogol"), 1);
    m.sim.run(1);
    zr::Entity* win = m.sim.first("obj_win");
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->frame, 0) << "red's colour";
    const int ball_id = m.ball()->id();
    m.sim.run(200);
    ASSERT_NE(m.ball(), nullptr);
    EXPECT_EQ(m.ball()->id(), ball_id) << "the room never restarted";
    EXPECT_EQ(m.sim.count("obj_win"), 1);
    EXPECT_EQ(m.sim.g("rojo"), 1);
}

TEST(Football, BallBouncingFromOneGoalIntoTheOtherScoresOnce) {
    Match m(false);
    // Into red's net first; then, as if booted out, the length of the pitch
    // into blue's net, all within the 90 frames before the restart.
    m.sim.at(m.sim.rt.frame(), [](zr::Runtime&) {
        auto* b = zr::first<obj_pelota>();
        b->set_position(120, 360);
        b->set_velocity(-30, 0);
    });
    m.sim.run(20);
    EXPECT_EQ(m.blue_score(), 1) << "the ball in red's goal";
    EXPECT_LT(m.ball()->x, 40) << "it lies in the net";
    m.ball()->set_velocity(40, 0);
    double farthest = 0;
    for (int i = 0; i < 60; ++i) {
        m.sim.run(1);
        farthest = std::max(farthest, m.ball()->x);
    }
    EXPECT_GT(farthest, 1240) << "it reached the back of blue's net";
    EXPECT_EQ(m.red_score(), 0) << "the same ball scores nothing more";
    EXPECT_EQ(m.blue_score(), 1);
    EXPECT_EQ(m.sim.sounds_named("snd_festejogol"), 1);
}

TEST(Football, FastBallLiftsAndLandsWithItsShadowFarther) {
    Match m(false);
    m.sim.at(m.sim.rt.frame(), [](zr::Runtime&) {
        auto* b = zr::first<obj_pelota>();
        b->set_position(640, 560);
        b->set_velocity(30, 0);
    });
    double top = 1;
    long landed = -1;
    for (int i = 0; i < 80; ++i) {
        m.sim.run(1);
        top = std::max(top, m.ball()->xscale);
        if (top > 1.2 && landed < 0 && m.sim.sounds_named("snd_caepelota") > 0)
            landed = m.sim.rt.frame();
    }
    EXPECT_GT(top, 1.25) << "lifted";
    EXPECT_LE(top, 1.4);
    EXPECT_GE(landed, 0) << "and comes down with a thud";
    EXPECT_EQ(m.sim.sounds_named("snd_caepelota"), 1);
    EXPECT_EQ(m.ball()->xscale, 1);
    EXPECT_EQ(m.ball()->vaasonar, 0);
}

TEST(Football, FootstepsFallOnPictures1And6OnlyWithSound) {
    for (int sound : {1, 0}) {
        Match m(false);
        m.sim.rt.global("sonido") = sound;
        std::vector<int> step_pictures;
        const long press = m.sim.rt.frame();
        m.sim.hold(press, press + 40, zr::KEY_F1);
        for (int i = 0; i < 40; ++i) {
            const int before = m.sim.sounds_named("snd_camina");
            m.sim.run(1);
            if (m.sim.sounds_named("snd_camina") > before) step_pictures.push_back(m.red()->indice);
        }
        if (sound == 0) {
            EXPECT_TRUE(step_pictures.empty());
            continue;
        }
        EXPECT_GE(step_pictures.size(), 3u);
        for (int p : step_pictures) EXPECT_TRUE(p == 1 || p == 6) << p;
    }
}

TEST(Football, EachTouchingFootballerKicksTheBallAwayFromItself) {
    // One footballer against the ball: it flies off; one on each side: the kicks cancel.
    for (bool both : {false, true}) {
        Match m(false);
        m.sim.at(m.sim.rt.frame(), [both](zr::Runtime&) {
            zr::first<obj_jugadorj1>()->set_position(640 - 54, 360);
            zr::first<obj_jugador2j1>()->set_position(both ? 640 + 54 : 880, both ? 360 : 250);
        });
        m.sim.run(3);
        if (both) {
            EXPECT_NEAR(m.ball()->x, 640, 1) << "pushed from both sides at once";
            EXPECT_GE(m.sim.sounds_named("snd_golpepelota"), 2);
        } else {
            EXPECT_GT(m.ball()->vx(), 8) << "away from red";
            EXPECT_NEAR(m.ball()->vy(), 0, 0.5);
        }
    }
}

TEST(Football, BorderAndBumpSoundsOncePerContact) {
    Match m(false);
    // The ball rolling along the top boards knocks once.
    m.sim.at(m.sim.rt.frame(), [](zr::Runtime&) {
        auto* b = zr::first<obj_pelota>();
        b->set_position(640, 40 + 23);
        b->set_velocity(12, -0.5);
    });
    m.sim.run(30);
    EXPECT_EQ(m.sim.sounds_named("snd_bordespelota"), 1);
    EXPECT_EQ(m.ball()->sonar, 0);
    m.ball()->set_position(640, 360);
    m.sim.run(1);
    EXPECT_EQ(m.ball()->sonar, 1) << "re-armed away from the boards";

    // Red runs into blue and keeps pushing: one bump; re-armed once apart.
    m.blue()->set_position(700, 120);
    m.red()->set_position(560, 120);
    m.ball()->set_position(640, 560);
    ASSERT_TRUE(turn_until_facing(m.sim, m.red(), 0));
    const long press = m.sim.rt.frame();
    m.sim.hold(press, press + 30, zr::KEY_F1);
    m.sim.run(30);
    EXPECT_EQ(m.sim.sounds_named("snd_caepelota"), 1);
    EXPECT_EQ(m.red()->golpeamos, 1);
    m.red()->set_position(300, 560);
    m.sim.run(2);
    EXPECT_EQ(m.red()->golpeamos, 0);
}

TEST(Football, ScriptedMatchThroughTheBinaryReachesFiveGoalsAndTheOverlay) {
    // The aimer plays a whole match in process; its key presses, as an input
    // script, then play the same match in the real binary.
    Match m;
    for (int g = 0; g < 5; ++g) ASSERT_GE(m.run_to_red_goal(800), 0) << "goal " << g + 1;
    m.sim.run(5);
    ASSERT_NE(m.sim.first("obj_win"), nullptr);
    const long frames = m.sim.rt.frame() + 5;

    zt::TempDir dir;
    zt::write_file(dir.file("match.txt"), m.aimer.script());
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
