// Game 38 played headless through its buttons: pins drain life, the scores
// follow the pinned finger's life, strength moves between the fingers.
#include "games/game38/game38.h"

#include <cmath>

#include "tests/games/arena_test.h"

namespace {

using namespace game38;

class Game38 : public zt::ArenaTest {
protected:
    Game38() : ArenaTest("room_juego38", 38) {}

    Finger* finger(int side) { return Finger::of_side(side); }

    // `pinner` pins the other side: the other presses first and holds, the
    // pinner comes down on it a frame later. Returns with both held and the
    // pin in place.
    void pin(int pinner) {
        const int pinned = 3 - pinner;
        press(pinned);
        frames(2);
        press(pinner);
        frames(2);
        ASSERT_EQ(finger(pinned)->bloqueado, 1);
    }
    void release_both() {
        release(1);
        release(2);
        frame();
    }
    bool win_shown() { return sim->first("obj_win") != nullptr; }
};

// A pin scores for the pinner the way a player scores: its first point falls
// when the pinned finger's life drops below 80 (21 frames of pin), and the
// fifth, the match, after 100 frames of pin in all, over several pins. The
// score only ever goes up, and stays as it was under the overlay.
TEST_F(Game38, PinsScoreForThePinnerUntilTheMatchIsWon) {
    for (int pinner : {1, 2}) {
        SCOPED_TRACE(pinner);
        enter();
        const int pinned = 3 - pinner;
        pin(pinner);
        double last = 0;
        int pins = 1;
        for (int guard = 0; score(pinner) < 5 && guard < 2000; ++guard) {
            if (finger(pinned)->bloqueado != 1) {
                // The pin ended (the pinner ran dry): both let go, get their
                // strength back and start another.
                release_both();
                frames(60);
                pin(pinner);
                ++pins;
                continue;
            }
            frame();
            const double life = finger(pinned)->vida;
            if (life == 80) {
                EXPECT_EQ(score(pinner), 0);
            }
            if (life == 79) {
                EXPECT_EQ(score(pinner), 1);
            }
            EXPECT_GE(score(pinner), last);
            last = score(pinner);
        }
        EXPECT_GE(pins, 4);
        EXPECT_EQ(score(pinner), 5);
        EXPECT_EQ(finger(pinned)->vida, 0);  // 100 frames of pin in all
        EXPECT_EQ(score(pinned), 0);
        frames(2);
        ASSERT_TRUE(win_shown());
        // Under the overlay the fingers no longer write the scores.
        zr::global(kScores.name(pinned)) = 3;
        frames(5);
        EXPECT_EQ(score(pinned), 3);
    }
}

TEST_F(Game38, ScoresAreTheOtherFingersLifeInStepsOfTwenty) {
    struct Case {
        double life;
        int points;
    };
    for (Case c : {Case{100, 0},
                   {80, 0},
                   {79, 1},
                   {60, 1},
                   {59, 2},
                   {40, 2},
                   {39, 3},
                   {20, 3},
                   {19, 4},
                   {1, 4},
                   {0, 5},
                   {-1, 5}})
        EXPECT_EQ(Finger::points_for_life(c.life), c.points) << c.life;
}

// A pin costs the pinner 4 a frame, and 2 more while the pinned player
// holds his own button down with a press begun during the pin; the pinned
// finger gets 2 a frame back and loses 1 life.
TEST_F(Game38, PinCostsThePinnerAndPressingBackCostsHimMore) {
    enter();
    pin(2);
    release(1);  // red lets go under the pin
    frame();
    EXPECT_EQ(finger(1)->posicion, 2);
    double blue = finger(2)->fuerza, red = finger(1)->fuerza, life = finger(1)->vida;
    frame();
    EXPECT_EQ(finger(2)->fuerza, blue - 4);
    EXPECT_EQ(finger(1)->fuerza, std::min(100.0, red + 2));
    EXPECT_EQ(finger(1)->vida, life - 1);
    press(1);  // and presses back
    frames(2);
    blue = finger(2)->fuerza;
    frame();
    EXPECT_EQ(finger(2)->fuerza, blue - 6);
    EXPECT_EQ(finger(1)->bloqueado, 1);
}

// When the pinner runs dry the pin ends and he must press anew. A pinned
// player whose press began during the pin turns it round at once; one who
// still holds the press he began before the pin does not, even though the
// other finger is down.
TEST_F(Game38, ThePinTurnsRoundOnlyForAPressBegunDuringIt) {
    for (bool press_anew : {true, false}) {
        SCOPED_TRACE(press_anew);
        enter();
        pin(2);
        if (press_anew) {
            release(1);
            frame();
            press(1);
        }
        int f = 0;
        while (finger(2)->recuperarme == 0 && f++ < 100) frame();
        ASSERT_EQ(finger(2)->recuperarme, 1);
        frames(3);
        EXPECT_EQ(finger(2)->posicion, 1);
        EXPECT_EQ(finger(2)->bloqueado, press_anew ? 1 : 0);
        EXPECT_EQ(finger(1)->bloqueado, 0);
        // Holding on does not pin again for the dry one either.
        frames(30);
        EXPECT_EQ(finger(1)->bloqueado, 0);
    }
}

// A press that begins while the other finger is up only presses down and
// drains the other 2 a frame, feeding the presser's own: both sides stop
// at the same floor. Once nobody presses, both get 2 a frame back.
TEST_F(Game38, PressingAloneDrainsTheOtherAndReleasingRestoresBoth) {
    for (int side : {1, 2}) {
        SCOPED_TRACE(side);
        enter();
        press(side);
        frames(3);
        EXPECT_EQ(finger(side)->posicion, 1);
        EXPECT_EQ(finger(side)->frame, 1);
        EXPECT_EQ(finger(3 - side)->fuerza, 100 - 2 * 3);
        frames(60);
        EXPECT_EQ(finger(3 - side)->fuerza, 0);
        EXPECT_EQ(finger(side)->fuerza, 100);
        EXPECT_EQ(finger(3 - side)->bloqueado, 0);
        release(side);
        frames(2);
        EXPECT_EQ(finger(side)->posicion, 0);
        const double before = finger(3 - side)->fuerza;
        frames(5);
        EXPECT_EQ(finger(3 - side)->fuerza, before + 2 * 5);
    }
}

// A press leaves a tap mark for 2 frames with its tap sound; a pin plays the
// pinned finger's sound once and shakes the view by up to 10 px, which
// stands still again once the pin ends. The pinned finger shows its third
// picture under the other.
TEST_F(Game38, TapMarksPinnedSoundAndShake) {
    enter();
    press(1);
    frame();
    EXPECT_EQ(sim->count("obj_rastro_dedos"), 1);
    EXPECT_EQ(sim->sounds_named("snd_dedo1"), 1);
    frames(2);
    EXPECT_EQ(sim->count("obj_rastro_dedos"), 0);
    press(2);
    frame();
    EXPECT_EQ(sim->count("obj_rastro_dedos2"), 1);
    frames(3);
    ASSERT_EQ(finger(1)->bloqueado, 1);
    EXPECT_EQ(finger(1)->frame, 2);
    EXPECT_LT(finger(2)->depth, finger(1)->depth);
    bool moved = false;
    for (int i = 0; i < 10; ++i) {
        frame();
        const zr::Camera& c = zr::camera();
        EXPECT_LE(std::abs(c.x), 10);
        EXPECT_LE(std::abs(c.y), 10);
        moved = moved || c.x != 0 || c.y != 0;
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(sim->sounds_named("snd_golpeado1"), 1);
    EXPECT_EQ(sim->sounds_named("snd_golpeado2"), 0);
    release(2);
    frames(2);
    EXPECT_EQ(finger(1)->bloqueado, 0);
    EXPECT_EQ(zr::camera().x, 0);
    EXPECT_EQ(zr::camera().y, 0);
}

// Both pressing in the same frame: neither press began while the other was
// down, so nobody pins, whichever side's handler runs first.
TEST_F(Game38, PressesInTheSameFramePinNobody) {
    enter();
    press(1);
    press(2);
    frames(30);
    EXPECT_EQ(finger(1)->bloqueado, 0);
    EXPECT_EQ(finger(2)->bloqueado, 0);
    EXPECT_EQ(finger(1)->presione, 1);
    EXPECT_EQ(finger(2)->presione, 1);
}

}  // namespace
