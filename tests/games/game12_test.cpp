// Game 12 played headless through its buttons: the umbrellas turn on a press,
// drops that reach a person score for the other side, and the game stands
// still under its card and under the result overlay.
#include "games/game12/game12.h"

#include <algorithm>
#include <cmath>

#include "kit/particle_types.h"
#include "screens/win.h"
#include "tests/games/arena_test.h"

namespace {

using namespace game12;

class Game12 : public zt::ArenaTest {
protected:
    Game12() : ArenaTest("room_juego12", 12) {}

    void tap(int side) {
        press(side);
        frame();
        release(side);
    }
    Person* person(int side) { return Person::of_side(side); }
    Umbrella* umbrella(int side) { return Umbrella::of_side(side); }
    bool card() { return card_up(); }
    // Plays on until the card has faded.
    void past_card() {
        for (int f = 0; f < 400 && card(); ++f) frame();
        ASSERT_FALSE(card());
    }
    int drops() { return zr::count<obj_aguaj12>(); }
};

TEST_F(Game12, TheCardHoldsEverythingStillAndTheRainWaitsForIt) {
    enter();
    ASSERT_TRUE(card()) << "first entry shows the card";
    EXPECT_EQ(sim->g("cartelhombrevela"), 1);
    EXPECT_EQ(zr::fps(), 40);
    EXPECT_GE(sim->sounds_named("snd_lluvia"), 1);
    const double px = person(1)->x, ux = umbrella(1)->x;
    const int dir = umbrella(1)->direccion;
    tap(1);
    frames(60);
    EXPECT_NEAR(person(1)->x, px, 1e-3);
    EXPECT_NEAR(umbrella(1)->x, ux, 1e-3);
    EXPECT_EQ(umbrella(1)->direccion, dir) << "a press under the card is ignored";
    EXPECT_EQ(person(1)->anim_speed, 0);
    // The card lasts 60 + 67 frames; the rain timer's first 120 frames run out
    // under it and re-arm without a drop.
    past_card();
    EXPECT_EQ(drops(), 0);
    frames(1);
    EXPECT_NE(person(1)->x, px) << "moving once the card is gone";
    EXPECT_EQ(person(1)->anim_speed, 0.2);
    int f = 0;
    while (drops() == 0 && f++ < 25) frame();
    EXPECT_LE(f, 21) << "the next rain tick, 10 to 20 frames on, lets a drop fall";
    EXPECT_EQ(drops(), 1);
}

TEST_F(Game12, APressTurnsTheUmbrellaWhichElseTurnsOnlyAtTheBounds) {
    enter();
    past_card();
    for (int side : {1, 2}) {
        Umbrella* u = umbrella(side);
        const int dir = u->direccion;
        tap(side);
        EXPECT_EQ(u->direccion, 1 - dir) << side;
        const double x = u->x;
        frame();
        EXPECT_NEAR(u->x - x, dir == 1 ? -4 : 4, 1e-3) << "4 px a frame, the other way";
        press(side);  // a press turns it back; holding and letting go do nothing more
        frames(5);
        EXPECT_EQ(u->direccion, dir);
        release(side);
        frame();
        EXPECT_EQ(u->direccion, dir);
    }
    // Left alone, each umbrella sweeps its own half and turns at its edges.
    double lo[3] = {1e9, 1e9, 1e9}, hi[3] = {-1e9, -1e9, -1e9};
    for (int f = 0; f < 400; ++f) {
        frame();
        for (int side : {1, 2}) {
            lo[side] = std::min(lo[side], umbrella(side)->x);
            hi[side] = std::max(hi[side], umbrella(side)->x);
            ASSERT_GE(person(side)->x, side == 1 ? 36 : 676);
            ASSERT_LE(person(side)->x, side == 1 ? 604 : 1244);
        }
    }
    EXPECT_NEAR(lo[1], 40, 4);
    EXPECT_NEAR(hi[1], 600, 4);
    EXPECT_NEAR(lo[2], 680, 4);
    EXPECT_NEAR(hi[2], 1240, 4);
}

// Nobody holds an umbrella over anyone: the rain alone scores both ways.
TEST_F(Game12, EveryDropOnAPersonIsAPointForTheOtherSide) {
    enter();
    past_card();
    int f = 0;
    while ((score(1) == 0 || score(2) == 0) && f++ < 6000) {
        const double before[3] = {0, score(1), score(2)};
        const int red_splats = sim->sounds_named("snd_aguaj1j12");
        frame();
        if (score(2) > before[2]) {
            EXPECT_EQ(score(2), before[2] + 1);
            EXPECT_EQ(sim->sounds_named("snd_aguaj1j12"), red_splats + 1);
            EXPECT_EQ(person(1)->sprite(), "spr_lluvia_red_ap");
            frames(30);
            EXPECT_EQ(person(1)->sprite(), "spr_lluvia_red") << "dry again 30 frames on";
        }
    }
    EXPECT_GE(score(1), 1);
    EXPECT_GE(score(2), 1);
}

TEST_F(Game12, DropsEndOnUmbrellasPeopleAndThePavement) {
    enter();
    past_card();
    // Two drops on the two people in the same frame, under the canopies: a
    // point each.
    const double red = score(1), blue = score(2);
    zr::spawn<obj_aguaj12>(person(1)->x, 395);
    zr::spawn<obj_aguaj12>(person(2)->x, 395);
    for (int f = 0; f < 20 && score(1) == red; ++f) frame();
    EXPECT_EQ(score(1), red + 1);
    EXPECT_EQ(score(2), blue + 1);
    EXPECT_EQ(person(1)->sprite(), "spr_lluvia_red_ap");
    EXPECT_EQ(person(2)->sprite(), "spr_lluvia_blue_ap");

    // A drop over an umbrella splashes up from it, no point.
    obj_aguaj12* d = zr::spawn<obj_aguaj12>(umbrella(1)->x, kUmbrellaY - 80);
    const int id = d->id();
    int bits = 0;
    for (int f = 0; f < 40 && zr::find(id); ++f) {
        bits = zr::count<obj_particulas>();
        frame();
        bits = zr::count<obj_particulas>() - bits;
    }
    EXPECT_EQ(zr::find(id), nullptr);
    EXPECT_GE(bits, 4) << "the splash's five bits (one may fade the same frame)";
    EXPECT_EQ(score(1), red + 1);
    EXPECT_EQ(score(2), blue + 1);

    // Below the pavement a drop just vanishes: no splash.
    const int before = zr::count<obj_particulas>();
    d = zr::spawn<obj_aguaj12>(640, 600);
    const int low = d->id();
    frame();
    EXPECT_EQ(zr::find(low), nullptr);
    EXPECT_LE(zr::count<obj_particulas>(), before);
}

TEST_F(Game12, LightningFlashesThreeFramesThenTenDropsAndThunder) {
    enter();
    past_card();
    obj_rayoj12* r = zr::spawn<obj_rayoj12>(640, 300);
    const int id = r->id();
    EXPECT_EQ(r->rayo, 1);
    const int thunder = sim->sounds_named("snd_truenoj12");
    const int before = drops();
    frames(2);
    ASSERT_NE(zr::find(id), nullptr);
    frame();
    EXPECT_EQ(zr::find(id), nullptr);
    EXPECT_EQ(sim->sounds_named("snd_truenoj12"), thunder + 1);
    EXPECT_GE(drops(), before + 9) << "ten drops (one may land at once)";
}

// Under the overlay red's key still reaches its button, and nothing moves or
// turns; the rain keeps hanging in the paused world, without thunder.
TEST_F(Game12, AfterTheWinEverythingStopsAndRedsKeyDoesNothing) {
    enter();
    past_card();
    sim->rt.global("puntajej1j12") = 5;
    frames(2);
    ASSERT_TRUE(zr::exists<obj_win>());
    auto* red_button = zr::first<obj_boton1j12>();
    ASSERT_NE(red_button->vk1, 0) << "red's key region stays";
    const double ux = umbrella(1)->x, px = person(1)->x;
    const int dir = umbrella(1)->direccion;
    tap(1);
    zr::spawn<obj_rayoj12>(640, 300);  // lightning under the overlay: drops, no thunder
    frames(150);
    EXPECT_EQ(umbrella(1)->direccion, dir);
    EXPECT_EQ(umbrella(1)->x, ux);
    EXPECT_EQ(person(1)->x, px);
    EXPECT_EQ(person(1)->anim_speed, 0);
    EXPECT_EQ(score(1), 5);
    EXPECT_EQ(score(2), 0);
    EXPECT_GE(drops(), 10) << "hanging in the paused world";
    EXPECT_EQ(sim->sounds_named("snd_truenoj12"), 0);
}

}  // namespace
