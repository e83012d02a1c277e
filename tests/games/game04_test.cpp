// Game 4 played headless through its buttons: aim by waiting for the spin,
// hold to run at the food, let go to spin again.
#include "games/game04/game04.h"

#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "tests/games/arena_test.h"

namespace {

using game04::creature;
using game04::obj_comidaj4;
using game04::obj_padrecolisionador;

// The rules, as the design gives them.
constexpr double kStep = 6;  // px a frame while running
constexpr double kTurn = 4;  // degrees a frame while spinning

// Where a creature runs when its button is held.
double heading(const obj_padrecolisionador& c) {
    return c.side() == 2 ? c.angle + 180 : c.angle;
}

class Creatures : public zt::ArenaTest {
protected:
    Creatures() : ArenaTest("room_juego4", 4) {}

    // Waits (button up) until the side's creature faces the food.
    bool aim(int side, int max_frames = 200) {
        for (int i = 0; i < max_frames; ++i) {
            obj_padrecolisionador* c = creature(side);
            obj_comidaj4* f = zr::first<obj_comidaj4>();
            if (c && f) {
                const double d = zr::point_direction(c->x, c->y, f->x, f->y);
                if (std::fabs(zr::angle_difference(heading(*c), d)) <= 2.5) return true;
            }
            frame();
        }
        return false;
    }

