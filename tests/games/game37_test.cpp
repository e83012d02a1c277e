// Game 37 played headless through its buttons: slaps score for the attacker,
// a pull in the first frames of a strike swaps the roles, three pulls cage
// the defender and the next slap frees it.
#include "games/game37/game37.h"

#include "tests/games/arena_test.h"

namespace {

using namespace game37;

class Game37 : public zt::ArenaTest {
protected:
    Game37() : ArenaTest("room_juego37", 37) {}

    Hand* hand(int side) { return Hand::of_side(side); }
    int attacker() { return static_cast<int>(sim->g("atacante")); }
    // A press of one frame: the hand acts in that frame.
    void tap(int side) {
        press(side);
        frame();
        release(side);
    }
    void ready() {
        frames(2);
        ASSERT_EQ(sim->g("listos"), 1);
    }
};

// The attacker slaps and scores; a pull in time then swaps the roles, and
// the new attacker scores in turn.
TEST_F(Game37, SlapsScoreForTheAttackerAndAPullInTimeSwapsTheRoles) {
    enter();
    ready();
    const int a = attacker(), d = 3 - a;
    tap(a);
    frames(20);
    EXPECT_EQ(score(a), 1);
    EXPECT_EQ(attacker(), a) << "a slap keeps the roles";
    frames(30);
    tap(a);
    tap(d);  // one frame into the strike
    frames(20);
    EXPECT_EQ(score(a), 1);
    EXPECT_EQ(attacker(), d);
    frames(80);
    tap(d);
    frames(20);
    EXPECT_EQ(score(d), 1);
}

// A pull 1 to 4 frames into a strike makes it miss; from 5 frames on it is
// refused and the slap lands.
TEST_F(Game37, ThePullWindowIsTheFirstFourFramesOfTheStrike) {
    for (int late : {1, 2, 4, 5, 6}) {
        SCOPED_TRACE(late);
        enter();
        ready();
        const int a = attacker(), d = 3 - a;
        press(a);
        frame();
        release(a);
        frames(late - 1);
        tap(d);
        frames(20);
        if (late <= 4) {
            EXPECT_EQ(score(a), 0);
            EXPECT_EQ(attacker(), d);
            EXPECT_EQ(hand(d)->intentos, 3) << "a miss refills the pulls";
        } else {
            EXPECT_EQ(score(a), 1);
            EXPECT_EQ(hand(d)->intentos, 3) << "the late pull was refused";
        }
    }
}

// Three pulls with no strike cage the defender: it can no longer pull, and
// the next slap breaks the cage into two halves and gives three pulls back.
TEST_F(Game37, ThreePullsCageTheDefenderUntilTheNextSlap) {
    enter();
    ready();
    const int a = attacker(), d = 3 - a;
    for (int i = 0; i < 3; ++i) {
        tap(d);
        frames(60);
    }
    EXPECT_EQ(hand(d)->intentos, 0);
    EXPECT_EQ(hand(d)->prision, 1);
    EXPECT_EQ(hand(d)->quieroescapar, 1) << "the cage is drawn once the hand is back";
    tap(d);
    EXPECT_EQ(hand(d)->retraer, 0) << "a caged hand cannot pull";
    tap(a);
    frames(15);
    EXPECT_EQ(score(a), 1);
    EXPECT_TRUE(sim->first("obj_medioprision1") && sim->first("obj_medioprision2"));
    EXPECT_EQ(hand(d)->intentos, 3);
    EXPECT_EQ(hand(d)->sonarcandado, 1);
    frame();
    EXPECT_EQ(hand(d)->prision, 0);
}

// A strike into a hand already pulled back hits the table: smoke, a shake
// that ends where the view rested, and the attack is lost. Strikes and pulls
// are blocked from 20 to 50 frames after a pull, and pulls too, for both
// sides alike.
TEST_F(Game37, AStrikeIntoAPulledBackHandHitsTheTable) {
    enter();
    ready();
    const int a = attacker(), d = 3 - a;
    const double cx = zr::camera().x, cy = zr::camera().y;
    tap(d);
    frames(3);
    tap(a);
    EXPECT_EQ(sim->g("temblar"), 1);
    EXPECT_TRUE(sim->first("obj_humo"));
    frames(35);
    EXPECT_EQ(score(a), 0);
    EXPECT_EQ(attacker(), d);
    EXPECT_EQ(sim->g("temblar"), 0);
    EXPECT_EQ(zr::camera().x, cx);
    EXPECT_EQ(zr::camera().y, cy);

    // The new defender (a) pulls; 25 frames later nobody may strike or pull.
    frames(60);
    tap(a);
    frames(24);
    EXPECT_EQ(sim->g("nadieataca"), 1);
    tap(d);
    EXPECT_EQ(hand(d)->atacar, 0);
    // From its 41st frame the hand may pull again, but not while strikes are
    // still blocked: that would only throw a pull away.
    frames(17);
    EXPECT_EQ(hand(a)->puedoretraer, 1);
    tap(a);
    EXPECT_EQ(hand(a)->retraer, 0);
    EXPECT_EQ(hand(a)->intentos, 2);
    frames(10);
    EXPECT_EQ(sim->g("nadieataca"), 0);
}

// The slapped hand shows its welts, at most four; the match ends at five and
// a replay enters through the set-up room with still one controller, the
// shake off and the sound switch as the player left it.
TEST_F(Game37, FiveSlapsWinAndAReplayKeepsOneController) {
    enter();
    ready();
    const int a = attacker(), d = 3 - a;
    zr::global("sonido") = 0;
    for (int i = 0; i < 5; ++i) {
        tap(a);
        frames(40);
    }
    EXPECT_EQ(score(a), 5);
    EXPECT_EQ(hand(d)->frame, 4);
    frames(5);
    EXPECT_TRUE(sim->first("obj_win"));
    zr::global("temblar") = 1;
    zr::room_goto("room_vars_manitas");
    frames(3);
    EXPECT_EQ(zr::room(), "room_juego37");
    int controllers = 0;
    for (zr::Entity* e : zr::entities())
        if (e->is<obj_madre_manitas>()) ++controllers;
    EXPECT_EQ(controllers, 1);
    EXPECT_EQ(sim->g("temblar"), 0);
    EXPECT_EQ(sim->g("sonido"), 0);
}

}  // namespace
