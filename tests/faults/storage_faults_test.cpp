// The settings folder gone wrong: missing, read-only, full, and the process
// killed in the middle of saving. The game plays on with what it has, the
// saves fail silently, and the file on disk is always a whole file: the old
// one or the new one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "runtime/files.h"
#include "runtime/storage.h"
#include "shell/settings.h"
#include "tests/harness.h"
#include "tests/soak/road_player.h"

namespace {

namespace fs = std::filesystem;

const char* const kPlayedFile =
    "[zorbling]\nazul = 4\nrojo = 9\nsonido = 0\ncartelduelo = 1\ncartelchocones = 0\n"
    "cartelbotes = 0\ncartelcaritas = 0\njuego = 7\ncartelrockets = 0\ncartelbox = 0\n"
    "cartelhombrevela = 2\ncartelduelo26 = 0\ncarteljirafa41 = 0\ncartelninjas = 0\n"
    "cartelgangsters = 0\ncartelglobos = 0\ncartelrate = 3\n";
const char* const kAccepted = "[politica]\naceptada = 1\n";

// A short road through the menu and two games.
soak::Report short_road(const std::string& dir, uint64_t seed) {
    soak::Options o;
    o.seed = seed;
    o.data_dir = dir;
    o.frames = 30000;
    return soak::run_road(o);
}

std::string failures(const soak::Report& r) {
    std::string s;
    for (const std::string& f : r.failures) s += f + "\n";
    return s;
}

// Values of the keys of a settings file (the key order kept).
std::vector<std::pair<std::string, std::string>> entries(const std::string& text) {
    std::vector<std::pair<std::string, std::string>> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        auto trim = [](std::string s) {
            s.erase(0, s.find_first_not_of(" \t\r"));
            s.erase(s.find_last_not_of(" \t\r") + 1);
            return s;
        };
        out.emplace_back(trim(line.substr(0, eq)), trim(line.substr(eq + 1)));
    }
    return out;
}

// The names in `dir` besides `expected`, one per line: "" when a save left
// no temporary file behind.
std::string strays(const std::string& dir,
                   std::set<std::string> expected = {"configzorb.ini", "politica.ini"}) {
    std::string out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (!expected.count(e.path().filename().string()))
            out += e.path().filename().string() + "\n";
    return out;
}

// Runs `body` in a child process; its exit status is the test's verdict.
// (Death-test style, so a fault in the child cannot take the suite with it.)
int in_child(const std::function<int()>& body) {
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) _exit(body());
    int st = 0;
    waitpid(pid, &st, 0);
    return WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
}

// ---- missing and read-only ----------------------------------------------------------

TEST(StorageFaults, AFolderThatCannotExistGivesDefaultsAndSilentSaves) {
    zt::TempDir tmp;
    zt::write_file(tmp.file("not_a_folder"), "x");
    const std::string dir = tmp.file("not_a_folder/zorbling");  // under a plain file

    zt::Sim sim;
    sim.rt.data_dir = dir;
    sim.boot("room0_ozz");
    sim.run(5);
    ASSERT_EQ(sim.rt.room(), "room0_ozz");
    EXPECT_EQ(sim.g("jue"), 1);
    EXPECT_EQ(sim.g("sonido"), 1);
    EXPECT_EQ(sim.g("rojo"), 0);
    EXPECT_EQ(sim.g("azul"), 0);

    // The whole road, privacy screen included (it cannot remember the answer).
    const soak::Report r = short_road(dir, 3);
    EXPECT_TRUE(r.ok()) << failures(r);
    EXPECT_GT(r.matches.size(), 0u);
    EXPECT_GE(r.rooms.count("room_privacypol"), 1u);
    EXPECT_FALSE(fs::exists(dir));

    // The real binary: no message, a normal exit.
    std::string out;
    EXPECT_EQ(zt::run_binary("--headless --seed 2 --frames 400 --autoplay --data-dir " + dir, &out),
              0);
    EXPECT_EQ(out, "") << "failures are silent";
}

