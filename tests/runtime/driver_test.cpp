#include "tests/harness.h"

using zt::run_binary;

TEST(Driver, EveryRegisteredRoomRunsHeadless) {
    zt::TempDir dir;
    for (const std::string& room : zr::RoomRegistry::get().order()) {
        std::string out;
        const std::string dump = dir.file("d.json");
        ASSERT_EQ(run_binary("--headless --data-dir " + dir.path + " --seed 3 --room " + room +
                                 " --frames 5 --dump " + dump,
                             &out),
                  0)
            << room << ": " << out;
        EXPECT_NE(zt::read_file(dump).find("\"frame\":5"), std::string::npos) << room;
    }
}

TEST(Driver, BadOptionsExitWithStatus2AndOneLine) {
    const char* cases[] = {"--bogus", "--frames abc", "--frames -3", "--room room_nope --headless",
                           "--seed", "--screenshot x.png --headless", "--input /nonexistent/x"};
    for (const char* args : cases) {
        std::string out;
        EXPECT_EQ(run_binary(args, &out), 2) << args;
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << args << ": " << out;
    }
}
