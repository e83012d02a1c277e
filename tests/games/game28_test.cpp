// Game 28 played headless through its buttons: shots burst martians for the
// side the martian's kind belongs to, one shot in flight a player, a fast
// shot never slips through a fast martian between two frames, the rockets
// turn at their lane ends, and the card holds martians and fire back.
#include "games/game28/game28.h"

#include <string>
#include <vector>

#include "games/game26/game26.h"
#include "screens/cards.h"
#include "tests/games/arena_test.h"

namespace {

using namespace game28;

class Game28 : public zt::ArenaTest {
protected:
    Game28() : ArenaTest("room_juego28", 28) {}

    // Into the arena with the card already seen twice, no martians coming.
    void start_quiet() {
        enter();
        sim->rt.global("cartelrockets") = 2;
        zr::room_restart();
        frame();
        zr::first<obj_boton1j28>()->set_timer(1, -1);
    }
    Rocket* rocket(int side) { return Rocket::of_side(side); }
    obj_martian* martian_at(double x, const char* kind, double speed) {
        obj_martian* m = zr::spawn<obj_martian>(x, 288);
        m->set_sprite(kind);
        m->velocidad = speed;
        return m;
    }
    void tap(int side) {
        press(side);
        frame();
        release(side);
    }
    int shots_of(int side) {
        return side == 1 ? zr::count<obj_tirorojo>() : zr::count<obj_tiroazul>();
    }
};

TEST_F(Game28, AMartiansKindDecidesWhoScoresWhoeverFired) {
    struct Case {
        int shooter;
        const char* kind;
        int scorer;
        const char* bits;
    };
    const Case cases[] = {
        {1, "spr_martian2", 1, "spr_part_azul"},
        {1, "spr_martian", 2, "spr_part_roja"},  // red's shot, blue's point
        {2, "spr_martian", 2, "spr_part_roja"},
        {2, "spr_martian2", 1, "spr_part_azul"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.shooter) + " " + c.kind);
        start_quiet();
        zr::Ref<obj_martian> m(martian_at(rocket(c.shooter)->x, c.kind, 0));
        const int hits = sim->sounds_named("snd_enelblancoj2");
        tap(c.shooter);
        ASSERT_EQ(shots_of(c.shooter), 1);
        frames(15);
        EXPECT_FALSE(m);
        EXPECT_EQ(shots_of(c.shooter), 0);
        EXPECT_EQ(score(c.scorer), 1);
        EXPECT_EQ(score(3 - c.scorer), 0);
        EXPECT_EQ(sim->sounds_named("snd_enelblancoj2"), hits + 1);
        const auto bits = zr::all<game26::obj_particulaclasica>();
        EXPECT_EQ(bits.size(), 20u);
        for (auto* p : bits) EXPECT_EQ(p->sprite(), c.bits);
    }
}

TEST_F(Game28, OneShotInFlightAPlayerAndItFliesStraightAcrossSpinning) {
    start_quiet();
    const int sounds[3] = {0, sim->sounds_named("snd_disparoj6"), sim->sounds_named("snd_disparo")};
    const double red_x = rocket(1)->x, blue_x = rocket(2)->x;
    tap(1);
    tap(2);
    obj_tirorojo* r = zr::first<obj_tirorojo>();
    obj_tiroazul* b = zr::first<obj_tiroazul>();
    ASSERT_TRUE(r && b);
    EXPECT_NEAR(r->x, red_x, 1e-3);
    EXPECT_NEAR(b->x, blue_x + 8 * (rocket(2)->sentido == 1 ? 1 : -1), 1e-3);  // a frame later
    const double ry = r->y, by = b->y, ra = r->body_angle(), ba = b->body_angle();
    frame();
    EXPECT_NEAR(r->y, ry - 18, 1e-3);
    EXPECT_NEAR(b->y, by + 18, 1e-3);
    EXPECT_NEAR(r->body_angle(), ra + 16, 1e-3);
    EXPECT_NEAR(b->body_angle(), ba - 16, 1e-3);
    // Pressing again while a shot flies does nothing.
    tap(1);
    tap(2);
    EXPECT_EQ(shots_of(1), 1);
    EXPECT_EQ(shots_of(2), 1);
    EXPECT_EQ(sim->sounds_named("snd_disparoj6"), sounds[1] + 1);
    EXPECT_EQ(sim->sounds_named("snd_disparo"), sounds[2] + 1);
    // Gone past the screen's edge (y -20, y 740), a new shot can go.
    frames(40);
    EXPECT_EQ(shots_of(1) + shots_of(2), 0);
    tap(1);
    EXPECT_EQ(shots_of(1), 1);
}