TEST(StorageFaults, AReadOnlyFolderKeepsItsFileAndTheGamePlaysOn) {
    zt::TempDir tmp;
    const std::string dir = tmp.file("ro");
    fs::create_directory(dir);
    zt::write_file(dir + "/configzorb.ini", kPlayedFile);
    zt::write_file(dir + "/politica.ini", kAccepted);
    chmod((dir + "/configzorb.ini").c_str(), 0444);
    chmod((dir + "/politica.ini").c_str(), 0444);
    chmod(dir.c_str(), 0555);
    chmod(tmp.path.c_str(), 0755);

    // Root writes anywhere: the child plays as nobody.
    const int rc = in_child([&] {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 77;
        const soak::Report r = short_road(dir, 4);
        if (!r.ok()) {
            std::fprintf(stderr, "%s", failures(r).c_str());
            return 1;
        }
        if (r.matches.empty() || r.rooms.count("room_privacypol")) return 2;
        return 0;
    });
    chmod(dir.c_str(), 0755);
    if (rc == 77) GTEST_SKIP() << "root here cannot drop to another user";
    EXPECT_EQ(rc, 0) << "1: a road check failed, 2: the road did not play as expected";
    EXPECT_EQ(zt::read_file(dir + "/configzorb.ini"), kPlayedFile);
    EXPECT_EQ(zt::read_file(dir + "/politica.ini"), kAccepted);
    EXPECT_EQ(strays(dir), "");

    // What was read is what the run played with.
    zt::Sim sim;
    zt::write_file(sim.dir.file("configzorb.ini"), kPlayedFile);
    sim.boot("room0_ozz");
    sim.run(5);
    EXPECT_EQ(sim.g("jue"), 7);
    EXPECT_EQ(sim.g("rojo"), 9);
    EXPECT_EQ(sim.g("sonido"), 0);
}

// ---- disk full ----------------------------------------------------------------------

// Boots into the menu (which saves) with the played file in `dir`, then tries
// the two saves again with changed totals. 0 when the run went on and every
// save failed without touching the file.
int saves_fail_and_keep_the_file(const std::string& dir) {
    zr::Runtime rt;
    rt.headless = true;
    rt.data_dir = dir;
    rt.seed(5);
    rt.boot_room = "room0_ozz";
    rt.start("room0");
    for (int i = 0; i < 5; ++i) rt.run_frame();
    if (rt.room() != "room0_ozz" || rt.global("rojo").num() != 9) return 4;
    rt.global("rojo") = 10;
    shell::save_match_totals();
    shell::save_all_settings();
    for (int i = 0; i < 60; ++i) rt.run_frame();
    if (zt::read_file(dir + "/configzorb.ini") != kPlayedFile) return 5;
    if (strays(dir, {"configzorb.ini", "fill"}) != "") return 6;
    return 0;
}

TEST(StorageFaults, AFileSizeLimitFailsTheSaveAndKeepsTheOldFile) {
    zt::TempDir tmp;
    zt::write_file(tmp.file("configzorb.ini"), kPlayedFile);
    const int rc = in_child([&] {
        // Writes past 64 bytes fail (EFBIG) as on a full disk.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit lim{64, 64};
        if (setrlimit(RLIMIT_FSIZE, &lim) != 0) return 3;
        return saves_fail_and_keep_the_file(tmp.path);
    });
    EXPECT_EQ(rc, 0) << "4: did not boot with the file, 5: the file changed, 6: a temporary file "
                        "was left";
    EXPECT_EQ(zt::read_file(tmp.file("configzorb.ini")), kPlayedFile);
}

