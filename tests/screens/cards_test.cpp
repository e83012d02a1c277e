// The instruction cards: spawned the way the games' red buttons spawn them.
#include "screens/cards.h"

#include <string>

#include "runtime/storage.h"
#include "tests/screens/screens_fixture.h"

namespace {

using zt::ScreensSim;

TEST(Cards, AnAlwaysCardShowsOnTheFirstTwoRoomStartsEverAcrossRuns) {
    zt::TempDir shared;
    const std::string file = shared.file("configzorb.ini");
    zt::write_settings(shared, "cartelduelo26 = 0\n");
    int shown = 0;
    for (int run = 0; run < 2; ++run) {
        ScreensSim sim;
        zt::write_file(sim.dir.file("configzorb.ini"), zt::read_file(file));
        sim.enter("room_juego26");
        for (int start = 0; start < 3; ++start) {
            // The arena's red button shows the card as the room starts.
            if (auto* c = static_cast<InstructionCard*>(sim.first("obj_cartelduelo26"))) {
                ++shown;
                EXPECT_EQ(c->x, 640);
                EXPECT_EQ(c->y, 288);
                if (shown == 1) {
                    // 120 frames on screen, then 67 frames of fading.
                    sim.run(119);
                    EXPECT_EQ(c->reducir, 0);
                    EXPECT_EQ(c->alpha, 1);
                    sim.run(1);
                    EXPECT_EQ(c->reducir, 1);
                    sim.run(65);
                    EXPECT_EQ(sim.count("obj_cartelduelo26"), 1);
                    sim.run(2);
                    EXPECT_EQ(sim.count("obj_cartelduelo26"), 0);
                }
            }
            sim.rt.room_restart();  // a point scored: the room starts again
            sim.run(1);
        }
        // The counter reaches the file with the next menu entry.
        sim.rt.room_goto("room0_ozz");
        sim.run(2);
        zt::write_file(file, zt::read_file(sim.dir.file("configzorb.ini")));
    }
    EXPECT_EQ(shown, 2);
    zr::IniFile f(file);
    EXPECT_EQ(f.read("zorbling", "cartelduelo26", -1), 2);
}

TEST(Cards, ConditionsOnTheScore) {
    struct Case {
        int game;
        double red, blue;
        bool shown;
    };
    const Case cases[] = {
        {10, 0, 0, true},  {10, 1, 0, false}, {10, 0, 2, false},  // at 0 : 0 only
        {20, 0, 0, true},  {22, 0, 1, false}, {32, 0, 0, true},
        {44, 3, 0, false}, {41, 0, 0, true},  {41, 0, 1, false},  // no point yet
        {12, 2, 3, true},  {27, 4, 4, true},  {28, 1, 0, true},   // always
        {36, 0, 3, true},  {39, 2, 0, true},  {26, 1, 1, true},
        {1, 0, 0, false},  {43, 0, 0, false},  // games without a card
    };
    for (const Case& c : cases) {
        ScreensSim sim;
        // A room without a card of its own: a built game's room puts up its
        // card as it starts, before the score below is set.
        sim.enter("room_juego1");
        const std::string n = std::to_string(c.game);
        sim.rt.global("puntajej1j" + n) = c.red;
        sim.rt.global("puntajej2j" + n) = c.blue;
        InstructionCard* card = screens::show_card(c.game);
        EXPECT_EQ(card != nullptr, c.shown) << "game " << c.game;
        EXPECT_EQ(screens::card_of(c.game) != nullptr, c.shown) << "game " << c.game;
    }
}

TEST(Cards, EachCardCountsItselfInItsOwnCounter) {
    const std::pair<int, const char*> counters[] = {
        {10, "cartelduelo"},   {12, "cartelhombrevela"}, {20, "cartelchocones"},
        {22, "cartelcaritas"}, {26, "cartelduelo26"},    {27, "cartelglobos"},
        {28, "cartelrockets"}, {32, "cartelbotes"},      {36, "cartelbox"},
        {39, "cartelninjas"},  {41, "carteljirafa41"},   {44, "cartelgangsters"}};
    ScreensSim sim;
    sim.enter("room_juego1");
    for (auto [game, counter] : counters) {
        ASSERT_NE(screens::show_card(game), nullptr) << game;
        EXPECT_EQ(sim.g(counter), 1) << counter;
        sim.rt.global(counter) = 2;
        EXPECT_EQ(screens::show_card(game), nullptr) << "shown twice already: " << counter;
    }
    EXPECT_EQ(sim.first<obj_cartelduelo>()->y, 448);
    EXPECT_EQ(sim.first<obj_cartelbotes>()->y, 300);
}

TEST(Cards, TheLanguagePicksThePicture) {
    for (const char* lang : {"es", "en"}) {
        ScreensSim sim;
        sim.rt.language = lang;
        sim.enter("room_juego1");
        const bool es = std::string(lang) == "es";
        InstructionCard* box = screens::show_card(36);
        EXPECT_EQ(box->frame, es ? 1 : 0);
        EXPECT_EQ(box->anim_speed, 0);
        EXPECT_EQ(box->sprite(), "spr_cartelbox");
        InstructionCard* duel = screens::show_card(10);
        EXPECT_EQ(duel->sprite(), es ? "spr_cartel_esp" : "spr_cartelduelo");
        EXPECT_GT(duel->anim_speed, 0) << "the duel card animates";
        sim.run(30);
        EXPECT_EQ(box->frame, es ? 1 : 0);
    }
}

TEST(Cards, ATapAnywhereRemovesTheBoatsCardOnly) {
    ScreensSim sim;
    sim.enter("room_juego1");  // an arena that shows no card of its own
    ASSERT_NE(screens::show_card(32), nullptr);
    ASSERT_NE(screens::show_card(36), nullptr);
    sim.run(5);
    sim.tap_now({100, 650});
    EXPECT_EQ(sim.count("obj_cartelbotes"), 0);
    EXPECT_EQ(sim.g("cartelbotes"), 1) << "counted all the same";
    EXPECT_EQ(sim.count("obj_cartelbox"), 1);
}

}  // namespace
