// The menu's side buttons and the rate prompt, through taps in room0_ozz.
#include <string>
#include <vector>

#include "runtime/sprites.h"
#include "runtime/storage.h"
#include "screens/links.h"
#include "tests/screens/screens_fixture.h"
#include "tests/shell/shell_fixture.h"

namespace {

using zt::At;
using zt::ScreensSim;

// Drives the menu room with simulated taps and checks the results in the globals, the live
// entities, the recorded platform calls and sounds, and configzorb.ini on disk. Tests that need a
// certain state write the settings file before entering the room, because entry works from those
// values, adds one to cartelrate and saves. A value in memory can later differ from its saved
// copy, so the helper here opens the file afresh to tell the two apart. Its fallback of -12345
// keeps a missing key from passing as a real value.
double stored(zt::TempDir& dir, const std::string& key) {
    zr::IniFile f(dir.file("configzorb.ini"));
    return f.read("zorbling", key, -12345);
}

// Starting from 19, the entry makes the counter 20 and the prompt opens. Refusing at once, or
// agreeing twice, leaves 22, which is past 20, so later entries do not bring the prompt back. Yes
// followed by no leaves -50, from which 70 more entries reach 20 again.
TEST(RatePrompt, EachAnswerLeavesTheCounterAsTheTableSays) {
    struct Case {
        // Tapped in order, and the last tap must close the prompt: a no to the first question ends
        // it, while a yes leads to a second question at the same two positions.
        std::vector<At> answers;
        double cartelrate;
        int store_opened;
    };
    const Case cases[] = {
        {{zt::kNo}, 22, 0},
        {{zt::kYes, zt::kYes}, 22, 1},
        {{zt::kYes, zt::kNo}, -50, 0},
    };
    for (const Case& c : cases) {
        ScreensSim sim;
        zt::write_settings(sim.dir, "cartelrate = 19\n");
        sim.enter("room0_ozz");
        sim.run(1);
        ASSERT_EQ(sim.count("obj_cartel_rate"), 1);
        EXPECT_EQ(sim.first("obj_cartel_rate")->sprite(), "spr_rate_ing");
        EXPECT_EQ(sim.count("obj_fondo_rate") + sim.count("obj_sirate") + sim.count("obj_norate"),
                  3);
        for (size_t i = 0; i < c.answers.size(); ++i) {
            sim.tap_now(c.answers[i]);
            // Only checked between answers: after the last one the prompt is gone and first()
            // would have no entity to give.
            if (i + 1 < c.answers.size()) {
                EXPECT_EQ(sim.first("obj_cartel_rate")->frame, 1) << "the second question";
            }
        }
        EXPECT_EQ(sim.g("cartelrate"), c.cartelrate);
        EXPECT_EQ(sim.platform_calls("open_url"), c.store_opened);
        if (c.store_opened) {
            EXPECT_EQ(sim.last_platform_arg("open_url"), screens::kStoreLink);
        }
        for (const char* t : {"obj_cartel_rate", "obj_fondo_rate", "obj_sirate", "obj_norate"})
            EXPECT_EQ(sim.count(t), 0) << t << " closes with the prompt";
        EXPECT_EQ(sim.count("obj_reset"), 0) << "no menu button lies under the answers";
        EXPECT_EQ(sim.rt.room(), "room0_ozz");
    }
}

TEST(RatePrompt, OpensOnTheTwentiethVisitCountedAcrossRuns) {
    // Stands for the device's storage. Every ScreensSim has a directory of its own, so the
    // settings are copied in before the boot and copied out again before the simulation ends.
    zt::TempDir shared;
    zt::write_settings(shared, "cartelrate = 18\n");
    const std::string file = shared.file("configzorb.ini");
    std::vector<int> prompts;
    for (int run = 0; run < 3; ++run) {
        ScreensSim sim;
        zt::write_file(sim.dir.file("configzorb.ini"), zt::read_file(file));
        sim.enter("room0_ozz");
        sim.run(2);
        prompts.push_back(sim.count("obj_cartel_rate"));
        zt::write_file(file, zt::read_file(sim.dir.file("configzorb.ini")));
        // From 18, the three runs store 19, 20 and 21, so only the second one meets the value that
        // opens the prompt.
        EXPECT_EQ(stored(sim.dir, "cartelrate"), 19 + run) << "saved on entering the menu";
    }
    EXPECT_EQ(prompts, (std::vector<int>{0, 1, 0})) << "visits 19, 20 and 21";
}

TEST(RatePrompt, UnansweredItIsNotAskedAgain) {
    ScreensSim sim;
    zt::write_settings(sim.dir, "cartelrate = 19\n");
    sim.enter("room0_ozz");
    sim.run(1);
    ASSERT_EQ(sim.count("obj_cartel_rate"), 1);
    // Leaves the menu by a direct room change, with the prompt still open. The counter stays at
    // 20, and the next entry makes it 21, past the opening value.
    sim.rt.room_goto("room_juego5");
    sim.run(1);
    EXPECT_EQ(sim.g("cartelrate"), 20);
    sim.rt.room_goto("room0_ozz");
    sim.run(2);
    EXPECT_EQ(sim.g("cartelrate"), 21);
    EXPECT_EQ(sim.count("obj_cartel_rate"), 0);
}

TEST(RatePrompt, SideButtonsAreInertButTheTotalsStillWork) {
    ScreensSim sim;
    zt::write_settings(sim.dir, "cartelrate = 19\nsonido = 1\nrojo = 4\n");
    sim.enter("room0_ozz");
    sim.run(1);
    // These positions lie outside the prompt's answers, so a tap that got through would show up
    // below: the sound switch in sonido, the reset in rojo, the others as platform calls.
    for (At b : {zt::kSound, zt::kShare, zt::kShare2, zt::kRate, zt::kExit, zt::kResetTotals})
        sim.tap_now(b);
    EXPECT_EQ(sim.g("sonido"), 1);
    EXPECT_EQ(sim.g("rojo"), 4);
    EXPECT_EQ(sim.rt.platform_calls().size(), 0u) << "no share, link or background";
    sim.tap_now(zt::kRedTotal);
    EXPECT_EQ(sim.count("obj_reset"), 1);
    sim.tap_now(zt::kConfirm);
    EXPECT_EQ(sim.g("rojo"), 0);
}

TEST(SideButtons, SoundOffThenOn) {
    ScreensSim sim;
    sim.enter("room0_ozz");
    // No settings file was written, so this is also the default: sound starts switched on.
    ASSERT_EQ(sim.g("sonido"), 1);
    zr::Entity* button = sim.first("obj_boton_sonido");
    EXPECT_EQ(button->frame, 4);
    sim.press_now(zt::kSound);
    EXPECT_EQ(sim.sounds_named("snd_click"), 1) << "the click of a press while on";
    EXPECT_NEAR(button->xscale, 0.9, 1e-9);
    sim.release_now();
    EXPECT_EQ(sim.g("sonido"), 0);
    EXPECT_EQ(button->frame, 5);
    EXPECT_EQ(button->xscale, 1);
    sim.press_now(zt::kSound);
    // The count is cumulative: still 1 means that this second press added no click.
    EXPECT_EQ(sim.sounds_named("snd_click"), 1) << "no click while off";
    sim.release_now();
    EXPECT_EQ(sim.g("sonido"), 1);
    EXPECT_EQ(sim.sounds_named("snd_recarga1j2"), 1) << "the switch's own sound";
    EXPECT_EQ(button->frame, 4);
}

TEST(SideButtons, ShareTextInTheDeviceLanguageWithTheStoreLink) {
    const std::string link = screens::kStoreLink;
    struct Case {
        const char* lang;
        std::string text;
    };
    // Portuguese stands for a language without a text of its own, and it gets the English one.
    const Case cases[] = {{"es", "Zorbling, gratis, para jugar con tus amigos " + link},
                          {"en", "Zorbling, Challenge your friends " + link},
                          {"pt", "Zorbling, Challenge your friends " + link}};
    for (const Case& c : cases) {
        for (At b : {zt::kShare, zt::kShare2}) {
            // A fresh simulation for each pair of language and button keeps the counts of calls,
            // sounds and notes at exactly 1.
            ScreensSim sim;
            sim.rt.language = c.lang;
            sim.enter("room0_ozz");
            sim.tap_now(b);
            EXPECT_EQ(sim.platform_calls("share"), 1);
            EXPECT_EQ(sim.last_platform_arg("share"), c.text);
            EXPECT_EQ(sim.sounds_named("snd_select"), 1);
            EXPECT_EQ(sim.count("obj_aviso_ozz"), 1) << "the clipboard note";
            sim.run(200);
            EXPECT_EQ(sim.count("obj_aviso_ozz"), 0) << "the note goes";
        }
    }
}

TEST(SideButtons, RateOpensTheStoreAndExitSavesBeforeLeaving) {
    ScreensSim sim;
    sim.enter("room0_ozz");
    sim.tap_now(zt::kRate);
    EXPECT_EQ(sim.last_platform_arg("open_url"), screens::kStoreLink);
    sim.tap_now(zt::kSound);  // sound off: changed after the entry's save
    // The global has already changed, but the file still holds the 1 saved on entry: the switch
    // itself does not write. The 0 read after the exit button's release can thus only come from
    // that button.
    ASSERT_EQ(stored(sim.dir, "sonido"), 1);
    sim.press_now(zt::kExit);
    EXPECT_EQ(sim.first("obj_boton_salir")->xscale, 1) << "no pressed look";
    sim.release_now();
    EXPECT_EQ(stored(sim.dir, "sonido"), 0);
    EXPECT_EQ(sim.platform_calls("to_background"), 1);
}

TEST(SideButtons, ResetPaths) {
    // The reset button zeroes and stores the totals at once.
    {
        ScreensSim sim;
        zt::write_settings(sim.dir, "rojo = 3\nazul = 2\n");
        sim.enter("room0_ozz");
        // Only a press, with no release: this button acts as soon as the finger lands, unlike the
        // exit button, which is checked after its release.
        sim.press_now(zt::kResetTotals);
        EXPECT_EQ(sim.g("rojo") + sim.g("azul"), 0);
        // A missing key would add -12345, so a sum of 0 also shows that both totals were really
        // written.
        EXPECT_EQ(stored(sim.dir, "rojo") + stored(sim.dir, "azul"), 0);
        EXPECT_EQ(sim.sounds_named("snd_cualquiera"), 1);
    }
    // A total display offers the confirm button for one second; it zeroes the
    // totals without storing them.
    {
        ScreensSim sim;
        zt::write_settings(sim.dir, "rojo = 3\nazul = 2\n");
        sim.enter("room0_ozz");
        sim.tap_now(zt::kBlueTotal);
        ASSERT_EQ(sim.count("obj_reset"), 1);
        EXPECT_EQ(sim.first("obj_reset")->x, 640);
        sim.tap_now(zt::kConfirm);
        EXPECT_EQ(sim.count("obj_reset"), 0);
        // Memory and file part ways here: the totals are 0 in the globals, while the file keeps
        // the 3 it had on entry.
        EXPECT_EQ(sim.g("rojo") + sim.g("azul"), 0);
        EXPECT_EQ(stored(sim.dir, "rojo"), 3) << "stored at the next menu entry or exit";
    }
    // Waiting lets it vanish, the totals unchanged.
    {
        ScreensSim sim;
        zt::write_settings(sim.dir, "rojo = 3\nazul = 2\n");
        sim.enter("room0_ozz");
        sim.tap_now(zt::kRedTotal);
        sim.tap_now(zt::kRedTotal);
        EXPECT_EQ(sim.count("obj_reset"), 1) << "one confirm button at a time";
        // The menu runs at 60 frames a second, and these 60 frames start after the second tap has
        // ended, so the second is over whichever tap it is counted from.
        sim.run(60);
        EXPECT_EQ(sim.count("obj_reset"), 0);
        // With the button gone, a tap on its old place must not reach the totals.
        sim.tap_now(zt::kConfirm);
        EXPECT_EQ(sim.g("rojo"), 3);
        EXPECT_EQ(sim.g("azul"), 2);
    }
}

// The prompt stands clear of the menu: drawn in the GUI layer over every piece
// of the confetti, its card reaching down behind the answers over the whole
// play button.
TEST(RatePrompt, StandsClearOfTheConfettiAndThePlayButton) {
    ScreensSim sim;
    zt::RecordingRenderer rec;
    sim.rt.set_renderer(&rec);
    zt::write_settings(sim.dir, "cartelrate = 19\n");
    sim.enter("room0_ozz");
    sim.run(2);
    ASSERT_EQ(sim.count("obj_cartel_rate"), 1);
    // Without confetti last_confetti would stay -1 and the order check below would pass without
    // testing anything.
    ASSERT_GT(sim.count("obj_part_ozz"), 0);
    long last_confetti = -1, first_prompt = -1;
    // The index in the list is the draw order, so the last confetti piece must come before the
    // first prompt sprite.
    for (size_t i = 0; i < rec.sprites.size(); ++i) {
        const zt::DrawnSprite& d = rec.sprites[i];
        if (d.name == "spr_part_ozz") last_confetti = static_cast<long>(i);
        const bool prompt = d.name == "spr_rate_ing" || d.name == "spr_sirate" ||
                            d.name == "spr_norate" || d.name == "spr_fondo_alpha";
        if (!prompt) continue;
        EXPECT_TRUE(d.gui) << d.name;
        if (first_prompt < 0) first_prompt = static_cast<long>(i);
    }
    ASSERT_GE(first_prompt, 0);
    EXPECT_GT(first_prompt, last_confetti) << "the confetti falls behind the prompt";

    const zr::Entity* card = sim.first("obj_cartel_rate");
    const zr::Entity* play = sim.first("obj_play_ozz");
    const zr::SpriteInfo* s = zr::Sprites::get().find(card->sprite());
    ASSERT_NE(s, nullptr);
    // An entity's position is where its sprite's origin lies, so the origin is subtracted to get
    // the top left corner. The sprite's plain width and height then give the far corner, with no
    // scale applied.
    const zr::Box c{card->x - s->xorigin, card->y - s->yorigin, card->x - s->xorigin + s->width,
                    card->y - s->yorigin + s->height};
    const zr::Box p = play->bbox();
    EXPECT_TRUE(p.left >= c.left && p.right <= c.right && p.top >= c.top && p.bottom <= c.bottom)
        << "play button " << p.left << "," << p.top << " - " << p.right << "," << p.bottom;
    // The recorder is declared after the simulation and is destroyed before it, so it is detached
    // first.
    sim.rt.set_renderer(nullptr);
}

}  // namespace
