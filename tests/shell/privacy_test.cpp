// The privacy gate: first run, accepting, unticking, the back key, a stored
// acceptance, damaged privacy files, the screen's texts in both languages.
#include "shell/privacy.h"

#include "runtime/synth.h"
#include "tests/shell/shell_fixture.h"

namespace {

using zt::run_until_in;

// Plays the consent gate that stands before the game, tapping the tick box, the play button and
// the policy link at the fixed points below. start_run enters the gate from the first room, and
// tap_now turns a point into a complete touch. The tick lives in the politica global and reaches
// politica.ini only when play is tapped; a later run reads that file to decide whether the screen
// is shown. The sound switch comes from the separate settings file. Files a test needs must
// therefore be written before start_run.
constexpr double kBoxX = 356, kBoxY = 486;
constexpr double kPlayX = 640, kPlayY = 568;
constexpr double kLinkX = 640, kLinkY = 400;

// Tests compare the result with an empty string to show that nothing was stored.
std::string policy_file(zt::Sim& sim) {
    return zt::read_file(sim.dir.file("politica.ini"));
}

// A run from its first room, as the game starts without --room.
void start_run(zt::Sim& sim) {
    sim.start(sim.rt.first_room());
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_EQ(sim.rt.room(), "room_prev_pol");
}

// Touches down in the current frame and lifts two frames later. The three frames run here include
// the one with the release, so on return the tap is complete and the next one can start.
void tap_now(zt::Sim& sim, double x, double y) {
    const long f = sim.rt.frame();
    sim.touch_down(f, 1, x, y);
    sim.touch_up(f + 2, 1);
    sim.run(3);
}

TEST(ShellPrivacy, FirstRunAsksTickingAndPlayingStoresOneAndLeadsToTheGame) {
    zt::Sim sim;
    start_run(sim);
    EXPECT_EQ(sim.rt.fps(), 30);
    sim.run(1);
    ASSERT_EQ(sim.rt.room(), "room_privacypol");
    EXPECT_EQ(sim.rt.fps(), 30) << "the policy screen keeps the gate's rate";
    EXPECT_EQ(sim.first("obj_checkbox")->frame, 0);
    EXPECT_EQ(sim.first("obj_play_policy")->frame, 0);

    tap_now(sim, kPlayX, kPlayY);  // unticked: stores 0, stays
    EXPECT_EQ(sim.rt.room(), "room_privacypol");
    EXPECT_NE(policy_file(sim).find("aceptada = 0"), std::string::npos) << policy_file(sim);

    // The tick changes the global and the look of both the box and the play button. The file still
    // holds the 0 from the earlier tap until play is tapped again.
    tap_now(sim, kBoxX, kBoxY);
    EXPECT_EQ(sim.g("politica"), 1);
    EXPECT_EQ(sim.first("obj_checkbox")->frame, 1);
    EXPECT_EQ(sim.first("obj_play_policy")->frame, 1);
    tap_now(sim, kPlayX, kPlayY);
    EXPECT_NE(policy_file(sim).find("aceptada = 1"), std::string::npos) << policy_file(sim);
    // Five frames are enough to pass through room0 and reach the menu.
    ASSERT_TRUE(run_until_in(sim, "room0_ozz", 5));
    EXPECT_EQ(sim.count("obj_madre"), 1);
    EXPECT_EQ(sim.rt.fps(), 60);
    sim.run(2);
    EXPECT_EQ(sim.count("obj_controlador_pol"), 0) << "the check ends once the gate is passed";
}

TEST(ShellPrivacy, AStoredAcceptanceSkipsTheScreen) {
    zt::Sim sim;
    zt::write_file(sim.dir.file("politica.ini"), "[politica]\naceptada = 1\n");
    start_run(sim);
    // Checked before a frame has run: the stored 1 is read while the gate room starts.
    EXPECT_EQ(sim.count("obj_controlador_pol"), 0) << "it removes itself at once";
    // The rooms follow one per frame, first room0 and then the menu, without passing the policy
    // screen.
    sim.run(1);
    EXPECT_EQ(sim.rt.room(), "room0");
    sim.run(1);
    EXPECT_EQ(sim.rt.room(), "room0_ozz");
}

TEST(ShellPrivacy, TickUntickReleaseStoresZeroAndStays) {
    zt::Sim sim;
    start_run(sim);
    sim.run(1);
    tap_now(sim, kBoxX, kBoxY);
    tap_now(sim, kBoxX, kBoxY);
    EXPECT_EQ(sim.g("politica"), 0);
    EXPECT_EQ(sim.first("obj_play_policy")->frame, 0);
    tap_now(sim, kPlayX, kPlayY);
    // Extra frames, so that a room change arriving late would be noticed too.
    sim.run(3);
    EXPECT_EQ(sim.rt.room(), "room_privacypol");
    EXPECT_NE(policy_file(sim).find("aceptada = 0"), std::string::npos);
}

TEST(ShellPrivacy, BackKeyAndLeavingTickedStoreNothing) {
    zt::Sim sim;
    start_run(sim);
    sim.run(1);
    tap_now(sim, kBoxX, kBoxY);  // ticked, but play never released
    sim.press(sim.rt.frame(), zr::KEY_BACK);
    sim.release(sim.rt.frame() + 1, zr::KEY_BACK);
    sim.run(3);
    EXPECT_EQ(zt::platform_calls(sim.rt, "to_background"), 1);
    EXPECT_EQ(sim.rt.room(), "room_privacypol");
    // The tick existed in memory only. Sending the app away must not store it as an acceptance.
    EXPECT_EQ(policy_file(sim), "") << "nothing stored: the next run asks again";
}

TEST(ShellPrivacy, TheLinkOpensThePolicyPage) {
    zt::Sim sim;
    start_run(sim);
    sim.run(1);
    tap_now(sim, kLinkX, kLinkY);
    // Has to stop the test on failure, because back() below needs at least one recorded call.
    ASSERT_EQ(zt::platform_calls(sim.rt, "open_url"), 1);
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // prefix. The rest of the address is left open and can change without touching the test.
    EXPECT_EQ(sim.rt.platform_calls().back().args.at(0).rfind("https://", 0), 0u);
    EXPECT_EQ(sim.g("politica"), 0) << "the link ticks nothing";
}

TEST(ShellPrivacy, AnythingButOneInThePrivacyFileAsksAgain) {
    // Only the number 1 under the key aceptada in the section politica counts as accepted. Other
    // numbers, a fraction, a word, the right key in another section and raw bytes all lead to the
    // screen with the tick off.
    for (const char* body : {"", "[politica]\naceptada = 2\n", "[politica]\naceptada = -1\n",
                             "[politica]\naceptada = 0.5\n", "[politica]\naceptada = yes\n",
                             "[otra]\naceptada = 1\n", "\x01\x02\x03garbage"}) {
        zt::Sim sim;
        zt::write_file(sim.dir.file("politica.ini"), body);
        start_run(sim);
        sim.run(1);
        EXPECT_EQ(sim.rt.room(), "room_privacypol") << body;
        EXPECT_EQ(sim.g("politica"), 0) << body;
    }
}

// The screen reads as a consent screen in the device's language.
TEST(ShellPrivacy, TheScreenShowsItsTextsInBothLanguages) {
    // A language without texts of its own, here "de", must get the English ones.
    for (const char* lang : {"es", "en", "de"}) {
        zt::Sim sim;
        sim.rt.language = lang;
        zt::RecordingRenderer rec;
        sim.rt.set_renderer(&rec);
        start_run(sim);
        // The first frame moves from the gate to the policy screen; the second draws it, and that
        // is the frame the recorder holds.
        sim.run(2);
        std::string all;
        // Joined with line breaks, so a phrase may stand in any of the texts but has to lie within
        // a single one to be found.
        for (const auto& t : rec.texts) all += t.text + "\n";
        const bool es = std::string(lang) == "es";
        EXPECT_NE(all.find(es ? "Política de privacidad" : "Privacy policy"), std::string::npos)
            << lang << ": " << all;
        EXPECT_NE(all.find(es ? "acepto la política" : "accept the privacy policy"),
                  std::string::npos)
            << all;
        EXPECT_NE(all.find(es ? "JUGAR" : "PLAY"), std::string::npos) << all;
        EXPECT_GE(rec.texts.size(), 8u);
        for (const char* s : {"spr_fondo_pol", "spr_checkbox", "spr_play_policy", "spr_terminos"})
            EXPECT_EQ(rec.sprites_named(s).size(), 1u) << s;
    }
}

// Every press on the screen answers with its own sound, and the screen keeps
// to the sound switch stored by an earlier run.
TEST(ShellPrivacy, EveryPressIsHeardWhileTheStoredSwitchIsOn) {
    // Lists the names of sounds played from a given index onward, in order, so that each tap is
    // judged apart from what was heard before.
    auto sounds_of = [](zt::Sim& sim, size_t from) {
        std::vector<std::string> names;
        for (size_t i = from; i < sim.rt.sounds_played().size(); ++i)
            names.push_back(sim.rt.sounds_played()[i].name);
        return names;
    };
    using V = std::vector<std::string>;
    for (const char* stored : {"", "[zorbling]\nsonido = 1\n", "[zorbling]\nsonido = 0\n"}) {
        zt::Sim sim;
        if (*stored) zt::write_file(sim.dir.file("configzorb.ini"), stored);
        // Sound counts as on unless a 0 is stored, so a run without a settings file must be heard
        // as well.
        const bool on = std::string(stored).find("sonido = 0") == std::string::npos;
        start_run(sim);
        sim.run(1);
        // The steps build on each other. The box is tapped three times, giving ticked, unticked,
        // ticked, so the first tap on play is refused and the last one leads to the game.
        struct Step {
            double x, y;
            V heard;
        } steps[] = {
            {kPlayX, kPlayY, {"snd_botonpol", "snd_nopol"}},  // unticked: "not yet"
            {kLinkX, kLinkY, {"snd_enlacepol"}},
            {kBoxX, kBoxY, {"snd_marcarpol"}},
            {kBoxX, kBoxY, {"snd_desmarcarpol"}},
            {kBoxX, kBoxY, {"snd_marcarpol"}},
            {kPlayX, kPlayY, {"snd_botonpol", "snd_jugarpol"}},  // on to the game
        };
        for (const Step& st : steps) {
            const size_t before = sim.rt.sounds_played().size();
            tap_now(sim, st.x, st.y);
            // With the switch off a tap must add no sound at all, yet the steps still have to
            // carry the run into the game.
            EXPECT_EQ(sounds_of(sim, before), on ? st.heard : V{}) << stored << " at " << st.x;
        }
        ASSERT_TRUE(run_until_in(sim, "room0_ozz", 5));
    }
    // They are sounds of the game, in the UI family.
    zr::load_sound_presets_from(ZORBLING_SOURCE_DIR "/assets");
    for (const char* n : {"snd_botonpol", "snd_nopol", "snd_enlacepol", "snd_marcarpol",
                          "snd_desmarcarpol", "snd_jugarpol"}) {
        // Must stop the test when the name is missing, since at() on the next line throws for an
        // unknown key.
        ASSERT_TRUE(zr::sound_presets().count(n)) << n;
        EXPECT_EQ(zr::sound_presets().at(n).family, "ui") << n;
    }
}

TEST(ShellPrivacy, NextRoomButtonLeadsToTheNextRoom) {
    zt::Sim sim;
    sim.boot("room0_ozz");
    ASSERT_TRUE(run_until_in(sim, "room0_ozz"));
    // Placed by hand at the point touched below, so the test does not depend on where a room puts
    // its own button.
    ASSERT_NE(zr::spawn<rom_goto_nxt>(1000, 400), nullptr);
    sim.touch_down(sim.rt.frame(), 1, 1000, 400);
    // No release is queued and only this one frame runs, so the button has to act on the touch
    // going down.
    sim.run(1);
    EXPECT_EQ(sim.rt.room(), "room1_ozz") << "on the press";
}

}  // namespace
