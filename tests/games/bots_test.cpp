// The computer players of games 1 to 8, played through their keys alone:
// whole matches to the result overlay, the levels against each other, and
// either side winning.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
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

// Prints the figures of every game (frames of fair against fair, hard
// against easy): ZORBLING_BOT_FIGURES=1 (every game) or a list of games
// (ZORBLING_BOT_FIGURES=2,5) with --gtest_filter=BotFigures.*.
TEST(BotFigures, PerGame) {
    const char* which = std::getenv("ZORBLING_BOT_FIGURES");
    if (!which) GTEST_SKIP() << "figures only on request";
    const int seeds = 7;
    for (int g = 1; g <= 8; ++g) {
        if (std::string(which) != "1" && std::string(which).find('0' + g) == std::string::npos)
            continue;
        std::vector<long> fair;
        int red_wins = 0, hard_red = 0, hard_blue = 0, unfinished = 0;
        for (int s = 1; s <= seeds; ++s) {
            const Match m = play_match(g, 2, 2, s, 60 * 60 * 20);
            if (m.frames < 0) ++unfinished;
            fair.push_back(m.frames < 0 ? 1 << 30 : m.frames);
            red_wins += m.winner == 1;
            hard_red += play_match(g, 3, 1, 100 + s, 60 * 60 * 20).winner == 1;
            hard_blue += play_match(g, 1, 3, 200 + s, 60 * 60 * 20).winner == 2;
        }
        std::sort(fair.begin(), fair.end());
        std::printf(
            "game %d: fair v fair median %ld frames (min %ld max %ld, %d unfinished), red "
            "won %d/%d; hard beat easy %d/%d as red, %d/%d as blue\n",
            g, fair[seeds / 2], fair.front(), fair.back(), unfinished, red_wins, seeds, hard_red,
            seeds, hard_blue, seeds);
    }
}
