// The main menu's roulette, through taps on the real play button.
#include <algorithm>
#include <set>
#include <string>

#include "screens/game_rooms.h"
#include "tests/screens/screens_fixture.h"
#include "tests/shell/shell_fixture.h"

namespace {

using zt::kPlay;
using zt::ScreensSim;

// Games count from 1 to 44, so the number is shifted to start at 0 for the modulo and shifted
// back. With 58 ticks, start 31 gives (30 + 58) % 44 + 1 = 1 and start 30 gives 87 % 44 + 1 = 44;
// the shift keeps 0 from ever coming out.
int chosen_from(int start) {
    return (start - 1 + zt::kSpinTicks) % 44 + 1;
}

TEST(Roulette, ChosenGameDependsOnlyOnTheStartNumber) {
    struct Case {
        int start;
        int chosen;
    };
    // 58 ticks: 1 -> 15, 31 -> 1, 44 -> 14; the seed plays no part.
    const Case cases[] = {{1, 15}, {31, 1}, {44, 14}, {30, 44}};
    for (const Case& c : cases) {
        for (uint64_t seed : {1u, 99u}) {
            ScreensSim sim(seed);
            zt::write_settings(sim.dir, "juego = " + std::to_string(c.start) + "\n");
            sim.enter("room0_ozz");
            ASSERT_EQ(sim.g("jue"), c.start);
            sim.tap_now(kPlay);
            // frame() is the frame about to run, so the release was handled in the one before it.
            const long released = sim.rt.frame() - 1;
            sim.run_until(released + zt::kReleaseToRoom);
            EXPECT_EQ(sim.rt.room(), "room0_ozz") << "the room opens 120 frames after the stop";
            sim.run(1);
            EXPECT_EQ(sim.g("jue"), c.chosen) << "start " << c.start << " seed " << seed;
            const auto rooms = screens::game_rooms(c.chosen);
            EXPECT_NE(std::find(rooms.begin(), rooms.end(), sim.rt.room()), rooms.end())
                << sim.rt.room();
            EXPECT_EQ(sim.sounds_named("snd_select"), zt::kSpinTicks);
            EXPECT_EQ(sim.sounds_named("sndglobopum"), 4);
            EXPECT_EQ(sim.sounds_named("snd_iniciopb"), 1);
            EXPECT_EQ(c.chosen, chosen_from(c.start));
        }
    }
}

TEST(Roulette, SideWindowsWrapAroundTheReel) {
    ScreensSim sim;
    zt::write_settings(sim.dir, "juego = 44\n");
    sim.enter("room0_ozz");
    sim.run(1);
    // Picture k - 1 shows game k: 42, 43 | 44 | 1, 2.
    EXPECT_EQ(sim.first("obj_cuadro1")->frame, 41);
    // Each window shows the centre's picture plus its own offset, modulo 44: (43 - 1) % 44 = 42 to
    // the left, (43 + 1) % 44 = 0 to the right.
    EXPECT_EQ(sim.first("obj_cuadro2")->frame, 42);
    EXPECT_EQ(sim.first("obj_cuadro3")->frame, 43);
    EXPECT_EQ(sim.first("obj_cuadro4")->frame, 0);
    EXPECT_EQ(sim.first("obj_cuadro5")->frame, 1);
    EXPECT_NEAR(sim.first("obj_cuadro1")->xscale, 0.81, 1e-9);
    EXPECT_EQ(sim.first("obj_cuadro5")->x, 1152);
}

TEST(Roulette, RevealTurnsTheSideWindowsLeftToRightThenTheyStay) {
    ScreensSim sim;
    zt::write_settings(sim.dir, "juego = 1\n");
    sim.enter("room0_ozz");
    sim.tap_now(kPlay);
    const long released = sim.rt.frame() - 1;
    // The stop comes 197 frames after the release; the windows turn 30, 50, 70
    // and 90 frames later.
    const char* order[] = {"obj_cuadro1", "obj_cuadro2", "obj_cuadro4", "obj_cuadro5"};
    // 197 + 30 = 227 for the first window, up to 197 + 90 = 287 for the last, 30 frames before the
    // room opens at 197 + 120 = 317.
    const int at[] = {227, 247, 267, 287};
    for (int i = 0; i < 4; ++i) {
        // Stops with the turning frame still to run, so the window is checked on both sides of
        // that single frame.
        sim.run_until(released + at[i]);
        EXPECT_EQ(sim.var(order[i], "desactivar"), 0) << order[i];
        sim.run(1);
        EXPECT_EQ(sim.var(order[i], "desactivar"), 1) << order[i];
        EXPECT_EQ(sim.first(order[i])->frame, 14) << "the chosen game, 15";
    }
    EXPECT_EQ(sim.first("obj_cuadro3")->frame, 14);
}

TEST(Roulette, ASecondPressDuringTheSpinChangesNothing) {
    struct Result {
        double jue;
        std::string room;
    };
    auto spin = [](bool second_press) {
        ScreensSim sim;
        zt::write_settings(sim.dir, "juego = 5\n");
        sim.enter("room0_ozz");
        sim.tap_now(kPlay);
        sim.run(40);
        if (second_press) {
            zr::Entity* play = sim.first("obj_play_ozz");
            const double alarm = sim.var("obj_play_ozz", "variablealarma");
            sim.press_now(kPlay);
            EXPECT_EQ(play->xscale, 1) << "no pressed look once the spin runs";
            sim.release_now();
            EXPECT_NEAR(sim.var("obj_play_ozz", "variablealarma"), alarm + 0.1, 1e-9)
                << "only the per-frame growth";
            EXPECT_EQ(sim.sounds_named("snd_click"), 1);
        } else {
            // Stands in for the frames the second press and release take, so both runs are equally
            // long when compared.
            sim.run(2);
        }
        // By the end of this, 342 frames have passed since the first release, more than the 317 to
        // the room change, so both runs have left the menu with a result.
        sim.run(300);
        return Result{sim.g("jue"), sim.rt.room()};
    };
    const Result once = spin(false);
    const Result twice = spin(true);
    EXPECT_EQ(twice.jue, once.jue);
    EXPECT_EQ(twice.room, once.room);
    // Ties the pair to the expected game as well, so two equally wrong runs would not pass: (4 +
    // 58) % 44 + 1 = 19.
    EXPECT_EQ(once.jue, chosen_from(5));
}

// The golden frame's opening fits the centre picture exactly: while the reel
// spins the centre picture changes in place (side pictures slide in).
TEST(Roulette, TheFramedPictureNeverSlidesUnderTheFrame) {
    ScreensSim sim;
    zt::RecordingRenderer rec;
    sim.rt.set_renderer(&rec);
    sim.enter("room0_ozz");
    sim.tap_now(kPlay);
    int changes = 0;
    double last = -1;
    bool side_slid = false;
    // The 120 frames end well before the stop at 197, so every sample falls within the spin.
    for (int f = 0; f < 120; ++f) {
        sim.run(1);
        const double centre = sim.first("obj_cuadro3")->frame;
        if (last >= 0 && centre != last) ++changes;
        last = centre;
        int at_centre = 0;
        for (const zt::DrawnSprite& d : rec.sprites_named("spr_juegos")) {
            // The search band is wider than the resting place at 640, so a picture sliding nearby
            // is caught and fails the exact check; the count of one rules out an incoming and an
            // outgoing picture side by side.
            if (d.y == 352 && d.x > 600 && d.x < 700) {
                ++at_centre;
                EXPECT_EQ(d.x, 640) << "frame " << sim.rt.frame();
            }
            if (d.x > 384 && d.x < 500) side_slid = true;
        }
        EXPECT_EQ(at_centre, 1);
    }
    EXPECT_GT(changes, 10) << "the reel spun";
    EXPECT_TRUE(side_slid) << "the side pictures still slide";
    sim.rt.set_renderer(nullptr);
}

// P and O are testing keys: they act only in a run with --test-keys.
TEST(Roulette, KeysPAndOMakeTheSpinLongerOrShorterOnlyWithTestKeys) {
    auto chosen = [](int key, int presses, bool test_keys) {
        ScreensSim sim;
        sim.rt.test_keys = test_keys;
        zt::write_settings(sim.dir, "juego = 1\n");
        sim.enter("room0_ozz");
        sim.tap_now(kPlay);
        for (int i = 0; i < presses; ++i) {
            // Press and release fall in two successive frames, so run(2) completes one keystroke;
            // ten of them take 20 frames and end well inside the spin.
            const long f = sim.rt.frame();
            sim.press(f, key);
            sim.release(f + 1, key);
            sim.run(2);
        }
        sim.run(400);
        return static_cast<int>(sim.g("jue"));
    };
    const int plain = chosen('P', 0, true);
    // The game number wraps, so the difference is taken modulo 44, with 44 added to keep it from
    // going negative: 3 - 15 + 44 = 32. It is above 0 whenever the two games differ.
    EXPECT_GT((chosen('P', 10, true) - plain + 44) % 44, 0) << "P: more ticks";
    EXPECT_GT((plain - chosen('O', 10, true) + 44) % 44, 0) << "O: fewer ticks";
    EXPECT_EQ(chosen('P', 10, false), plain) << "P without --test-keys";
    EXPECT_EQ(chosen('O', 10, false), plain) << "O without --test-keys";
}

TEST(Roulette, ThePromptBlocksThePlayButtonUntilAnswered) {
    ScreensSim sim;
    // Entering the menu adds one visit, so 19 becomes 20, the count at which the prompt appears
    // here.
    zt::write_settings(sim.dir, "cartelrate = 19\njuego = 3\n");
    sim.enter("room0_ozz");
    sim.run(1);
    ASSERT_EQ(sim.count("obj_cartel_rate"), 1);
    sim.tap_now(kPlay);
    EXPECT_EQ(sim.var("obj_play_ozz", "presionado"), 0);
    EXPECT_EQ(sim.sounds_named("snd_click"), 0);
    sim.tap_now(zt::kNo);
    EXPECT_EQ(sim.count("obj_cartel_rate"), 0);
    sim.tap_now(kPlay);
    EXPECT_EQ(sim.var("obj_play_ozz", "presionado"), 1);
}

TEST(Roulette, Game37OpensThroughItsEntryRoom) {
    ScreensSim sim;
    zt::write_settings(sim.dir, "juego = 23\n");  // 23 + 58 steps: game 37
    sim.enter("room0_ozz");
    sim.tap_now(kPlay);
    // The last + 1 makes the frame in which the room opens run as well; without it the menu would
    // still be showing.
    sim.run_until(sim.rt.frame() - 1 + zt::kReleaseToRoom + 1);
    EXPECT_EQ(sim.g("jue"), 37);
    EXPECT_EQ(sim.rt.room(), "room_vars_manitas");
}

TEST(Roulette, AMultiRoomGameOpensAnyOfItsRooms) {
    std::set<std::string> seen;
    // The start number fixes the game at (42 + 58) % 44 + 1 = 13, while the seed picks among its
    // rooms.
    for (uint64_t seed = 1; seed <= 24; ++seed) {
        ScreensSim sim(seed);
        zt::write_settings(sim.dir, "juego = 43\n");  // 43 + 58 steps: game 13
        sim.enter("room0_ozz");
        sim.tap_now(kPlay);
        sim.run_until(sim.rt.frame() - 1 + zt::kReleaseToRoom + 1);
        ASSERT_EQ(sim.g("jue"), 13);
        seen.insert(sim.rt.room());
    }
    const auto rooms = screens::game_rooms(13);
    for (const std::string& r : seen)
        EXPECT_NE(std::find(rooms.begin(), rooms.end(), r), rooms.end()) << r;
    EXPECT_GE(seen.size(), 3u) << "24 entries spread over the six rooms";
}

TEST(GameRooms, TheTableCoversEveryGameRoomOnce) {
    zt::Sim sim;
    std::set<std::string> table;
    for (int g = 1; g <= 44; ++g) {
        for (const std::string& r : screens::game_rooms(g)) {
            EXPECT_TRUE(zr::RoomRegistry::get().known(r)) << r;
            // insert(r).second is false for a name already there, so a room listed under two
            // games, or twice under one, fails.
            EXPECT_TRUE(table.insert(r).second) << r << " listed twice";
        }
    }
    // Every game room of the room order is in the table, except the arena of
    // game 37, which is entered only through its set-up room.
    std::set<std::string> order;
    // rfind with position 0 matches only at the start of the name, a prefix test. The set-up room
    // of game 37 lacks that prefix and is named separately.
    for (const std::string& r : zr::RoomRegistry::get().order())
        if (r.rfind("room_juego", 0) == 0 || r == "room_vars_manitas") order.insert(r);
    order.erase("room_juego37");
    EXPECT_EQ(table, order);
    EXPECT_EQ(screens::game_rooms(16).size(), 2u);
    EXPECT_EQ(screens::game_rooms(34).size(), 7u);
    EXPECT_EQ(screens::game_rooms(40).size(), 3u);
    EXPECT_TRUE(screens::game_rooms(0).empty());
    EXPECT_TRUE(screens::game_rooms(45).empty());
    EXPECT_EQ(screens::next_game(44), 1);
    EXPECT_EQ(screens::next_game(7), 8);
}

TEST(Menu, EachEntryCountsAVisitAndShowsTheShower) {
    ScreensSim sim;
    zt::write_settings(sim.dir, "cartelrate = 4\n");
    sim.enter("room0_ozz");
    EXPECT_EQ(sim.g("cartelrate"), 5);
    EXPECT_EQ(sim.count("obj_part_ozz"), 20);
    sim.run(16);
    EXPECT_GT(sim.count("obj_part_ozz"), 20) << "the second wave";
    sim.run(300);
    EXPECT_EQ(sim.count("obj_part_ozz"), 0) << "every piece fades away";
    EXPECT_EQ(sim.count("obj_banner"), 1);
    // Leaving for another room and coming back makes a second entry: it counts one more visit, 5
    // to 6, and must find the persistent banner already there.
    sim.rt.room_goto("room1_ozz");
    sim.run(1);
    sim.rt.room_goto("room0_ozz");
    sim.run(1);
    EXPECT_EQ(sim.g("cartelrate"), 6);
    EXPECT_EQ(sim.count("obj_banner"), 1) << "persistent, never doubled";
    EXPECT_EQ(sim.platform_calls("ads_banner_add"), 0) << "no ad calls off the phone";
}

TEST(Menu, TheAllGamesRoomOpensTheTappedGame) {
    ScreensSim sim;
    sim.enter("room0_ozz");
    sim.tap_now(zt::kAllGames);
    ASSERT_EQ(sim.rt.room(), "room1_ozz");
    sim.tap_now({58, 62});  // back
    ASSERT_EQ(sim.rt.room(), "room0_ozz");
    sim.tap_now(zt::kAllGames);
    ASSERT_EQ(sim.rt.room(), "room1_ozz");
    // Game 17: column 5, row 1 of the grid.
    sim.tap_now({100 + 5 * 108.0, 232 + 114.0});
    EXPECT_EQ(sim.g("jue"), 17);
    EXPECT_EQ(sim.rt.room(), "room_juego17");
}

}  // namespace
