// The computer players of the built games, played through their keys alone:
// whole matches to the result overlay, the levels against each other, and
// either side winning.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "kit/bot.h"
#include "tests/harness.h"

namespace {

struct Match {
    long frames = -1;  // frames from the arena's start to the overlay; -1: not over
    int winner = 0;    // 1 red, 2 blue
    double red = 0, blue = 0;
};

// A match of the two levels in game `game`, from `zorbling --room room_juegoN
// --bot red:R --bot blue:B`, up to `limit` frames of play.
Match play_match(int game, int red, int blue, uint64_t seed, long limit) {
    zt::Sim sim(seed);
    sim.rt.bot_levels[1] = red;
    sim.rt.bot_levels[2] = blue;
    const std::string room = "room_juego" + std::to_string(game);
    sim.boot(room);
    for (int i = 0; i < 10 && zr::room() != room; ++i) sim.rt.run_frame();
    const std::string n = std::to_string(game);
    Match m;
    for (long f = 0; f < limit; ++f) {
        sim.rt.run_frame();
        if (sim.first("obj_win")) {
            m.frames = f + 1;
            break;
        }
    }
    m.red = sim.g("puntajej1j" + n);
    m.blue = sim.g("puntajej2j" + n);
    if (m.frames >= 0) m.winner = m.red >= 5 ? 1 : 2;
    return m;
}

}  // namespace

// Per game: a few fair-against-fair matches and a few hard-against-easy ones,
// all seeded, so each result is the same on every run: the counts below are
// facts of these seeds, not chances (a change to a game or a bot that makes
// its computer players worse shows as a failure here, and is meant to).
struct BotCase {
    int game;
    long limit;         // frames a fair match may take
    int hard_wins = 4;  // of the five hard-against-easy matches
};

class BotMatch : public ::testing::TestWithParam<BotCase> {};

// Fair against fair, five seeds: every match reaches 5 through the keys
// alone within the limit, and each side wins at least one of them.
TEST_P(BotMatch, FairMatchesEndAndEitherSideWins) {
    const BotCase c = GetParam();
    int wins[3] = {0, 0, 0};
    for (uint64_t seed = 1; seed <= 5; ++seed) {
        const Match m = play_match(c.game, kit::kBotFair, kit::kBotFair, seed, c.limit);
        ASSERT_GE(m.frames, 0) << "seed " << seed << ": " << m.red << "-" << m.blue;
        EXPECT_TRUE(m.red == 5 || m.blue == 5) << m.red << "-" << m.blue;
        ++wins[m.winner];
    }
    EXPECT_GT(wins[1], 0) << "red never won";
    EXPECT_GT(wins[2], 0) << "blue never won";
}

// Easy against easy, three seeds: the weakest players also finish, however
// far they misjudge (no pair of misjudgements leaves both waiting for ever).
TEST_P(BotMatch, EasyMatchesEnd) {
    const BotCase c = GetParam();
    for (uint64_t seed = 1; seed <= 3; ++seed) {
        const Match m = play_match(c.game, kit::kBotEasy, kit::kBotEasy, seed, c.limit * 3);
        EXPECT_GE(m.frames, 0) << "seed " << seed << ": " << m.red << "-" << m.blue;
    }
}

// Hard against easy, five seeds, the hard bot on either side: it wins at
// least four (game 2: three; its hard warrior beats the easy one in 43 of 50
// seeded matches, but an easy throw now and then lands, and these seeds hold
// two such matches).
TEST_P(BotMatch, HardBeatsEasy) {
    const BotCase c = GetParam();
    int hard_wins = 0;
    for (uint64_t seed = 11; seed <= 15; ++seed) {
        const bool hard_red = seed % 2 == 1;
        const Match m = play_match(c.game, hard_red ? kit::kBotHard : kit::kBotEasy,
                                   hard_red ? kit::kBotEasy : kit::kBotHard, seed, c.limit * 2);
        ASSERT_GE(m.frames, 0) << "seed " << seed;
        hard_wins += m.winner == (hard_red ? 1 : 2);
    }
    EXPECT_GE(hard_wins, c.hard_wins);
}

