#include <sys/resource.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <cstring>
#include <sstream>
#include <thread>

#include "tests/harness.h"

using zt::run_binary;

namespace {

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
    const char* cases[] = {"--bogus",
                           "--frames abc",
                           "--frames -3",
                           "--room room_nope --headless",
                           "--seed",
                           "--screenshot x.png --headless",
                           "--input /nonexistent/x"};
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
    EXPECT_EQ(keys,
              (std::vector<std::string>{"frame", "room", "fps", "globals", "entities", "sounds",
                                        "sounds_dropped", "platform", "platform_dropped"}));
}

// Runs the real binary as a player's shell would, with a guard against a run
// that never ends: its status, with its output in `out`.
int run_guarded(const std::vector<std::string>& args, std::string* out,
                const std::function<void()>& setup = {}) {
    zt::TempDir logs;
    const pid_t pid = zt::start_binary(args, logs.file("out"), [&] {
        alarm(60);  // 142: it ran on
        if (setup) setup();
    });
    const int rc = zt::wait_binary(pid);
    if (out) *out = zt::read_file(logs.file("out"));
    return rc;
}

size_t count(const std::string& s, const std::string& what) {
    size_t n = 0;
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
    return n;
}

std::vector<std::string> words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> w;
    for (std::string t; in >> t;) w.push_back(t);
    return w;
}

// Numbers are whole decimal numbers in range, nothing else; a value is never
// empty; a screenshot frame the run never reaches is an error before the run.
TEST(Driver, BadNumbersAndEmptyValuesExitWithStatus2AndOneLine) {
    zt::TempDir dir;
    const std::vector<std::vector<std::string>> cases = {
        {"--seed", "-1"},
        {"--seed", "18446744073709551616"},
        {"--seed", "99999999999999999999999"},
        {"--seed", "+5"},
        {"--frames", "99999999999999999999"},
        {"--frames", "9223372036854775808"},
        {"--frames", "0x10"},
        {"--frames", " 5"},
        {"--frames", "5 "},
        {"--frames", "1e3"},
        {"--frames", "0"},
        {"--dump-every", "99999999999999999999", "--dump", dir.file("d.json"), "--frames", "5"},
        {"--dump-every", "0", "--dump", dir.file("d.json"), "--frames", "5"},
        {"--shot-frame", "99999999999999999999", "--screenshot", dir.file("s.png")},
        {"--screenshot", dir.file("s.png"), "--shot-frame", "60", "--frames", "60"},
        {"--screenshot", dir.file("s.png"), "--shot-frame", "1000", "--frames", "60"},
        {"--room", ""},
        {"--dump", "", "--frames", "5"},
        {"--screenshot", "", "--shot-frame", "1", "--frames", "5"},
        {"--data-dir", "", "--frames", "5"},
    };
    for (std::vector<std::string> args : cases) {
        std::string shown;
        for (const std::string& a : args) shown += "'" + a + "' ";
        if (std::find(args.begin(), args.end(), "--data-dir") == args.end())
            args.insert(args.end(), {"--data-dir", dir.path});
        args.push_back("--headless");
        std::string out;
        EXPECT_EQ(run_guarded(args, &out), 2) << shown << out;
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << shown << out;
        EXPECT_FALSE(std::filesystem::exists(dir.file("configzorb.ini"))) << shown << "ran";
    }
}

TEST(Driver, NumbersTakeTheirWholeRange) {
    struct Case {
        std::string args;
        uint64_t seed;
        long frames;
    };
    const Case cases[] = {
        {"--seed 18446744073709551615 --frames 9223372036854775807", UINT64_MAX, LONG_MAX},
        {"--seed 0 --frames 1", 0, 1},
        {"--seed 007 --frames 010", 7, 10},  // leading zeros are still decimal
    };
    for (const Case& c : cases) {
        std::vector<std::string> w = words("zorbling " + c.args);
        std::vector<char*> argv;
        for (std::string& s : w) argv.push_back(s.data());
        zr::Options o;
        ASSERT_EQ(zr::parse_options(static_cast<int>(argv.size()), argv.data(), o), -1) << c.args;
        EXPECT_EQ(o.seed, c.seed) << c.args;
        EXPECT_EQ(o.frames, c.frames) << c.args;
    }
}

// The output files are checked before the first frame: no settings saved, no
// window, and an earlier dump left as it was.
TEST(Driver, UnwritableOutputsAreErrorsBeforeTheFirstFrame) {
    zt::TempDir dir;
    std::filesystem::create_directory(dir.file("folder"));
    const std::string dump = dir.file("earlier.json");
    const std::vector<std::vector<std::string>> cases = {
        {"--screenshot", "/nonexistent/s.png", "--shot-frame", "1", "--dump", dump},
        {"--screenshot", dir.file("folder"), "--shot-frame", "1", "--dump", dump},
        {"--dump", "/nonexistent/d.json"},
        {"--dump", dir.file("folder")},
    };
    for (std::vector<std::string> args : cases) {
        const std::string shown = args[0] + " " + args[1];
        zt::write_file(dump, "an earlier dump\n");
        args.insert(args.end(), {"--headless", "--data-dir", dir.path, "--room", "room0_ozz",
                                 "--frames", "30"});
        std::string out;
        EXPECT_EQ(run_guarded(args, &out), 2) << shown << ": " << out;
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << shown << ": " << out;
        EXPECT_FALSE(std::filesystem::exists(dir.file("configzorb.ini"))) << shown << ": ran";
        EXPECT_EQ(zt::read_file(dump), "an earlier dump\n") << shown;
    }
}

