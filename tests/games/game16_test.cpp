// Game 16 played headless through its buttons: the knights march and turn,
// the aims spin, a press throws the sword along the aim and the next one
// comes 60 frames later; a sword that strikes the other knight scores for its
// thrower; swords leave only below the screen; the clouds.
#include "games/game16/game16.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "games/game26/game26.h"
#include "kit/particle_types.h"
#include "tests/games/arena_test.h"

namespace {

using namespace game16;

class Game16 : public zt::ArenaTest {
protected:
    explicit Game16(const char* room = "room_juego16") : ArenaTest(room, 16) {}

    Knight* knight(int side) { return Knight::of_side(side); }
    void tap(int side) {
        press(side);
        frame();
        release(side);
    }
    Sword* sword_of(int side) {
        return side == 1 ? static_cast<Sword*>(zr::first<obj_espada1j4>())
                         : static_cast<Sword*>(zr::first<obj_espada2j4>());
    }
    Sword* spawn_sword(int side, double x, double y) {
        return side == 1 ? static_cast<Sword*>(zr::spawn<obj_espada1j4>(x, y))
                         : static_cast<Sword*>(zr::spawn<obj_espada2j4>(x, y));
    }
    // Frames until `done` holds, -1 if not within `limit`.
    template <class F>
    int frames_until(F done, int limit) {
        for (int i = 1; i <= limit; ++i) {
            frame();
            if (done()) return i;
        }
        return -1;
    }
    int swords(int side) {
        return side == 1 ? zr::count<obj_espada1j4>() : zr::count<obj_espada2j4>();
    }
};

class Game16Rooms : public Game16, public ::testing::WithParamInterface<const char*> {
protected:
    Game16Rooms() : Game16(GetParam()) {}
};

// Both arenas: 8 px a frame, turning at the path's markers; red's picture
// faces his way, blue's the other way round; the walk keeps its height.
TEST_P(Game16Rooms, KnightsMarchBetweenTheirMarkers) {
    enter();
    ASSERT_TRUE(knight(1) && knight(2));
    EXPECT_EQ(knight(1)->sentido, 1) << "red sets off to the right";
    EXPECT_EQ(knight(2)->sentido, 0) << "blue to the left";
    for (int side : {1, 2}) {
        SCOPED_TRACE(side);
        Knight* k = knight(side);
        const double y = k->y;
        double lo = k->x, hi = k->x;
        int turns = 0;
        for (int i = 0; i < 400; ++i) {
            const double x = k->x;
            const int was = k->sentido;
            frame();
            EXPECT_NEAR(k->x - x, was == 1 ? 8 : -8, 1e-3) << "moves the way it faced";
            EXPECT_NEAR(k->y, y, 1);
            const double facing = side == 1 ? 1 : -1;
            EXPECT_EQ(k->xscale, was == 1 ? facing : -facing);
            turns += k->sentido != was;
            lo = std::min(lo, k->x);
            hi = std::max(hi, k->x);
        }
        EXPECT_GE(turns, 4) << "back and forth";
        // He stays on his own half, between its markers.
        const auto* left = zr::first<obj_girarizqj16>();
        ASSERT_NE(left, nullptr);
        EXPECT_GT(hi - lo, 300);
        if (side == 1)
            EXPECT_LT(hi, 640);
        else
            EXPECT_GT(lo, 640);
    }
}

INSTANTIATE_TEST_SUITE_P(Arenas, Game16Rooms, ::testing::Values("room_juego16", "room_juego16_2"));

TEST_F(Game16, AimsSpinTenDegreesAFrameEachItsWay) {
    enter();
    const double r1 = knight(1)->rotacion, r2 = knight(2)->rotacion;
    frames(9);
    EXPECT_NEAR(knight(1)->rotacion - r1, 90, 1e-9);
    EXPECT_NEAR(knight(2)->rotacion - r2, -90, 1e-9);
    // It keeps spinning while he has no sword.
    tap(1);
    frame();
    ASSERT_FALSE(knight(1)->armed());
    const double r = knight(1)->rotacion;
    frames(5);
    EXPECT_NEAR(knight(1)->rotacion - r, 50, 1e-9);
}

// A press throws along the aim with a spin (red clockwise on screen, blue
// counterclockwise) and its side's sound; the knight is without a sword
// until 60 frames later, and presses meanwhile throw nothing.
TEST_F(Game16, APressThrowsAlongTheAimAndTheNextSwordComesSixtyFramesLater) {
    enter();
    frames(3);
    for (int side : {1, 2}) {
        SCOPED_TRACE(side);
        Knight* k = knight(side);
        ASSERT_TRUE(k->armed());
        // Straight up: the sword is still in the air when the next one comes.
        ASSERT_GE(frames_until([&] { return std::remainder(k->rotacion - 90, 360) == 0; }, 36), 0);
        const double aim = k->rotacion;  // the press comes before the aim's next turn
        press(side);
        frame();
        ASSERT_EQ(swords(side), 1);
        Sword* s = sword_of(side);
        EXPECT_FALSE(k->armed());
        EXPECT_EQ(k->sprite(), side == 1 ? "spr_p1j4_se" : "spr_p2j4_se");
        EXPECT_EQ(sim->sounds_named(side == 1 ? "snd_head_shot" : "snd_mepusearmadura"), 1);
        const double heading = zr::point_direction(0, 0, s->vx(), s->vy());
        EXPECT_NEAR(std::remainder(heading - aim, 360), 0, 3) << "thrown along the aim";
        // An impulse of 2 N s: the speed in m/s times the mass (50 px a
        // metre; one step of gravity on top).
        EXPECT_NEAR(s->body_speed() * 60 / 50 * s->mass(), 2, 0.06);
        if (side == 1)
            EXPECT_GT(s->angular_velocity(), 1);
        else
            EXPECT_LT(s->angular_velocity(), -1);
        release(side);
        // Holding and pressing again throw nothing until the new sword.
        for (int i = 0; i < 5; ++i) {
            frames(8);
            tap(side);
        }
        EXPECT_EQ(swords(side), 1);
        frames(60 - 5 * 9 - 1);
        EXPECT_FALSE(k->armed());
        frame();
        EXPECT_TRUE(k->armed()) << "60 frames after the throw";
        tap(side);
        frame();
        EXPECT_EQ(swords(side), 2) << "two of his swords in the air at once";
        EXPECT_EQ(sim->sounds_named(side == 1 ? "snd_head_shot" : "snd_mepusearmadura"), 2);
    }
}

// The strike: the thrower scores, the sword breaks into 50 pieces and goes,
// a ring in the struck knight's colour, the hit sound. Both can score in the
// same frame; his own sword passes through a knight.
TEST_F(Game16, ASwordStrikingTheOtherKnightScoresForItsThrower) {
    enter();
    frames(2);
    Knight* red = knight(1);
    Knight* blue = knight(2);
    const int pieces_before = zr::count<obj_particulaslentas>();
    Sword* at_blue = spawn_sword(1, blue->x, blue->y);
    Sword* at_red = spawn_sword(2, red->x, red->y);
    spawn_sword(1, red->x, red->y);  // red's own
    spawn_sword(2, blue->x, blue->y);
    ASSERT_TRUE(at_blue && at_red);
    frame();
    EXPECT_EQ(score(1), 1);
    EXPECT_EQ(score(2), 1);
    EXPECT_EQ(swords(1), 1) << "the one inside red himself stays";
    EXPECT_EQ(swords(2), 1);
    EXPECT_EQ(zr::count<obj_particulaslentas>() - pieces_before, 100);
    EXPECT_EQ(sim->sounds_named("snd_enelblancoj2"), 2);
    std::vector<uint32_t> rings;
    for (const auto& e : sim->rt.effects().effects())
        if (e.kind == zr::EffectKind::Ring && e.size == zr::EffectSize::Medium)
            rings.push_back(e.color);
    std::sort(rings.begin(), rings.end());
    EXPECT_EQ(rings, (std::vector<uint32_t>{0x0000FF, 0xFF0000})) << "one in each knight's colour";
    frames(3);
    EXPECT_EQ(score(1), 1) << "a sword strikes once";
    EXPECT_EQ(score(2), 1);
}

// Each side scores by throwing, the way a player does: presses at chosen
// moments until one lands.
TEST_F(Game16, EachSideScoresByThrowing) {
    enter();
    for (int side : {1, 2}) {
        SCOPED_TRACE(side);
        const double before = score(side);
        bool scored = false;
        for (int tries = 0; tries < 60 && !scored; ++tries) {
            frames(7 * (tries % 5));
            ASSERT_GE(frames_until([&] { return knight(side)->armed(); }, 61), 0);
            tap(side);
            for (int i = 0; i < 150 && !scored; ++i) {
                frame();
                scored = score(side) > before;
            }
        }
        EXPECT_TRUE(scored);
        EXPECT_EQ(score(side), before + 1);
    }
}

// A sword that flies off sideways or over the top stays; only below y 1200
// is it removed.
TEST_F(Game16, SwordsLeaveOnlyBelowTheScreen) {
    enter();
    frames(2);
    struct Case {
        double x, y;
        bool stays;
    };
    for (const Case c : {Case{-300, 300, true}, Case{1600, 300, true}, Case{640, -400, true},
                         Case{640, 1150, true}, Case{640, 1260, false}}) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        Sword* s = spawn_sword(1, c.x, c.y);
        s->set_velocity(0, 0);
        const int id = s->id();
        frame();
        EXPECT_EQ(zr::find(id) != nullptr, c.stays);
        if (zr::Entity* e = zr::find(id)) e->destroy();
        frame();
    }
}

