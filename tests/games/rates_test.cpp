// Every built game plays the same frame for frame at 30, 40 and 60 frames per
// second: the same seeded presses give the same points and put every entity
// at the same place. Only the time a frame takes differs.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "games/table.h"
#include "runtime/driver.h"
#include "screens/game_rooms.h"
#include "tests/harness.h"

namespace {

constexpr long kFrames = 3600;
// The zombie race needs some 120 taps a side before the first bite, more than
// random presses give in a minute.
constexpr long kFramesZombieRace = 8000;
constexpr double kTolerance = 0.01;  // px
// A seed with which the presses score in every built game (football is
// the slowest).
constexpr uint64_t kSeed = 6;
// Games whose points random presses do not reach in a minute: a lap of game
// 19's track takes steering, a rescue in game 23 a dive to the men and a
// climb over the hedges, a douse in game 35 a skim through the lake and a
// low run into the house. Their bodies are still compared frame for frame
// (their own tests score laps, rescues and douses at every rate).
bool random_presses_score(int game) {
    return game != 19 && game != 23 && game != 35;
}

struct Where {
    std::string type;
    double x, y;
};

struct Play {
    long frame = 0;  // the match ended, or the time ran out
    std::string room;
    double red = 0, blue = 0;
    // The most points on the board at any frame: a game whose counters show
    // where the players stand now (game 34: the level of the ledge under the
    // jumper, 0 again after the lava) may end the minute back at 0.
    double most = 0;
    std::map<int, Where> entities;  // by id
};

// The built game rooms (a variant room each), in game order.
std::vector<std::pair<int, std::string>> built_rooms() {
    std::vector<std::pair<int, std::string>> out;
    for (int g = 1; g <= screens::kGames; ++g)
        for (const std::string& r : screens::game_rooms(g))
            if (zr::RoomRegistry::get().defined(r)) out.push_back({g, r});
    return out;
}

Play play(int game, const std::string& room, int fps) {
    zt::Sim sim(kSeed);
    sim.rt.forced_fps = fps;
    sim.boot(room);
    zr::Autoplay players(kSeed);
    const long frames = game == 21 ? kFramesZombieRace : kFrames;
    const std::string n = std::to_string(game);
    Play p;
    while (sim.rt.frame() < frames && sim.count("obj_win") == 0) {
        // Game 37 opens through its set-up room: its players play in the arena.
        if (zr::room() == room || games::game_of_room(zr::room()) == game) players.feed(sim.rt);
        sim.rt.run_frame();
        p.most = std::max(p.most, sim.g("puntajej1j" + n) + sim.g("puntajej2j" + n));
    }
    p.frame = sim.rt.frame();
    EXPECT_EQ(zr::fps(), fps);
    p.room = zr::room();
    p.red = sim.g("puntajej1j" + n);
    p.blue = sim.g("puntajej2j" + n);
    for (zr::Entity* e : sim.rt.entities()) p.entities[e->id()] = {e->type().name, e->x, e->y};
    return p;
}

TEST(GameRates, EveryBuiltGamePlaysTheSameFrameForFrameAt30And40As60) {
    const auto rooms = built_rooms();
    ASSERT_FALSE(rooms.empty());
    for (const auto& [game, room] : rooms) {
        const Play at60 = play(game, room, 60);
        if (random_presses_score(game)) {
            EXPECT_GT(at60.most, 0)
                << room << ": the presses score in the frames given, so the points are compared";
        }
        for (int fps : {40, 30}) {
            SCOPED_TRACE(testing::Message() << room << " at " << fps << " fps");
            const Play p = play(game, room, fps);
            EXPECT_EQ(p.frame, at60.frame);
            EXPECT_EQ(p.room, at60.room);
            EXPECT_EQ(p.red, at60.red);
            EXPECT_EQ(p.blue, at60.blue);
            EXPECT_EQ(p.entities.size(), at60.entities.size());
            int moved = 0;
            std::string first;
            for (const auto& [id, w] : at60.entities) {
                auto it = p.entities.find(id);
                const bool same = it != p.entities.end() && it->second.type == w.type &&
                                  std::abs(it->second.x - w.x) <= kTolerance &&
                                  std::abs(it->second.y - w.y) <= kTolerance;
                if (!same && moved++ == 0)
                    first = w.type + " " + std::to_string(id) +
                            (it == p.entities.end()
                                 ? " is missing"
                                 : " at " + std::to_string(it->second.x) + ", " +
                                       std::to_string(it->second.y) + " instead of " +
                                       std::to_string(w.x) + ", " + std::to_string(w.y));
            }
            EXPECT_EQ(moved, 0) << "entities elsewhere than at 60, the first: " << first;
        }
    }
}

}  // namespace
