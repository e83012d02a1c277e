// Game 10 played headless through its buttons: the gunmen wait for the green
// lamp and draw; a press before it gives the rival a point.
#include "games/game10/game10.h"

#include <string>

#include "kit/match.h"
#include "screens/cards.h"
#include "tests/games/arena_test.h"

namespace {

using namespace game10;

class Game10 : public zt::ArenaTest {
protected:
    Game10() : ArenaTest("room_juego10", 10) {}

    // A press of one frame: the press runs in that frame, the release in the next.
    void tap(int side) {
        press(side);
        frame();
        release(side);
    }
    Gunman* gunman(int side) { return Gunman::of_side(side); }
    obj_indicadorj10* signal() { return zr::first<obj_indicadorj10>(); }
    int bullets() { return zr::count<obj_proyectil1j10>(); }

    // Entered at 0 : 0 the card is up first; run until it has gone.
    void wait_for_card() {
        for (int i = 0; i < 300 && zr::exists<obj_cartelduelo>(); ++i) frame();
        ASSERT_FALSE(zr::exists<obj_cartelduelo>());
    }
    void wait_for_signal() {
        for (int i = 0; i < 400 && signal()->disparar == 0; ++i) frame();
        ASSERT_EQ(signal()->disparar, 1);
    }
    // Runs until a bullet has found a gunman; returns the frames it took.
    int fly() {
        int n = 0;
        for (; n < 200 && bullets() > 0; ++n) frame();
        return n;
    }
};

TEST_F(Game10, EachSideScoresByDrawingFirstAfterTheSignalAtEveryFrameRate) {
    for (int fps : {60, 40, 30}) {
        enter(fps);
        wait_for_card();
        for (int side : {1, 2}) {
            SCOPED_TRACE(std::to_string(fps) + " fps, side " + std::to_string(side));
            wait_for_signal();
            const double before = score(side), other = score(3 - side);
            const double start_x = gunman(3 - side)->x;
            tap(side);
            ASSERT_EQ(bullets(), 1);
            EXPECT_EQ(gunman(side)->armado, 0);
            EXPECT_EQ(sim->sounds_named("snd_disparo"), side);
            fly();
            EXPECT_EQ(score(side), before + 1);
            EXPECT_EQ(score(3 - side), other);
            // The hit gunman lies down 50 px further back; the signal shows wait.
            Gunman* hit = gunman(3 - side);
            EXPECT_NEAR(hit->body_angle(), side == 1 ? 90 : 270, 1e-3);
            EXPECT_NEAR(hit->x, start_x + (side == 1 ? 50 : -50), 1);
            EXPECT_EQ(hit->anim_speed, 0);
            EXPECT_EQ(signal()->disparar, 0);
            EXPECT_EQ(sim->sounds_named("snd_enblancoj10"), side);
            // 80 frames after the hit the next rally starts: both armed and standing.
            const int id = hit->id();
            frames(79);
            ASSERT_EQ(zr::find(id), hit);
            frame();
            EXPECT_EQ(zr::find(id), nullptr);
            EXPECT_EQ(gunman(1)->armado + gunman(2)->armado, 2);
            EXPECT_EQ(gunman(1)->body_angle() + gunman(2)->body_angle(), 0);
            EXPECT_EQ(signal()->disparar, 0);
            EXPECT_FALSE(zr::exists<obj_cartelduelo>());  // the score is no longer 0 : 0
        }
    }
}

TEST_F(Game10, EveryEarlyPressGivesTheRivalAPointAndFiveEndTheMatchWithoutAShot) {
    enter();
    wait_for_card();
    ASSERT_EQ(signal()->disparar, 0);
    for (int i = 0; i < 3; ++i) {
        tap(1);
        frame();
    }
    EXPECT_EQ(score(2), 3);
    EXPECT_EQ(score(1), 0);
    EXPECT_EQ(sim->sounds_named("snd_nodispararj10"), 3);
    // The rally goes on: red is still armed, nothing was fired or restarted.
    EXPECT_EQ(gunman(1)->armado, 1);
    EXPECT_EQ(bullets(), 0);
    const int id = gunman(1)->id();
    tap(1);
    frame();
    tap(1);
    frames(2);
    EXPECT_EQ(score(2), 5);
    EXPECT_TRUE(kit::match_over());
    EXPECT_EQ(sim->g("azul"), 1);
    EXPECT_EQ(sim->g("rojo"), 0);
    EXPECT_EQ(sim->sounds_named("snd_disparo"), 0);
    // Under the overlay the key no longer counts and the room stays.
    tap(1);
    frames(100);
    EXPECT_EQ(score(2), 5);
    EXPECT_EQ(zr::find(id), gunman(1));
}

TEST_F(Game10, WhileTheCardIsUpPressesDoNothingAndTheSignalPutsItselfOff) {
    enter();
    ASSERT_TRUE(zr::exists<obj_cartelduelo>());
    EXPECT_EQ(sim->g("cartelduelo"), 1);
    tap(1);
    tap(2);
    frame();
    EXPECT_EQ(score(1) + score(2), 0);
    EXPECT_EQ(bullets(), 0);
    // The signal's time comes while the card is still up: a fresh wait of
    // 40 to 300 frames instead of the green lamp.
    for (int i = 0; i < 20; ++i) {
        signal()->set_timer(0, 1);
        frame();
        ASSERT_TRUE(zr::exists<obj_cartelduelo>());
        EXPECT_EQ(signal()->disparar, 0);
        EXPECT_GE(signal()->timer[0], 40 - 1);
        EXPECT_LE(signal()->timer[0], 300);
    }
    EXPECT_EQ(sim->sounds_named("snd_verdedisparar"), 0);
    // Once the card has gone the signal turns green by itself.
    wait_for_card();
    wait_for_signal();
    EXPECT_EQ(signal()->frame, 1);
    EXPECT_EQ(sim->sounds_named("snd_verdedisparar"), 1);
}

// Two shots fired in one frame land in one frame: one point, one gunman down,
// and over several rallies either side may be the one who went down first.
TEST_F(Game10, TwoShotsInOneFrameCrossAndOnlyOneScores) {
    int wins[3] = {0, 0, 0};
    for (int fps : {60, 30}) {
        for (uint64_t seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE(std::to_string(fps) + " fps, seed " + std::to_string(seed));
            enter(fps, seed);
            wait_for_card();
            wait_for_signal();
            press(1);
            press(2);
            frame();
            release(1);
            release(2);
            ASSERT_EQ(bullets(), 2);
            fly();
            ASSERT_EQ(score(1) + score(2), 1);
            EXPECT_EQ(bullets(), 0);
            EXPECT_EQ(sim->sounds_named("snd_enblancoj10"), 1);
            // The scorer stands, the other lies in the street.
            const int winner = score(1) == 1 ? 1 : 2;
            EXPECT_TRUE(gunman(winner)->standing());
            EXPECT_FALSE(gunman(3 - winner)->standing());
            ++wins[winner];
        }
    }
    EXPECT_GT(wins[1], 0);
    EXPECT_GT(wins[2], 0);
}

TEST_F(Game10, OnceAHitIsScoredNeitherKeyCountsUntilTheNextRally) {
    enter();
    wait_for_card();
    wait_for_signal();
    tap(1);
    fly();
    ASSERT_EQ(score(1), 1);
    // The signal shows wait again while blue lies in the street: a press by
    // either side is no early press and fires nothing.
    for (int side : {2, 1, 2}) {
        tap(side);
        frame();
    }
    EXPECT_EQ(score(1), 1);
    EXPECT_EQ(score(2), 0);
    EXPECT_EQ(bullets(), 0);
    EXPECT_EQ(sim->sounds_named("snd_nodispararj10"), 0);
    // After the restart an early press counts again.
    frames(80);
    tap(2);
    EXPECT_EQ(score(1), 2);
}

TEST_F(Game10, TheWinningHitOpensTheOverlayAndTheRoomStays) {
    enter();
    sim->rt.global("puntajej2j10") = 4;
    sim->rt.global("puntajej1j10") = 2;
    wait_for_card();
    wait_for_signal();
    tap(2);
    fly();
    frame();
    EXPECT_EQ(score(2), 5);
    EXPECT_TRUE(kit::match_over());
    EXPECT_EQ(sim->g("azul"), 1);
    const int id = gunman(1)->id();
    EXPECT_FALSE(gunman(1)->standing());
    frames(200);
    EXPECT_EQ(zr::find(id), gunman(1));
    EXPECT_EQ(sim->g("azul"), 1);
    EXPECT_EQ(sim->count("obj_win"), 1);
}

TEST_F(Game10, ASpanishDeviceShowsTheSpanishSignalAndCard) {
    enter();
    EXPECT_EQ(signal()->sprite(), "spr_ready");
    EXPECT_EQ(zr::first<obj_cartelduelo>()->sprite(), "spr_cartelduelo");
    sim->rt.global("idioma") = "es";
    zr::room_restart();
    frame();
    EXPECT_EQ(signal()->sprite(), "spr_ready_esp");
    EXPECT_EQ(signal()->anim_speed, 0);
    ASSERT_TRUE(zr::exists<obj_cartelduelo>());  // its second showing
    EXPECT_EQ(zr::first<obj_cartelduelo>()->sprite(), "spr_cartel_esp");
    EXPECT_EQ(sim->g("cartelduelo"), 2);
    // Never a third time.
    zr::room_restart();
    frame();
    EXPECT_FALSE(zr::exists<obj_cartelduelo>());
}

}  // namespace
