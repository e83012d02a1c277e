// Game 3 played headless through its buttons: the lumberjacks jump when a log
// rolls up to them, or stand and get bowled over.
#include "games/game03/game03.h"

#include <cmath>
#include <memory>
#include <set>

#include "tests/games/arena_test.h"

namespace {

using game03::Jumper;
using game03::obj_troncoj3;

class LogDodge : public zt::ArenaTest {
protected:
    LogDodge() : ArenaTest("room_juego3", 3) {}

    void tap(int side) {
        press(side);
        frame();
        release(side);
    }
    Jumper* jumper(int side) {
        return static_cast<Jumper*>(sim->first(side == 1 ? "obj_jugador1j3" : "obj_jugador2j3"));
    }
    double rival_score(int side) { return score(3 - side); }

    // Frames until the nearest log rolling towards the jumper reaches him;
    // a large number when none is coming.
    double frames_to_arrival(int side) {
        Jumper* j = jumper(side);
        const zr::Box bj = j->bbox();
        double best = 1e9;
        for (obj_troncoj3* t : zr::all<obj_troncoj3>()) {
            const zr::Box bt = t->bbox();
            if (bt.bottom < 540) continue;  // still on the wedge or in the air
            const double v = t->vx();
            const double gap = side == 1 ? bt.left - bj.right : bj.left - bt.right;
            const double closing = side == 1 ? -v : v;
            if (gap < 0 || closing <= 0.5) continue;
            best = std::min(best, gap / closing);
        }
        return best;
    }

    // A player who jumps when a log is `warning` frames away. Returns the logs
    // each side let pass over.
    void play(int frames, double warning, int cleared[3]) {
        std::set<int> counted;
        for (int f = 0; f < frames; ++f) {
            for (int side : {1, 2})
                if (frames_to_arrival(side) <= warning && jumper(side)->tocando == 1) press(side);
            frame();
            release(1);
            release(2);
            for (int side : {1, 2}) {
                // a log behind the jumper on the ground has been cleared
                Jumper* j = jumper(side);
                for (obj_troncoj3* t : zr::all<obj_troncoj3>()) {
                    const bool behind = side == 1 ? t->x < j->x - 60 : t->x > j->x + 60;
                    if (behind && t->bbox().bottom > 540 && counted.insert(t->id()).second)
                        ++cleared[side];
                }
            }
        }
    }
};

TEST_F(LogDodge, ALogThatTouchesAJumperScoresForTheOtherSideAndBreaks) {
    enter();
    EXPECT_EQ(zr::fps(), 30) << "the arena runs at 30 frames per second";
    for (int side : {1, 2}) {
        const double before = rival_score(side);
        const int splinters = sim->count("obj_particulas");
        int f = 0;
        while (rival_score(side) == before && f++ < 900) frame();
        ASSERT_EQ(rival_score(side), before + 1) << "side " << side;
        EXPECT_EQ(jumper(side)->sprite(), side == 1 ? "spr_jugador1j3dano" : "spr_jugador2j3dano");
        EXPECT_GE(sim->count("obj_particulas"), splinters + 30);
        EXPECT_GE(sim->sounds_named("snd_tocoj3"), 1);
        for (int i = 0; i < 4; ++i) frame();
        EXPECT_EQ(jumper(side)->sprite(), side == 1 ? "spr_jugador1j3" : "spr_jugador2j3");
    }
    EXPECT_GE(sim->sounds_named("snd_click"), 2) << "logs knock on the wedge as they land";
}

TEST_F(LogDodge, JumpingOverTheRollingLogsKeepsBothSidesAtZero) {
    enter();
    int cleared[3] = {0, 0, 0};
    play(1800, 6, cleared);  // a minute of play
    EXPECT_EQ(sim->g("puntajej1j3"), 0);
    EXPECT_EQ(sim->g("puntajej2j3"), 0);
    EXPECT_GE(cleared[1], 12);
    EXPECT_GE(cleared[2], 12);
    EXPECT_GE(sim->sounds_named("snd_saltarj3"), 24);
}

TEST_F(LogDodge, AJumpStartsOnlyFromTheGround) {
    enter();
    Jumper* red = jumper(1);
    frame();
    ASSERT_EQ(red->tocando, 1);
    EXPECT_EQ(static_cast<int>(red->frame), 0);
    tap(1);
    const int jumps_made = sim->sounds_named("snd_saltarj3");
    EXPECT_EQ(jumps_made, 1);
    double height = red->y;
    for (int i = 0; i < 4; ++i) frame();
    EXPECT_LT(red->y, height - 20) << "rising";
    EXPECT_EQ(red->tocando, 0);
    EXPECT_GT(red->anim_speed, 0) << "the jump animation plays in the air";
    tap(1);  // in the air: nothing
    EXPECT_EQ(sim->sounds_named("snd_saltarj3"), jumps_made);
    // Back on the ground (within 2 px) he can jump again at once.
    int f = 0;
    while (red->tocando == 0 && f++ < 60) frame();
    ASSERT_EQ(red->tocando, 1);
    EXPECT_LT(f, 30) << "about 24 frames in the air";
    height = red->y;
    tap(1);
    EXPECT_EQ(sim->sounds_named("snd_saltarj3"), jumps_made + 1);
    frame();
    EXPECT_LT(red->y, height);
    EXPECT_NEAR(red->x, red->xstart, 0.5) << "the slider keeps him in place";
}

TEST_F(LogDodge, TwoLogsStrikingBothJumpersInOneFrameGiveBothPoints) {
    enter();
    frame();
    Jumper* red = jumper(1);
    Jumper* blue = jumper(2);
    // Two logs rolling in at the same speed from the same distance.
    zr::Entity* a = zr::spawn<obj_troncoj3>(red->x + 90, red->y - 31);
    zr::Entity* b = zr::spawn<obj_troncoj3>(blue->x - 90, blue->y - 31);
    a->set_velocity(-12, 0);
    b->set_velocity(12, 0);
    int f = 0;
    while (sim->g("puntajej1j3") + sim->g("puntajej2j3") == 0 && f++ < 30) frame();
    EXPECT_EQ(sim->g("puntajej1j3"), 1);
    EXPECT_EQ(sim->g("puntajej2j3"), 1);
}

TEST_F(LogDodge, UnderTheOverlayTheDispenserDropsNothingButKeepsItsTimers) {
    enter();
    for (int i = 0; i < 5; ++i) frame();
    sim->rt.global("puntajej1j3") = 5;
    frame();
    ASSERT_NE(sim->first("obj_win"), nullptr);
    const int wedge = sim->first("obj_trianguloj3")->id();
    const int logs = zr::count<obj_troncoj3>();
    int rearmed = 0;
    // Less than the overlay's 300 frames, after which it goes back to the menu.
    for (int f = 0; f < 280; ++f) {
        ASSERT_NE(zr::find(wedge), nullptr);
        const int t0 = zr::find(wedge)->timer[0];
        frame();
        ASSERT_EQ(zr::room(), "room_juego3");
        if (zr::find(wedge)->timer[0] > t0) ++rearmed;
    }
    EXPECT_EQ(zr::count<obj_troncoj3>(), logs);
    EXPECT_GE(rearmed, 3) << "the timers go on firing and re-arming";
}

}  // namespace