// A real full file system: a small tmpfs, filled up (root only).
TEST(StorageFaults, AFullDiskFailsTheSaveAndKeepsTheOldFile) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting a small tmpfs needs root";
    zt::TempDir tmp;
    const std::string dir = tmp.file("small");
    fs::create_directory(dir);
    if (mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs here";
    struct Unmount {
        std::string d;
        ~Unmount() { umount2(d.c_str(), MNT_DETACH); }
    } unmount{dir};

    zt::write_file(dir + "/configzorb.ini", kPlayedFile);
    {
        FILE* fill = std::fopen((dir + "/fill").c_str(), "wb");
        ASSERT_NE(fill, nullptr);
        std::setvbuf(fill, nullptr, _IONBF, 0);
        const std::string block(512, 'x');
        while (std::fwrite(block.data(), 1, block.size(), fill) == block.size()) {
        }
        while (std::fputc('x', fill) != EOF) {  // to the last byte of the last page
        }
        std::fclose(fill);
    }
    const int rc = in_child([&] { return saves_fail_and_keep_the_file(dir); });
    EXPECT_EQ(rc, 0) << "4: did not boot with the file, 5: the file changed, 6: a temporary file "
                        "was left";
    EXPECT_EQ(zt::read_file(dir + "/configzorb.ini"), kPlayedFile);
}

// ---- killed while saving -------------------------------------------------------------

// Save number i: every key holds a value made from i, so a file mixing two
// saves shows.
void set_globals_for(zr::Runtime& rt, long i) {
    for (const shell::Setting& s : shell::kSettings) {
        const std::string g = s.global;
        double v = static_cast<double>(i);
        if (g == "sonido") v = i % 2;
        if (g == "jue") v = i % 44 + 1;
        if (g == "cartelrate") v = i % 1000;
        rt.global(g) = v;
    }
}

// The save number a file holds, or -1 when it is not one whole save.
long save_number(const std::string& text) {
    const auto e = entries(text);
    if (e.size() != shell::kSettings.size()) return -1;
    std::map<std::string, long> v;
    for (const auto& [k, val] : e) v[k] = std::stol(val);
    const long i = v["rojo"];
    for (const shell::Setting& s : shell::kSettings) {
        const std::string g = s.global;
        long want = i;
        if (g == "sonido") want = i % 2;
        if (g == "jue") want = i % 44 + 1;
        if (g == "cartelrate") want = i % 1000;
        if (!v.count(s.key) || v[s.key] != want) return -1;
    }
    return i;
}

TEST(StorageFaults, KilledWhileSavingTheFileIsAlwaysOneWholeSave) {
    zt::TempDir tmp;
    std::mt19937 rng(11);
    long last = 0;
    constexpr int kRounds = 40;
    for (int round = 0; round < kRounds; ++round) {
        const long start = last + 1;
        std::fflush(nullptr);
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t pid = fork();
        if (pid == 0) {
            alarm(20);  // never outlive a parent that failed
            zr::Runtime rt;
            rt.headless = true;
            rt.data_dir = tmp.path;
            for (long i = start;; ++i) {
                set_globals_for(rt, i);
                shell::save_all_settings();
                if (i == start) {  // one whole save done: the kill may come now
                    const char c = 1;
                    (void)!write(ready[1], &c, 1);
                }
            }
        }
        close(ready[1]);
        char c = 0;
        (void)!read(ready[0], &c, 1);  // a loaded machine may take a while to get going
        close(ready[0]);
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(500, 25000)(rng)));
        kill(pid, SIGKILL);
        int st = 0;
        waitpid(pid, &st, 0);
        ASSERT_TRUE(WIFSIGNALED(st)) << "the saving child ended by itself";

        const std::string text = zt::read_file(tmp.file("configzorb.ini"));
        const long n = save_number(text);
        ASSERT_GE(n, 0) << "round " << round << ": a torn file:\n" << text;
        EXPECT_GE(n, last) << "round " << round << ": an older save came back";
        last = n;
    }
    const std::string left = strays(tmp.path);
    std::printf("%ld of %d kills left a half-written temporary file beside the whole one\n",
                static_cast<long>(std::count(left.begin(), left.end(), '\n')), kRounds);
    ASSERT_GT(last, 0);

    // Temporary files left by kills (and by earlier versions, under their
    // fixed name) do not disturb the next run, and once they are old the
    // next save clears them; another copy's save in progress stays.
    zt::write_file(tmp.file("configzorb.ini.tmp"), "[zorbling]\nrojo = 9");
    for (const auto& e : fs::directory_iterator(tmp.path))
        if (e.path().filename() != "configzorb.ini")
            fs::last_write_time(e.path(), fs::file_time_type::clock::now() - std::chrono::hours(1));
    zr::ReplacingFile other;
    ASSERT_TRUE(other.open(tmp.file("configzorb.ini")));
    zt::Sim sim;
    sim.rt.data_dir = tmp.path;
    sim.boot("room0_ozz");
    sim.run(5);
    EXPECT_EQ(sim.g("rojo"), static_cast<double>(last));
    const auto saved = entries(zt::read_file(tmp.file("configzorb.ini")));
    EXPECT_EQ(saved.size(), shell::kSettings.size()) << "the menu's save writes a whole file";
    EXPECT_EQ(strays(tmp.path), fs::path(other.temp_path()).filename().string() + "\n");
}

