// Game 21 played headless through its buttons: taps step the zombies, the
// first to reach the victim bites, every finished bite is a point and nobody
// walks any more.
#include "games/game21/game21.h"

#include <string>
#include <vector>

#include "runtime/audio.h"
#include "tests/games/arena_test.h"

namespace {

using namespace game21;

class Game21 : public zt::ArenaTest {
protected:
    Game21() : ArenaTest("room_juego21", 21) {}

    Zombie* zombie(int side) { return Zombie::of_side(side); }
    obj_victima* victim() { return zr::first<obj_victima>(); }

    // One tap of each side in `sides` (pressed together), then a rest.
    void tap(std::initializer_list<int> sides, int rest = 2) {
        for (int s : sides) press(s);
        frame();
        for (int s : sides) release(s);
        frames(rest);
    }
    // Taps until a zombie bites (at most `limit` taps).
    int race(std::initializer_list<int> sides, int limit = 400) {
        int n = 0;
        while (n < limit && zombie(1)->atacando == 0 && zombie(2)->atacando == 0) {
            tap(sides);
            ++n;
        }
        return n;
    }
};

TEST_F(Game21, ATapIsOneStepAndOneWalkingPicture) {
    enter();
    zt::GainLog log;
    sim->rt.set_audio_device(&log);
    frames(3);
    const double x1 = zombie(1)->x, x2 = zombie(2)->x;
    EXPECT_NEAR(x1, kZombieStartX, 0.01);
    // Ten taps bring the walk round to its first picture again.
    for (int i = 1; i <= 12; ++i) {
        tap({1});
        EXPECT_NEAR(zombie(1)->x, x1 + kStepPx * i, 0.01);
        EXPECT_EQ(zombie(1)->frame, i % kWalkFrames) << "tap " << i;
    }
    EXPECT_NEAR(zombie(2)->x, x2, 0.01) << "blue's zombie stays";
    // Holding the button is a single step.
    press(2);
    frames(30);
    release(2);
    frames(2);
    EXPECT_NEAR(zombie(2)->x, x2 + kStepPx, 0.01);
    EXPECT_EQ(zombie(2)->frame, 1);
    EXPECT_EQ(zombie(2)->anim_speed, 0);

    EXPECT_EQ(sim->sounds_named("snd_tirasogaj9"), 13);
    int steps = 0;
    for (const auto& [name, gain] : log.plays)
        if (name == "snd_tirasogaj9") {
            EXPECT_DOUBLE_EQ(gain, kStepGain);
            ++steps;
        }
    EXPECT_EQ(steps, 13);
}

// The softer step belongs to this game's plays only: game 9 still yanks at
// the sound's full level.
TEST(Game21Sound, TheStepGainLeavesGameNineAlone) {
    zt::Sim sim(1);
    zt::GainLog log;
    sim.rt.set_audio_device(&log);
    sim.boot("room_juego9");
    for (int i = 0; i < 10 && zr::room() != "room_juego9"; ++i) sim.rt.run_frame();
    sim.rt.global("sonido") = 1;
    zr::play_sound("snd_tirasogaj9", false, kStepGain);  // as game 21 played it last
    zr::press_like_keyboard(sim.rt, zr::KEY_F1, true);
    sim.rt.run_frame();
    zr::press_like_keyboard(sim.rt, zr::KEY_F1, false);
    sim.rt.run_frame();
    sim.rt.run_frame();
    sim.rt.set_audio_device(nullptr);
    ASSERT_GE(log.plays.size(), 2u);
    EXPECT_EQ(log.plays.back().first, "snd_tirasogaj9");
    EXPECT_DOUBLE_EQ(log.plays.back().second, 1.0);
}

// Red gets there first: the victim falls, screams once and bleeds, nobody
// steps any more, and every bite is a point until the fifth wins.
TEST_F(Game21, TheFirstToArriveBitesFivePointsAndTheMatch) {
    for (int winner : {1, 2}) {
        SCOPED_TRACE(winner);
        enter();
        frames(2);
        const int loser = 3 - winner;
        // The winner taps three times for each of the loser's taps.
        int n = 0;
        while (n < 600 && zombie(1)->atacando == 0 && zombie(2)->atacando == 0) {
            if (n % 3 == 0)
                tap({winner, loser});
            else
                tap({winner});
            ++n;
        }
        ASSERT_EQ(zombie(winner)->atacando, 1);
        EXPECT_EQ(zombie(loser)->atacando, 0);
        frame();
        EXPECT_EQ(victim()->muerto, 1);
        EXPECT_EQ(victim()->sprite(), "spr_victimamuerta");
        EXPECT_EQ(sim->sounds_named("snd_nonooo"), 1);
        EXPECT_GT(sim->count("obj_particulas"), 0);

        // Taps now move neither zombie.
        const double xw = zombie(winner)->x, xl = zombie(loser)->x;
        for (int i = 0; i < 5; ++i) tap({1, 2});
        EXPECT_DOUBLE_EQ(zombie(winner)->x, xw);
        EXPECT_DOUBLE_EQ(zombie(loser)->x, xl);

        // A bite is six pictures at 0.3: one point every 20 frames.
        for (int i = 0; i < 200 && !kit::match_over(); ++i) frame();
        EXPECT_TRUE(kit::match_over());
        EXPECT_EQ(score(winner), 5);
        EXPECT_EQ(score(loser), 0);
        EXPECT_EQ(sim->sounds_named("snd_zombie"), 5);
        EXPECT_EQ(sim->sounds_named("snd_nonooo"), 1) << "the scream plays once";
        // Under the overlay the blood stops and no more points come.
        frames(120);
        EXPECT_EQ(score(winner), 5);
    }
}

// The bite starts at its first picture whatever the walk showed: the first
// point comes after a whole bite, not at once.
TEST_F(Game21, TheFirstPointTakesAWholeBite) {
    enter();
    frames(2);
    race({1});
    ASSERT_EQ(zombie(1)->atacando, 1);
    int frames_to_point = 0;
    while (score(1) == 0 && frames_to_point < 100) {
        frame();
        ++frames_to_point;
    }
    EXPECT_EQ(zombie(1)->sprite(), "spr_zombi1attac");
    EXPECT_GE(frames_to_point, 19);
    EXPECT_LE(frames_to_point, 22);
}

// Both arrive in the same frame: both bite and score on every bite, and red
// takes the tie.
TEST_F(Game21, BothArrivingTogetherBothBiteAndRedWinsTheTie) {
    enter();
    frames(2);
    race({1, 2});
    EXPECT_EQ(zombie(1)->atacando, 1);
    EXPECT_EQ(zombie(2)->atacando, 1);
    for (int i = 0; i < 200 && !kit::match_over(); ++i) frame();
    ASSERT_TRUE(kit::match_over());
    EXPECT_EQ(score(1), 5);
    EXPECT_EQ(score(2), 5);
    frames(5);
    ASSERT_NE(sim->first("obj_win"), nullptr);
    EXPECT_EQ(sim->first("obj_win")->frame, 0) << "red's colour";
}

// Left alone the victim strolls to x 1150 and stands idling there; a zombie
// still catches it.
TEST_F(Game21, TheVictimStopsNearTheEdgeAndIsCaughtThere) {
    enter();
    const double start = victim()->x;
    EXPECT_GE(start, kVictimStartMin);
    EXPECT_LE(start, kVictimStartMax);
    frames(100);
    EXPECT_NEAR(victim()->x, start + 100, 1.01);
    frames(1000);
    EXPECT_NEAR(victim()->x, kVictimStopX, 1.01);
    EXPECT_EQ(victim()->sprite(), "spr_victimaquieta");
    EXPECT_DOUBLE_EQ(victim()->anim_speed, kVictimIdleAnim);
    frames(60);
    EXPECT_NEAR(victim()->x, kVictimStopX, 1.01) << "it stays";
    race({2});
    EXPECT_EQ(zombie(2)->atacando, 1);
    frame();
    EXPECT_EQ(victim()->muerto, 1);
}

// Where the victim starts is drawn per play.
TEST_F(Game21, TheVictimStartsSomewhereElseEachPlay) {
    std::vector<double> starts;
    for (uint64_t seed : {1, 2, 3}) {
        enter(0, seed);
        starts.push_back(victim()->x);
    }
    EXPECT_FALSE(starts[0] == starts[1] && starts[1] == starts[2]);
}

}  // namespace
