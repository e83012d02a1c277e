// Both sides get the same chances: one deliberate player, alone in the arena
// (the other side never touches its button), plays the same way for red and
// for blue, and takes as long to score as the other side does.
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "games/game04/game04.h"
#include "games/game07/game07.h"
#include "games/game08/game08.h"
#include "tests/games/arena_test.h"

namespace {

// What the deliberate player looks at: where it faces and where it wants to
// go (or aim), and how close the facing has to be before it holds.
struct Look {
    bool ok = false;
    double x = 0, y = 0, facing = 0;  // the player, drawn degrees
    double tx = 0, ty = 0;            // the target
    double tol = 0;                   // degrees
};
using Looker = std::function<Look(int side)>;
// Or a fixed script: the key down on these frames of the arena (the same
// frames for either side).
using Script = std::function<bool(long frame)>;

double angle_gap(double a, double b) {
    return std::abs(std::remainder(a - b, 360.0));
}

Look game4(int side) {
    Look l;
    const zr::Entity* me = game04::creature(side);
    const zr::Entity* food = zr::first<game04::obj_comidaj4>();
    if (!me || !food) return l;
    // Blue's art faces the other way round from its drawn angle.
    return {true, me->x, me->y, me->angle + (side == 2 ? 180 : 0), food->x, food->y, 8};
}

Look game7(int side) {
    Look l;
    const zr::Entity* me = side == 1
                               ? static_cast<const zr::Entity*>(zr::first<game07::obj_jugador1j7>())
                               : zr::first<game07::obj_jugador2j7>();
    const zr::Entity* rival =
        side == 2 ? static_cast<const zr::Entity*>(zr::first<game07::obj_jugador1j7>())
                  : zr::first<game07::obj_jugador2j7>();
    if (!me || !rival) return l;
    return {true, me->x, me->y, me->angle, rival->x, rival->y, 4};
}

Look game8(int side) {
    Look l;
    const auto* me = side == 1
                         ? static_cast<const game08::Ship*>(zr::first<game08::obj_jugador1j8>())
                         : zr::first<game08::obj_jugador2j8>();
    const auto* rival = side == 2
                            ? static_cast<const game08::Ship*>(zr::first<game08::obj_jugador1j8>())
                            : zr::first<game08::obj_jugador2j8>();
    if (!me || !rival) return l;
    if (me->relojdisparando > 0) return {true, me->x, me->y, me->angle, rival->x, rival->y, 6};
    const zr::Entity* best = nullptr;
    double best_d = 1e18;
    for (const zr::Entity* e : zr::all<game08::obj_ganardisparos>()) {
        const double d = zr::point_distance(me->x, me->y, e->x, e->y);
        if (d < best_d) best_d = d, best = e;
    }
    if (!best) return l;
    // Thrust against the part of the drift that does not lead there.
    const double dir = zr::point_direction(me->x, me->y, best->x, best->y);
    const double ax = zr::lengthdir_x(game08::kMaxSpeed, dir) - me->vx();
    const double ay = zr::lengthdir_y(game08::kMaxSpeed, dir) - me->vy();
    return {true, me->x, me->y, me->angle, me->x + ax, me->y + ay, 20};
}

struct FairCase {
    const char* name;
    int game;
    Looker look;     // a player that looks, or
    Script script;   // one that keeps to a script
    int points;      // points the lone player plays for
    long limit;      // frames it may take
    uint64_t seeds;  // seeds 1..seeds, each played by either side
    double margin;   // of the ratio of red's frames to blue's
};

// The lone player of `side`: holds while it faces its target, lets go
// otherwise. Returns the frames it took to score `points` (the limit when it
// did not) and the points it gave away.
struct Result {
    long frames = 0;
    double own = 0, given = 0;
};

class Lone : public zt::ArenaTest {
public:
    Lone(const FairCase& c, int side, uint64_t seed)
        : ArenaTest("room_juego" + std::to_string(c.game), seed), side_(side), c_(c) {}
    void TestBody() override {}

    Result play(int points, long limit) {
        enter();
        start_ = zr::frame_number();
        Result r;
        for (r.frames = 0; r.frames < limit; ++r.frames) {
            frame();
            if (score(side_) >= points || sim->first("obj_win")) break;
        }
        r.own = score(side_);
        r.given = score(side_ == 1 ? 2 : 1);
        return r;
    }

protected:
    void on_frame(zr::Runtime&) override {
        bool want = false;
        if (c_.script) {
            want = c_.script(zr::frame_number() - start_);
        } else {
            const Look l = c_.look(side_);
            want = l.ok && angle_gap(l.facing, zr::point_direction(l.x, l.y, l.tx, l.ty)) <= l.tol;
        }
        if (want != down_) want ? press(side_) : release(side_);
        down_ = want;
    }

private:
    int side_;
    const FairCase& c_;
    bool down_ = false;
    long start_ = 0;
};

Result play_alone(const FairCase& c, int side, uint64_t seed) {
    Lone t(c, side, seed);
    return t.play(c.points, c.limit);
}

// Two deliberate players of the same kind against each other: who wins.
class Duel : public zt::ArenaTest {
public:
    Duel(const FairCase& c, uint64_t seed)
        : ArenaTest("room_juego" + std::to_string(c.game), seed), c_(c) {}
    void TestBody() override {}

