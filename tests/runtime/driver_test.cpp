#include <cmath>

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
        EXPECT_EQ(zt::read_dump(dump)["frame"], 5) << room;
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

// Whatever the state holds, the dump is valid JSON and reads back as it was.
TEST(Driver, DumpWritesAnyValueAsValidJson) {
    zt::Sim sim;
    sim.boot("room_juego1");
    sim.run(2);
    const std::pair<const char*, zr::Value> values[] = {
        {"n_whole", 7.0},
        {"n_negative_zero", -0.0},
        {"n_fraction", 0.1 + 0.2},
        {"n_huge", 1e20},
        {"n_nan", std::nan("")},
        {"n_infinite", HUGE_VAL},
        {"s_quotes", std::string("say \"hi\" \\ now\n\ttab\x01")},
        {"s_not_utf8", std::string("caf\xe9 \xff")},
        {"s_utf8", std::string("Mayús ¡sí!")},
    };
    for (const auto& [name, v] : values) sim.rt.global(name) = v;
    const std::string text = zr::dump_json(sim.rt);
    zt::Json d = zt::parse_dump(text);
    ASSERT_FALSE(d.is_discarded()) << text;
    zt::Json& g = d["globals"];
    EXPECT_TRUE(g["n_whole"].is_number_integer());
    EXPECT_EQ(g["n_whole"], 7);
    EXPECT_TRUE(g["n_negative_zero"].is_number_integer());
    EXPECT_EQ(g["n_negative_zero"], 0);
    EXPECT_DOUBLE_EQ(g["n_fraction"].get<double>(), 0.3);
    EXPECT_DOUBLE_EQ(g["n_huge"].get<double>(), 1e20);
    EXPECT_TRUE(g["n_nan"].is_null());
    EXPECT_TRUE(g["n_infinite"].is_null());
    EXPECT_EQ(g["s_quotes"], "say \"hi\" \\ now\n\ttab\x01");
    EXPECT_EQ(g["s_not_utf8"], "caf\xef\xbf\xbd \xef\xbf\xbd");  // U+FFFD for each bad byte
    EXPECT_EQ(g["s_utf8"], "Mayús ¡sí!");
    // Keys keep their order: the state first, then the logs.
    std::vector<std::string> keys;
    for (const auto& [k, v] : d.items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"frame", "room", "fps", "globals", "entities",
                                              "sounds", "platform"}));
}