// ---- not a regular file --------------------------------------------------------------

// What can stand in a settings file's place. Each reads as defaults at once,
// and a save puts a regular file there (not into what a link points to).
struct OddFile {
    const char* what;
    std::function<void(const std::string& path, const std::string& dir)> make;
    bool save_replaces;  // false: the save fails and leaves it (a folder)
};

const OddFile kOddFiles[] = {
    {"a FIFO", [](const std::string& p, const std::string&) { mkfifo(p.c_str(), 0644); }, true},
    {"a link to a FIFO",
     [](const std::string& p, const std::string& d) {
         mkfifo((d + "/elsewhere").c_str(), 0644);
         (void)!symlink((d + "/elsewhere").c_str(), p.c_str());
     },
     true},
    {"a link to a device",
     [](const std::string& p, const std::string&) { (void)!symlink("/dev/zero", p.c_str()); },
     true},
    {"a folder", [](const std::string& p, const std::string&) { fs::create_directory(p); }, false},
};

TEST(StorageFaults, ANotRegularFileReadsAsDefaultsAtOnceAndASaveReplacesIt) {
    for (const OddFile& odd : kOddFiles) {
        for (const char* name : {"configzorb.ini", "politica.ini"}) {
            SCOPED_TRACE(std::string(odd.what) + " as " + name);
            zt::TempDir tmp;
            const std::string path = tmp.file(name);
            odd.make(path, tmp.path);
            const int rc = in_child([&] {
                alarm(20);  // a read that waits is the fault
                zr::IniFile in(path);
                if (in.read("zorbling", "rojo", -7) != -7 ||
                    in.read("politica", "aceptada", -7) != -7)
                    return 1;
                zr::IniFile out(path);
                out.write("zorbling", "rojo", 3);
                return out.close() == odd.save_replaces ? 0 : 2;
            });
            ASSERT_EQ(rc, 0) << "1: read something, 2: the save did not do what it should, "
                                "142: the read waited for ever";
            struct stat st;
            ASSERT_EQ(lstat(path.c_str(), &st), 0);
            if (odd.save_replaces) {
                ASSERT_TRUE(S_ISREG(st.st_mode));
                EXPECT_NE(zt::read_file(path).find("rojo = 3"), std::string::npos);
            } else {
                EXPECT_TRUE(S_ISDIR(st.st_mode));
            }
            if (fs::exists(tmp.file("elsewhere"))) {
                EXPECT_TRUE(fs::is_fifo(tmp.file("elsewhere"))) << "the link's target was written";
            }
            EXPECT_EQ(strays(tmp.path, {name, "elsewhere"}), "");
        }
    }
}

// The same through the game: FIFOs for both files, and the run goes on.
TEST(StorageFaults, TheGameDoesNotWaitOnAFifoInPlaceOfItsFiles) {
    zt::TempDir tmp;
    ASSERT_EQ(mkfifo(tmp.file("configzorb.ini").c_str(), 0644), 0);
    ASSERT_EQ(mkfifo(tmp.file("politica.ini").c_str(), 0644), 0);
    const pid_t pid = zt::start_binary(
        {"--headless", "--data-dir", tmp.path, "--room", "room0_ozz", "--frames", "60"}, "",
        [] { alarm(60); });
    EXPECT_EQ(zt::wait_binary(pid), 0) << "142: it waited on the FIFO until the alarm";
    ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(tmp.file("configzorb.ini"))))
        << "the menu's save replaced the FIFO";
    EXPECT_NE(zt::read_file(tmp.file("configzorb.ini")).find("juego = 1"), std::string::npos);
}