    // A player eats: the computer plays the side until it has scored.
    long eat(int side) { return computer_scores(side, 1200); }
};

// ---- scoring -----------------------------------------------------------------------------

TEST_F(Creatures, EachSideScoresByRunningIntoTheFoodAndGrowsInPlace) {
    enter();
    for (int side : {1, 2}) {
        SCOPED_TRACE(side);
        const int other = 3 - side;
        obj_padrecolisionador* old = creature(side);
        ASSERT_NE(old, nullptr);
        const int stage = old->stage();
        const int other_stage = creature(other)->stage();
        const int old_id = old->id();
        const double mine = score(side), theirs = score(other);

        ASSERT_TRUE(aim(side));
        press(side);
        double x = 0, y = 0, ang = 0;
        int food_id = zr::first<obj_comidaj4>()->id();
        while (creature(side)->id() == old_id) {
            obj_padrecolisionador* c = creature(side);
            x = c->x, y = c->y, ang = c->angle;
            frame();
            ASSERT_LT(sim->rt.frame(), 2000);
        }
        // Where the eater was after its last run step (less the small bump
        // the food gives a body that runs into it).
        const double rx = x + zr::lengthdir_x(kStep, heading(*creature(side)));
        const double ry = y + zr::lengthdir_y(kStep, heading(*creature(side)));

        obj_padrecolisionador* grown = creature(side);
        EXPECT_EQ(score(side), mine + 1);
        EXPECT_EQ(score(other), theirs);
        EXPECT_EQ(grown->stage(), stage + 1);
        EXPECT_EQ(creature(other)->stage(), other_stage);
        EXPECT_EQ(zr::find(old_id), nullptr);
        EXPECT_EQ(zr::find(food_id), nullptr);  // eaten, a new one may already lie there
        EXPECT_EQ(sim->count("obj_padrecolisionador"), 2);
        EXPECT_NEAR(grown->x, rx, 4.0);
        EXPECT_NEAR(grown->y, ry, 4.0);
        EXPECT_NEAR(grown->angle, ang, 1e-6);  // it ran, so it did not turn
        EXPECT_EQ(grown->avanzando, 0);

        // Still held: the new stage takes the button up again in the next frame
        // and keeps running from where the old one stopped.
        const double nx = grown->x, ny = grown->y;
        frame();
        EXPECT_EQ(creature(side)->avanzando, 1);
        EXPECT_NEAR(creature(side)->x - nx, zr::lengthdir_x(kStep, ang + (side == 2 ? 180 : 0)),
                    0.1);
        EXPECT_NEAR(creature(side)->y - ny, zr::lengthdir_y(kStep, ang + (side == 2 ? 180 : 0)),
                    0.1);
        release(side);
        frame();
    }
}

TEST_F(Creatures, TheFirstFoodIsSilentEveryLaterOnePops) {
    enter();
    sim->run(2);
    ASSERT_EQ(sim->count("obj_comidaj4"), 1);
    EXPECT_EQ(sim->sounds_named("snd_obst1"), 0);

    ASSERT_GT(eat(1), 0);
    EXPECT_EQ(sim->sounds_named("snd_comerj4"), 1);
    sim->run(3);
    ASSERT_EQ(sim->count("obj_comidaj4"), 1);
    EXPECT_EQ(sim->sounds_named("snd_obst1"), 1);

    ASSERT_GT(eat(2), 0);
    sim->run(3);
    EXPECT_EQ(sim->sounds_named("snd_comerj4"), 2);
    EXPECT_EQ(sim->sounds_named("snd_obst1"), 2);
}

TEST_F(Creatures, NewFoodLiesInTheMiddleWindowClearOfBothCreatures) {
    enter();
    for (int k = 0; k < 4; ++k) {
        sim->run(2);
        obj_comidaj4* f = zr::first<obj_comidaj4>();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(sim->count("obj_comidaj4"), 1);
        EXPECT_GE(f->x, 396);
        EXPECT_LE(f->x, 908);
        EXPECT_GE(f->y, 180);
        EXPECT_LE(f->y, 380);
        for (obj_padrecolisionador* c : zr::all<obj_padrecolisionador>())
            EXPECT_GE(zr::point_distance(c->x, c->y, f->x, f->y),
                      game04::kRadius[c->stage()] + game04::kFoodProbe - 1);
        ASSERT_GT(eat(1 + k % 2), 0);
    }
}

// ---- motion --------------------------------------------------------------------------------

TEST_F(Creatures, ButtonUpSpinsOnTheSpotRedClockwiseBlueCounterclockwise) {
    enter();
    sim->run(1);
    obj_padrecolisionador* red = creature(1);
    obj_padrecolisionador* blue = creature(2);
    const double r0 = red->body_angle(), a0 = blue->body_angle();
    const double rx = red->x, ry = red->y;
    sim->run(10);
    EXPECT_NEAR(zr::angle_difference(red->body_angle(), r0), 40, 1e-3);  // clockwise on screen
    EXPECT_NEAR(zr::angle_difference(blue->body_angle(), a0), -40, 1e-3);
    EXPECT_NEAR(red->angle, -red->body_angle(), 1e-3);
    EXPECT_DOUBLE_EQ(red->x, rx);
    EXPECT_DOUBLE_EQ(red->y, ry);
}

TEST_F(Creatures, HoldingRunsStraightReleasingStopsAtOnceAndSpinsOnFromThatAngle) {
    enter();
    sim->run(5);
    obj_padrecolisionador* red = creature(1);
    const double ang = red->angle;
    const double x0 = red->x, y0 = red->y;
    press(1);
    sim->run(10);
    EXPECT_NEAR(red->angle, ang, 1e-3);
    EXPECT_NEAR(red->x - x0, 10 * zr::lengthdir_x(kStep, ang), 0.05);
    EXPECT_NEAR(red->y - y0, 10 * zr::lengthdir_y(kStep, ang), 0.05);

    release(1);
    frame();
    const double x1 = red->x, y1 = red->y;
    sim->run(5);
    EXPECT_NEAR(red->x, x1, 1e-6);
    EXPECT_NEAR(red->y, y1, 1e-6);
    EXPECT_NEAR(zr::angle_difference(red->body_angle(), -ang), 6 * kTurn, 1e-3);
}

TEST_F(Creatures, ARunnerShovesTheOtherWhichStopsDeadWhenLeftAlone) {
    enter();
    // Blue starts facing red, so holding blue runs it straight at red.
    press(2);
    const double rx0 = creature(1)->x;
    for (int i = 0; i < 150 && std::fabs(creature(1)->x - rx0) < 30; ++i) frame();
    EXPECT_LT(creature(1)->x, rx0 - 30) << "red was not pushed";
    release(2);
    sim->run(10);  // the overlap of the last shove is resolved
    const double rx = creature(1)->x, ry = creature(1)->y;
    sim->run(30);
    EXPECT_NEAR(creature(1)->x, rx, 0.5);
    EXPECT_NEAR(creature(1)->y, ry, 0.5);
}

TEST_F(Creatures, TheWallsKeepARunnerInThePen) {
    enter();
    press(1);  // red faces right at the start: hold for long enough to cross
    sim->run(400);
    for (obj_padrecolisionador* c : zr::all<obj_padrecolisionador>()) {
        const double r = game04::kRadius[c->stage()];
        EXPECT_GE(c->x - r, game04::kPenLeft - 12);
        EXPECT_LE(c->x + r, game04::kPenRight + 12);
        EXPECT_GE(c->y - r, game04::kPenTop - 12);
        EXPECT_LE(c->y + r, game04::kPenBottom + 12);
    }
}

// ---- growls --------------------------------------------------------------------------------

TEST_F(Creatures, OneGrowlAtATimeAndEachCreatureAtMostOncePer240Frames) {
    enter();
    // Both players charge at each other whenever they face the other creature,
    // for half a second each time: they bump again and again.
    int running[3] = {0, 0, 0};
    std::map<int, std::vector<long>> by_creature;  // growl frames by creature
    int heard = 0;
    for (int i = 0; i < 1500; ++i) {
        for (int side : {1, 2}) {
            if (running[side] > 0) {
                if (--running[side] == 0) release(side);
                continue;
            }
            obj_padrecolisionador* me = creature(side);
            obj_padrecolisionador* other = creature(3 - side);
            const double d = zr::point_direction(me->x, me->y, other->x, other->y);
            if (std::fabs(zr::angle_difference(heading(*me), d)) <= 2.5) {
                press(side);
                running[side] = 30;
            }
        }
        const bool growling = zr::sound_playing("snd_grrrj4");
        std::set<int> before;  // creatures before the frame
        for (obj_padrecolisionador* c : zr::all<obj_padrecolisionador>()) before.insert(c->id());
        const int n = sim->sounds_named("snd_grrrj4");
        frame();
        const int fresh = sim->sounds_named("snd_grrrj4") - n;
        ASSERT_LE(fresh, 1) << "two growls in one frame";
        if (fresh) {
            EXPECT_FALSE(growling) << "a growl over a growl at frame " << sim->rt.frame();
            ++heard;
        }
        int silenced = 0, still_there = 0;
        for (obj_padrecolisionador* c : zr::all<obj_padrecolisionador>()) {
            if (!before.count(c->id())) continue;
            ++still_there;
            // A growl sets the cool-down, which counts down from the next frame.
            if (c->puedesonar == 0 && c->timer[0] == c->alarmasonar) {
                by_creature[c->id()].push_back(sim->rt.frame());
                ++silenced;
            }
        }
        // Each growl heard is one creature's (unless it growled and ate in
        // the same frame, and is gone).
        if (still_there == 2) {
            EXPECT_EQ(silenced, fresh);
        }
    }
    EXPECT_GE(heard, 4);
    for (auto& [id, v] : by_creature)
        for (size_t i = 1; i < v.size(); ++i) EXPECT_GE(v[i] - v[i - 1], 240) << "creature " << id;
    int repeated = 0;
    for (auto& [id, v] : by_creature) repeated += v.size() > 1;
    EXPECT_GE(repeated, 1) << "no creature growled twice: the cool-down was never tested";
}

// ---- the last stage --------------------------------------------------------------------------

// Without the controller no overlay comes at 5, so the last stage meets the food.
TEST_F(Creatures, TheLastStageRunsThroughTheFoodWithoutEatingIt) {
    enter_without_controller();
    for (int k = 0; k < 5; ++k) ASSERT_GT(eat(1), 0) << "point " << k + 1;
    ASSERT_EQ(creature(1)->stage(), 5);
    EXPECT_STREQ(creature(1)->type().name.c_str(), "obj_jugador1j4_5");
    sim->run(3);
    obj_comidaj4* f = zr::first<obj_comidaj4>();
    ASSERT_NE(f, nullptr);
    const int id = f->id();
    const double fx = f->x, fy = f->y;

    ASSERT_TRUE(aim(1));
    press(1);
    bool on_top = false;
    for (int i = 0; i < 200; ++i) {
        frame();
        obj_padrecolisionador* c = creature(1);
        if (zr::point_distance(c->x, c->y, fx, fy) < 20) on_top = true;
    }
    EXPECT_TRUE(on_top) << "red never reached the food";
    EXPECT_EQ(score(1), 5);
    EXPECT_EQ(creature(1)->stage(), 5);
    ASSERT_NE(zr::find(id), nullptr);
    EXPECT_DOUBLE_EQ(f->x, fx);
    EXPECT_DOUBLE_EQ(f->y, fy);
}

// ---- the match ---------------------------------------------------------------------------------

TEST_F(Creatures, FivePointsEndTheMatchAndTheRedButtonStillPlacesFood) {
    enter();
    for (int k = 0; k < 5; ++k) ASSERT_GT(eat(2), 0) << "point " << k + 1;
    sim->run(2);
    EXPECT_EQ(score(2), 5);
    EXPECT_EQ(creature(2)->stage(), 5);
    ASSERT_EQ(sim->count("obj_win"), 1);
    EXPECT_EQ(sim->g("azul"), 1);
    // A fresh food appears under the overlay, as after every point.
    EXPECT_EQ(sim->count("obj_comidaj4"), 1);
    // The touch areas are gone: a finger on red's button moves nothing.
    const double x = creature(1)->x, y = creature(1)->y;
    sim->rt.finger_down(7, 150, 640);
    sim->run(30);
    EXPECT_EQ(creature(1)->avanzando, 0);
    EXPECT_DOUBLE_EQ(creature(1)->x, x);
    EXPECT_DOUBLE_EQ(creature(1)->y, y);
}

// ---- frame rates
// ---------------------------------------------------------------------------------

class CreatureRates : public Creatures, public ::testing::WithParamInterface<int> {};

TEST_P(CreatureRates, PlaysTheSamePerFrameAtEveryRate) {
    enter(GetParam());
    EXPECT_EQ(zr::fps(), GetParam());
    sim->run(1);
    obj_padrecolisionador* red = creature(1);
    const double a0 = red->body_angle();
    sim->run(9);
    EXPECT_NEAR(zr::angle_difference(red->body_angle(), a0), 9 * kTurn, 1e-3);

    // A touch on the red button's area holds it down, like a finger would.
    const double x0 = red->x, y0 = red->y;
    sim->rt.finger_down(1, 200, 600);
    sim->run(20);
    sim->rt.finger_up(1);
    frame();
    EXPECT_NEAR(zr::point_distance(x0, y0, red->x, red->y), 20 * kStep, 0.5);

    // Both sides score as they do at 60.
    ASSERT_GT(eat(1), 0);
    ASSERT_GT(eat(2), 0);
    EXPECT_EQ(score(1), 1);
    EXPECT_EQ(score(2), 1);
}

INSTANTIATE_TEST_SUITE_P(Rates, CreatureRates, ::testing::Values(60, 40, 30));

}  // namespace
