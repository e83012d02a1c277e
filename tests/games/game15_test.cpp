// Game 15 played headless through its buttons: the bows swing, holding
// draws, the release shoots; arrows stick, score from the front only, bleed,
// fade; and the drifting clouds other arenas share.
#include "games/game15/game15.h"

#include <cmath>
#include <set>

#include "kit/particle_types.h"
#include "tests/games/arena_test.h"

namespace {

using namespace game15;

// Plays the archery arena through button presses and stepped frames, then checks the arrows,
// scores and sounds that follow. The helpers build on each other: score_by_shooting() sweeps the
// bow's angles and calls shoot_at(), which holds the button and lets go at the wanted angle. Other
// tests spawn arrows directly to choose the side they strike from, or write the score globals to
// raise the match overlay. Sound counts and scores add up through a test, so later checks include
// earlier shots. Arena tests call enter() before they look up any entity.
class Game15 : public zt::ArenaTest {
protected:
    explicit Game15(const char* room = "room_juego15") : ArenaTest(room, 15) {}

    Archer* archer(int side) { return Archer::of_side(side); }
    template <class T>
    int count() {
        return zr::count<T>();
    }
    // Holds the side's button until the bow is at full power and at `angle`
    // (red's degrees; blue's mirrored), then lets go.
    void shoot_at(int side, double angle) {
        press(side);
        const double want = side == 1 ? angle : -angle;
        // The limit covers just over five swings of 76 frames. If no frame matches, the loop
        // simply ends and the arrow leaves at whatever angle the bow then has.
        for (int i = 0; i < 400; ++i) {
            frame();
            // The release comes before the bow's next step.
            const Archer* a = archer(side);
            // Both conditions must hold in the same frame: the bow may pass the angle while power
            // is still building, and the shot then waits for a later pass.
            if (a->fuerza >= 100 && std::fabs(a->rotacionarco - want) < 0.5) break;
        }
        release(side);
        frame();
    }
    // Tries every angle the bow passes at full power until the side scores.
    bool score_by_shooting(int side) {
        const double before = score(side);
        // That is 39 angles at most. Each shot gets 150 frames to land before the score is
        // compared, so a hit is credited before the next arrow flies.
        for (double angle = 0; angle <= 76; angle += 2) {
            shoot_at(side, angle);
            frames(150);
            if (score(side) > before) return true;
        }
        return false;
    }
};

TEST_F(Game15, BowsSwingBetweenLevelAnd76DegreesMirrored) {
    enter();
    Archer* red = archer(1);
    Archer* blue = archer(2);
    double lo = 1e9, hi = -1e9;
    const double start = red->rotacionarco;
    for (int i = 0; i < 76; ++i) {
        frame();
        lo = std::min(lo, red->rotacionarco);
        hi = std::max(hi, red->rotacionarco);
        EXPECT_EQ(blue->rotacionarco, -red->rotacionarco);
    }
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 76);
    EXPECT_EQ(red->rotacionarco, start) << "a full cycle in 76 frames";
}

TEST_F(Game15, HoldingDrawsTheReleaseShootsAlongTheBow) {
    enter();
    Archer* red = archer(1);
    press(1);
    frame();
    EXPECT_EQ(sim->sounds_named("snd_estirar"), 1);
    // Full power takes 25 frames, so 40 frames also run into the cap: without it fuerza would read
    // well above 100.
    frames(40);
    EXPECT_EQ(red->fuerza, 100) << "full power after 25 frames, and no more";
    EXPECT_EQ(red->subim, 3);
    EXPECT_EQ(count<obj_flecharoja>(), 0) << "holding shoots nothing";
    const double r = red->rotacionarco;  // the release comes before the bow's step
    release(1);
    frame();
    ASSERT_EQ(count<obj_flecharoja>(), 1);
    auto* arrow = zr::first<obj_flecharoja>();
    EXPECT_EQ(red->fuerza, 0);
    EXPECT_EQ(red->subim, 0);
    EXPECT_EQ(red->cambiarsubim, 0);
    EXPECT_EQ(sim->sounds_named("snd_flecha"), 1);
    EXPECT_EQ(arrow->dibujarme, 0) << "not drawn in its first frame";
    // It left 73 px along the bow and flies that way.
    const double d = zr::point_distance(red->x, red->y, arrow->xstart, arrow->ystart);
    EXPECT_NEAR(d, 73, 0.01);
    EXPECT_NEAR(zr::point_direction(red->x, red->y, arrow->xstart, arrow->ystart), r, 0.01);
    frame();
    EXPECT_EQ(arrow->dibujarme, 1);
    EXPECT_NEAR(arrow->body_speed(), 16.6, 0.6) << "full power";

    // Taps shoot weak arrows as fast as the player taps.
    for (int i = 0; i < 5; ++i) {
        press(1);
        frame();
        release(1);
        frame();
    }
    // One full-power arrow plus five taps makes six. Only ten frames have passed since the first,
    // far too few for any to fade.
    EXPECT_EQ(count<obj_flecharoja>(), 6);
    EXPECT_EQ(sim->sounds_named("snd_flecha"), 6);
}

