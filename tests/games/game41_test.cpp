// Game 41 played headless through its buttons: the stream of animals, the
// stop, the decision 30 frames later and the restart 60 after that.
#include "games/game41/game41.h"

#include "screens/cards.h"
#include "tests/games/arena_test.h"

namespace {

using namespace game41;

// The waiting helpers step the game frame by frame until the state a test needs has come up, so no
// test relies on when an animal appears. Every wait has a limit in frames. The failure raised at
// that limit returns from the helper only, and the test that called it runs on.
class Game41 : public zt::ArenaTest {
protected:
    Game41() : ArenaTest("room_juego41", 41) {}

    // A tap uses up one frame, which counts in the frame sums of the tests. State read straight
    // after it is that of the frame in which the button was held.
    void tap(int side) {
        press(side);
        frame();
        release(side);
    }
    void wait_for_card() {
        for (int i = 0; i < 400 && zr::exists<obj_carteljirafa41>(); ++i) frame();
        ASSERT_FALSE(zr::exists<obj_carteljirafa41>());
    }
    // Null while no giraffe is out, so a caller must be sure of one before it reads x.
    const obj_animal_41* giraffe() {
        for (const obj_animal_41* a : zr::all<obj_animal_41>())
            if (a->giraffe()) return a;
        return nullptr;
    }
    // Runs until a giraffe is well inside the screen.
    void wait_for_giraffe() {
        for (int i = 0; i < 20000; ++i) {
            const obj_animal_41* g = giraffe();
            // At 12 px a frame these margins keep the giraffe on the screen through the frame of
            // the press that follows.
            if (g && g->x < 1100 && g->x > 300) return;
            frame();
        }
        FAIL() << "no giraffe came";
    }
    // Runs until a fresh rally's stream is on the screen with no giraffe in it.
    void wait_for_plain_stream() {
        for (int i = 0; i < 20000; ++i) {
            // While inhabilitarjuego41 is 1 the rally is already used up and a press would be
            // ignored, so such a moment does not count as a fresh stream.
            if (zr::count<obj_animal_41>() >= 8 && !giraffe() && sim->g("inhabilitarjuego41") == 0)
                return;
            frame();
        }
        FAIL() << "the stream never ran without a giraffe";
    }
    // A restart of the room makes the button anew under another id. Comparing ids is how the tests
    // tell whether a restart has happened.
    int button_id() { return zr::first<obj_boton1j41>()->id(); }
};

// Frames counted from the tap: 1 + 1 + 27 = 29 with no point yet, the point by 31, the old button
// still there at 90 and a new one by 92.
TEST_F(Game41, SpottingTheGiraffeScoresForThePresserAndOnlyTheGiraffeStays) {
    enter();
    wait_for_card();
    // Both sides play in the same game. The second run starts at 1 : 0, so there is no card to
    // wait for again.
    for (int side : {1, 2}) {
        SCOPED_TRACE(side);
        wait_for_giraffe();
        const double before = score(side), rival = score(3 - side);
        const int bien = sim->sounds_named("snd_bien");
        const int rally = button_id();
        tap(side);
        EXPECT_EQ(sim->g("juego41"), 0);
        EXPECT_EQ(sim->g("inhabilitarjuego41"), 1);
        frame();
        ASSERT_EQ(zr::count<obj_animal_41>(), 1) << "ordinary animals vanish at once";
        const double standing = giraffe()->x;
        frames(27);
        EXPECT_EQ(score(side), before) << "not before 30 frames";
        frames(2);
        EXPECT_EQ(score(side), before + 1);
        EXPECT_EQ(score(3 - side), rival);
        EXPECT_EQ(sim->sounds_named("snd_bien"), bien + 1);
        EXPECT_EQ(giraffe()->x, standing) << "the giraffe stands still";
        frames(59);
        EXPECT_EQ(button_id(), rally);
        frames(2);
        EXPECT_NE(button_id(), rally) << "restarted 60 frames after the point";
        EXPECT_FALSE(zr::exists<obj_carteljirafa41>()) << "the card comes only at 0 : 0";
    }
}

TEST_F(Game41, APressWithNoGiraffeScoresForTheRivalAndASecondPressIsIgnored) {
    enter();
    wait_for_card();
    // The order of the two press calls is swapped between the runs, yet blue gets the point in
    // both: the order in which the game handles the buttons decides, not the order of the calls.
    for (int side : {2, 1}) {
        SCOPED_TRACE(side);
        wait_for_plain_stream();
        const double total = score(1) + score(2), blue = score(2);
        const int mal = sim->sounds_named("snd_mal");
        // Both in the same frame: the first handled counts, the other is ignored.
        press(side);
        press(3 - side);
        frame();
        release(side);
        release(3 - side);
        frame();
        EXPECT_EQ(zr::count<obj_animal_41>(), 0);
        tap(side);  // the rally is used up
        frames(40);
        EXPECT_EQ(score(1) + score(2), total + 1) << "one point for the rally";
        EXPECT_EQ(score(2), blue + 1) << "red's press is handled first: blue's point";
        EXPECT_EQ(sim->sounds_named("snd_mal"), mal + 1);
        // Together with the frames above this runs past the restart, about 90 frames after the
        // press, so the next side meets a new rally.
        frames(60);
    }
}

TEST_F(Game41, TheCardHoldsTheStreamBackAndPressesUnderItDoNotUseUpTheRally) {
    enter();
    ASSERT_TRUE(zr::exists<obj_carteljirafa41>());
    EXPECT_EQ(sim->g("carteljirafa41"), 1);
    // Each tap adds a frame of its own, so this is 66 frames with six taps, blue's at 0, 20 and 40
    // and red's at 10, 30 and 50.
    for (int i = 0; i < 60; ++i) {
        if (i % 10 == 0) tap(i % 20 ? 1 : 2);
        frame();
    }
    EXPECT_TRUE(zr::exists<obj_carteljirafa41>());
    EXPECT_EQ(zr::count<obj_animal_41>(), 0);
    EXPECT_EQ(sim->g("inhabilitarjuego41"), 0);
    EXPECT_EQ(sim->g("juego41"), 1);
    wait_for_card();
    frames(30);
    EXPECT_GE(zr::count<obj_animal_41>(), 8) << "the stream starts once the card is gone";
    // Columns 96 px apart: a new one every 8 frames at 12 px a frame.
    const double x0 = zr::nearest<obj_animal_41>(kSpawnerX, kSpawnerY)->x;
    // In 8 frames everything moves 8 * 12 = 96 px, exactly one column, so the animal nearest the
    // spawner is a newer one at the same x.
    frames(8);
    EXPECT_DOUBLE_EQ(zr::nearest<obj_animal_41>(kSpawnerX, kSpawnerY)->x, x0);
    EXPECT_EQ(score(1) + score(2), 0);
}

TEST_F(Game41, TheFifthPointEndsItWithNoRestartAndTheTestingKeyActsOnlyWhenAllowed) {
    enter();
    wait_for_card();
    // Q restarts the room only with --test-keys.
    frames(20);
    int rally = button_id();
    zr::press_like_keyboard(sim->rt, 'Q', true);
    frame();
    zr::press_like_keyboard(sim->rt, 'Q', false);
    frame();
    EXPECT_EQ(button_id(), rally);
    sim->rt.test_keys = true;
    zr::press_like_keyboard(sim->rt, 'Q', true);
    frame();
    zr::press_like_keyboard(sim->rt, 'Q', false);
    frame();
    EXPECT_NE(button_id(), rally);

    // One short of the five that win, so the next point ends the match.
    sim->rt.global("puntajej1j41") = 4;
    wait_for_giraffe();
    tap(1);
    frames(40);
    EXPECT_EQ(score(1), 5);
    ASSERT_TRUE(sim->first("obj_win"));
    rally = button_id();
    // test_keys is still on here, so it is the won match that holds the key back.
    zr::press_like_keyboard(sim->rt, 'Q', true);
    frames(120);
    EXPECT_EQ(button_id(), rally) << "no restart after the fifth point";
    EXPECT_EQ(score(1), 5);
    EXPECT_LE(zr::count<obj_animal_41>(), 1) << "no new stream";
}

}  // namespace