// ---- planted links ---------------------------------------------------------------------

// A link planted in the data folder never lets a save write outside it.
TEST(StorageFaults, APlantedLinkNeverTakesTheSaveOutsideTheFolder) {
    struct Case {
        const char* what;
        const char* link;  // planted in the data folder, pointing outside
    };
    const Case cases[] = {
        {"at the fixed temporary name of earlier versions", "configzorb.ini.tmp"},
        {"as the settings file itself", "configzorb.ini"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        zt::TempDir tmp, outside;
        const std::string victim = outside.file("victim");
        zt::write_file(victim, "not the game's\n");
        ASSERT_EQ(symlink(victim.c_str(), tmp.file(c.link).c_str()), 0);

        zr::Runtime rt;
        rt.headless = true;
        rt.data_dir = tmp.path;
        set_globals_for(rt, 5);
        shell::save_all_settings();

        EXPECT_EQ(zt::read_file(victim), "not the game's\n");
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(tmp.file("configzorb.ini"))));
        EXPECT_EQ(save_number(zt::read_file(tmp.file("configzorb.ini"))), 5);
        EXPECT_EQ(strays(tmp.path), "") << "a planted link is not the game's to keep";
    }
}

// ---- two copies of the game ------------------------------------------------------------

// A player starts the game twice on one data folder: both save over and over
// while the file is read; every read is one whole save.
TEST(StorageFaults, TwoCopiesSavingAtOnceNeverTearTheFile) {
    zt::TempDir tmp;
    constexpr long kSaves = 400;
    pid_t savers[2];
    for (int k = 0; k < 2; ++k) {
        std::fflush(nullptr);
        savers[k] = fork();
        if (savers[k] == 0) {
            alarm(60);
            zr::Runtime rt;
            rt.headless = true;
            rt.data_dir = tmp.path;
            for (long i = 0; i < kSaves; ++i) {
                set_globals_for(rt, 1 + 2 * i + k);  // odd and even: both copies' saves
                shell::save_all_settings();
            }
            _exit(0);
        }
    }
    long reads = 0, torn = 0, missing = 0;
    std::string example;
    for (int running = 2; running > 0;) {
        running = 0;
        for (pid_t p : savers)
            if (waitpid(p, nullptr, WNOHANG) == 0) ++running;
        if (!fs::exists(tmp.file("configzorb.ini"))) {
            ++missing;  // before the first save; once there it never goes
            continue;
        }
        const std::string text = zt::read_file(tmp.file("configzorb.ini"));
        ++reads;
        if (save_number(text) < 0 && torn++ == 0) example = text;
    }
    std::printf("%ld reads during %ld saves of each copy\n", reads, kSaves);
    EXPECT_EQ(torn, 0) << "of " << reads << " reads; the first:\n" << example;
    EXPECT_GT(reads, 0);
    EXPECT_GE(save_number(zt::read_file(tmp.file("configzorb.ini"))), 0);
    EXPECT_EQ(strays(tmp.path), "");
}

// ---- a file-size limit on the game -------------------------------------------------------

// `ulimit -f 0`: the first save writes past the limit. The game goes on (the
// signal of the limit does not kill it), the save fails and the file stays.
TEST(StorageFaults, TheGameSurvivesAFileSizeLimitAndKeepsTheOldFile) {
    zt::TempDir tmp;
    zt::write_file(tmp.file("configzorb.ini"), kPlayedFile);
    zt::write_file(tmp.file("politica.ini"), kAccepted);
    const pid_t pid = zt::start_binary(
        {"--headless", "--data-dir", tmp.path, "--room", "room0_ozz", "--frames", "60"}, "", [] {
            const rlimit none{0, 0};
            setrlimit(RLIMIT_FSIZE, &none);
        });
    EXPECT_EQ(zt::wait_binary(pid), 0) << "153: killed by SIGXFSZ";
    EXPECT_EQ(zt::read_file(tmp.file("configzorb.ini")), kPlayedFile);
    EXPECT_EQ(strays(tmp.path), "");
}

}  // namespace