TEST_F(Game15, AHitFromTheFrontScoresSticksAndBleeds) {
    enter();
    for (int side : {1, 2}) {
        SCOPED_TRACE(side);
        const double rival_before = score(kit::rival(side));
        ASSERT_TRUE(score_by_shooting(side));
        EXPECT_EQ(score(side), 1);
        EXPECT_EQ(score(kit::rival(side)), rival_before);
        // The count runs over both passes of the loop: 1 after red's hit, 2 after blue's, which is
        // the side number itself.
        EXPECT_EQ(sim->sounds_named("snd_enelblancoj2"), side);
        Arrow* stuck = nullptr;
        for (zr::Entity* e : zr::entities()) {
            // Filtering by the shooter's own arrow type matters in the second pass, when red's
            // arrow may still be sticking in blue.
            const bool mine = side == 1 ? e->is<obj_flecharoja>() : e->is<obj_flechaazul>();
            if (mine && static_cast<Arrow*>(e)->clavadaenemigo == 1) stuck = static_cast<Arrow*>(e);
        }
        ASSERT_NE(stuck, nullptr);
        EXPECT_EQ(stuck->clavada, 1);
        EXPECT_EQ(stuck->dano, 1);
        // It stays in him, dripping blood every 10 frames.
        const double x = stuck->x, y = stuck->y;
        // A drop lives for several frames, so ids are collected in a set to count it once. Blood
        // already in the air is left out through `earlier`; 40 frames at one drop every 10 then
        // give exactly 4.
        std::set<int> earlier, drops;
        for (auto* p : zr::all<obj_particulaslentas>()) earlier.insert(p->id());
        for (int i = 0; i < 40; ++i) {
            frame();
            for (auto* p : zr::all<obj_particulaslentas>())
                if (p->sprite() == "spr_part_sangre" && !earlier.count(p->id()))
                    drops.insert(p->id());
        }
        EXPECT_EQ(drops.size(), 4u);
        EXPECT_NEAR(stuck->x, x, 0.5);
        EXPECT_NEAR(stuck->y, y, 0.5);
        EXPECT_EQ(score(side), 1) << "a stuck arrow scores no more";
    }
    // A hit plays one of three cries and the test can't know which, so the three counts are
    // summed: two hits, two cries.
    int hurt = 0;
    for (const char* s : {"snd_quejidoj15_1", "snd_quejidoj15_2", "snd_quejidoj15_3"})
        hurt += sim->sounds_named(s);
    EXPECT_EQ(hurt, 2);
}

TEST_F(Game15, FromBehindNoPointAndTheKnockPlaysOnce) {
    enter();
    frames(2);
    Archer* blue = archer(2);
    // The arrow starts 60 px to blue's right and flies left, so it reaches his back. Shooting from
    // red's bow could not set up this case.
    auto* arrow = zr::spawn<obj_flecharoja>(blue->x + 60, blue->y);
    arrow->set_velocity(-8, 0);
    frames(30);
    EXPECT_EQ(score(1), 0);
    EXPECT_EQ(arrow->clavadaenemigo, 0);
    EXPECT_EQ(arrow->rebote, 1);
    EXPECT_EQ(sim->sounds_named("snd_palo"), 1);
}

TEST_F(Game15, TheCoverCatchesOnlyOnTheFaceTowardsTheShooter) {
    enter();
    frames(2);
    auto* cover = zr::first<obj_solidoladoj15>();
    ASSERT_NE(cover, nullptr);
    const zr::Box b = cover->bbox();
    // Aiming at the middle of the cover leaves room for the arrow to sink a little on its way and
    // still meet the face.
    const double y = (b.top + b.bottom) / 2;
    struct Case {
        bool red, from_left, sticks;
    };
    // Red's arrow sticks when it comes from the left and blue's when it comes from the right; the
    // two reversed directions must leave clavada at 0.
    for (Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, false, true},
                   Case{false, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.red << c.from_left);
        const double x = c.from_left ? b.left - 40 : b.right + 40;
        // The two arrow types are unrelated to the conditional operator, so both branches are cast
        // to the common base.
        zr::Entity* a = c.red ? static_cast<zr::Entity*>(zr::spawn<obj_flecharoja>(x, y))
                              : static_cast<zr::Entity*>(zr::spawn<obj_flechaazul>(x, y));
        a->set_velocity(c.from_left ? 10 : -10, 0);
        frames(20);
        EXPECT_EQ(static_cast<Arrow*>(a)->clavada, c.sticks ? 1 : 0);
        a->destroy();
    }
}