// One game a line, in game order.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Games, BotMatch,
                         ::testing::Values(BotCase{1, 30000},
                                           BotCase{2, 9000, 3},
                                           BotCase{3, 3000},
                                           BotCase{4, 3000},
                                           BotCase{5, 4000},
                                           BotCase{6, 6000},
                                           BotCase{7, 4000},
                                           BotCase{8, 8000},
                                           BotCase{9, 8000},
                                           BotCase{10, 6000},
                                           BotCase{11, 8000},
                                           BotCase{12, 8000},
                                           BotCase{13, 6000},
                                           BotCase{14, 3000},
                                           BotCase{15, 4000},
                                           BotCase{16, 4000},
                                           BotCase{17, 4000},
                                           BotCase{18, 8000},
                                           BotCase{19, 8000},
                                           BotCase{20, 10000},
                                           BotCase{21, 6000},
                                           BotCase{22, 8000},
                                           BotCase{23, 8000},
                                           BotCase{24, 8000},
                                           BotCase{25, 6000},
                                           BotCase{26, 6000},
                                           BotCase{27, 8000},
                                           BotCase{28, 8000},
                                           BotCase{29, 6000},
                                           BotCase{30, 12000},
                                           BotCase{31, 8000},
                                           BotCase{32, 4000},
                                           BotCase{33, 24000},
                                           BotCase{34, 3000},
                                           BotCase{35, 10000},
                                           BotCase{36, 4000},
                                           BotCase{37, 8000},
                                           BotCase{38, 4000},
                                           BotCase{39, 6000},
                                           BotCase{40, 4000},
                                           BotCase{41, 8000},
                                           BotCase{42, 8000},
                                           BotCase{43, 16000},
                                           BotCase{44, 4000}),
                         [](const auto& info) { return "game" + std::to_string(info.param.game); });
// clang-format on

// Prints the figures of every game (frames of fair against fair, hard
// against easy): ZORBLING_BOT_FIGURES=1 (every game) or a list of games
// (ZORBLING_BOT_FIGURES=2,5,12) with --gtest_filter=BotFigures.*;
// ZORBLING_BOT_SEEDS=N plays N seeds of each kind instead of 7. Seven seeds
// cannot tell a lean of a few points from chance (1 or 6 of 7 comes up often
// enough for an even pair): judge the sides' balance on a few hundred.
TEST(BotFigures, PerGame) {
    const char* which = std::getenv("ZORBLING_BOT_FIGURES");
    if (!which) GTEST_SKIP() << "figures only on request";
    const char* seeds_env = std::getenv("ZORBLING_BOT_SEEDS");
    const int seeds = seeds_env && std::atoi(seeds_env) > 0 ? std::atoi(seeds_env) : 7;
    std::set<int> listed;
    for (const char* p = which; *p;) {
        char* end = nullptr;
        const long n = std::strtol(p, &end, 10);
        if (end == p) {
            ++p;
            continue;
        }
        listed.insert(static_cast<int>(n));
        p = end;
    }
    const bool every = std::string(which) == "1";
    for (int g = 1; g <= 44; ++g) {
        if (!kit::has_bot("room_juego" + std::to_string(g)) || (!every && !listed.count(g)))
            continue;
        std::vector<long> fair;
        int red_wins = 0, hard_red = 0, hard_blue = 0, unfinished = 0;
        double red_points = 0, blue_points = 0;
        for (int s = 1; s <= seeds; ++s) {
            const Match m = play_match(g, 2, 2, s, 60 * 60 * 20);
            if (m.frames < 0) ++unfinished;
            fair.push_back(m.frames < 0 ? 1 << 30 : m.frames);
            red_wins += m.winner == 1;
            red_points += m.red;
            blue_points += m.blue;
            hard_red += play_match(g, 3, 1, 100 + s, 60 * 60 * 20).winner == 1;
            hard_blue += play_match(g, 1, 3, 200 + s, 60 * 60 * 20).winner == 2;
        }
        std::sort(fair.begin(), fair.end());
        std::printf(
            "game %d: fair v fair median %ld frames (min %ld max %ld, %d unfinished), red "
            "won %d/%d (points %.0f-%.0f); hard beat easy %d/%d as red, %d/%d as blue\n",
            g, fair[seeds / 2], fair.front(), fair.back(), unfinished, red_wins, seeds, red_points,
            blue_points, hard_red, seeds, hard_blue, seeds);
    }
}
