// Keys, key regions, forced release, the pointer; INI storage; the driver's
// determinism and script errors.
#include <sys/stat.h>

#include <sstream>

#include "runtime/storage.h"
#include "tests/harness.h"

namespace {

// Counts each handler call, so a test can schedule input by frame number, run a fixed number of
// frames and compare exact totals. The key handlers filter on F1, so events for another key leave
// the counters alone. The pointer counters other than anywhere depend on the mask set below, while
// anywhere also counts presses that miss it.
struct obj_i_keys : zr::Entity {
    ZR_ENTITY(obj_i_keys, zr::Entity)
    int held = 0, pressed = 0, released = 0;
    int ptr_pressed = 0, ptr_released = 0, ptr_left = 0, ptr_held = 0, anywhere = 0;
    // The comparison binds tighter than +=, so each call adds 1 for F1 and 0 for another key.
    void on_key_held(int k) override { held += k == zr::KEY_F1; }
    void on_key_pressed(int k) override { pressed += k == zr::KEY_F1; }
    void on_key_released(int k) override { released += k == zr::KEY_F1; }
    void on_pointer_pressed() override { ++ptr_pressed; }
    void on_pointer_released() override { ++ptr_released; }
    void on_pointer_left() override { ++ptr_left; }
    void on_pointer_held() override { ++ptr_held; }
    void on_pointer_pressed_anywhere() override { ++anywhere; }
};
ZR_DEFINE(obj_i_keys) {
    // Placed at (640, 360), the mask covers x 590 to 690 and y 310 to 410: a touch at (650, 350)
    // is on the entity, one at (900, 360) is off it.
    t.mask = zr::Shape::box(-50, -50, 50, 50);
}

class Input : public ::testing::Test {
protected:
    void SetUp() override {
        zr::RoomDef r;
        r.name = "room_i_keys";
        r.place("obj_i_keys", 640, 360);
        zr::RoomRegistry::get().define(r);
    }
};

// Events are queued by frame (first argument) and finger id (second), so they can all be scheduled
// before the frames run.
TEST_F(Input, KeyRegionsActPerFingerAndForcedReleaseHoldsUntilTheFingerLifts) {
    zt::Sim sim;
    sim.start("room_i_keys");
    auto* k = sim.first<obj_i_keys>();
    // The two regions span x 0 to 500 and 780 to 1280, so the touches at x 100 and x 900 press
    // different keys. The id is kept because the region is removed further down.
    const int r1 = zr::add_key_region(0, 0, 500, 392, zr::KEY_F1);
    zr::add_key_region(780, 0, 500, 392, zr::KEY_F2);
    sim.touch_down(1, 1, 100, 100);  // red
    sim.touch_down(2, 2, 900, 100);  // blue at once
    sim.touch_up(5, 2);
    // Runs frames 0 to 5. Finger 1 lands in frame 1 and stays down, which makes five held calls:
    // frames 1, 2, 3, 4 and 5.
    sim.run(6);
    EXPECT_EQ(k->pressed, 1);
    EXPECT_EQ(k->held, 5);
    EXPECT_TRUE(zr::key_held(zr::KEY_F1));
    EXPECT_FALSE(zr::key_held(zr::KEY_F2)) << "the second finger lifted alone";

    // The key reads as up straight after this call, before another frame runs; the handler count
    // is checked one frame later.
    zr::key_force_release(zr::KEY_F1);
    EXPECT_FALSE(zr::key_held(zr::KEY_F1));
    sim.run(1);
    EXPECT_EQ(k->released, 1) << "forcing the release runs the release handlers";
    sim.run(5);
    EXPECT_EQ(k->pressed, 1) << "the finger still down does not press again";
    // Scheduling from the current frame keeps the events ahead of the run. The lift must come
    // first, since it ends the hold-off on the key, and the new finger lands one frame later.
    sim.touch_up(sim.rt.frame(), 1);
    sim.touch_down(sim.rt.frame() + 1, 3, 100, 100);
    sim.run(3);
    EXPECT_EQ(k->pressed, 2) << "a new touch presses again";
    // Finger 3 is still inside the region, so removing it has to let go of the key. That gives the
    // second release; the first was the forced one, and lifting finger 1 after it added none.
    zr::remove_key_region(r1);
    zr::remove_key_region(r1);  // already gone: nothing happens
    sim.run(1);
    EXPECT_FALSE(zr::key_held(zr::KEY_F1));
    EXPECT_EQ(k->released, 2);
}

TEST_F(Input, KeyboardSourcesAndTheirSuppressionAfterAForcedRelease) {
    zt::Sim sim;
    sim.start("room_i_keys");
    auto* k = sim.first<obj_i_keys>();
    zr::add_key_region(0, 0, 1, 1, zr::KEY_F1);  // a keyboard's F1 counts only with a region
    sim.press(0, zr::KEY_F1);
    sim.run(3);
    // F1 is still down on the keyboard here. The three frames that follow must not count as a new
    // press, just as with a resting finger.
    zr::key_force_release(zr::KEY_F1);
    sim.run(3);
    EXPECT_EQ(k->pressed, 1);
    EXPECT_EQ(k->released, 1);
    // The physical release re-arms the key, so the press one frame later counts as the second.
    sim.release(sim.rt.frame(), zr::KEY_F1);
    sim.press(sim.rt.frame() + 1, zr::KEY_F1);
    sim.run(3);
    EXPECT_EQ(k->pressed, 2);
}

TEST_F(Input, TheFirstFingerDrivesThePointerHandlers) {
    zt::Sim sim;
    sim.start("room_i_keys");
    auto* k = sim.first<obj_i_keys>();
    sim.touch_down(0, 7, 640, 360);
    sim.touch_down(1, 8, 100, 100);  // second finger: not the pointer
    sim.touch_move(3, 7, 900, 360);  // leaves the entity
    sim.touch_up(5, 7);
    // Finger 8 is still down, yet finger 9 becomes the pointer: the role goes to a new touch once
    // finger 7 has lifted and does not pass to a finger already resting.
    sim.touch_down(6, 9, 650, 350);
    sim.touch_up(8, 9);
    sim.run(10);
    EXPECT_EQ(k->ptr_pressed, 2);
    EXPECT_EQ(k->anywhere, 2);
    EXPECT_EQ(k->ptr_left, 1);
    // Finger 7 lifts at (900, 360), off the mask, so finger 9's lift in frame 8 is the one
    // counted.
    EXPECT_EQ(k->ptr_released, 1) << "only the release that happened on it";
    // Finger 7 is on the entity in frames 0, 1 and 2 and has left by frame 3; finger 9 holds it in
    // frames 6 and 7. The frame of a release does not count as held.
    EXPECT_EQ(k->ptr_held, 3 + 2);
}

TEST(Storage, RoundTripAndDefaultsOnBadFiles) {
    zt::TempDir dir;
    const std::string path = dir.file("s.ini");
    {
        zr::IniFile f(path);
        EXPECT_EQ(f.read("zorbling", "juego", 1), 1) << "missing file";
        f.write("zorbling", "juego", 12);
        f.write("zorbling", "mitad", 0.25);
        EXPECT_TRUE(f.close());
    }
    {
        // A second object on the same path shows that the values come from disk and not from the
        // first object's memory. 0.25 has an exact binary form, so comparing it with equality is
        // sound.
        zr::IniFile f(path);
        EXPECT_EQ(f.read("zorbling", "juego", 1), 12);
        EXPECT_EQ(f.read("zorbling", "mitad", 1), 0.25);
        EXPECT_EQ(f.read("otra", "juego", 5), 5);
    }
    // Each text must yield the default 1. The binary one is built with an explicit length of 22,
    // since a plain C string would end at its leading zero byte and repeat the empty case. A
    // partial parse would show up: "3x" read as 3 fails, and so does 1e999 read as infinity.
    const std::pair<const char*, std::string> bad[] = {
        {"empty", ""},
        {"binary", std::string("\x00\x01\xff[zorbling]\njuego=3\n", 22)},
        {"truncated", "[zorbl"},
        {"not a number", "[zorbling]\njuego=abc\n"},
        {"half a number", "[zorbling]\njuego=3x\n"},
        {"nan", "[zorbling]\njuego=nan\n"},
        {"huge", "[zorbling]\njuego=1e999\n"},
    };
    for (const auto& [what, text] : bad) {
        zt::write_file(path, text);
        zr::IniFile f(path);
        EXPECT_EQ(f.read("zorbling", "juego", 1), 1) << what;
    }
    // Unlike the stray bytes above, a byte order mark before the section is skipped. The blanks
    // around the equals sign and the carriage returns must not reach the number either.
    zt::write_file(path, "\xEF\xBB\xBF[zorbling]\r\njuego = 7\r\n");
    EXPECT_EQ(zr::IniFile(path).read("zorbling", "juego", 1), 7) << "BOM and CRLF";
}

TEST(Storage, AnInterruptedSaveLeavesTheOldFileIntact) {
    zt::TempDir dir;
    const std::string path = dir.file("s.ini");
    {
        zr::IniFile f(path);
        f.write("zorbling", "rojo", 4);
        ASSERT_TRUE(f.close());
    }
    const std::string before = zt::read_file(path);
    {
        zr::IniFile f(path);
        f.write("zorbling", "rojo", 5);
        // The flag is static and so not tied to f. It is raised after the write, right before the
        // close that has to fail.
        zr::IniFile::fail_before_rename = true;
        EXPECT_FALSE(f.close());
    }
    EXPECT_EQ(zt::read_file(path), before);
    // Counts the folder's entries. s.ini alone gives 1; a leftover temporary file beside it would
    // give 2.
    const auto files = std::distance(std::filesystem::directory_iterator(dir.path),
                                     std::filesystem::directory_iterator());
    EXPECT_EQ(files, 1) << "the temporary file is gone";
    // An unwritable folder: the save fails quietly and nothing crashes.
    if (geteuid() != 0) {
        // Mode 0500 takes away the owner's write permission, so no file can be created in the
        // folder. Root ignores these bits, hence the user check above.
        chmod(dir.path.c_str(), 0500);
        zr::IniFile f(path);
        f.write("zorbling", "rojo", 6);
        EXPECT_FALSE(f.close());
        // Deleting files needs write permission on their folder, so it is given back before the
        // folder's object goes out of scope.
        chmod(dir.path.c_str(), 0700);
        EXPECT_EQ(zt::read_file(path), before);
    }
}

TEST(DriverRun, SameSeedAndInputGiveTheSameDumpByteForByte) {
    zt::TempDir dir;
    zt::write_file(dir.file("in.txt"),
                   "# both players\n5 press F1\n9 touch-down 1 1000 600\n40 release F1\n"
                   "60 touch-up 1\n70 set puntajej1j1 2\n");
    // The string ends in "--dump " so that each run below can append its own file name. 120 frames
    // leave room for the last scripted event, at frame 70.
    const std::string args = "--headless --seed 9 --room room_juego1 --frames 120 --input " +
                             dir.file("in.txt") + " --data-dir " + dir.path + " --dump ";
    ASSERT_EQ(zt::run_binary(args + dir.file("a.json")), 0);
    ASSERT_EQ(zt::run_binary(args + dir.file("b.json")), 0);
    const std::string a = zt::read_file(dir.file("a.json"));
    // Two empty dumps would also be equal, so this guards the comparison below.
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, zt::read_file(dir.file("b.json")));
    // Shows that the script really took effect: the value set at frame 70 is still there in the
    // dump.
    EXPECT_EQ(zt::parse_dump(a)["globals"]["puntajej1j1"], 2);
}