TEST_F(Game15, ArrowsFadeAfter300FramesAndNeverPileUp) {
    enter();
    press(1);
    frame();
    release(1);
    frame();
    ASSERT_EQ(count<obj_flecharoja>(), 1);
    auto* first = zr::first<obj_flecharoja>();
    // The pair of checks brackets the limit: after 298 frames the arrow is untouched, after 300 it
    // has begun to fade. The 52 frames that follow cover the fade itself.
    frames(298);
    EXPECT_EQ(first->destruirme, 0);
    frames(2);
    EXPECT_EQ(first->destruirme, 1);
    frames(52);
    EXPECT_EQ(count<obj_flecharoja>(), 0) << "faded out by 350 frames";

    // A player tapping for a long time: the oldest arrows make room.
    for (int i = 0; i < 200; ++i) {
        press(1);
        frame();
        release(1);
        frame();
    }
    // 200 taps take 400 frames, and by age alone about 175 arrows would still be there, so this
    // bound tests the cap. The lower bound below catches a cap that removes too many.
    EXPECT_LE(count<obj_flecharoja>(), 30);
    EXPECT_GE(count<obj_flecharoja>(), 25);
}

TEST_F(Game15, UnderTheOverlayNoArrowIsDrawnOrShot) {
    enter();
    frames(5);
    zr::global(kScores.name(2)) = 5;
    frames(3);
    ASSERT_TRUE(kit::match_over());
    // Power is back at 0 after any release, so the unchanged sound count is what shows that the
    // press never started a draw.
    const int stretches = sim->sounds_named("snd_estirar");
    press(1);
    frames(30);
    release(1);
    frames(5);
    EXPECT_EQ(count<obj_flecharoja>(), 0);
    EXPECT_EQ(archer(1)->fuerza, 0);
    EXPECT_EQ(archer(1)->subim, 0);
    EXPECT_EQ(sim->sounds_named("snd_estirar"), stretches);
}

TEST_F(Game15, CloudsDriftInAndNoNewOnesUnderTheOverlay) {
    enter();
    const int placed = zr::count<obj_nuevasnubes>();
    frames(31);
    ASSERT_EQ(zr::count<obj_nuevasnubes>(), placed + 1);
    // Relies on zr::all() listing entities in creation order, so the last one is the cloud that
    // has just come in.
    obj_nuevasnubes* newest = zr::all<obj_nuevasnubes>().back();
    EXPECT_EQ(newest->sprite(), "spr_nuevasnubes2");
    EXPECT_GE(newest->y, 50);
    EXPECT_LE(newest->y, 220);
    EXPECT_GE(newest->velocidad, 0.5);
    EXPECT_LE(newest->velocidad, 1.5);
    EXPECT_EQ(newest->xscale, newest->yscale);
    const double x = newest->x;
    frames(10);
    EXPECT_NEAR(newest->x, x - 10 * newest->velocidad, 1e-6);

    zr::global(kScores.name(1)) = 5;
    frames(2);
    ASSERT_TRUE(kit::match_over());
    const int now = zr::count<obj_nuevasnubes>();
    const double still = newest->x;
    frames(240);
    // The overlay must not have left the arena yet: `newest` is read again below and belongs to
    // this room.
    ASSERT_EQ(zr::room(), "room_juego15");
    EXPECT_EQ(zr::count<obj_nuevasnubes>(), now);
    EXPECT_EQ(newest->x, still) << "frozen under the overlay";
}

// Uses plain TEST because cloud_set() works from the room's name alone, with no arena running.
TEST(Game15Clouds, EachRoomHasItsSet) {
    struct Case {
        const char* room;
        int set;
    };
    // A suffix can change the set: room_juego14 has 1 but room_juego14_2 has 0. The last case
    // guards against bare prefix matching, since room_juego150 begins with room_juego15 and must
    // still give 0.
    for (Case c : {Case{"room_juego14", 1}, Case{"room_juego14_4", 1}, Case{"room_juego14_2", 0},
                   Case{"room_juego23", 1}, Case{"room_juego35", 1}, Case{"room_juego26_3", 1},
                   Case{"room_juego15", 2}, Case{"room_juego15_6", 2}, Case{"room_juego27_2", 2},
                   Case{"room_juego21", 3}, Case{"room_juego11", 0}, Case{"room_juego150", 0}}) {
        EXPECT_EQ(cloud_set(c.room), c.set) << c.room;
    }
}

// Every arena: the two archers, the ground and the cover, and arrows stick.
class Game15Arena : public Game15, public ::testing::WithParamInterface<const char*> {
protected:
    // GetParam() can be used this early because it is static and the framework sets the parameter
    // before it constructs the fixture.
    Game15Arena() : Game15(GetParam()) {}
};

TEST_P(Game15Arena, BothSidesCanScore) {
    enter();
    EXPECT_EQ(zr::room(), GetParam());
    ASSERT_GE(count<obj_solidoladoj15>(), 1);
    ASSERT_TRUE(score_by_shooting(1));
    ASSERT_TRUE(score_by_shooting(2));
}

INSTANTIATE_TEST_SUITE_P(Rooms, Game15Arena,
                         ::testing::Values("room_juego15", "room_juego15_2", "room_juego15_3",
                                           "room_juego15_4", "room_juego15_5", "room_juego15_6"));

}  // namespace