// A dump that cannot be written whole (here past a file-size limit) leaves
// the earlier one as it was, and no temporary file.
TEST(Driver, AFailedDumpLeavesTheEarlierOne) {
    zt::TempDir dir;
    zt::write_file(dir.file("d.json"), "an earlier dump\n");
    std::string out;
    const int rc =
        run_guarded({"--headless", "--data-dir", dir.path, "--room", "room0_ozz", "--frames", "30",
                     "--dump", dir.file("d.json")},
                    &out, [] {
                        const rlimit small{2048, 2048};  // the settings fit, the dump not
                        setrlimit(RLIMIT_FSIZE, &small);
                    });
    EXPECT_EQ(rc, 1) << out;
    EXPECT_EQ(out, "zorbling: cannot write dump file " + dir.file("d.json") + "\n");
    EXPECT_EQ(zt::read_file(dir.file("d.json")), "an earlier dump\n");
    EXPECT_TRUE(std::filesystem::exists(dir.file("configzorb.ini"))) << "the run itself went on";
    const auto files = std::distance(std::filesystem::directory_iterator(dir.path),
                                     std::filesystem::directory_iterator());
    EXPECT_EQ(files, 2) << "the dump, the settings and no temporary file";
}

// A stop signal ends a run as closing the window does: the game end
// handlers save the settings, the dump is written, and the status is the
// shell's for the signal. The script changes a total after the menu's own
// save, then stores the privacy answer: once that file is there, the signal
// can come.
TEST(Driver, StopSignalsEndTheRunAsAWindowClose) {
    struct Case {
        int sig;
        bool headless;
    };
    const Case cases[] = {{SIGTERM, true},  {SIGINT, true},  {SIGHUP, true},
                          {SIGTERM, false}, {SIGINT, false}, {SIGHUP, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(strsignal(c.sig)) + (c.headless ? ", headless" : ", in a window"));
        zt::TempDir dir;
        zt::write_file(dir.file("in.txt"),
                       "5 set rojo 7\n6 goto room_privacypol\n8 touch-down 1 640 568\n"
                       "10 touch-up 1\n");
        std::vector<std::string> args = {
            "--data-dir", dir.path,  "--room",           "room0_ozz", "--seed",
            "3",          "--input", dir.file("in.txt"), "--dump",    dir.file("d.json")};
        if (c.headless) args.push_back("--headless");
        const pid_t pid = zt::start_binary(args, dir.file("out"), [] { alarm(60); });
        const std::string settings = dir.file("configzorb.ini");
        while (!std::filesystem::exists(dir.file("politica.ini")) &&
               waitpid(pid, nullptr, WNOHANG) == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_NE(zt::read_file(settings).find("rojo = 0"), std::string::npos)
            << "the menu saved before the change";
        kill(pid, c.sig);
        EXPECT_EQ(zt::wait_binary(pid), 128 + c.sig) << zt::read_file(dir.file("out"));
        EXPECT_NE(zt::read_file(settings).find("rojo = 7"), std::string::npos)
            << "saved at the end:\n"
            << zt::read_file(settings);
        const std::string dump = zt::read_file(dir.file("d.json"));
        EXPECT_NE(dump.find("\"rojo\":7"), std::string::npos) << dump.substr(0, 200);
        EXPECT_NE(dump.find("\"room\":\"room_privacypol\""), std::string::npos)
            << dump.substr(0, 200);
    }
}

// The logs of sounds and platform calls keep their last entries, with a
// count of the ones dropped; a run without a dump keeps none.
TEST(Driver, TheLogsAreBoundedAndTheDumpCountsWhatWasDropped) {
    zr::Runtime rt;
    const long n = 2500;
    for (long i = 0; i < n; ++i) {
        rt.play_sound("snd_" + std::to_string(i));
        rt.log_platform_call("call_" + std::to_string(i));
    }
    const size_t keep = zr::Runtime::kLogKeep;
    EXPECT_LE(rt.sounds_played().size(), keep + keep / 4);
    EXPECT_LE(rt.platform_calls().size(), keep + keep / 4);
    EXPECT_EQ(rt.sounds_played().back().name, "snd_2499");
    EXPECT_EQ(static_cast<long>(rt.sounds_played().size()) + rt.sounds_dropped(), n);
    const std::string d = zr::dump_json(rt);
    // Exactly the last kLogKeep of each.
    EXPECT_EQ(count(d, "{\"frame\":0,\"name\":"), keep);
    EXPECT_EQ(count(d, "{\"frame\":0,\"call\":"), keep);
    const std::string first_kept = std::to_string(n - static_cast<long>(keep));
    const std::string last_dropped = std::to_string(n - static_cast<long>(keep) - 1);
    EXPECT_NE(d.find("\"snd_" + first_kept + "\""), std::string::npos);
    EXPECT_EQ(d.find("\"snd_" + last_dropped + "\""), std::string::npos);
    EXPECT_NE(d.find("\"call_" + first_kept + "\""), std::string::npos);
    EXPECT_EQ(d.find("\"call_" + last_dropped + "\""), std::string::npos);
    EXPECT_NE(d.find("\"sounds_dropped\":" + std::to_string(n - keep)), std::string::npos);
    EXPECT_NE(d.find("\"platform_dropped\":" + std::to_string(n - keep)), std::string::npos);

    rt.set_log_limit(0);  // as the game without --dump
    rt.play_sound("snd_more");
    EXPECT_TRUE(rt.sounds_played().empty());
    EXPECT_TRUE(rt.platform_calls().empty());
    EXPECT_EQ(rt.sounds_dropped(), n + 1);
}

}  // namespace
