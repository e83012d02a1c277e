// Game 22 played headless through its buttons: a press claims a face that
// has just turned happy; a press while only sad faces show is the rival's
// point.
#include "games/game22/game22.h"

#include <string>

#include "kit/match.h"
#include "screens/cards.h"
#include "tests/games/arena_test.h"

namespace {

using namespace game22;

class Game22 : public zt::ArenaTest {
protected:
    Game22() : ArenaTest("room_juego22", 22) {}

    void tap(int side) {
        press(side);
        frame();
        release(side);
    }
    void wait_for_card() {
        for (int i = 0; i < 300 && zr::exists<obj_cartelduelo_new>(); ++i) frame();
        ASSERT_FALSE(zr::exists<obj_cartelduelo_new>());
    }
    // One sad face's time comes now: it turns happy in the next frame.
    obj_feliz* turn_one() {
        zr::first<obj_triste>()->set_timer(0, 1);
        frame();
        return zr::first<obj_feliz>();
    }
    // The room restarted: the sad faces are all back (the room starts with 35).
    bool fresh_board() { return zr::count<obj_triste>() == 35 && !zr::exists<obj_feliz>(); }
    double disabled() const { return sim->g("inhabilitarjuego"); }
};

TEST_F(Game22, EachSideScoresByClaimingTheHappyFaceAtEveryFrameRate) {
    for (int fps : {60, 40, 30}) {
        enter(fps);
        wait_for_card();
        for (int side : {1, 2}) {
            SCOPED_TRACE(std::to_string(fps) + " fps, side " + std::to_string(side));
            const double before = score(side), other = score(3 - side);
            const int sad = zr::count<obj_triste>();
            obj_feliz* happy = turn_one();
            ASSERT_NE(happy, nullptr);
            EXPECT_EQ(zr::count<obj_triste>(), sad - 1);
            EXPECT_EQ(happy->anim_speed, 0);
            EXPECT_EQ(disabled(), 0);
            tap(side);
            EXPECT_EQ(happy->anim_speed, 0.2);
            EXPECT_EQ(disabled(), 1);
            EXPECT_EQ(sim->sounds_named("snd_bien"), side);
            // It laughs: frame 1 after 5 frames, and its ring once.
            frames(5);
            EXPECT_EQ(happy->mostrarme, 1);
            EXPECT_EQ(score(side), before);
            // 30 frames after the claim: the point, and a fresh board.
            frames(30 - 6);
            EXPECT_EQ(score(side), before);
            frame();
            EXPECT_EQ(score(side), before + 1);
            EXPECT_EQ(score(3 - side), other);
            EXPECT_TRUE(fresh_board());
            EXPECT_EQ(disabled(), 0);
        }
    }
}

TEST_F(Game22, APressWhileOnlySadFacesShowIsTheRivalsPointAndStartsTheBoardAgain) {
    enter();
    wait_for_card();
    frames(3);
    const int first_face = zr::first<obj_triste>()->id();
    tap(1);
    EXPECT_EQ(score(2), 1);
    EXPECT_EQ(score(1), 0);
    EXPECT_EQ(sim->sounds_named("snd_mal"), 1);
    EXPECT_EQ(zr::find(first_face), nullptr);  // restarted at the end of that frame
    EXPECT_TRUE(fresh_board());
    // Also on the very first frame of a rally.
    tap(2);
    EXPECT_EQ(score(1), 1);
    EXPECT_EQ(score(2), 1);
    EXPECT_EQ(sim->sounds_named("snd_mal"), 2);
}

TEST_F(Game22, OnlyTheFirstPressClaimsAndLaterOnesDoNothing) {
    enter();
    wait_for_card();
    ASSERT_NE(turn_one(), nullptr);
    // Both in one frame: red's button runs first and claims.
    press(1);
    press(2);
    frame();
    release(1);
    release(2);
    EXPECT_EQ(sim->sounds_named("snd_bien"), 1);
    // Presses during the 30 frames change nothing, however many.
    for (int i = 0; i < 5; ++i) {
        frame();
        tap(i % 2 + 1);
    }
    EXPECT_EQ(sim->sounds_named("snd_bien"), 1);
    EXPECT_EQ(sim->sounds_named("snd_mal"), 0);
    frames(30);
    EXPECT_EQ(score(1), 1);
    EXPECT_EQ(score(2), 0);
}

TEST_F(Game22, WhileTheCardIsUpPressesAreIgnoredAndNoFaceTurns) {
    enter();
    ASSERT_TRUE(zr::exists<obj_cartelduelo_new>());
    EXPECT_EQ(sim->g("cartelcaritas"), 1);
    tap(1);
    tap(2);
    EXPECT_EQ(score(1) + score(2), 0);
    // Every face's time comes while the card is up: each draws a new one of
    // 30 to 10000 frames instead.
    for (obj_triste* t : zr::all<obj_triste>()) t->set_timer(0, 1);
    frame();
    EXPECT_EQ(zr::count<obj_feliz>(), 0);
    for (obj_triste* t : zr::all<obj_triste>()) {
        EXPECT_GE(t->timer[0], 30 - 1);
        EXPECT_LE(t->timer[0], 10000);
    }
    // The faces turn clockwise, 2 degrees a frame.
    obj_triste* t = zr::first<obj_triste>();
    const double a = t->angle;
    frame();
    EXPECT_NEAR(zr::angle_difference(t->angle, a), -2, 1e-9);
}

TEST_F(Game22, TheFifthPointByClaimOrByEarlyPressLeavesTheRoomAndCountsOneMatch) {
    // By a claim.
    enter();
    wait_for_card();
    sim->rt.global("puntajej1j22") = 4;
    ASSERT_NE(turn_one(), nullptr);
    tap(1);
    frames(40);
    EXPECT_EQ(score(1), 5);
    EXPECT_TRUE(kit::match_over());
    EXPECT_EQ(sim->g("rojo"), 1);
    EXPECT_FALSE(fresh_board());  // no restart: the happy face still laughs
    EXPECT_EQ(zr::count<obj_feliz>(), 1);

    // By an early press.
    enter();
    wait_for_card();
    sim->rt.global("puntajej1j22") = 4;
    sim->rt.global("puntajej2j22") = 3;
    const int face = zr::first<obj_triste>()->id();
    tap(2);
    frames(60);
    EXPECT_EQ(score(1), 5);
    EXPECT_NE(zr::find(face), nullptr);  // the room stayed
    EXPECT_EQ(sim->count("obj_win"), 1);
    EXPECT_EQ(sim->g("rojo"), 1);
    EXPECT_EQ(sim->g("azul"), 0);
}

}  // namespace
