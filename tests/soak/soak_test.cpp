// The short soak: the whole road, seeded, with random play and the computer
// players until every built game has been played several times. The long one
// is `zorbling-soak`.
#include <gtest/gtest.h>

#include <cstdio>

#include "kit/bot.h"
#include "tests/soak/road_player.h"

namespace {

std::string failures(const soak::Report& r) {
    std::string s;
    for (const std::string& f : r.failures) s += "  " + f + "\n";
    return s;
}

// Four rounds of every built game through the menu and the overlay, for each
// of two seeds (the two run side by side); the frame cap only stops a run
// that stopped making progress.
class SoakRoad : public ::testing::TestWithParam<uint64_t> {};

TEST_P(SoakRoad, EveryBuiltGameSurvivesRandomPlay) {
    soak::Options o;
    o.seed = GetParam();
    o.rounds = 4;
    o.frames = 4000000;
    o.match_limit_seconds = 300;
    const soak::Report r = soak::run_road(o);
    std::printf("%s", r.table().c_str());
    EXPECT_TRUE(r.ok()) << failures(r);
    // Whether random play wins is the game's nature (a football match takes
    // it many minutes); the computer players, who play both sides of every
    // game's first match and of every third after it, bring every game that
    // has them to the overlay.
    for (int g : soak::built_games()) {
        auto it = r.games.find(g);
        ASSERT_NE(it, r.games.end()) << "game " << g << " was never played";
        if (kit::has_bot("room_juego" + std::to_string(g))) {
            EXPECT_GT(it->second.bot_matches, 0) << "game " << g;
            EXPECT_GT(it->second.bot_won, 0) << "no match of game " << g << " reached the overlay";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, SoakRoad, ::testing::Values(1, 2));

}  // namespace
