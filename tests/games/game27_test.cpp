// Game 27 played headless through its buttons: the card holds the archers
// back but not the balloons; arrows pop balloons for their own side, several
// in a row, stuck or flying; unpopped balloons vanish low down.
#include "games/game27/game27.h"

#include <cmath>
#include <vector>

#include "kit/particle_types.h"
#include "screens/cards.h"
#include "tests/games/arena_test.h"

namespace {

using namespace game27;

// Fixture for the arena of game 27. Its helpers build on one another: flight() fires through
// shoot_at(), which plays the real button. Tests that shoot first let the card go with
// wait_for_card(), because no bow can be drawn while it is up.
class Game27 : public zt::ArenaTest {
protected:
    Game27() : ArenaTest("room_juego27", 27) {}

    Archer* archer(int side) { return Archer::of_side(side); }
    // Steps at most 600 frames. The ASSERT ends only this helper: if the card is still up the test
    // is marked failed, but the caller carries on.
    void wait_for_card() {
        for (int i = 0; i < 600 && zr::exists<obj_cartelglobos>(); ++i) frame();
        ASSERT_FALSE(zr::exists<obj_cartelglobos>());
    }
    // No more balloons from the sky, and none left: the test places its own.
    void quiet_sky() {
        // Stopping the timer is not enough. Balloons already fall while the card is up, so those
        // on screen must go too, or a stray one could be popped and upset the score counts.
        zr::first<obj_boton1j27>()->set_timer(0, -1);
        for (auto* g : zr::all<obj_globorojo>()) g->destroy();
    }
    // Holds the side's button to full power and lets go with the bow at
    // `angle` (red's degrees; blue's mirrored). Returns the arrow.
    Arrow* shoot_at(int side, double angle) {
        press(side);
        // Blue's rotacionarco runs below zero, so an angle of 40 is awaited as -40. Any reading
        // within half a degree counts, and after 400 frames the shot goes off wherever the bow
        // then points.
        const double want = side == 1 ? angle : -angle;
        for (int i = 0; i < 400; ++i) {
            frame();
            const Archer* a = archer(side);
            if (a->fuerza >= 100 && std::fabs(a->rotacionarco - want) < 0.5) break;
        }
        release(side);
        // The arrow is looked up only after this step, which lets the game act on the release.
        frame();
        std::vector<zr::Entity*> mine;
        for (zr::Entity* e : zr::entities())
            if (side == 1 ? e->is<obj_flecharoja_new>() : e->is<obj_flechaazul_new>())
                mine.push_back(e);
        // Arrows from earlier shots may still be in play. Taking the last match relies on
        // zr::entities() listing newer ones later; the result is null when the side has no arrow
        // at all.
        return mine.empty() ? nullptr : static_cast<Arrow*>(mine.back());
    }
    // Where a full-power arrow shot at `angle` is `ahead` frames after the
    // shot, found by shooting one first.
    std::vector<zr::Vec2> flight(int side, double angle, int ahead) {
        // shoot_at() has already stepped one frame after the release, so path[0] is the position
        // two frames after it and path[i] the one i + 2 frames after. Without an arrow the path
        // stays empty, which callers catch by checking its size.
        Arrow* a = shoot_at(side, angle);
        std::vector<zr::Vec2> path;
        for (int i = 0; i < ahead && a; ++i) {
            frame();
            path.push_back({a->x, a->y});
        }
        return path;
    }
};

TEST_F(Game27, TheCardHoldsTheArchersBackButNotTheBalloons) {
    enter();
    ASSERT_TRUE(zr::exists<obj_cartelglobos>());
    const int stretches = sim->sounds_named("snd_estirar");
    press(1);
    press(2);
    // 95 frames outlast the latest first balloon, due at 90, while both buttons stay held under
    // the card.
    frames(95);
    EXPECT_EQ(archer(1)->fuerza, 0);
    EXPECT_EQ(archer(2)->subim, 0);
    release(1);
    release(2);
    frame();
    EXPECT_EQ(zr::count<obj_flecharoja_new>() + zr::count<obj_flechaazul_new>(), 0);
    EXPECT_EQ(sim->sounds_named("snd_estirar"), stretches);
    // The first balloon comes 30..90 frames in, card or not; the bows swing.
    ASSERT_TRUE(zr::exists<obj_cartelglobos>());
    EXPECT_GE(zr::count<obj_globorojo>(), 1);
    const double r = archer(1)->rotacionarco;
    frame();
    EXPECT_NE(archer(1)->rotacionarco, r);

    wait_for_card();
    Arrow* a = shoot_at(2, 40);
    ASSERT_NE(a, nullptr);
    // The count runs from the start of the test, so exactly 1 also shows that blue's release under
    // the card made no shot.
    EXPECT_EQ(sim->sounds_named("snd_flecha2"), 1);
}

TEST_F(Game27, TheCardShowsOnTheFirstTwoPlaysWhateverTheScore) {
    for (int entry = 1; entry <= 3; ++entry) {
        SCOPED_TRACE(entry);
        enter();
        // enter() has already built the arena once, so the globals are overwritten and the room
        // restarted to build it again from them. Entry 2 stores 1 and still gets the card; entry 3
        // stores 2 and gets none.
        sim->rt.global("cartelglobos") = entry - 1;  // as the settings file keeps it
        sim->rt.global(kScores.name(1)) = 3;         // no "only at nil" rule
        zr::room_restart();
        frame();
        EXPECT_EQ(zr::exists<obj_cartelglobos>(), entry <= 2);
    }
}

TEST_F(Game27, BalloonsDropInTheMiddleAtAFreeSpotAlsoUnderTheOverlay) {
    enter();
    wait_for_card();
    zr::global(kScores.name(2)) = 5;
    frames(2);
    ASSERT_TRUE(kit::match_over());
    std::vector<int> seen;
    std::vector<int> colours(3, 0);
    for (int i = 0; i < 160; ++i) {
        frame();
        for (auto* g : zr::all<obj_globorojo>()) {
            // Each balloon is checked once, on the first frame it is seen, and remembered by id so
            // that it is not counted again.
            if (std::find(seen.begin(), seen.end(), g->id()) != seen.end()) continue;
            seen.push_back(g->id());
            EXPECT_GE(g->xstart, 300);
            EXPECT_LE(g->xstart, 980);
            EXPECT_EQ(g->ystart, -30);
            // at() throws for a picture outside 0 to 2, so an unexpected colour fails the test
            // instead of writing past the vector.
            ++colours.at(static_cast<int>(g->frame));
            for (auto* other : zr::all<obj_globorojo>()) {
                if (other == g) continue;
                EXPECT_GT(zr::point_distance(g->x, g->y, other->x, other->y), 64);
            }
        }
    }
    EXPECT_GE(seen.size(), 1u) << "one every 30..120 frames";
    // The bows swing between their limits under the overlay too.
    ASSERT_EQ(zr::room(), "room_juego27");
    for (int i = 0; i < 60; ++i) {
        frame();
        EXPECT_GE(archer(1)->rotacionarco, 0);
        EXPECT_LE(archer(1)->rotacionarco, 76);
        EXPECT_LE(archer(2)->rotacionarco, 0);
        EXPECT_GE(archer(2)->rotacionarco, -76);
    }
}

TEST_F(Game27, AnArrowPopsBalloonsInARowForItsSide) {
    enter();
    wait_for_card();
    quiet_sky();
    for (int side : {1, 2}) {
        SCOPED_TRACE(side);
        const std::vector<zr::Vec2> path = flight(side, 40, 30);
        ASSERT_EQ(path.size(), 30u);
        // Two balloons where the next such arrow will pass.
        Arrow* a = nullptr;
        // The aiming loop of shoot_at() is repeated here because the balloons must appear at the
        // very moment of release. Placed before the wait, they would have fallen out of the
        // arrow's path.
        press(side);
        for (int i = 0; i < 400; ++i) {
            frame();
            const Archer* ar = archer(side);
            if (ar->fuerza >= 100 && std::fabs(ar->rotacionarco - (side == 1 ? 40 : -40)) < 0.5)
                break;
        }
        // path[8] is reached 10 frames after the release and path[20] after 22, both within the 30
        // frames played below. The balloons start 10 and 20 px higher to allow for their fall in
        // the meantime.
        auto* b1 = zr::spawn<obj_globorojo>(path[8].x, path[8].y - 10);
        // Ids are kept rather than pointers, since a popped balloon is destroyed and can then only
        // be looked up. Its colour is read now for the same reason.
        const int first = b1->id(),
                  second = zr::spawn<obj_globorojo>(path[20].x, path[20].y - 20)->id();
        const int colour = static_cast<int>(b1->frame);
        const double before = score(side), rival = score(kit::rival(side));
        const int pops = sim->sounds_named("sndglobopum");
        release(side);
        frames(30);
        a = side == 1 ? static_cast<Arrow*>(zr::all<obj_flecharoja_new>().back())
                      : static_cast<Arrow*>(zr::all<obj_flechaazul_new>().back());
        EXPECT_EQ(zr::find(first), nullptr);
        EXPECT_EQ(zr::find(second), nullptr);
        EXPECT_EQ(score(side), before + 2);
        EXPECT_EQ(score(kit::rival(side)), rival);
        EXPECT_EQ(sim->sounds_named("sndglobopum"), pops + 2);
        EXPECT_TRUE(a->alive()) << "the arrow flies on";
        static const char* kSparks[] = {"spr_part_amarilla", "spr_part_verdeclaro",
                                        "spr_part_violeta"};
        int sparks = 0;
        for (auto* p : zr::all<obj_particulasfondo>()) sparks += p->sprite() == kSparks[colour];
        EXPECT_GE(sparks, 1);
    }
}

TEST_F(Game27, StuckArrowsPopForTheirSideAndUnpoppedBalloonsVanish) {
    enter();
    wait_for_card();
    quiet_sky();
    auto* catch_body = zr::first<game15::obj_solidoladoj15>();
    // The middle catch: the one not at the screen's edges.
    for (auto* c : zr::all<game15::obj_solidoladoj15>())
        if (c->x > 100 && c->x < 1180) catch_body = c;
    const zr::Box b = catch_body->bbox();
    struct Case {
        int side;
        bool from_left, sticks;
    };
    // Red's arrow sticks when it comes from the left and blue's when it comes from the right; the
    // third case sends red's from the wrong side, where it must not stick.
    for (Case c : {Case{1, true, true}, Case{2, false, true}, Case{1, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.side << c.from_left);
        const double x = c.from_left ? b.left - 40 : b.right + 40, y = b.top + 12;
        Arrow* a = c.side == 1 ? static_cast<Arrow*>(zr::spawn<obj_flecharoja_new>(x, y))
                               : static_cast<Arrow*>(zr::spawn<obj_flechaazul_new>(x, y));
        a->set_velocity(c.from_left ? 10 : -10, 0);
        frames(20);
        EXPECT_EQ(a->clavada, c.sticks ? 1 : 0);
        if (!c.sticks) {
            a->destroy();
            continue;
        }
        // Faded or not, it pops a balloon that drifts onto it.
        if (c.side == 2) {
            // With the 20 frames above, blue's arrow is 380 frames old here, long enough to have
            // faded out completely.
            frames(360);
            EXPECT_EQ(a->destruirme, 1);
            EXPECT_LE(a->alpha, 0);
            ASSERT_TRUE(a->alive()) << "a faded arrow stays in play";
        }
        const double before = score(c.side);
        // The balloon starts 150 px above the resting arrow and falls onto it, so the pop owes
        // nothing to the arrow's own movement.
        const int g = zr::spawn<obj_globorojo>(a->x, a->y - 150)->id();
        frames(150);
        EXPECT_EQ(zr::find(g), nullptr);
        EXPECT_EQ(score(c.side), before + 1);
        // Removed so that it cannot pop a balloon meant for a later check.
        a->destroy();
    }
    // One falling where nothing is: gone below y 620, no point.
    const double red = score(1), blue = score(2);
    const int g = zr::spawn<obj_globorojo>(760, 300)->id();
    double lowest = 0;
    for (int i = 0; i < 400 && zr::find(g); ++i) {
        // Read before the step, so it ends as the last height at which the balloon still existed.
        // The two limits below show that it neither vanished early nor lingered.
        lowest = zr::find(g)->y;
        frame();
    }
    EXPECT_EQ(zr::find(g), nullptr);
    EXPECT_LE(lowest, 625) << "gone on the step after it passes 620";
    EXPECT_GT(lowest, 600);
    EXPECT_EQ(score(1), red);
    EXPECT_EQ(score(2), blue);
}

TEST_F(Game27, DrawingIsSlowerThanTheDuelsAndArrowsNeverPileUp) {
    enter();
    wait_for_card();
    quiet_sky();
    press(1);
    frames(10);
    EXPECT_EQ(archer(1)->subim, 1);
    EXPECT_EQ(archer(1)->fuerza, 40);
    frames(20);
    EXPECT_EQ(archer(1)->subim, 3);
    EXPECT_EQ(archer(1)->fuerza, 100);
    release(1);
    frame();
    EXPECT_EQ(zr::count<obj_flecharoja_new>(), 1);
    EXPECT_EQ(archer(1)->fuerza, 0);
    // 200 taps in 400 frames would leave about 200 arrows if none were removed. The lower limit of
    // 25 shows that one-frame taps do shoot, so the upper one is really put to the test.
    for (int i = 0; i < 200; ++i) {
        press(1);
        frame();
        release(1);
        frame();
    }
    EXPECT_LE(zr::count<obj_flecharoja_new>(), 30);
    EXPECT_GE(zr::count<obj_flecharoja_new>(), 25);
}

}  // namespace
