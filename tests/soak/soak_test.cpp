// The short soak: the whole road, seeded, with random play until every built
// game has been played several times. The long one is `zorbling-soak`.
#include <gtest/gtest.h>

#include <cstdio>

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
    // Whether random play scores or wins is the game's nature (a football
    // match takes it many minutes): shown, not checked.
    for (int g : soak::built_games()) {
        auto it = r.games.find(g);
        ASSERT_NE(it, r.games.end()) << "game " << g << " was never played";
        if (it->second.won == 0)
            std::printf("game %d: no random match reached the overlay\n", g);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, SoakRoad, ::testing::Values(1, 2));

}  // namespace
