// Game 24 played headless through its buttons: the catchers walk their
// halves, a press turns them round, and a drop that lands in a bucket scores
// for the bucket's side.
#include "games/game24/game24.h"

#include <algorithm>
#include <cmath>

#include "screens/win.h"
#include "tests/games/arena_test.h"

namespace {

using namespace game24;
using game12::obj_aguaj12;

class Game24 : public zt::ArenaTest {
protected:
    Game24() : ArenaTest("room_juego24", 24) {}

    void tap(int side) {
        press(side);
        frame();
        release(side);
    }
    Catcher* catcher(int side) { return Catcher::of_side(side); }
    int drops() { return zr::count<obj_aguaj12>(); }
};

TEST_F(Game24, ThereIsNoCardAndTheFirstDropFalls120FramesIn) {
    enter();
    EXPECT_EQ(zr::fps(), 60);
    EXPECT_EQ(zr::first_of(*zr::find_type("obj_cartelhombrevela")), nullptr);
    EXPECT_GE(sim->sounds_named("snd_lluvia"), 1);
    // The arena's first frame ran with the room; 118 more and the rain is due.
    int f = 1;
    while (drops() == 0 && f < 200) frame(), ++f;
    EXPECT_NEAR(f, 121, 2);
}

TEST_F(Game24, APressTurnsTheCatcherWhichElseWalksItsHalfEndToEnd) {
    enter();
    for (int side : {1, 2}) {
        Catcher* c = catcher(side);
        const int dir = c->direccion;
        tap(side);
        EXPECT_EQ(c->direccion, 1 - dir) << side;
        const double x = c->x;
        frame();
        EXPECT_NEAR(c->x - x, dir == 1 ? -4 : 4, 1e-3) << "4 px a frame, the other way";
        EXPECT_EQ(c->xscale, (side == 1) == (dir == 0) ? 1 : -1) << "faces its way";
    }
    double lo[3] = {1e9, 1e9, 1e9}, hi[3] = {-1e9, -1e9, -1e9};
    for (int f = 0; f < 400; ++f) {
        frame();
        for (int side : {1, 2}) {
            lo[side] = std::min(lo[side], catcher(side)->x);
            hi[side] = std::max(hi[side], catcher(side)->x);
        }
    }
    EXPECT_NEAR(lo[1], 40, 4);
    EXPECT_NEAR(hi[1], 600, 4);
    EXPECT_NEAR(lo[2], 680, 4);
    EXPECT_NEAR(hi[2], 1240, 4);
}

// Two players who turn towards the drop coming down in their half, with a
// press a side: both catch points, the way people score.
class Game24Players : public Game24 {
protected:
    bool down[3] = {false, false, false};
    void on_frame(zr::Runtime&) override {
        for (int side : {1, 2}) {
            if (down[side]) {
                release(side);
                down[side] = false;
                continue;
            }
            Catcher* c = catcher(side);
            if (!c) continue;
            const obj_aguaj12* next = nullptr;
            for (obj_aguaj12* d : zr::all<obj_aguaj12>())
                if (std::fabs(d->x - (side == 1 ? 320 : 960)) < 300 && d->y < c->y - 100 &&
                    (!next || d->y > next->y))
                    next = d;
            if (!next || std::fabs(next->x - c->x) < 10) continue;
            if ((next->x > c->x) != (c->direccion == 1)) {
                press(side);
                down[side] = true;
            }
        }
    }
};

TEST_F(Game24Players, TurningTowardsTheRainCatchesItForEitherSide) {
    enter();
    for (int f = 0; f < 4000 && (score(1) == 0 || score(2) == 0); ++f) frame();
    EXPECT_GE(score(1), 1);
    EXPECT_GE(score(2), 1);
    EXPECT_GE(sim->sounds_named("snd_gotita"), 2);
}

TEST_F(Game24, ADropInTheBucketScoresForTheSideOneLowOnTheSideBouncesOff) {
    enter();
    // Two drops over both buckets in the same frame: a point each.
    zr::spawn<obj_aguaj12>(catcher(1)->x, catcher(1)->y - 106);
    zr::spawn<obj_aguaj12>(catcher(2)->x, catcher(2)->y - 106);
    for (int f = 0; f < 30 && score(1) == 0; ++f) frame();
    EXPECT_EQ(score(1), 1);
    EXPECT_EQ(score(2), 1);
    EXPECT_EQ(sim->sounds_named("snd_gotita"), 2);

    // A drop in the red catcher's way at knee height: it is walked into from
    // the side, 20 px above the feet, and bounces off without a point.
    Catcher* c = catcher(1);
    const double ahead = c->direccion == 1 ? 36 : -36;
    obj_aguaj12* d = zr::spawn<obj_aguaj12>(c->x + ahead, c->y - 20);
    const int id = d->id();
    bool thrown = false;
    for (int f = 0; f < 30 && zr::find(id); ++f) {
        frame();
        if (zr::Entity* e = zr::find(id)) thrown = thrown || e->vx() * ahead > 3;
    }
    EXPECT_TRUE(thrown) << "thrown off ahead of the catcher";
    EXPECT_EQ(zr::find(id), nullptr) << "then it splashes on the grass";
    EXPECT_EQ(score(1), 1);
    EXPECT_EQ(score(2), 1);
}

TEST_F(Game24, ALightningBurstCanGiveOneCatcherSeveralPointsAndMissesNeverPileUp) {
    enter();
    // Drops coming down on the red bucket one after another, as a burst may
    // bring them.
    for (int i = 0; i < 3; ++i) {
        zr::spawn<obj_aguaj12>(catcher(1)->x, catcher(1)->y - 106);
        frames(3);
    }
    frames(5);
    EXPECT_EQ(score(1), 3);
    EXPECT_EQ(score(2), 0);
    // Nobody plays: the rain comes and goes, and the drops in the air stay few.
    int most = 0;
    for (int f = 0; f < 3000 && !zr::exists<obj_win>(); ++f) {
        frame();
        most = std::max(most, drops());
    }
    EXPECT_LE(most, 20);
}

TEST_F(Game24, AfterTheWinTheCatchersStopAndPressesDoNothing) {
    enter();
    sim->rt.global("puntajej2j24") = 5;
    frames(2);
    ASSERT_TRUE(zr::exists<obj_win>());
    const double x = catcher(2)->x;
    const int dir = catcher(2)->direccion;
    tap(2);
    tap(1);
    frames(60);
    EXPECT_EQ(catcher(2)->x, x);
    EXPECT_EQ(catcher(2)->direccion, dir);
    EXPECT_EQ(catcher(2)->anim_speed, 0);
    EXPECT_EQ(score(1), 0);
    EXPECT_EQ(score(2), 5);
}

}  // namespace
