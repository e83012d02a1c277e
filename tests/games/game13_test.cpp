// Game 13, the spin-and-run food race, played through the keys: runners turn
// while their key is up and run while it is held, food scores and comes back
// at once somewhere free, the power-up boosts for 300 frames, and the race is
// never restarted.
#include "games/game13/game13.h"

#include <cmath>
#include <string>

#include "kit/particle_types.h"
#include "tests/games/arena_test.h"

namespace {

using namespace game13;

class FoodRace : public zt::ArenaTest {
protected:
    explicit FoodRace(const char* room = "room_juego13") : ArenaTest(room, 13) {}

    obj_jugadorj1_new* red() { return zr::first<obj_jugadorj1_new>(); }
    obj_jugador2j1_new* blue() { return zr::first<obj_jugador2j1_new>(); }
    Runner13* runner(int side) {
        return side == 1 ? static_cast<Runner13*>(red()) : static_cast<Runner13*>(blue());
    }
    // Food or power-up sitting on a runner: it is taken in the next frame.
    template <class T>
    T* drop_on(const zr::Entity& r) {
        zr::destroy_all<T>();
        return zr::spawn<T>(r.x, r.y);
    }
    int pac_sounds(int side) { return sim->sounds_named(side == 1 ? "snd_pac1" : "snd_pac2"); }
};

TEST_F(FoodRace, ReleasedRunnersTurnInPlaceAndHeldOnesRunWhereTheyFace) {
    enter();
    frames(10);
    for (int side : {1, 2}) {
        Runner13* r = runner(side);
        const double a0 = r->body_angle(), x0 = r->x, y0 = r->y;
        frame();
        // Red turns clockwise on screen, blue the other way, 4 degrees a frame,
        // standing still and shuffling at 0.2 pictures a frame.
        EXPECT_NEAR(zr::angle_difference(r->body_angle(), a0), side == 1 ? 4 : -4, 1e-4);
        EXPECT_NEAR(r->x, x0, 1e-6);
        EXPECT_NEAR(r->y, y0, 1e-6);
        EXPECT_DOUBLE_EQ(r->anim_speed, 0.2);
    }
    // Held: the runner stops turning and goes straight along the way its
    // picture faces (blue's picture faces back).
    const double red_dir = -red()->body_angle(), blue_dir = -blue()->body_angle() + 180;
    const double rx = red()->x, ry = red()->y, bx = blue()->x, by = blue()->y;
    press(1);
    press(2);
    frames(12);
    EXPECT_NEAR(-red()->body_angle(), red_dir, 1e-6);
    EXPECT_NEAR(zr::angle_difference(zr::point_direction(rx, ry, red()->x, red()->y), red_dir), 0,
                0.5);
    EXPECT_NEAR(zr::angle_difference(zr::point_direction(bx, by, blue()->x, blue()->y), blue_dir),
                0, 0.5);
    EXPECT_GT(zr::point_distance(rx, ry, red()->x, red()->y), 40);
    // Let go: it stops dead and turns on from where it was.
    release(1);
    frame();
    EXPECT_LT(red()->body_speed(), 1e-6);
}

TEST_F(FoodRace, EatingScoresAndTheNextPieceComesAtOnceWithoutARestart) {
    enter();
    for (int side : {1, 2}) {
        const double rival = score(side == 1 ? 2 : 1);
        const int runner_id = runner(side)->id();
        const long took = computer_scores(side, 3000);
        ASSERT_GT(took, 0) << "side " << side;
        EXPECT_EQ(score(side), 1);
        EXPECT_EQ(score(side == 1 ? 2 : 1), rival);
        // The same runner races on: the room was not restarted.
        EXPECT_EQ(runner(side)->id(), runner_id);
        frames(2);
        EXPECT_TRUE(zr::exists<obj_comidaj1>()) << "a new piece at once";
    }
}

TEST_F(FoodRace, AMealLeavesTenSparklesAndTheCrunch) {
    enter();
    frames(3);
    drop_on<obj_comidaj1>(*red());
    const int sparkles = zr::count<obj_brillo>();
    const int crunches = sim->sounds_named("snd_recarga1j2");
    frame();
    EXPECT_EQ(score(1), 1);
    EXPECT_EQ(zr::count<obj_brillo>() - sparkles, 10);
    EXPECT_EQ(sim->sounds_named("snd_recarga1j2") - crunches, 1);
}

TEST_F(FoodRace, FoodTouchedByBothRunnersAtOnceScoresOnce) {
    enter();
    frames(3);
    // The two runners side by side, the food over both.
    red()->set_position(600, 300);
    blue()->set_position(668, 300);
    zr::destroy_all<obj_comidaj1>();
    obj_comidaj1* food = zr::spawn<obj_comidaj1>(634, 300);
    ASSERT_NE(food, nullptr);
    ASSERT_TRUE(zr::place_meeting<obj_jugadorj1_new>(*food, food->x, food->y));
    ASSERT_TRUE(zr::place_meeting<obj_jugador2j1_new>(*food, food->x, food->y));
    frame();
    EXPECT_EQ(score(1) + score(2), 1);
}

TEST_F(FoodRace, APowerUpBoostsFor300FramesAndASecondOneStartsTheCountAfresh) {
    enter();
    frames(10);
    obj_jugadorj1_new* r = red();
    EXPECT_EQ(r->velocidad, 150);
    const int chimes = sim->sounds_named("snd_gotita");
    drop_on<obj_poderj1>(*r);
    frame();
    EXPECT_EQ(r->velocidad, 350);
    EXPECT_FALSE(zr::exists<obj_poderj1>());
    EXPECT_EQ(sim->sounds_named("snd_gotita") - chimes, 1);
    // Boosted, it leaves a trail of two flakes a frame.
    const int flakes = zr::count<obj_particulas_sinfisica>();
    frame();
    EXPECT_GE(zr::count<obj_particulas_sinfisica>() - flakes, 2);

    frames(150);
    drop_on<obj_poderj1>(*r);  // taken with 148 frames of the first still to go
    frame();
    frames(299);
    EXPECT_EQ(r->velocidad, 350);
    frame();
    EXPECT_EQ(r->velocidad, 150);
    EXPECT_EQ(blue()->velocidad, 150);
}

TEST_F(FoodRace, BoostedRunnersRunMuchFaster) {
    enter();
    frames(10);
    auto top_speed = [&] {
        press(1);
        double top = 0;
        for (int i = 0; i < 8; ++i) {
            frame();
            top = std::max(top, red()->body_speed());
        }
        release(1);
        frames(2);
        return top;
    };
    const double normal = top_speed();
    drop_on<obj_poderj1>(*red());
    frame();
    const double boosted = top_speed();
    EXPECT_GT(normal, 5);
    EXPECT_GT(boosted, normal * 2);
}

TEST_F(FoodRace, ThePowerUpComesOnA40FrameTickAndIsNeverThereTwice) {
    enter();
    // Red's button makes its first try 40 frames after the arena starts, and
    // every 40 frames after: count the frames a power-up appears in.
    bool was = false;
    int appearances = 0;
    for (int i = 0; i < 400; ++i) {
        frame();
        EXPECT_LE(zr::count<obj_poderj1>(), 1);
        const bool is = zr::exists<obj_poderj1>();
        if (is && !was) ++appearances;
        was = is;
        if (i == 100) zr::destroy_all<obj_poderj1>();  // as if taken
    }
    EXPECT_EQ(appearances, 2);
}

TEST_F(FoodRace, HoldingPattersEveryFiveFramesUntilTheMatchIsWon) {
    enter();
    frames(5);
    const int before = pac_sounds(2);
    press(2);
    frames(50);
    EXPECT_NEAR(pac_sounds(2) - before, 10, 1);
    EXPECT_EQ(pac_sounds(1), 0);
    // Red wins with blue's key still held: the patter and the spawning stop.
    sim->rt.global("puntajej1j13") = 4;
    ASSERT_GT(computer_scores(1, 3000), 0);
    frames(3);
    ASSERT_NE(sim->first("obj_win"), nullptr);
    const int after = pac_sounds(2);
    zr::destroy_all<obj_comidaj1>();
    zr::destroy_all<obj_poderj1>();
    frames(100);
    EXPECT_EQ(pac_sounds(2), after);
    EXPECT_FALSE(zr::exists<obj_comidaj1>());
    EXPECT_FALSE(zr::exists<obj_poderj1>());
    EXPECT_EQ(zr::first<obj_boton2j13>()->sonar, 0);
}

// Every arena: food and power-ups come only where no wall and no runner is.
class FoodRaceArenas : public FoodRace, public ::testing::WithParamInterface<const char*> {
protected:
    FoodRaceArenas() : FoodRace(GetParam()) {}
};

TEST_P(FoodRaceArenas, NothingIsPlacedOnAWallOrARunner) {
    enter();
    int placed = 0;
    for (int i = 0; i < 600; ++i) {
        frame();
        for (zr::Entity* e : {static_cast<zr::Entity*>(zr::first<obj_comidaj1>()),
                              static_cast<zr::Entity*>(zr::first<obj_poderj1>())}) {
            if (!e || zr::place_free(*e, e->x, e->y)) continue;
            ADD_FAILURE() << zr::room() << ": " << e->type().name << " at " << e->x << ", " << e->y
                          << " on a wall or a runner";
        }
        if (zr::exists<obj_comidaj1>()) ++placed;
        // Eaten at once, so a new piece is drawn every frame or two.
        zr::destroy_all<obj_comidaj1>();
        if (i % 40 == 39) zr::destroy_all<obj_poderj1>();
    }
    EXPECT_GT(placed, 300) << zr::room();
}

INSTANTIATE_TEST_SUITE_P(Arenas, FoodRaceArenas,
                         ::testing::Values("room_juego13", "room_juego13_2", "room_juego13_3",
                                           "room_juego13_4", "room_juego13_5", "room_juego13_6"));

}  // namespace