// Large clouds: the first 60 frames after the arena starts, off the right
// edge at one of the six heights, more later; none once the match is won, and
// the aims stand still then.
TEST_F(Game16, LargeCloudsComeUntilTheMatchIsWon) {
    enter();
    const int before = zr::count<game26::obj_nube_vik>();
    frames(70);
    ASSERT_GT(zr::count<game26::obj_nube_vik>(), before);
    auto* cloud = zr::first<game26::obj_nube_vik>();
    EXPECT_GT(cloud->x, 1600);
    const double heights[] = {24, 26, 96, 336, 376, 420};
    EXPECT_NE(std::find(std::begin(heights), std::end(heights), cloud->y), std::end(heights));

    sim->rt.global("puntajej1j16") = 5;
    frames(3);
    ASSERT_EQ(sim->count("obj_win"), 1);
    const int now = zr::count<game26::obj_nube_vik>();
    const double aim = knight(1)->rotacion;
    frames(250);  // the overlay goes back to the menu by itself after 300
    EXPECT_EQ(zr::count<game26::obj_nube_vik>(), now);
    EXPECT_EQ(knight(1)->rotacion, aim);
}

TEST_F(Game16, SmallCloudsDriftAtTheirOwnPaceAndGoOffScreen) {
    enter();
    auto clouds = zr::all<obj_nube_esp>();
    ASSERT_EQ(clouds.size(), 3u);
    for (obj_nube_esp* c : clouds) {
        EXPECT_GE(c->xscale, 0.5);
        EXPECT_LE(c->xscale, 1.2);
        EXPECT_EQ(c->yscale, c->xscale);
        EXPECT_GE(c->velocidad, 0.1);
        EXPECT_LE(c->velocidad, 0.8);
        const double x = c->x;
        frame();
        EXPECT_NEAR(c->x - x, c->movimiento == 1 ? c->velocidad : -c->velocidad, 1e-9);
    }
    obj_nube_esp* c = clouds.front();
    c->x = -400;
    const int id = c->id();
    frame();
    EXPECT_EQ(zr::find(id), nullptr);
}

}  // namespace