TEST_F(Game28, AShotMeetsAFastMartianEvenBetweenTwoFrames) {
    // Over one frame the martian goes from x 700 to 678 (22 px a frame) and
    // the shot from y 260 to 242: before and after, their boxes are apart,
    // but the shot's corner crossed the martian's on the way.
    struct Case {
        double shot_x;
        bool meets;
    };
    for (const Case c : {Case{640, true}, Case{620, false}}) {
        SCOPED_TRACE(c.shot_x);
        start_quiet();
        zr::destroy_all<obj_martian>();
        frame();
        obj_martian* m = martian_at(700, "spr_martian2", 22);
        obj_tirorojo* s = zr::spawn<obj_tirorojo>(c.shot_x, 260);
        ASSERT_GT(zr::gap(*m, *s), 0);
        frame();
        EXPECT_EQ(score(1), c.meets ? 1 : 0);
        if (!c.meets) {
            ASSERT_TRUE(m->alive() && s->alive());
            EXPECT_GT(zr::gap(*m, *s), 0);
        }
    }
}

TEST_F(Game28, SweptBoxesMeetOnlyWhereTheirWaysCross) {
    const zr::Box a{0, 0, 100, 50};
    struct Case {
        zr::Box b;  // where it is now
        double dx, dy;
        bool meets;
    };
    const Case cases[] = {
        {{110, -30, 120, -20}, 30, -30, true},   // clipped the top-right corner
        {{135, -35, 145, -25}, 30, -30, false},  // passed above it
        {{40, -40, 60, -20}, 0, -100, true},     // went straight through
        {{40, 62, 60, 82}, 0, 10, false},        // below all along
        {{90, 40, 110, 60}, 0, 0, true},         // resting on it
        {{-30, 20, -10, 30}, -5, 0, false},      // moving away
    };
    for (const Case& c : cases) EXPECT_EQ(swept_overlap(a, c.b, c.dx, c.dy), c.meets);
}

TEST_F(Game28, RocketsGlideEightPixelsAndTurnAtTheirLaneEnds) {
    start_quiet();
    for (int side : {1, 2}) {
        SCOPED_TRACE(side);
        Rocket* r = rocket(side);
        const auto* left = zr::nearest<obj_limite_izquierdo_new>(r->x, r->y);
        const auto* right = zr::nearest<obj_limite_derecho_new>(r->x, r->y);
        double lo = 1e9, hi = -1e9;
        int turns = 0, last = r->sentido;
        for (int i = 0; i < 400; ++i) {
            const double x = r->x;
            frame();
            EXPECT_NEAR(std::abs(r->x - x), 8, 1e-3);
            lo = std::min(lo, r->x);
            hi = std::max(hi, r->x);
            if (r->sentido != last) ++turns, last = r->sentido;
            // Red leans right at x scale 1, blue left.
            const bool right_way = r->x > x;
            EXPECT_EQ(r->xscale, (side == 1) == right_way ? 1 : -1);
        }
        EXPECT_GE(turns, 3);
        EXPECT_LT(lo, left->x + 50);
        EXPECT_GT(hi, right->x - 50);
        EXPECT_GT(lo, left->x);
        EXPECT_LT(hi, right->x);
    }
}

TEST_F(Game28, UnhitMartiansCrossWithoutAPointAndGo) {
    start_quiet();
    zr::destroy_all<obj_martian>();
    zr::Ref<obj_martian> m(martian_at(1300, "spr_martian", 20));
    frames(70);  // 1300 - 70 x 20 = -100: not yet past
    EXPECT_TRUE(m);
    frame();
    EXPECT_FALSE(m);
    EXPECT_EQ(score(1) + score(2), 0);
}

TEST_F(Game28, TheCardHoldsMartiansAndFireButNotTheStars) {
    enter();
    ASSERT_TRUE(zr::exists<obj_cartelrockets>());
    int stars = 0;
    for (int i = 0; i < 110 && zr::exists<obj_cartelrockets>(); ++i) {
        if (i % 5 == 0) tap(1 + i % 2);
        frame();
        EXPECT_EQ(zr::count<obj_martian>(), 0);
        EXPECT_EQ(shots_of(1) + shots_of(2), 0);
        stars = std::max(stars, zr::count<obj_estrellasss>());
    }
    EXPECT_GT(stars, 12);  // more than the layout's own
    for (int i = 0; i < 200 && !zr::exists<obj_martian>(); ++i) frame();
    EXPECT_TRUE(zr::exists<obj_martian>());
    tap(1);
    EXPECT_EQ(shots_of(1), 1);
}

TEST_F(Game28, UnderTheOverlayMartiansAndStarsKeepComingButNobodyFires) {
    enter();
    zr::global(kScores.name(2)) = 5;
    frames(3);
    ASSERT_TRUE(kit::match_over());
    int martians = 0;
    for (int i = 0; i < 200; ++i) {
        if (i % 10 == 0) tap(1 + i % 2);
        frame();
        martians = std::max(martians, zr::count<obj_martian>());
        EXPECT_EQ(shots_of(1) + shots_of(2), 0);
    }
    EXPECT_GT(martians, 0);
}

}  // namespace
