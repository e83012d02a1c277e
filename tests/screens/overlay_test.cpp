// The result overlay over a game room: a win set through the score table.
#include <string>

#include "kit/confetti.h"
#include "tests/screens/screens_fixture.h"
#include "tests/shell/shell_fixture.h"

namespace {

using zt::ScreensSim;

// Boots into game N's room, gives player 1 (or 2) five points and returns
// the frame the overlay was created in.
long win_in(ScreensSim& sim, const std::string& room, const std::string& counter) {
    sim.enter(room);
    // The win is staged by writing 5 into the score table, so no arena play is needed. The counter
    // must name the global of the game that the room belongs to, and its side decides the winner:
    // puntajej1 for red, puntajej2 for blue.
    sim.rt.global(counter) = 5;
    return sim.run_until_overlay();
}

TEST(Overlay, SpawnsItsPartsAtTheirPlacesFrozenWithTheWinnersColour) {
    ScreensSim sim;
    const long opened = win_in(sim, "room_juego7", "puntajej2j7");
    ASSERT_GE(opened, 0);
    struct Part {
        const char* type;
        double x, y;
    };
    // The layout mirrors around x = 640: 448 and 832 lie 192 to either side, 160 and 1120 lie 480,
    // 128 and 1152 lie 512.
    const Part parts[] = {{"obj_fondo_alpha", 640, 360},   {"obj_win_grande", 640, 192},
                          {"obj_winner_chico", 640, 384},  {"obj_restart", 448, 576},
                          {"obj_home", 640, 576},          {"obj_siguiente", 832, 576},
                          {"obj_resultado_red", 160, 576}, {"obj_resultado_blue", 1120, 576},
                          {"obj_promo_1", 128, 256},       {"obj_promo_2", 1152, 256}};
    for (const Part& p : parts) {
        zr::Entity* e = sim.first(p.type);
        ASSERT_NE(e, nullptr) << p.type;
        EXPECT_EQ(e->x, p.x) << p.type;
        EXPECT_EQ(e->y, p.y) << p.type;
        EXPECT_EQ(e->anim_speed, 0) << p.type;
        // A smaller depth lies on top. The dark panel is left out here because it belongs behind
        // the other parts: its own depth is checked below to fall between -1005 and -999.
        if (e != sim.first("obj_fondo_alpha")) {
            EXPECT_LT(e->depth, -1005) << p.type << " above the score display and confetti";
        }
    }
    zr::Entity* panel = sim.first("obj_fondo_alpha");
    EXPECT_EQ(panel->xscale, 200);
    EXPECT_EQ(panel->yscale, 90);
    EXPECT_NEAR(panel->alpha, 0.7, 1e-9);
    EXPECT_LT(panel->depth, -999) << "over the arena and its score";
    EXPECT_GT(panel->depth, -1005) << "under the confetti";
    EXPECT_EQ(sim.first("obj_win_grande")->frame, 1) << "blue won";
    EXPECT_EQ(sim.first("obj_winner_chico")->frame, 1);
    EXPECT_EQ(sim.first("obj_resultado_blue")->frame, 1);
    for (zr::Entity* e : sim.rt.entities()) EXPECT_EQ(e->anim_speed, 0) << e->type().name;
    EXPECT_FALSE(sim.rt.camera().enabled);
    EXPECT_EQ(sim.sounds_named("snd_win"), 1);
    EXPECT_EQ(sim.g("azul"), 1);
}

// The final score of the match stands clear on the overlay, beside the trophy,
// each side's points in its colour on its plate, above the dark panel.
TEST(Overlay, ShowsTheFinalScoreInTheSidesColours) {
    ScreensSim sim;
    zt::RecordingRenderer rec;
    sim.rt.set_renderer(&rec);
    sim.enter("room_juego7");
    sim.rt.global("puntajej1j7") = 2;
    sim.rt.global("puntajej2j7") = 5;
    ASSERT_GE(sim.run_until_overlay(), 0);
    sim.run(1);
    const auto red = rec.texts_at(465, 384), blue = rec.texts_at(815, 384);
    ASSERT_EQ(red.size(), 1u);
    ASSERT_EQ(blue.size(), 1u);
    EXPECT_EQ(red[0].text, "2");
    EXPECT_EQ(blue[0].text, "5");
    EXPECT_EQ(red[0].style.color, 0xFF8A8Fu);
    EXPECT_EQ(blue[0].style.color, 0x8CC2FFu);
    EXPECT_LT(sim.first("obj_win")->depth, sim.first("obj_fondo_alpha")->depth);
    // Each plate adds a weight by its place: 1 on the left, 10 on the right, 100 anywhere else at
    // that height. One on each side gives 11, while a doubled left plate would give 12 and a stray
    // one at least 100.
    int plates = 0;
    for (const zt::DrawnSprite& p : rec.sprites_named("spr_marcador"))
        if (p.y == 384) plates += p.x == 465 ? 1 : p.x == 815 ? 10 : 100;
    EXPECT_EQ(plates, 11) << "one plate under each number";
    // rec is declared after sim and so is destroyed first; detaching it here keeps the runtime
    // from holding a pointer to a dead recorder.
    sim.rt.set_renderer(nullptr);
}

TEST(Overlay, SixDrizzlesOverOneFifthToSixFifthsOfASecond) {
    struct Case {
        int fps;
        int drizzle_every;
    };
    // The interval is a fifth of a second in frames: 60 / 5 = 12, 30 / 5 = 6, 40 / 5 = 8.
    for (Case c : {Case{60, 12}, Case{30, 6}, Case{40, 8}}) {
        ScreensSim sim;
        sim.enter("room_juego1");
        sim.rt.set_fps(c.fps);
        sim.rt.global("puntajej1j1") = 5;
        const long opened = sim.run_until_overlay();
        ASSERT_GE(opened, 0);
        EXPECT_EQ(kit::confetti_count(), 112) << c.fps << " fps: the burst";
        // Particles live 100 frames at least: none is gone before this point.
        for (int i = 1; i <= 7; ++i) {
            // run_until stops with the named frame still to run, so the + 1 lets the i-th
            // drizzle's own frame run first. The seventh round finds no new drizzle: the count
            // stays at 112 + 28 * 6 = 280.
            sim.run_until(opened + 1 + i * c.drizzle_every);
            const int drizzles = i <= 6 ? i : 6;
            EXPECT_EQ(kit::confetti_count(), 112 + 28 * drizzles) << c.fps << " fps, " << i;
        }
        EXPECT_EQ(sim.var("obj_win", "confetti"), 0);
    }
}

TEST(Overlay, WithoutATouchTheMenuOpensAfterFiveSeconds) {
    ScreensSim sim;
    const long opened = win_in(sim, "room_juego1", "puntajej1j1");
    // Frame opened + 300 is five seconds at 60 frames a second. It has not run yet here, which is
    // why the menu appears only after the single step below.
    sim.run_until(opened + 300);
    EXPECT_EQ(sim.rt.room(), "room_juego1");
    sim.run(1);
    EXPECT_EQ(sim.rt.room(), "room0_ozz");
    EXPECT_EQ(sim.g("puntajej1j1"), 0) << "the menu clears the table";
}

TEST(Overlay, NextTwiceAdvancesOnce) {
    ScreensSim sim;
    sim.rt.language = "en";
    const long opened = win_in(sim, "room_juego1", "puntajej1j1");
    ASSERT_EQ(sim.g("jue"), 1);
    sim.tap_now(zt::kNext);
    const long first = sim.rt.frame() - 1;
    sim.tap_now(zt::kNext);
    EXPECT_EQ(sim.g("jue"), 2);
    // The room changes 20 frames after the first release; the second tap neither restarts that
    // wait nor advances jue again.
    sim.run_until(first + 20);
    EXPECT_EQ(sim.rt.room(), "room_juego1");
    sim.run(1);
    EXPECT_EQ(sim.rt.room(), "room_juego2");
    EXPECT_EQ(sim.g("jue"), 2);
    EXPECT_EQ(sim.g("puntajej1j1"), 0);
    EXPECT_EQ(sim.sounds_named("snd_iniciopb"), 1);
    EXPECT_LT(first, opened + 280);
}

TEST(Overlay, NextThenHomeOpensTheMenuAtOnceFromTheNewGame) {
    ScreensSim sim;
    win_in(sim, "room_juego44", "puntajej1j44");
    zr::rt().global("jue") = 44;
    sim.tap_now(zt::kNext);
    EXPECT_EQ(sim.g("jue"), 1) << "44 wraps to 1";
    // Home is tapped while the 20 frame wait for the next room is still running, and it wins.
    sim.tap_now(zt::kHome);
    EXPECT_EQ(sim.rt.room(), "room0_ozz");
    sim.run(1);
    EXPECT_EQ(sim.first("obj_cuadro3")->frame, 0) << "the reel starts from game 1";
}

TEST(Overlay, NextReleasedAfter280FramesLosesToTheHomeTimer) {
    ScreensSim sim;
    const long opened = win_in(sim, "room_juego6", "puntajej1j6");
    zr::rt().global("jue") = 6;
    // Released at opened + 281, the next room would open 20 frames later, at opened + 301, but the
    // home timer fires at opened + 300. jue changes on the release itself, so it still moves from
    // 6 to 7.
    sim.touch_down(opened + 279, 1, zt::kNext.x, zt::kNext.y);
    sim.touch_up(opened + 281, 1);  // released 281 frames after the opening
    sim.run_until(opened + 301);
    EXPECT_EQ(sim.rt.room(), "room0_ozz");
    EXPECT_EQ(sim.g("jue"), 7) << "advanced all the same";
}

TEST(Overlay, RestartClearsTheTableAndPlaysTheSameRoomAgain) {
    ScreensSim sim;
    win_in(sim, "room_juego9", "puntajej2j9");
    sim.rt.global("puntajej1j9") = 3;
    // Read before the restart, since this total must outlive the clearing of the score table.
    const double azul = sim.g("azul");
    sim.press_now(zt::kRestart);
    EXPECT_NEAR(sim.first("obj_restart")->xscale, 0.9, 1e-9);
    EXPECT_EQ(sim.sounds_named("snd_click"), 1);
    sim.release_now();
    EXPECT_EQ(sim.rt.room(), "room_juego9");
    EXPECT_EQ(sim.count("obj_win"), 0);
    for (int side = 1; side <= 2; ++side)
        for (int g = 1; g <= 44; ++g)
            ASSERT_EQ(sim.g("puntajej" + std::to_string(side) + "j" + std::to_string(g)), 0);
    // A 5 left in the table would bring the overlay straight back, so a few frames are run to show
    // that it stays away.
    sim.run(5);
    EXPECT_EQ(sim.count("obj_win"), 0);
    sim.rt.global("puntajej2j9") = 5;
    ASSERT_GE(sim.run_until_overlay(), 0);
    EXPECT_EQ(sim.g("azul"), azul + 1) << "a new match, a new total";
}

TEST(Overlay, RestartInGame37GoesThroughItsEntryRoom) {
    ScreensSim sim;
    win_in(sim, "room_juego37", "puntajej1j37");
    sim.tap_now(zt::kRestart);
    EXPECT_EQ(sim.rt.room(), "room_vars_manitas");
}

TEST(Overlay, PromotionButtonsOpenTheirLinksAndSparkle) {
    ScreensSim sim;
    win_in(sim, "room_juego1", "puntajej1j1");
    sim.run(40);
    EXPECT_GT(sim.count("obj_brillopromo"), 5);
    EXPECT_LT(sim.count("obj_brillopromo"), 40) << "each fades in 20 frames";
    sim.tap_now({128, 256});
    sim.tap_now({1152, 256});
    ASSERT_EQ(sim.platform_calls("open_url"), 2);
    EXPECT_NE(sim.rt.platform_calls()[0].args, sim.rt.platform_calls().back().args);
    EXPECT_EQ(sim.rt.room(), "room_juego1");
}

}  // namespace
