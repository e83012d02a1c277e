// Game 14 played headless through its buttons (and the red warrior's pointer):
// hold to stop the spinning head and build power, let go to hurl a flail.
#include "games/game14/game14.h"

#include <cmath>
#include <string>
#include <vector>

#include "games/game26/game26.h"
#include "runtime/physics.h"
#include "tests/games/arena_test.h"

namespace {

using namespace game14;

class FlailDuel : public zt::ArenaTest {
protected:
    explicit FlailDuel(const char* room = "room_juego14") : ArenaTest(room, 14) {}
    Warrior* warrior(int side) { return Warrior::of_side(side); }
    int heads(int side) { return side == 1 ? zr::count<obj_mazasc>() : zr::count<obj_mazasc2>(); }
    int twins(int side) {
        return side == 1 ? zr::count<obj_mazasc_inv>() : zr::count<obj_mazasc2_inv>();
    }
    Flail* newest(int side) {
        Flail* best = nullptr;
        for (zr::Entity* e : zr::entities()) {
            if (!e->alive()) continue;
            const bool mine = side == 1 ? e->is<obj_mazasc>() : e->is<obj_mazasc2>();
            if (mine && (!best || e->id() > best->id())) best = static_cast<Flail*>(e);
        }
        return best;
    }
    // Waits until the side's head stands at `angle`, holds `n` frames, lets go.
    void throw_at(int side, double angle, int n) {
        for (int i = 0; i < 40 && std::fabs(warrior(side)->rotacion - angle) > 0.5; ++i) frame();
        press(side);
        frames(n);
        release(side);
        frame();
    }
    // A tap: one held frame, power 5.
    void tap(int side) {
        press(side);
        frame();
        release(side);
        frame();
    }
    // Puts a flail somewhere with a velocity (a fixture for meetings and falls).
    static void place(zr::Entity* h, double x, double y, double vx, double vy) {
        h->set_position(x, y);
        h->set_velocity(vx, vy);
    }
    static int bodies() {
        int n = 0;
        for (zr::Entity* e : zr::entities()) n += e->alive() && e->has_body();
        return n;
    }
};

TEST_F(FlailDuel, TheHeadSpinsHoldingStopsItAndBuildsPowerLettingGoHurlsAFlail) {
    struct Case {
        int side;
        double step;  // degrees a frame, counterclockwise positive
    };
    for (const Case c : {Case{1, 10}, Case{2, -10}}) {
        SCOPED_TRACE(c.side);
        enter();
        Warrior* w = warrior(c.side);
        const double r0 = w->rotacion;
        frame();
        EXPECT_NEAR(std::remainder(w->rotacion - r0 - c.step, 360), 0, 1e-9);

        press(c.side);
        frame();
        const double stopped = w->rotacion;
        EXPECT_EQ(w->fuerza, 5);
        EXPECT_EQ(w->rotar, 0);
        frames(18);
        EXPECT_EQ(w->fuerza, 95);
        EXPECT_EQ(w->subim, 0) << "glows only above 95";
        frames(10);
        EXPECT_EQ(w->fuerza, 100) << "the power stops at full";
        EXPECT_EQ(w->subim, 1);
        EXPECT_EQ(w->rotacion, stopped) << "the head stays where it stopped";

        release(c.side);
        frame();
        EXPECT_EQ(w->fuerza, 0);
        EXPECT_EQ(w->rotar, 1);
        ASSERT_EQ(heads(c.side), 1);
        Flail* h = newest(c.side);
        EXPECT_NEAR(h->xstart, w->x + 74 * zr::dcos(stopped), 1e-6);
        EXPECT_NEAR(h->ystart, w->y - 74 * zr::dsin(stopped), 1e-6);
        EXPECT_EQ(sim->sounds_named("snd_lanzarj2"), 1);
        // Four links hang back towards the warrior at 25, 40, 55 and 70 px.
        const double back = zr::point_direction(h->xstart, h->ystart, w->x, w->y);
        const int links[4] = {h->eslabon1, h->eslabon2, h->eslabon3, h->eslabon4};
        const double at[4] = {25, 40, 55, 70};
        for (int i = 0; i < 4; ++i) {
            const zr::Entity* l = zr::find(links[i]);
            ASSERT_NE(l, nullptr) << i;
            EXPECT_NEAR(l->xstart, h->xstart + at[i] * zr::dcos(back), 1e-6) << i;
            EXPECT_NEAR(l->ystart, h->ystart - at[i] * zr::dsin(back), 1e-6) << i;
        }
        // Straight out from the warrior, fast at full power.
        const double out = h->vx() * zr::dcos(stopped) - h->vy() * zr::dsin(stopped);
        EXPECT_GT(out, 15);
    }
}

// Each side scores as a player does: a throw at 40 degrees towards the rival
// with the right hold lands on him. The same search works at 30 and 40 fps.
TEST_F(FlailDuel, AFlailOnTheRivalScoresForItsThrower) {
    struct Case {
        int side, fps;
        double angle;
        const char* hurt;
    };
    const Case cases[] = {{1, 60, 40, "spr_2p2j2_da"},
                          {2, 60, 140, "spr_2p1j2_da"},
                          {1, 30, 40, "spr_2p2j2_da"},
                          {2, 40, 140, "spr_2p1j2_da"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << c.side << " at " << c.fps << " fps");
        bool hit = false;
        for (int n = 8; n <= 16 && !hit; ++n) {
            enter(c.fps);
            throw_at(c.side, c.angle, n);
            bool hurt_seen = false;
            for (int i = 0; i < 200 && heads(c.side) > 0; ++i) {
                frame();
                hurt_seen |= warrior(3 - c.side)->sprite() == c.hurt;
            }
            if (score(c.side) != 1) continue;
            hit = true;
            EXPECT_TRUE(hurt_seen);
            EXPECT_EQ(score(3 - c.side), 0);
            EXPECT_EQ(sim->sounds_named("snd_enelblancoj2"), 1);
            EXPECT_GE(sim->count("obj_particulas"), 50);
            EXPECT_EQ(twins(c.side), 0) << "the twin goes with its head";
        }
        EXPECT_TRUE(hit) << "no hold from 8 to 16 frames hit the rival";
    }
}

// Play runs on without restarts: the same well-judged throw, five times over,
// wins the match and brings the result overlay.
TEST_F(FlailDuel, FiveHitsWinTheMatchWithoutARestart) {
    enter();
    int hold = 0;
    for (int n = 8; n <= 16 && hold == 0; ++n) {
        throw_at(1, 40, n);
        for (int i = 0; i < 200 && heads(1) > 0; ++i) frame();
        if (score(1) == 1) hold = n;
    }
    ASSERT_GT(hold, 0) << "no hold hit the rival";
    const zr::Entity* blue = warrior(2);
    for (int i = 0; i < 4; ++i) {
        throw_at(1, 40, hold);
        for (int j = 0; j < 200 && heads(1) > 0; ++j) frame();
    }
    EXPECT_EQ(score(1), 5);
    EXPECT_EQ(warrior(2), blue) << "the same arena all along";
    frames(3);
    EXPECT_GT(sim->count("obj_win"), 0);
}

// A flail that comes back down on its own thrower scores for the rival and
// breaks every flail of its colour in play.
TEST_F(FlailDuel, AFlailFallingBackOnItsThrowerScoresForTheRivalAndBreaksAllHisFlails) {
    for (int side : {1, 2}) {
        SCOPED_TRACE(side);
        enter();
        const double up = side == 1 ? 80 : 100;  // nearly straight up
        throw_at(side, up, 12);
        throw_at(side, up, 14);
        ASSERT_EQ(heads(side), 2);
        for (int i = 0; i < 30 && twins(side) < 2; ++i) frame();
        ASSERT_EQ(twins(side), 2) << "both flails got clear of him";
        Warrior* w = warrior(side);
        place(newest(side), w->x, w->y - 120, 0, 8);
        for (int i = 0; i < 30 && score(3 - side) == 0; ++i) frame();
        EXPECT_EQ(score(3 - side), 1);
        EXPECT_EQ(score(side), 0);
        EXPECT_EQ(heads(side), 0);
        EXPECT_EQ(twins(side), 0);
        EXPECT_EQ(w->sprite(), side == 1 ? "spr_2p1j2_da" : "spr_2p2j2_da");
        frames(6);
        EXPECT_EQ(w->sprite(), side == 1 ? "spr_2p1j2" : "spr_2p2j2");
    }
}

// A twin goes with its own head, even while another flail of its colour is
// in play: one left where its head broke would hit the thrower later.
TEST_F(FlailDuel, ATwinWhoseHeadBrokeIsGoneAndCannotHitItsThrower) {
    enter();
    throw_at(1, 80, 12);
    throw_at(1, 80, 16);
    for (int i = 0; i < 30 && twins(1) < 2; ++i) frame();
    ASSERT_EQ(twins(1), 2);
    Flail* first = nullptr;
    for (obj_mazasc* h : zr::all<obj_mazasc>())
        if (!first || h->id() < first->id()) first = h;
    const int first_twin = first->invisible;
    // The first one breaks just over its thrower's head.
    Warrior* red = warrior(1);
    place(first, red->x, red->y - 110, 0, 0);
    first->golpes = 6;
    frame();
    EXPECT_EQ(zr::find(first_twin), nullptr);
    EXPECT_EQ(heads(1), 1);
    EXPECT_EQ(twins(1), 1);
    frames(40);
    EXPECT_EQ(score(2), 0) << "no hit from a flail that is gone";
}

// A tap throws a weak flail: it drops from the spin circle by its thrower,
// scores for nobody and breaks on the ground.
TEST_F(FlailDuel, ATapDropsAWeakFlailThatBreaksHarmlesslyByItsThrower) {
    enter();
    tap(1);
    Flail* h = newest(1);
    ASSERT_NE(h, nullptr);
    EXPECT_LT(h->body_speed(), 2);
    for (int i = 0; i < 200 && heads(1); ++i) frame();
    EXPECT_EQ(heads(1), 0) << "six knocks break it";
    EXPECT_EQ(zr::count<obj_eslabon_j2>(), 0) << "its links go with it";
    EXPECT_EQ(sim->sounds_named("snd_hachasedestruye"), 1);
    EXPECT_EQ(score(1) + score(2), 0);
}

// Red's and blue's heads break each other, whichever of them is moving.
TEST_F(FlailDuel, HeadsOfTheTwoColoursBreakEachOtherWhicheverMoves) {
    for (int mover : {1, 2}) {
        SCOPED_TRACE(mover);
        enter();
        tap(1);
        tap(2);
        Flail* red = newest(1);
        Flail* blue = newest(2);
        ASSERT_TRUE(red && blue);
        place(red, 560, 200, mover == 1 ? 12 : 0, 0);
        place(blue, 720, 200, mover == 2 ? -12 : 0, 0);
        for (int i = 0; i < 30 && (heads(1) || heads(2)); ++i) frame();
        EXPECT_EQ(heads(1), 0);
        EXPECT_EQ(heads(2), 0);
        EXPECT_EQ(sim->sounds_named("snd_hachasedestruye"), 2);
        EXPECT_EQ(score(1) + score(2), 0);
    }
}

// Quick taps put many flails in play at once, with no limit; yet under
// minutes of the fastest tapping on both sides the number of bodies stays
// bounded, and once the tapping stops every flail is gone.
TEST_F(FlailDuel, FastTappingKeepsManyFlailsInPlayButTheBodiesBounded) {
    enter();
    for (int i = 0; i < 6; ++i) tap(1);
    EXPECT_EQ(heads(1), 6) << "every tap throws one more";
    EXPECT_EQ(zr::count<obj_eslabon_j2>(), 24);

    int most_heads = 0, most_bodies = 0;
    for (int i = 0; i < 900; ++i) {
        if (i % 2 == 0) {
            press(1);
            press(2);
        } else {
            release(1);
            release(2);
        }
        frame();
        most_heads = std::max(most_heads, heads(1) + heads(2));
        most_bodies = std::max(most_bodies, bodies());
    }
    release(1);
    release(2);
    EXPECT_LT(most_heads, 100);
    EXPECT_LT(most_bodies, 1200);
    frames(300);
    EXPECT_EQ(heads(1) + heads(2), 0);
    EXPECT_EQ(zr::count<obj_eslabon_j2>(), 0);
    EXPECT_EQ(twins(1) + twins(2), 0);
}

// The pointer on the red warrior charges and throws as his button does; where
// the button's key region also covers him both act: twice the charge, and two
// flails on the release, one of them at power 0. Blue takes no pointer.
TEST_F(FlailDuel, ThePointerOnTheRedWarriorChargesAndThrowsBesideHisButton) {
    enter();
    Warrior* red = warrior(1);
    sim->rt.finger_down(1, red->x, red->y);
    frames(3);
    EXPECT_EQ(red->fuerza, 30);
    sim->rt.finger_up(1);
    frame();
    ASSERT_EQ(heads(1), 2);
    std::vector<double> speeds;
    for (obj_mazasc* h : zr::all<obj_mazasc>()) speeds.push_back(h->body_speed());
    EXPECT_LT(std::min(speeds[0], speeds[1]), 0.5) << "one dropped at power 0";
    EXPECT_GT(std::max(speeds[0], speeds[1]), 3);

    Warrior* blue = warrior(2);
    sim->rt.finger_down(2, blue->x, blue->y);
    frames(3);
    EXPECT_EQ(blue->fuerza, 15) << "only his button's region";
    sim->rt.finger_up(2);
    frame();
    EXPECT_EQ(heads(2), 1);
}

TEST_F(FlailDuel, OnceTheMatchIsWonTheHeadsStopAndThePointerThrowsNothing) {
    enter();
    sim->rt.global("puntajej1j14") = 5;
    frames(3);
    ASSERT_GT(sim->count("obj_win"), 0);
    Warrior* red = warrior(1);
    const double r = red->rotacion;
    sim->rt.finger_down(1, red->x, red->y);
    frames(5);
    sim->rt.finger_up(1);
    frames(5);
    EXPECT_EQ(red->rotacion, r);
    EXPECT_EQ(heads(1), 0);
}

// The obstacles sound as flails strike them: the crate once per head in five
// frames, the round shield on every contact.
class FlailHarbour : public FlailDuel {
protected:
    FlailHarbour() : FlailDuel("room_juego14_3") {}
};

TEST_F(FlailHarbour, ACrateKnocksOncePerHeadInFiveFrames) {
    enter();
    tap(1);
    Flail* h = newest(1);
    obj_obst_cuad* crate = zr::first<obj_obst_cuad>();
    ASSERT_TRUE(h && crate);
    place(h, crate->x, crate->y - 60, 0, 4);
    int first = -1;
    for (int i = 0; i < 40 && first < 0; ++i) {
        frame();
        if (sim->sounds_named("snd_golpepelota") > 0) first = i;
    }
    ASSERT_GE(first, 0) << "the crate never knocked";
    EXPECT_EQ(h->sonar, 0);
    frames(3);
    EXPECT_EQ(sim->sounds_named("snd_golpepelota"), 1) << "quiet for five frames";
}

TEST_F(FlailDuel, TheRoundShieldThudsUnderAFlail) {
    enter();
    tap(1);
    Flail* h = newest(1);
    obj_obst_circ* shield = zr::first<obj_obst_circ>();
    ASSERT_TRUE(h && shield);
    place(h, shield->x, shield->y - 70, 0, 4);
    frames(20);
    EXPECT_GE(sim->sounds_named("snd_golpe1j14") + sim->sounds_named("snd_golpe2j14"), 1);
}

// Two hanging balls knocked together thud, each at most once in 30 frames
// however long they rub.
class FlailDungeon : public FlailDuel {
protected:
    FlailDungeon() : FlailDuel("room_juego14_2") {}
};

TEST_F(FlailDungeon, HangingBallsKnockedTogetherThudAtMostOnceIn30Frames) {
    enter();
    std::vector<obj_obst_circ*> balls = zr::all<obj_obst_circ>();
    ASSERT_EQ(balls.size(), 2u);
    const auto thuds = [&] {
        return sim->sounds_named("snd_golpe1j14") + sim->sounds_named("snd_golpe2j14");
    };
    for (int i = 0; i < 25 && balls[0]->puedosonar == 1; ++i) {
        balls[0]->set_velocity(6, 0);  // pressed against the other
        frame();
    }
    EXPECT_EQ(balls[0]->puedosonar, 0);
    EXPECT_EQ(balls[1]->puedosonar, 0);
    const int once = thuds();
    EXPECT_EQ(once, 2) << "one from each ball";
    for (int i = 0; i < 20; ++i) {
        balls[0]->set_velocity(6, 0);
        frame();
    }
    EXPECT_EQ(thuds(), once) << "quiet while they rub";
}

// What each arena carries: the drifting clouds of set 1 in three of them, the
// large clouds and the Viking shield in the fjord, hanging chains whose ball
// hangs 525 px below the anchor on a locked hinge.
TEST(FlailArenas, CloudsShipsAndHangingChainsWhereTheArenaHasThem) {
    struct Case {
        const char* room;
        bool clouds, large_clouds, ship;
        int chains;
    };
    const Case cases[] = {
        {"room_juego14", true, false, false, 0},   {"room_juego14_2", false, false, false, 2},
        {"room_juego14_3", false, false, true, 0}, {"room_juego14_4", true, false, false, 0},
        {"room_juego14_5", false, true, true, 1},  {"room_juego14_6", true, false, false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        zt::Sim sim(5);
        sim.boot(c.room);
        for (int i = 0; i < 10 && zr::room() != c.room; ++i) sim.rt.run_frame();
        ASSERT_EQ(zr::room(), c.room);
        sim.run(120);
        EXPECT_EQ(sim.count("obj_creadornubes") > 0, c.clouds);
        EXPECT_EQ(sim.count("obj_nube_vik") > 0, c.large_clouds);
        EXPECT_EQ(sim.count("obj_control_barcovik") > 0, c.ship);
        EXPECT_EQ(sim.count("obj_eslabonvik_1"), c.chains);
        if (c.large_clouds) {
            const auto clouds = zr::all<game26::obj_nube_vik>();
            ASSERT_EQ(clouds.size(), 2u) << "the one of the layout, and one sent at frame 20";
            const zr::Entity* sent = clouds[1];
            EXPECT_GT(sent->x, 1500);
            EXPECT_TRUE(sent->ystart >= -20 && sent->ystart <= 220) << sent->ystart;
        }
        for (obj_eslabonvik_1* a : zr::all<obj_eslabonvik_1>()) {
            const zr::Entity* ball = zr::find(a->bola);
            ASSERT_NE(ball, nullptr);
            EXPECT_NEAR(ball->x, a->x, 2);
            EXPECT_NEAR(ball->y, a->y + 525, 4);
            EXPECT_TRUE(zr::joint_limited(a->joint6));
            EXPECT_EQ(ball->sprite(), std::string(c.room) == "room_juego14_5" ? "spr_obst_circ_n"
                                                                              : "spr_obst_circ");
        }
    }
}

}  // namespace