TEST(DriverRun, MalformedScriptLinesAreNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"5 press\n", "line 1"},
        {"\n\nx press F1\n", "line 3"},
        {"1 press F9X\n", "unknown key"},
        {"1 touch-down 1 2\n", "line 1"},
        {"1 goto room_nowhere\n", "unknown room"},
        {"1 dance\n", "unknown event"},
    };
    zt::TempDir dir;
    for (const auto& [script, want] : cases) {
        zt::write_file(dir.file("s.txt"), script);
        std::string out;
        // A script error ends the run with status 2, and the message is looked for in the captured
        // output.
        EXPECT_EQ(zt::run_binary("--headless --frames 2 --input " + dir.file("s.txt"), &out), 2);
        EXPECT_NE(out.find(want), std::string::npos) << script << " -> " << out;
    }
}

TEST(DriverRun, DumpEveryAppendsOneLinePerPeriod) {
    zt::TempDir dir;
    ASSERT_EQ(zt::run_binary("--headless --seed 1 --room room_juego9 --frames 30 --dump-every 10 "
                             "--data-dir " +
                             dir.path + " --dump " + dir.file("d.jsonl")),
              0);
    std::istringstream lines(zt::read_file(dir.file("d.jsonl")));
    std::vector<long> frames;  // 10, 20, 30 and the exit
    for (std::string line; std::getline(lines, line);) {
        zt::Json d = zt::parse_dump(line);
        ASSERT_FALSE(d.is_discarded()) << line;
        frames.push_back(d["frame"]);
    }
    // The exit adds its own line even when a periodic one was just written for that frame, so 30
    // appears twice.
    EXPECT_EQ(frames, (std::vector<long>{10, 20, 30, 30}));
}

}  // namespace
