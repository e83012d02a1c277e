// The whole road of a match through the real binary: menu, roulette, game 1,
// a win, the overlay's next button, game 2 - by scripted touches only.
#include <string>

#include "tests/screens/screens_fixture.h"

namespace {

TEST(Road, MenuRouletteGameWinNextThroughTheBinary) {
    zt::TempDir dir;
    zt::accept_privacy(dir);
    zt::write_settings(dir, "juego = 31\n");  // 31 + 58 steps: game 1
    const std::string script = dir.file("road.txt");
    // Play released at frame 22: game 1 opens at the end of frame 339.
    zt::write_file(script,
                   "20 touch-down 1 640 614\n"
                   "22 touch-up 1\n"
                   "360 set puntajej1j1 5\n"
                   "400 touch-down 1 832 576\n"
                   "402 touch-up 1\n");
    const std::string dump = dir.file("dump.json");
    std::string out;
    const int rc = zt::run_binary("--headless --seed 3 --data-dir " + dir.path + " --input " +
                                      script + " --frames 440 --dump " + dump,
                                  &out);
    ASSERT_EQ(rc, 0) << out;
    zt::Json json = zt::read_dump(dump);
    ASSERT_TRUE(json.is_object());
    EXPECT_EQ(json["room"], "room_juego2");
    EXPECT_EQ(json["globals"]["jue"], 2);
    EXPECT_EQ(json["globals"]["rojo"], 1);
}

}  // namespace
