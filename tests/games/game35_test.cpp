// Game 35 played headless through its buttons: a plane dips its bucket in the
// lake and flies it into its own house; the fire shrinks with each douse and
// goes out at five; a bucket left behind at a wrap keeps its water.
#include "games/game35/game35.h"

#include <algorithm>
#include <string>
#include <vector>

#include "kit/particle_types.h"
#include "runtime/audio.h"
#include "tests/games/arena_test.h"

namespace {

using namespace game35;

class Game35 : public zt::ArenaTest {
protected:
    Game35() : ArenaTest("room_juego35", 35) {}

    game11::Plane* plane(int side) { return game11::Plane::of_side(side); }
    int bucket_id(int side) {
        return side == 1 ? zr::first<obj_avion1j11_new_new>()->tabla
                         : zr::first<obj_avion2j11_new_new>()->tabla;
    }
    zr::Entity* bucket(int side) { return zr::find(bucket_id(side)); }
    static int& lleno(zr::Entity* b) {
        if (auto* r = dynamic_cast<obj_tablaj11_new*>(b)) return r->lleno;
        return dynamic_cast<obj_tabla2j11_new*>(b)->lleno;
    }
    zr::Entity* fire(int side) { return zr::find(House::of_side(side)->fuego); }

    // The plane hanging still at a point, its bucket a little below it (the
    // rope slack), both at rest.
    void hover(int side, double x, double y) {
        plane(side)->set_position(x, y);
        plane(side)->set_velocity(0, 0);
        bucket(side)->set_position(x, y + 40);
        bucket(side)->set_velocity(0, 0);
    }
    // The side's bucket dropped at a point, falling at 4 px a frame, its
    // plane just above it.
    void drop(int side, double x, double y) {
        hover(side, x, y - 50);
        plane(side)->set_velocity(0, 4);
        bucket(side)->set_position(x, y);
        bucket(side)->set_velocity(0, 4);
    }
    // Both planes high and still, out of the way.
    void park() {
        hover(1, 400, 150);
        hover(2, 880, 150);
    }
};

// Each side scores the way a player does, dipping in the lake and flying the
// full bucket into its own house, at every frame rate: the point, the splash,
// the hiss and the drip, an empty bucket again, and that house's fire four
// fifths of its size.
TEST_F(Game35, EachSideDousesItsHouseTheWayAPlayerDoesAtEveryFrameRate) {
    for (int fps : {60, 40, 30}) {
        SCOPED_TRACE(fps);
        enter(fps);
        for (int side : {1, 2}) {
            SCOPED_TRACE(side);
            const double other = score(3 - side);
            EXPECT_GT(computer_scores(side, 3000), 0);
            EXPECT_EQ(score(side), 1);
            EXPECT_EQ(score(3 - side), other);
            EXPECT_NEAR(fire(side)->xscale, 0.8, 1e-9);
            EXPECT_NEAR(fire(side)->yscale, 0.8, 1e-9);
            EXPECT_EQ(lleno(bucket(side)), 0);
        }
        EXPECT_GE(sim->sounds_named("snd_splash"), 2);
        EXPECT_EQ(sim->sounds_named("snd_apagar"), 2);
        EXPECT_EQ(sim->sounds_named("snd_gotita"), 2);
    }
}

// What a bucket does on what it lands on: the lake fills an empty bucket
// only; only a full bucket on its own house scores (and empties it, in a
// burst of steam); the other house leaves it full.
TEST_F(Game35, WhatABucketDoesOnTheLakeAndTheHouses) {
    struct Case {
        const char* what;
        int side;
        int full;
        double x, y;  // where the bucket is dropped
        int points, full_after, splashes;
    };
    const Case cases[] = {
        {"empty into the lake", 1, 0, 640, 585, 0, 1, 1},
        {"full into the lake", 2, 1, 640, 585, 0, 1, 0},
        {"full onto its own house", 1, 1, kHouseRedX, 470, 1, 0, 0},
        {"full onto its own house", 2, 1, kHouseBlueX, 470, 1, 0, 0},
        {"empty onto its own house", 2, 0, kHouseBlueX, 470, 0, 0, 0},
        {"full onto the other house", 1, 1, kHouseBlueX, 470, 0, 1, 0},
        {"full onto the other house", 2, 1, kHouseRedX, 470, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " side " + std::to_string(c.side));
        enter();
        park();
        frame();
        zr::Entity* b = bucket(c.side);
        lleno(b) = c.full;
        drop(c.side, c.x, c.y);
        int drops = 0;
        for (int i = 0; i < 40; ++i) {
            frame();
            drops = std::max(drops, zr::count<obj_particulas_tiro>());
        }
        EXPECT_EQ(score(c.side), c.points);
        EXPECT_EQ(score(3 - c.side), 0);
        EXPECT_EQ(lleno(b), c.full_after);
        EXPECT_EQ(b->frame, c.full_after) << "the picture shows the water";
        EXPECT_EQ(sim->sounds_named("snd_splash"), c.splashes);
        EXPECT_EQ(sim->sounds_named("snd_apagar"), c.points);
        EXPECT_EQ(drops, 30 * c.points) << "steam and drops";
    }
}

// At a wrap a new plane comes in at the other side with the old one's motion
// and a new, empty bucket; the old bucket, loose, keeps its water, still
// scores if it lands on its own house, and is gone once out of the arena.
TEST_F(Game35, AtAWrapTheBucketIsLeftBehindFullAndCanStillScore) {
    struct Case {
        int side;
        double x, vx;
    };
    for (const Case& c : {Case{1, 1290, 6}, Case{2, -10, -6}}) {
        SCOPED_TRACE(c.side);
        enter();
        const int old_plane = plane(c.side)->id(), old_bucket = bucket_id(c.side);
        plane(c.side)->set_position(c.x - 2 * c.vx, 300);
        plane(c.side)->set_velocity(c.vx, 0);
        bucket(c.side)->set_position(c.x - 2 * c.vx - (c.side == 1 ? 30 : -30), 340);
        lleno(bucket(c.side)) = 1;
        for (int i = 0; i < 20 && plane(c.side)->id() == old_plane; ++i) frame();
        game11::Plane* now = plane(c.side);
        ASSERT_NE(now->id(), old_plane);
        EXPECT_NEAR(now->x, c.side == 1 ? 50 : 1230, 20);
        EXPECT_NEAR(now->vx(), c.vx, 1.5);
        ASSERT_NE(bucket_id(c.side), old_bucket);
        EXPECT_EQ(lleno(bucket(c.side)), 0) << "the new bucket is empty";
        zr::Entity* left = zr::find(old_bucket);
        ASSERT_NE(left, nullptr) << "left behind in the arena";
        EXPECT_EQ(lleno(left), 1);

        // Dropped onto its own house, it scores.
        const double house = c.side == 1 ? kHouseRedX : kHouseBlueX;
        left->set_position(house, 460);
        left->set_velocity(0, 4);
        frames(40);
        EXPECT_EQ(score(c.side), 1);
        EXPECT_EQ(lleno(left), 0);
        // Thrown out at the side, it goes.
        left->set_position(c.side == 1 ? 1300 : -20, 300);
        frames(2);
        EXPECT_EQ(zr::find(old_bucket), nullptr);
    }
}

// A bucket, towed or left behind, goes in the frame its side has no plane.
TEST_F(Game35, ABucketGoesWithoutAPlaneOfItsSide) {
    enter();
    const int towed = bucket_id(2);
    // A second bucket of blue's, as one left behind at a wrap.
    const int left = zr::spawn<obj_tabla2j11_new>(640, 300)->id();
    frame();
    ASSERT_NE(zr::find(left), nullptr);
    plane(2)->destroy();
    frame();
    EXPECT_EQ(zr::find(towed), nullptr);
    EXPECT_EQ(zr::find(left), nullptr);
    EXPECT_NE(bucket(1), nullptr);
}

// The fire is as large as its owner's score leaves it (1, 0.8 .. 0.2), as
// tall as it is wide; the fifth douse puts it out in the frame it scores,
// the other house's fire burning on.
TEST_F(Game35, TheFireShrinksWithTheScoreAndGoesOutAtFive) {
    enter();
    park();
    for (int side : {1, 2}) {
        SCOPED_TRACE(side);
        const char* counter = side == 1 ? "puntajej1j35" : "puntajej2j35";
        const double scales[] = {1, 0.8, 0.6, 0.4, 0.2};
        for (int points = 0; points < 5; ++points) {
            sim->rt.global(counter) = points;
            frames(2);
            ASSERT_NE(fire(side), nullptr);
            EXPECT_NEAR(fire(side)->xscale, scales[points], 1e-9);
            EXPECT_NEAR(fire(side)->yscale, scales[points], 1e-9);
            EXPECT_NEAR(fire(side)->y, kHouseY - 64, 1e-9);
        }
        sim->rt.global(counter) = 0;
        frames(2);
    }

    // Red at 4 douses the fifth time: the fire goes in that frame.
    sim->rt.global("puntajej1j35") = 4;
    frame();
    zr::Entity* b = bucket(1);
    lleno(b) = 1;
    drop(1, kHouseRedX, 470);
    for (int i = 0; i < 40 && score(1) < 5; ++i) {
        frame();
        EXPECT_EQ(fire(1) == nullptr, score(1) == 5);
    }
    EXPECT_EQ(score(1), 5);
    frames(3);
    EXPECT_TRUE(kit::match_over());
    EXPECT_NE(fire(2), nullptr);
}

// Held, a plane thrusts forward and up at 45 degrees and puffs exhaust, kept
// level; its engine putts at a gain of 0.2. Blue's plane sounds the bump.
TEST_F(Game35, HeldAPlaneClimbsForwardLevelAndPuffs) {
    enter();
    zt::GainLog log;
    sim->rt.set_audio_device(&log);
    for (int side : {1, 2}) {
        SCOPED_TRACE(side);
        park();
        frame();
        zr::destroy_all<game11::obj_rastroavion>();
        const double x0 = plane(side)->x, y0 = plane(side)->y;
        press(side);
        frames(30);
        release(side);
        frame();
        const double dx = plane(side)->x - x0;
        EXPECT_GT(side == 1 ? dx : -dx, 20);
        EXPECT_LT(plane(side)->y, y0 - 10);
        EXPECT_EQ(plane(side)->angle, 0);
        EXPECT_GT(zr::count<game11::obj_rastroavion>(), 10);
        const int puffs = zr::count<game11::obj_rastroavion>();
        park();
        frames(5);
        EXPECT_LE(zr::count<game11::obj_rastroavion>(), puffs) << "none while let go";
    }
    int putts = 0;
    for (const auto& [name, gain] : log.plays)
        if (name == "snd_heliceavionj11") {
            EXPECT_DOUBLE_EQ(gain, 0.2);
            ++putts;
        }
    EXPECT_GT(putts, 0);

    for (int i = 0; i < 4; ++i) {
        hover(1, 600, 200);
        hover(2, 660, 200);
        plane(1)->set_velocity(2, 0);
        plane(2)->set_velocity(-2, 0);
        frames(2);
    }
    EXPECT_EQ(sim->sounds_named("snd_bordespelota"), 1);
}

}  // namespace
