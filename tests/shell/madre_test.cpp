// The controller: creation, win detection, room start and end, the frame-rate
// table, the back key, the score display, saving when the app leaves.
#include "shell/madre.h"

#include "games/game38/game38.h"
#include "games/table.h"
#include "runtime/physics.h"
#include "shell/settings.h"
#include "tests/shell/shell_fixture.h"

namespace {

using zt::run_until_in;

// Plays whole simulated runs and checks what the controller entity does in them. A test boots a
// room, lets calls queued with at(), press() and release() act at chosen frames, runs some frames,
// then reads the outcome from the room name, the globals, the entities, the sounds, the platform
// calls or the settings file. Queued calls take effect only when their frame runs, so each frame
// number must fit the run() calls that follow it. Scores live in the puntajej globals and match
// totals in rojo and azul, while the win count sits on the controller itself. The drawing tests
// attach a recording renderer before booting and inspect the last frame drawn.
zr::Entity* madre(zt::Sim& sim) {
    return sim.first("obj_madre");
}
// Gives -1 when the controller has no "wins" variable, so a missing variable cannot pass for a
// count of 0. The controller must exist, because the pointer is used unchecked.
int wins(zt::Sim& sim) {
    return static_cast<int>(madre(sim)->get_var("wins").value_or(-1));
}

// The overlay is the screens' type; where it is linked in there is exactly one.
void expect_one_overlay(zt::Sim& sim) {
    // Without the overlay's type a win may leave no entity at all, so 0 or 1 is accepted. With the
    // type registered the count must be exactly 1.
    if (zr::TypeRegistry::get().find("obj_win"))
        EXPECT_EQ(sim.count("obj_win"), 1);
    else
        EXPECT_LE(sim.count("obj_win"), 1);
}

TEST(ShellMadre, CreationSetsTheStateAndGoesOnToTheMenuOrTheAskedRoom) {
    {
        zt::Sim sim;
        sim.rt.language = "es";
        // Set to a rate other than 60, so that the 60 expected below has to come from the start-up
        // and cannot be left over.
        sim.rt.set_fps(30);
        sim.boot("");
        EXPECT_EQ(sim.rt.room(), "room0");
        auto* m = madre(sim);
        ASSERT_NE(m, nullptr);
        EXPECT_TRUE(m->persistent);
        EXPECT_EQ(m->depth, -999);
        EXPECT_EQ(sim.rt.fps(), 60);
        EXPECT_EQ(zr::global("idioma"), "es");
        EXPECT_EQ(zt::platform_calls(sim.rt, "ads_init"), 0) << "no ad calls off the phone";
        // Boot ends while still in room0; moving on takes one frame.
        sim.run(1);
        EXPECT_EQ(sim.rt.room(), "room0_ozz") << "the room after room0";
        // The controller is persistent and crosses the room change, so a count of 1 also shows
        // that no second one was made on the way.
        sim.run(5);
        EXPECT_EQ(sim.count("obj_madre"), 1);
    }
    {
        zt::Sim sim;
        sim.rt.language = "pt";
        // With a room named at boot, the first frame leads there and the menu is not entered.
        sim.boot("room_juego9");
        sim.run(1);
        EXPECT_EQ(sim.rt.room(), "room_juego9");
        EXPECT_EQ(zr::global("idioma"), "pt");
    }
}

TEST(ShellMadre, AFiveEndsTheMatchOnceWithOneOverlayAndOneRaise) {
    zt::Sim sim;
    sim.boot("room_juego9");
    sim.at(3, [](zr::Runtime&) { zr::global("puntajej1j9") = 3; });
    sim.at(6, [](zr::Runtime&) { zr::global("puntajej1j9") = 5; });  // 3 -> 5 in one step
    sim.at(9, [](zr::Runtime&) { zr::global("puntajej2j9") = 5; });  // changes nothing now
    sim.at(10, [](zr::Runtime&) { zr::global("puntajej1j9") = 6; });
    // Runs frames 0 to 5. The score stands at 3 and the five queued for frame 6 has not been set,
    // so no win may show yet.
    sim.run(6);
    EXPECT_EQ(wins(sim), 0);
    EXPECT_EQ(sim.count("obj_win"), 0);
    sim.run(1);
    EXPECT_EQ(wins(sim), 1) << "found in the frame of the five";
    EXPECT_EQ(sim.g("rojo"), 1);
    EXPECT_EQ(sim.g("azul"), 0);
    EXPECT_TRUE(zr::physics_paused());
    expect_one_overlay(sim);
    if (zr::Entity* w = sim.first("obj_win")) {
        EXPECT_EQ(w->frame, 0);
        EXPECT_EQ(w->x, 640);
        EXPECT_EQ(w->y, 360);
    }
    // Passes frames 9 and 10, where blue reaches five and red goes to six. The match is already
    // decided, so the totals and the single overlay must stay as they are.
    sim.run(10);
    EXPECT_EQ(sim.g("rojo"), 1);
    EXPECT_EQ(sim.g("azul"), 0);
    expect_one_overlay(sim);

    // A restart clears the table first; the next win raises again.
    sim.at(sim.rt.frame(), [](zr::Runtime& r) {
        // The clear has to come before the restart: the scores are 6 and 5 here, and left standing
        // they would meet the restarted room as a finished match.
        shell::clear_score_table();
        r.room_restart();
    });
    sim.run(2);
    EXPECT_EQ(wins(sim), 0);
    EXPECT_FALSE(zr::physics_paused()) << "room start resumes the physics";
    EXPECT_EQ(sim.count("obj_win"), 0);
    sim.at(sim.rt.frame(), [](zr::Runtime&) { zr::global("puntajej2j9") = 5; });
    sim.run(1);
    EXPECT_EQ(sim.g("azul"), 1);
    // Red's total from the first match is still 1. Clearing the score table touches the points of
    // a match and not the totals of matches won.
    EXPECT_EQ(sim.g("rojo"), 1);
    if (zr::Entity* w = sim.first("obj_win")) {
        // The overlay's frame names the winner: 0 for red, 1 for blue.
        EXPECT_EQ(w->frame, 1);
    }
}

TEST(ShellMadre, BothSidesAtFiveInOneFrameIsRedsMatch) {
    zt::Sim sim;
    sim.boot("room_juego24");
    // Both scores are set within one queued call, so the controller first sees them at five
    // together. The tie must go to red alone: rojo 1, azul 0, overlay frame 0.
    sim.at(4, [](zr::Runtime&) {
        zr::global("puntajej1j24") = 5;
        zr::global("puntajej2j24") = 5;
    });
    sim.run(8);
    EXPECT_EQ(sim.g("rojo"), 1);
    EXPECT_EQ(sim.g("azul"), 0);
    expect_one_overlay(sim);
    if (zr::Entity* w = sim.first("obj_win")) {
        EXPECT_EQ(w->frame, 0);
    }
}

TEST(ShellMadre, FrameRatesFollowTheTableAndOtherRoomsKeepTheRateInForce) {
    zt::Sim sim;
    sim.boot("room_juego3");
    sim.run(1);
    // Rooms in visiting order, each with the rate expected after entering it. The order is part of
    // the test, since a room without a rate of its own shows the one before it: room1_ozz expects
    // 30 right after a room at 30, and room_juego34_3 expects 60 right after the menu.
    const std::pair<const char*, int> road[] = {
        {"room_juego3", 30},  {"room_juego4", 30},  {"room0_ozz", 60},      {"room_juego12", 40},
        {"room_juego13", 40}, {"room_juego33", 60}, {"room_juego34", 30},   {"room_juego34_2", 30},
        {"room1_ozz", 30},    {"room0_ozz", 60},    {"room_juego34_3", 60},
    };
    for (auto [room, fps] : road) {
        sim.at(sim.rt.frame(), [room](zr::Runtime& r) { r.room_goto(room); });
        sim.run(1);
        // Stops the test at the first room not reached, because the rates further down depend on
        // having passed through this one.
        ASSERT_EQ(sim.rt.room(), room);
        EXPECT_EQ(sim.rt.fps(), fps) << room;
    }
    EXPECT_EQ(shell::room_fps("room_prev_pol"), 30);
}

TEST(ShellMadre, MenuRoomsClearTheScoreTableAndRoomEndsStopTheRain) {
    zt::Sim sim;
    sim.boot("room_juego12");
    sim.run(2);
    // Points are set for games 12 and 30 although only game 12 is being played, so clearing just
    // the current game's scores would fail.
    zr::global("puntajej1j12") = 3;
    zr::global("puntajej2j30") = 2;
    for (const char* s : {"snd_aguaj1j12", "snd_aguaj2j12", "snd_truenoj12", "snd_lluvia"})
        zr::play_sound(s, true);
    zr::play_sound("snd_otro", true);
    zr::room_goto("room1_ozz");
    sim.run(1);
    ASSERT_EQ(sim.rt.room(), "room1_ozz");
    EXPECT_EQ(sim.g("puntajej1j12"), 0);
    EXPECT_EQ(sim.g("puntajej2j30"), 0);
    for (const char* s : {"snd_aguaj1j12", "snd_aguaj2j12", "snd_truenoj12", "snd_lluvia"})
        EXPECT_FALSE(zr::sound_playing(s)) << s;
    EXPECT_TRUE(zr::sound_playing("snd_otro")) << "only the rain loops are the controller's";
}

TEST(ShellMadre, BackKeyLeavesGamesAndTheGridForTheMenuAndSendsTheMenuAway) {
    zt::Sim sim;
    sim.boot("room_juego12");
    sim.run(2);
    zr::global("puntajej1j12") = 4;
    zr::play_sound("snd_lluvia", true);
    // The press falls in the frame about to run and the release in the next. Since only one frame
    // follows, the room change below is proved to come from the press.
    sim.press(sim.rt.frame(), zr::KEY_BACK);
    sim.release(sim.rt.frame() + 1, zr::KEY_BACK);
    sim.run(1);
    ASSERT_EQ(sim.rt.room(), "room0_ozz");
    EXPECT_FALSE(zr::sound_playing("snd_lluvia"));
    EXPECT_EQ(sim.g("puntajej1j12"), 0) << "the abandoned match is cleared";
    EXPECT_EQ(zt::platform_calls(sim.rt, "to_background"), 0);
    // Lets the queued release pass before the next room change, so that the second key press
    // starts from a key that is up.
    sim.run(1);

    zr::room_goto("room1_ozz");
    sim.run(1);
    sim.press(sim.rt.frame(), zr::KEY_BACK);
    sim.release(sim.rt.frame() + 1, zr::KEY_BACK);
    sim.run(2);
    EXPECT_EQ(sim.rt.room(), "room0_ozz");
    EXPECT_EQ(zt::platform_calls(sim.rt, "to_background"), 0);

    // In the menu: to the background, keeping what the menu changed.
    zr::global("sonido") = 0;
    sim.press(sim.rt.frame(), zr::KEY_BACK);
    sim.release(sim.rt.frame() + 1, zr::KEY_BACK);
    sim.run(3);
    EXPECT_EQ(sim.rt.room(), "room0_ozz");
    // Three frames ran over one press, and the app may be sent away only once.
    EXPECT_EQ(zt::platform_calls(sim.rt, "to_background"), 1);
    EXPECT_EQ(zt::platform_calls(sim.rt, "ads_show_interstitial"), 0);
    // The switch was still on when the menu was entered, so "sonido = 0" in the file shows a save
    // made after the change.
    const std::string text = zt::read_file(sim.dir.file("configzorb.ini"));
    EXPECT_NE(text.find("sonido = 0"), std::string::npos) << text;
}

TEST(ShellMadre, ClosingTheWindowSavesWhatTheRunChanged) {
    zt::Sim sim;
    sim.boot("room_juego9");
    sim.at(3, [](zr::Runtime&) { zr::global("puntajej2j9") = 5; });
    sim.run(5);
    ASSERT_EQ(sim.g("azul"), 1);
    // The win has raised azul in memory, but this run never entered the menu, so no save has
    // happened yet.
    EXPECT_EQ(zt::read_file(sim.dir.file("configzorb.ini")), "") << "not saved in a game room";
    // No frame runs between this call and reading the file, so the save has to be done by the time
    // it returns.
    sim.rt.end_game();
    const std::string text = zt::read_file(sim.dir.file("configzorb.ini"));
    EXPECT_NE(text.find("azul = 1"), std::string::npos) << text;
    // All seventeen keys show that a full save was made and not just one of the two match totals.
    EXPECT_EQ(zt::keys_in_file(text).size(), 17u);
}

// The twentieth entry into the menu, counting across runs, opens the prompt.
TEST(ShellMadre, RatePromptOpensOnTheTwentiethMenuEntryOnly) {
    // Stored counts around the limit. Entering the menu adds one, so 18 becomes 19 and shows
    // nothing, 19 becomes 20 and opens the prompt, and 20 becomes 21 and shows nothing again.
    for (int before : {18, 19, 20}) {
        zt::Sim sim;
        zt::write_config(sim.dir, "[zorbling]\ncartelrate = " + std::to_string(before) + "\n");
        sim.boot("room0_ozz");
        ASSERT_TRUE(run_until_in(sim, "room0_ozz"));
        sim.run(1);
        EXPECT_EQ(sim.g("cartelrate"), before + 1);
        const int prompts = sim.count("obj_cartel_rate");
        const bool linked = zr::TypeRegistry::get().find("obj_cartel_rate") != nullptr;
        // The whole condition before the question mark is tested first: one prompt is expected
        // only if the count is 20 and the prompt's type is linked in.
        EXPECT_EQ(prompts, before + 1 == 20 && linked ? 1 : 0) << before;
        if (zr::Entity* p = sim.first("obj_cartel_rate")) {
            EXPECT_EQ(p->xstart, 640);
            EXPECT_EQ(p->ystart, 288);
        }
        const std::string text = zt::read_file(sim.dir.file("configzorb.ini"));
        EXPECT_NE(text.find("cartelrate = " + std::to_string(before + 1)), std::string::npos)
            << "the raise is counted before the save";
    }
}

TEST(ShellMadre, RoomsBelongToTheirGames) {
    // A room belongs to game 1 to 44 when its name ends in that number, with or without an
    // underscore and a further number. Everything else gives 0: numbers out of range, no number, a
    // bare underscore, a trailing letter or a leading zero.
    const std::pair<const char*, int> cases[] = {
        {"room_juego1", 1},  {"room_juego44", 44}, {"room_juego13_6", 13},   {"room_juego40_3", 40},
        {"room_juego0", 0},  {"room_juego45", 0},  {"room_juego", 0},        {"room_juego1_", 0},
        {"room_juego7x", 0}, {"room0_ozz", 0},     {"room_vars_manitas", 0}, {"room_juego05", 0},
    };
    for (auto [room, game] : cases) EXPECT_EQ(shell::game_of_room(room), game) << room;
}

// Score positions and layers, room by room.
TEST(ShellMadre, ScoreIsDrawnInTheGamesLayer) {
    using L = shell::ScoreLayer;
    struct Case {
        const char* room;
        L layer;
        bool shown_under_overlay;
    };
    // Scores drawn in the room layer stay visible under the win overlay, while those in the GUI
    // layer disappear. Rooms that belong to no game draw none.
    const Case cases[] = {
        {"room_juego5", L::Room, true},        {"room_juego13_4", L::Room, true},
        {"room_juego39", L::Room, true},       {"room_juego41", L::Room, true},
        {"room_juego37", L::Gui, false},       {"room_juego38", L::Gui, false},
        {"room_juego40_2", L::Gui, false},     {"room_juego43", L::Gui, false},
        {"room0_ozz", L::None, false},         {"room1_ozz", L::None, false},
        {"room_vars_manitas", L::None, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        EXPECT_EQ(shell::score_layer(c.room), c.layer);
        zt::Sim sim;
        zt::RecordingRenderer rec;
        sim.rt.set_renderer(&rec);
        sim.boot(c.room);
        ASSERT_TRUE(run_until_in(sim, c.room));
        const int g = shell::game_of_room(c.room);
        if (g == 38) {
            // Game 38 derives its scores from the fingers' life every frame.
            zr::first<game38::obj_dedoder>()->vida = 39;  // 3 for red
            zr::first<game38::obj_dedoiz>()->vida = 19;   // 4 for blue
        } else if (g) {
            // The two values differ so that swapped sides would show, and both stay below five so
            // that no overlay appears yet.
            zr::global(shell::score_name(1, g)) = 3;
            zr::global(shell::score_name(2, g)) = 4;
        }
        // Not run(): a game room may move on by itself (room_vars_manitas does).
        sim.rt.run_frame();
        auto red = rec.texts_at(498, 654), blue = rec.texts_at(792, 654);
        // These rooms have no score to look at further, and no score globals to raise to five, so
        // the case ends here.
        if (c.layer == L::None) {
            EXPECT_TRUE(red.empty() && blue.empty());
            continue;
        }
        ASSERT_EQ(red.size(), 1u);
        ASSERT_EQ(blue.size(), 1u);
        EXPECT_EQ(red[0].text, "3");
        EXPECT_EQ(blue[0].text, "4");
        EXPECT_EQ(red[0].gui, c.layer == L::Gui);
        EXPECT_EQ(red[0].style.font, "font0");
        EXPECT_EQ(red[0].style.color, 0xFFFFFFu);
        EXPECT_EQ(red[0].style.alpha, 1);
        EXPECT_EQ(red[0].style.halign, zr::HAlign::Center);
        EXPECT_EQ(red[0].style.valign, zr::VAlign::Middle);
        // Each number on its side's plate, in the same layer.
        int plates = 0;
        for (const zt::DrawnSprite& p : rec.sprites_named("spr_marcador")) {
            const bool at_red = p.x == 498 && p.y == 654, at_blue = p.x == 792 && p.y == 654;
            EXPECT_TRUE(at_red || at_blue) << p.x << "," << p.y;
            EXPECT_EQ(p.sub, at_red ? 0 : 1);
            EXPECT_EQ(p.gui, c.layer == L::Gui);
            // The count catches a missing or extra plate, which the checks on each plate alone
            // would let through.
            ++plates;
        }
        EXPECT_EQ(plates, 2);

        // Under the win overlay.
        zr::global(shell::score_name(1, g)) = 5;
        // The first frame finds the five and brings the overlay. The second is drawn with the
        // overlay already there, and the recorder keeps just that last frame.
        sim.rt.run_frame();
        sim.rt.run_frame();
        ASSERT_NE(sim.first("obj_win"), nullptr) << "five points bring the overlay in every game";
        red = rec.texts_at(498, 654);
        EXPECT_EQ(red.size(), c.shown_under_overlay ? 1u : 0u);
    }
}

// A game not built yet: its card shows the game's roulette picture, and the
// score plates below stay off the card's border.
TEST(ShellMadre, OnItsWayCardShowsTheGamesPictureClearOfTheScore) {
    // The last game still on its way whose score is drawn in the room.
    const games::Game* pending = nullptr;
    // A game counts as on its way when it has neither a folder nor an entry room. The loop runs to
    // the end, so the last match wins.
    for (const games::Game& g : games::table())
        if (!g.folder && !g.entry_room && g.score == games::ScoreLayer::Room) pending = &g;
    if (!pending) GTEST_SKIP() << "every game is built";
    const std::string room = "room_juego" + std::to_string(pending->number);
    SCOPED_TRACE(room);
    zt::Sim sim;
    zt::RecordingRenderer rec;
    sim.rt.set_renderer(&rec);
    sim.boot(room);
    ASSERT_TRUE(run_until_in(sim, room));
    sim.rt.run_frame();
    const auto pictures = rec.sprites_named("spr_juegos");
    ASSERT_EQ(pictures.size(), 1u);
    // Pictures count from 0 and games from 1, so game 30 would show picture 29.
    EXPECT_EQ(pictures[0].sub, pending->number - 1) << "the game's own picture";
    const auto cards = rec.sprites_named("spr_pendiente");
    ASSERT_EQ(cards.size(), 1u);
    const zr::SpriteInfo* card = zr::Sprites::get().find("spr_pendiente");
    ASSERT_NE(card, nullptr);
    // A sprite is drawn with its origin at the given point, so its top is y minus yorigin and its
    // bottom is one height lower. With y 360, yorigin 200 and height 400 the bottom would be 560.
    // This holds for a card drawn at its full size, as the recorder keeps no scale.
    const double card_bottom = cards[0].y - card->yorigin + card->height;
    const zr::SpriteInfo* plate = zr::Sprites::get().find("spr_marcador");
    ASSERT_NE(plate, nullptr);
    EXPECT_LT(card_bottom, 654 - plate->yorigin) << "the plates lie below the card";
    EXPECT_EQ(rec.sprites_named("spr_marcador").size(), 2u);
    // The recorder was declared after the simulation and is destroyed first, so the runtime lets
    // go of it here.
    sim.rt.set_renderer(nullptr);
}

}  // namespace
