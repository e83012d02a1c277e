// The games table against what the build registers, and what every built
// game shares through the runtime and the controller: the same seed plays the
// same, and points of both sides in one frame, at every frame rate.
#include "games/table.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "games/game38/game38.h"
#include "kit/hold_button.h"
#include "kit/match.h"
#include "screens/cards.h"
#include "screens/game_rooms.h"
#include "tests/harness.h"

namespace {

std::vector<const games::Game*> built_games() {
    std::vector<const games::Game*> out;
    for (const games::Game& g : games::table())
        if (g.folder) out.push_back(&g);
    return out;
}

TEST(GamesTable, EveryRowMatchesTheRoomsAndTypesTheBuildRegisters) {
    zr::RoomRegistry& rooms = zr::RoomRegistry::get();
    const std::vector<std::string>& order = rooms.order();
    auto position = [&](const std::string& room) {
        return std::find(order.begin(), order.end(), room) - order.begin();
    };
    std::set<std::string> table_rooms;
    for (const games::Game& g : games::table()) {
        SCOPED_TRACE("game " + std::to_string(g.number));
        const std::vector<std::string> own = games::rooms(g);
        ASSERT_EQ(static_cast<int>(own.size()), g.variants);
        for (size_t i = 0; i < own.size(); ++i) {
            table_rooms.insert(own[i]);
            EXPECT_EQ(games::game_of_room(own[i]), g.number) << own[i];
            ASSERT_LT(position(own[i]), static_cast<long>(order.size()))
                << own[i] << " not in the order";
            if (i) {
                EXPECT_EQ(position(own[i]), position(own[i - 1]) + 1) << "variants side by side";
            }
            // A built game defines all its rooms; the others show the "on its way" card.
            EXPECT_EQ(rooms.defined(own[i]), g.folder != nullptr) << own[i];
        }
        EXPECT_EQ(rooms.entry_fps(own.front()), g.entry_fps);
        if (g.entry_room) {
            table_rooms.insert(g.entry_room);
            EXPECT_EQ(position(g.entry_room) + 1, position(own.front())) << "just before the game";
            EXPECT_EQ(screens::game_rooms(g.number), std::vector<std::string>{g.entry_room});
        } else {
            EXPECT_EQ(screens::game_rooms(g.number), own);
        }
        if (g.card.type) {
            zr::TypeInfo* card = zr::find_type(g.card.type);
            ASSERT_NE(card, nullptr) << g.card.type;
            EXPECT_NE(g.card.counter, nullptr);
            EXPECT_NE(g.card.sprite, nullptr);
        }
        if (!g.folder) continue;
        // A built game: its folder and header, and its two hold buttons.
        const std::string n = std::to_string(g.number);
        const std::string nn = (g.number < 10 ? "0" : "") + n;
        EXPECT_EQ(std::string(g.folder), "games/game" + nn);
        EXPECT_TRUE(std::filesystem::exists(std::string(ZORBLING_SOURCE_DIR) + "/" + g.folder +
                                            "/game" + nn + ".h"));
        // Game 33 has press buttons of its own instead: obj_button_blue is
        // red's F1, obj_button_red blue's F2.
        if (g.number == 33) {
            EXPECT_NE(zr::find_type("obj_button_blue"), nullptr);
            EXPECT_NE(zr::find_type("obj_button_red"), nullptr);
            continue;
        }
        zr::TypeInfo* red = zr::find_type("obj_boton1j" + n);
        zr::TypeInfo* blue = zr::find_type("obj_boton2j" + n);
        ASSERT_NE(red, nullptr);
        ASSERT_NE(blue, nullptr);
        EXPECT_TRUE(red->is_a(kit::HoldButton1::type_info()));
        EXPECT_TRUE(blue->is_a(kit::HoldButton2::type_info()));
    }
    // Every game room the build defines has its row.
    for (const std::string& room : order)
        if (games::game_of_room(room) && rooms.defined(room)) {
            EXPECT_TRUE(table_rooms.count(room)) << room;
        }
}

class BuiltGame : public ::testing::TestWithParam<int> {
protected:
    const games::Game& game() const { return *games::game(GetParam()); }
};

// Two runs of the real binary with the same seed and the random players give
// the same state, byte for byte, in every room of every built game.
TEST_P(BuiltGame, TheSameSeedPlaysTheSameUnderAutoplay) {
    for (const std::string& room : games::rooms(game())) {
        SCOPED_TRACE(room);
        zt::TempDir a, b;
        const std::string args =
            "--headless --autoplay --seed 11 --frames 900 --dump-every 150 --room " + room;
        std::string out;
        ASSERT_EQ(
            zt::run_binary(args + " --data-dir " + a.path + " --dump " + a.file("d.json"), &out), 0)
            << out;
        ASSERT_EQ(
            zt::run_binary(args + " --data-dir " + b.path + " --dump " + b.file("d.json"), &out), 0)
            << out;
        const std::string first = zt::read_file(a.file("d.json"));
        EXPECT_NE(first.find("\"room\":\"" + room + "\""), std::string::npos)
            << "still in the arena";
        EXPECT_EQ(first, zt::read_file(b.file("d.json")));
    }
}

// What the controller makes of a game's points, the same in every built game
// at every rate: points of both sides in one frame both count, and when both
// reach 5 in the same frame red wins the match, once.
class BuiltGameRate : public ::testing::TestWithParam<std::tuple<int, int>> {};

// A side's points set the way its game keeps them: most games count them in
// the counter itself; game 38 derives them every frame from the other
// finger's life (a point for each 20 lost: 79 is one point, 0 five), and
// writes the counter the same.
void set_points(const kit::Scores& scores, int side, int points) {
    if (scores.game == 38) {
        if (game38::Finger* f = game38::Finger::of_side(3 - side))
            f->vida = points == 0 ? 100 : points >= 5 ? 0 : 100 - 20 * points - 1;
    }
    zr::global(scores.name(side)) = points;
}
void point_for(const kit::Scores& scores, int side) {
    set_points(scores, side, static_cast<int>(scores.of(side)) + 1);
}

TEST_P(BuiltGameRate, BothSidesScoreInTheSameFrameAndRedWinsATie) {
    const auto [number, fps] = GetParam();
    const games::Game& g = *games::game(number);
    const std::string room = games::rooms(g).front();
    const kit::Scores scores{number};
    zt::Sim sim(3);
    sim.boot(room);
    for (int i = 0; i < 10 && zr::room() != room; ++i) sim.run(1);
    ASSERT_EQ(zr::room(), room);
    sim.rt.set_fps(fps);
    sim.run(1);
    // Whatever the arena scored on its own in its first frame, from 0 now.
    set_points(scores, 1, 0);
    set_points(scores, 2, 0);
    sim.at(sim.rt.frame(), [&](zr::Runtime&) {
        point_for(scores, 1);
        point_for(scores, 2);
    });
    sim.run(2);
    // Game 9 sets its counters every frame from where the figures stand, and
    // game 34 from the ledge each jumper stands on, so a point from outside
    // does not stay there; the tie below holds for them too.
    if (number != 9 && number != 34) {
        EXPECT_EQ(scores.of(1), 1);
        EXPECT_EQ(scores.of(2), 1);
    }
    EXPECT_FALSE(kit::match_over());

    set_points(scores, 1, 4);
    set_points(scores, 2, 4);
    sim.at(sim.rt.frame(), [&](zr::Runtime&) {
        point_for(scores, 1);
        point_for(scores, 2);
    });
    sim.run(3);
    ASSERT_TRUE(kit::match_over());
    EXPECT_EQ(sim.count("obj_win"), 1);
    EXPECT_EQ(sim.first("obj_win")->frame, 0) << "red's colour";
    EXPECT_EQ(sim.g("rojo"), 1);
    EXPECT_EQ(sim.g("azul"), 0);
    EXPECT_TRUE(zr::physics_paused());
    EXPECT_EQ(zr::fps(), fps);
}

std::vector<int> built_numbers() {
    std::vector<int> out;
    for (const games::Game* g : built_games()) out.push_back(g->number);
    return out;
}

std::string game_name(const ::testing::TestParamInfo<int>& info) {
    return "game" + std::to_string(info.param);
}

INSTANTIATE_TEST_SUITE_P(Table, BuiltGame, ::testing::ValuesIn(built_numbers()), game_name);
INSTANTIATE_TEST_SUITE_P(Table, BuiltGameRate,
                         ::testing::Combine(::testing::ValuesIn(built_numbers()),
                                            ::testing::Values(30, 40, 60)),
                         [](const auto& info) {
                             return "game" + std::to_string(std::get<0>(info.param)) + "_at_" +
                                    std::to_string(std::get<1>(info.param));
                         });

}  // namespace