    int play(long limit) {
        enter();
        for (long f = 0; f < limit && !sim->first("obj_win"); ++f) frame();
        if (score(1) >= kit::kWinningScore) return 1;
        if (score(2) >= kit::kWinningScore) return 2;
        return 0;
    }

protected:
    void on_frame(zr::Runtime&) override {
        for (int side : {1, 2}) {
            const Look l = c_.look(side);
            const bool want =
                l.ok && angle_gap(l.facing, zr::point_direction(l.x, l.y, l.tx, l.ty)) <= l.tol;
            if (want != down_[side]) want ? press(side) : release(side);
            down_[side] = want;
        }
    }

private:
    const FairCase& c_;
    bool down_[3] = {false, false, false};
};

class Fairness : public ::testing::TestWithParam<FairCase> {};

// Two players of that kind against each other, over seeds (the food, the
// pick-ups): every match ends, and neither side wins two thirds of them.
class FairDuel : public ::testing::TestWithParam<FairCase> {};

TEST_P(FairDuel, TwoDeliberatePlayersWinAsOftenOnEitherSide) {
    const FairCase& c = GetParam();
    constexpr int kMatches = 30;
    int wins[3] = {0, 0, 0};
    for (uint64_t seed = 1; seed <= kMatches; ++seed) {
        Duel d(c, seed);
        ++wins[d.play(c.limit * 3)];
    }
    std::printf("game %d, two deliberate players: red won %d, blue %d, %d unfinished\n", c.game,
                wins[1], wins[2], wins[0]);
    EXPECT_EQ(wins[0], 0);
    EXPECT_LT(wins[1], kMatches * 2 / 3);
    EXPECT_LT(wins[2], kMatches * 2 / 3);
}

// Over a handful of seeds the lone red player and the lone blue one need the
// same time, within a tenth, and both get there.
TEST_P(Fairness, ALoneDeliberatePlayerScoresAsFastOnEitherSide) {
    const FairCase& c = GetParam();
    long total[3] = {0, 0, 0};
    double own[3] = {0, 0, 0}, given[3] = {0, 0, 0};
    for (uint64_t seed = 1; seed <= c.seeds; ++seed) {
        for (int side : {1, 2}) {
            const Result r = play_alone(c, side, seed);
            total[side] += r.frames;
            own[side] += r.own;
            given[side] += r.given;
        }
    }
    std::printf("%s: red %ld frames, blue %ld frames; own %g / %g, given %g / %g\n", c.name,
                total[1], total[2], own[1], own[2], given[1], given[2]);
    EXPECT_NEAR(static_cast<double>(total[1]) / total[2], 1.0, c.margin)
        << "red " << total[1] << " frames, blue " << total[2];
    // What it scored, and what its own shots bouncing back gave away.
    const double points_margin = c.seeds > 1 ? 0.1 * static_cast<double>(c.seeds) : 0;
    EXPECT_NEAR(own[1], own[2], points_margin);
    EXPECT_NEAR(given[1], given[2], points_margin);
}

// Hold for `held` frames, then let go for `up`, from frame `from` on.
Script rhythm(long from, long held, long up) {
    return [=](long f) { return f >= from && (f - from) % (held + up) < held; };
}

const FairCase kCreatures{"CreaturesChasingFood", 4, game4, nullptr, 5, 4000, 40, 0.05};
const FairCase kShips{"ShipChasingPickups", 8, game8, nullptr, 3, 6000, 40, 0.05};

INSTANTIATE_TEST_SUITE_P(
    Games, Fairness,
    ::testing::Values(
        kCreatures, FairCase{"FlierAimingAtTheRival", 7, game7, nullptr, 3, 6000, 1, 0.01},
        FairCase{"FlierOnARhythm", 7, nullptr, rhythm(20, 50, 17), 3, 6000, 1, 0.01},
        FairCase{"FlierOnAnotherRhythm", 7, nullptr, rhythm(5, 36, 29), 3, 6000, 1, 0.01}, kShips),
    [](const auto& info) { return std::string(info.param.name); });
// Two players of a kind: the games that draw at random (two such fliers in
// game 7 meet shell on shell for ever).
INSTANTIATE_TEST_SUITE_P(Games, FairDuel, ::testing::Values(kCreatures, kShips),
                         [](const auto& info) { return std::string(info.param.name); });

// Game 7: the fliers start facing each other across a clear line, so a shot
// fired straight ahead from the start reaches the rival on either side and
// gives nothing away.
TEST(Fairness7, AFirstStraightShotScoresForTheShooter) {
    const FairCase c{"", 7, nullptr, rhythm(0, game07::kFireAt, 1000), 1, 200, 1, 0};
    for (int side : {1, 2}) {
        const Result r = play_alone(c, side, 1);
        EXPECT_EQ(r.own, 1) << "side " << side;
        EXPECT_EQ(r.given, 0) << "side " << side;
        EXPECT_LT(r.frames, c.limit) << "side " << side;
    }
}

}  // namespace
