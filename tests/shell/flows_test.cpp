// The shell's flows through the real binary, headless: the privacy gate on a
// first run, a won match in a game room, the back key in the menu, closing.
#include <string>

#include "tests/shell/shell_fixture.h"

namespace {

std::string run(const zt::TempDir& dir, const std::string& args, const std::string& script,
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
    return zt::read_file(dump);
}

bool has(const std::string& json, const std::string& part) {
    return json.find(part) != std::string::npos;
}

int occurrences(const std::string& s, const std::string& part) {
    int n = 0;
    for (size_t p = s.find(part); p != std::string::npos; p = s.find(part, p + 1)) ++n;
    return n;
}

TEST(ShellFlows, FirstRunPassesThePrivacyGateIntoTheMenu) {
    zt::TempDir dir;
    const std::string json = run(dir, "",
                                 "3 touch-down 1 356 486\n5 touch-up 1\n"
                                 "8 touch-down 1 640 568\n10 touch-up 1\n",
                                 20);
    EXPECT_TRUE(has(json, "\"room\":\"room0_ozz\"")) << json.substr(0, 200);
    EXPECT_TRUE(has(json, "\"fps\":60"));
    EXPECT_TRUE(has(json, "\"politica\":1"));
    EXPECT_EQ(occurrences(json, "\"type\":\"obj_madre\""), 1);
    EXPECT_FALSE(has(json, "obj_controlador_pol"));
    EXPECT_TRUE(has(zt::read_file(dir.file("politica.ini")), "aceptada = 1"));
    EXPECT_TRUE(has(zt::read_file(dir.file("configzorb.ini")), "juego = 1"));

    // The next run goes straight through.
    const std::string again = run(dir, "", "", 3);
    EXPECT_TRUE(has(again, "\"room\":\"room0_ozz\"")) << again.substr(0, 200);
}

TEST(ShellFlows, AWonMatchInAGameRoomRaisesTheTotalOnce) {
    zt::TempDir dir;
    const std::string json = run(dir, "--room room_juego9",
                                 "10 set puntajej2j9 3\n20 set puntajej2j9 5\n"
                                 "30 set puntajej1j9 5\n",
                                 40);
    EXPECT_TRUE(has(json, "\"room\":\"room_juego9\"")) << json.substr(0, 200);
    EXPECT_TRUE(has(json, "\"azul\":1"));
    EXPECT_TRUE(has(json, "\"rojo\":0"));
    EXPECT_TRUE(has(json, "\"wins\":1"));
    EXPECT_EQ(occurrences(json, "\"type\":\"obj_win\""), 1);
}

TEST(ShellFlows, BackKeyInTheMenuSavesAndSendsTheAppAway) {
    zt::TempDir dir;
    zt::write_file(dir.file("politica.ini"), "[politica]\naceptada = 1\n");
    // Well inside the menu: the sound switch goes off, then the back key.
    const std::string json = run(dir, "", "30 set sonido 0\n32 press back\n33 release back\n", 40);
    EXPECT_TRUE(has(json, "\"room\":\"room0_ozz\"")) << json;
    EXPECT_EQ(occurrences(json, "\"call\":\"to_background\""), 1) << json;
    EXPECT_TRUE(has(json, "\"frame\":32,\"call\":\"to_background\"")) << json;
    EXPECT_TRUE(has(zt::read_file(dir.file("configzorb.ini")), "sonido = 0"));

    // The same run without the back key: nothing else saved the switch.
    zt::TempDir control;
    zt::write_file(control.file("politica.ini"), "[politica]\naceptada = 1\n");
    const std::string quiet = run(control, "", "30 set sonido 0\n", 40);
    EXPECT_FALSE(has(quiet, "\"call\":\"to_background\""));
    EXPECT_TRUE(has(zt::read_file(control.file("configzorb.ini")), "sonido = 1"));
}

TEST(ShellFlows, ClosingTheGameSavesTheSettings) {
    zt::TempDir dir;
    run(dir, "--room room_juego9", "5 set puntajej1j9 5\n8 quit\n", 20);
    EXPECT_TRUE(has(zt::read_file(dir.file("configzorb.ini")), "rojo = 1"));
}

}  // namespace
