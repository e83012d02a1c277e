// Game 36 played headless through its buttons: chops on the log, fouls on
// the animals, the card, and a tap that takes the log away.
#include "games/game36/game36.h"

#include "screens/cards.h"
#include "tests/games/arena_test.h"

namespace {

using namespace game36;

class Game36 : public zt::ArenaTest {
protected:
    Game36() : ArenaTest("room_juego36", 36) {}

    void tap(int side) {
        press(side);
        frame();
        release(side);
    }
    void wait_for_card() {
        for (int i = 0; i < 400 && zr::exists<obj_cartelbox>(); ++i) frame();
        ASSERT_FALSE(zr::exists<obj_cartelbox>());
    }
    obj_tronco_box* log() { return zr::first<obj_tronco_box>(); }
    obj_animalitos* animal() { return zr::first<obj_animalitos>(); }
    void wait_for_item() {
        for (int i = 0; i < 200 && !log() && !animal(); ++i) frame();
        ASSERT_TRUE(log() || animal());
    }
    // A tap of the pointer on the log: it goes without a point.
    void tap_log() {
        const double x = log()->x, y = log()->y;
        sim->rt.finger_down(7, x, y);
        frame();
        sim->rt.finger_up(7);
    }
    // The next log, tapping animals' turns away by waiting them out.
    void wait_for_log() {
        for (int i = 0; i < 50; ++i) {
            wait_for_item();
            if (log()) return;
            while (animal()) frame();
        }
        FAIL() << "no log came";
    }
    // The next animal, tapping logs away.
    void wait_for_animal() {
        for (int i = 0; i < 200; ++i) {
            wait_for_item();
            if (animal()) return;
            tap_log();
            frame();
        }
        FAIL() << "no animal came";
    }
};

TEST_F(Game36, TheFirstChopOnTheLogBreaksItAndScores) {
    enter();
    wait_for_card();
    for (int side : {1, 2}) {
        SCOPED_TRACE(side);
        wait_for_log();
        const double lx = log()->x, ly = log()->y;
        EXPECT_EQ(lx, 640);
        EXPECT_EQ(ly, zr::first<obj_banqueta>()->y - 100) << "100 px above the bench";
        const double before = score(side), rival = score(3 - side);
        const int roto = sim->sounds_named("snd_roto");
        // Both chop in the same frame: the one handled first breaks it.
        press(side);
        if (side == 1) press(2);
        frame();
        release(1);
        release(2);
        EXPECT_FALSE(log());
        EXPECT_EQ(score(side), before + 1);
        EXPECT_EQ(score(3 - side), rival);
        EXPECT_EQ(sim->sounds_named("snd_roto"), roto + 2) << "the chop and the upper half";
        ASSERT_EQ(zr::count<obj_part1>(), side);
        ASSERT_EQ(zr::count<obj_part2>(), side);
        const zr::Entity* up = zr::all<obj_part1>().back();
        EXPECT_NEAR(up->y, ly - 32, 12);
        Fighter* f = fighter(side);
        EXPECT_EQ(f->golpeando, 1);
        EXPECT_EQ(f->frame, 1);
        frames(5);
        EXPECT_EQ(f->golpeando, 0);
        EXPECT_EQ(f->puedogolpear, 1);
        // The halves fly apart and come to rest on the floor.
        frames(400);
        EXPECT_LT(up->y, 640);
        EXPECT_GT(up->y, 520);
    }
}

TEST_F(Game36, EachChopAtAnAnimalIsTheRivalsPointAndKeepsItThere) {
    enter();
    wait_for_card();
    wait_for_animal();
    const double red = score(1), blue = score(2);
    const int cries = sim->sounds_named("snd_chilloj36_1") + sim->sounds_named("snd_chilloj36_2") +
                      sim->sounds_named("snd_chilloj36_3");
    for (int i = 0; i < 3; ++i) {
        tap(1);
        frames(50);  // each foul starts its 60 frames again
    }
    tap(2);
    ASSERT_TRUE(animal()) << "still on the bench after 150 frames";
    EXPECT_EQ(score(2), blue + 3);
    EXPECT_EQ(score(1), red + 1);
    EXPECT_DOUBLE_EQ(animal()->xscale, 1.1);
    EXPECT_EQ(sim->sounds_named("snd_chilloj36_1") + sim->sounds_named("snd_chilloj36_2") +
                  sim->sounds_named("snd_chilloj36_3"),
              cries + 4);
    frames(59);
    EXPECT_TRUE(animal());
    frames(2);
    EXPECT_FALSE(animal()) << "gone 60 frames after the last foul";
}

TEST_F(Game36, AChopAtNothingOnlySwishesAndAChopAfterATapScoresNothing) {
    enter();
    wait_for_card();
    wait_for_log();
    tap_log();
    EXPECT_FALSE(log()) << "the tap takes the log away";
    const int flecha = sim->sounds_named("snd_flecha"), flecha2 = sim->sounds_named("snd_flecha2");
    const int roto = sim->sounds_named("snd_roto");
    tap(1);
    tap(2);
    EXPECT_EQ(sim->sounds_named("snd_flecha"), flecha + 1);
    EXPECT_EQ(sim->sounds_named("snd_flecha2"), flecha2 + 1);
    EXPECT_EQ(sim->sounds_named("snd_roto"), roto);
    EXPECT_EQ(fighter(1)->golpeando, 1);
    EXPECT_EQ(score(1) + score(2), 0);

    // A press during the chop pose breaks nothing, even with a log there.
    wait_for_log();
    tap(1);
    EXPECT_EQ(score(1), 1);
    wait_for_log();
    fighter(1)->golpeando = 1;  // as if a chop had just started
    fighter(1)->puedogolpear = 0;
    fighter(1)->set_timer(0, 5);
    tap(1);
    EXPECT_TRUE(log());
    EXPECT_EQ(score(1), 1);
}

TEST_F(Game36, TheCardKeepsTheBenchEmptyAndPressesDoNothingTheFirstTwoTimes) {
    for (int entry = 1; entry <= 3; ++entry) {
        SCOPED_TRACE(entry);
        enter();
        if (entry > 1) sim->rt.global("cartelbox") = entry - 1;  // as the settings file keeps it
        if (entry > 1) zr::room_restart();
        frame();
        EXPECT_EQ(zr::exists<obj_cartelbox>(), entry <= 2);
        if (entry > 2) continue;
        for (int i = 0; i < 100; ++i) {
            if (i % 7 == 0) tap(1 + i % 2);
            frame();
        }
        EXPECT_FALSE(log() || animal());
        EXPECT_EQ(fighter(1)->golpeando, 0);
        EXPECT_EQ(sim->sounds_named("snd_flecha") + sim->sounds_named("snd_flecha2"), 0);
        wait_for_card();
        wait_for_item();
    }
}

}  // namespace
