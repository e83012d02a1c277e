// The shell's flows through the real binary, headless: the privacy gate on a
// first run, a won match in a game room, the back key in the menu, closing.
#include <string>

#include "tests/shell/shell_fixture.h"

namespace {

// Runs the real binary headless with a fixed seed and a script of inputs keyed by frame number,
// then reads the JSON dump it leaves. The tests compare that dump with the ini files in the same
// temporary directory, which shows both the final state and what was saved. A second call with the
// same directory acts as the next start of the app on that device, while a new directory acts as a
// first run. A non-zero exit code is reported with the program's output, and the dump is still
// read because a function that returns a value cannot use ASSERT.
zt::Json run(const zt::TempDir& dir, const std::string& args, const std::string& script,
             long frames) {
    const std::string input = dir.file("script.txt");
    zt::write_file(input, script);
    const std::string dump = dir.file("dump.json");
    std::string out;
    const int rc =
        zt::run_binary("--headless --seed 5 --data-dir " + dir.path + " " + args + " --input " +
                           input + " --frames " + std::to_string(frames) + " --dump " + dump,
                       &out);
    EXPECT_EQ(rc, 0) << out;
    return zt::read_dump(dump);
}

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(ShellFlows, FirstRunPassesThePrivacyGateIntoTheMenu) {
    zt::TempDir dir;
    // The directory is empty, so nothing has been accepted yet and the script has to tap its way
    // through. The later run has no input and only three frames, so it can reach the menu only
    // because the acceptance was stored.
    zt::Json json = run(dir, "",
                        "3 touch-down 1 356 486\n5 touch-up 1\n"
                        "8 touch-down 1 640 568\n10 touch-up 1\n",
                        20);
    ASSERT_TRUE(json.is_object());
    EXPECT_EQ(json["room"], "room0_ozz");
    EXPECT_EQ(json["fps"], 60);
    EXPECT_EQ(json["globals"]["politica"], 1);
    EXPECT_EQ(zt::count_in_dump(json, "obj_madre"), 1);
    EXPECT_EQ(zt::count_in_dump(json, "obj_controlador_pol"), 0);
    EXPECT_TRUE(has(zt::read_file(dir.file("politica.ini")), "aceptada = 1"));
    EXPECT_TRUE(has(zt::read_file(dir.file("configzorb.ini")), "juego = 1"));

    // The next run goes straight through.
    EXPECT_EQ(run(dir, "", "", 3)["room"], "room0_ozz");
}

TEST(ShellFlows, AWonMatchInAGameRoomRaisesTheTotalOnce) {
    zt::TempDir dir;
    // Blue gets 3 and then 5, which wins. Red reaching 5 ten frames later must not count as a
    // second win, so azul ends at 1 and rojo at 0.
    zt::Json json = run(dir, "--room room_juego9",
                        "10 set puntajej2j9 3\n20 set puntajej2j9 5\n"
                        "30 set puntajej1j9 5\n",
                        40);
    ASSERT_TRUE(json.is_object());
    EXPECT_EQ(json["room"], "room_juego9");
    EXPECT_EQ(json["globals"]["azul"], 1);
    EXPECT_EQ(json["globals"]["rojo"], 0);
    for (const zt::Json& e : json["entities"])
        if (e.at("type") == "obj_madre") {
            EXPECT_EQ(e.at("vars").at("wins"), 1);
        }
    // The loop above checks nothing if no controller was dumped, so this count is what makes its
    // wins check binding.
    EXPECT_EQ(zt::count_in_dump(json, "obj_madre"), 1);
    EXPECT_EQ(zt::count_in_dump(json, "obj_win"), 1);
}

TEST(ShellFlows, BackKeyInTheMenuSavesAndSendsTheAppAway) {
    zt::TempDir dir;
    // Accepted beforehand, so the run reaches the menu without any taps.
    zt::write_file(dir.file("politica.ini"), "[politica]\naceptada = 1\n");
    // Well inside the menu: the sound switch goes off, then the back key.
    zt::Json json = run(dir, "", "30 set sonido 0\n32 press back\n33 release back\n", 40);
    ASSERT_TRUE(json.is_object());
    EXPECT_EQ(json["room"], "room0_ozz");
    int to_background = 0;
    for (const zt::Json& c : json["platform"])
        if (c.at("call") == "to_background") {
            ++to_background;
            // The call belongs to the frame of the press, not to the release on frame 33.
            EXPECT_EQ(c.at("frame"), 32);
        }
    EXPECT_EQ(to_background, 1) << json["platform"].dump();
    EXPECT_TRUE(has(zt::read_file(dir.file("configzorb.ini")), "sonido = 0"));

    // The same run without the back key: nothing else saved the switch.
    zt::TempDir control;
    zt::write_file(control.file("politica.ini"), "[politica]\naceptada = 1\n");
    zt::Json quiet = run(control, "", "30 set sonido 0\n", 40);
    for (const zt::Json& c : quiet["platform"]) EXPECT_NE(c.at("call"), "to_background");
    // The 1 was saved before frame 30. Since it survives here, the 0 in the first run must have
    // been written by the back key.
    EXPECT_TRUE(has(zt::read_file(control.file("configzorb.ini")), "sonido = 1"));
}

TEST(ShellFlows, ClosingTheGameSavesTheSettings) {
    zt::TempDir dir;
    // Red wins on frame 5 and the script quits on frame 8, well before the limit of 20 frames, so
    // the program ends by the quit and not by running out of frames.
    run(dir, "--room room_juego9", "5 set puntajej1j9 5\n8 quit\n", 20);
    EXPECT_TRUE(has(zt::read_file(dir.file("configzorb.ini")), "rojo = 1"));
}

}  // namespace
