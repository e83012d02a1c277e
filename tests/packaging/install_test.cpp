// The game as a player or a packager gets it: installed with `cmake --install`
// into a temporary prefix, and as a Debian package unpacked into a temporary
// root. Each is run from another folder with nothing pointing at the build,
// and must play exactly as the build does.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "tests/harness.h"

namespace {
namespace fs = std::filesystem;

// The string in single quotes, for the shell.
std::string shq(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Runs a shell command; its exit status, with stdout+stderr in `out`.
int sh(const std::string& cmd, std::string* out = nullptr) {
    FILE* p = popen((cmd + " 2>&1").c_str(), "r");
    if (!p) return -1;
    std::string text;
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) text.append(buf, n);
    const int st = pclose(p);
    if (out) *out = text;
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

constexpr const char* kMatch = "--headless --room room_juego1 --frames 120 --seed 3";

// `bin` plays the match from `cwd`, with a home of its own and no
// ZORBLING_ASSETS; the dump, or "" after a failure.
std::string play(const std::string& bin, const std::string& cwd) {
    const std::string dump = cwd + "/match.json";
    std::string out;
    const int rc = sh("cd " + shq(cwd) + " && env -u ZORBLING_ASSETS HOME=" + shq(cwd) +
                          " XDG_DATA_HOME=" + shq(cwd + "/xdg") + " " + shq(bin) + " " + kMatch +
                          " --dump " + shq(dump),
                      &out);
    EXPECT_EQ(rc, 0) << bin << ": " << out;
    EXPECT_EQ(out, "") << bin << " complained";  // about missing pictures, fonts or sounds
    return rc == 0 ? zt::read_file(dump) : "";
}

// The same match played by the build's own binary.
const std::string& build_dump() {
    static const std::string dump = [] {
        zt::TempDir cwd;
        return play(ZORBLING_BIN, cwd.path);
    }();
    return dump;
}

void expect_same_match(const std::string& dump) {
    ASSERT_FALSE(build_dump().empty());
    ASSERT_FALSE(dump.empty());
    const nlohmann::json j = nlohmann::json::parse(dump);
    EXPECT_EQ(j["room"], "room_juego1");
    EXPECT_EQ(j["frame"], 120);
    EXPECT_FALSE(j["entities"].empty());
    // Shapes come from the sprite metadata and sound lengths from the presets:
    // a game that found only part of its data plays differently.
    EXPECT_EQ(dump, build_dump());
}

// Width and height from a PNG's header.
std::pair<int, int> png_size(const std::string& file) {
    const std::string s = zt::read_file(file);
    if (s.size() < 24 || s.compare(1, 3, "PNG") != 0) return {0, 0};
    auto be32 = [&s](size_t at) {
        int v = 0;
        for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(s[at + i]);
        return v;
    };
    return {be32(16), be32(20)};
}

// The files of a data folder the game reads: atlases and their pages, the
// sprite metadata and the sound presets.
std::set<std::string> game_data_files(const fs::path& dir) {
    std::set<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        const fs::path& p = e.path();
        if (e.is_regular_file() && (p.extension() == ".atlas" || p.extension() == ".qoi" ||
                                    p.filename() == "sounds.txt" || p.filename() == "sprites.meta"))
            files.insert(fs::relative(p, dir).generic_string());
    }
    return files;
}

// What an install holds, under its prefix.
void expect_installed_tree(const fs::path& prefix) {
    // All the data of the build, and nothing else.
    const std::set<std::string> built = game_data_files(fs::path(ZORBLING_BUILD_DIR) / "assets");
    EXPECT_GT(built.size(), 10u);
    EXPECT_EQ(game_data_files(prefix / "share/zorbling"), built);
    for (const char* f :
         {"bin/zorbling", "share/zorbling/sprites.meta", "share/zorbling/atlas/kit.atlas",
          "share/zorbling/atlas/kit_0.qoi", "share/zorbling/screens/sounds.txt",
          "share/zorbling/games/game01/sounds.txt", "share/applications/zorbling.desktop",
          "share/metainfo/com.zorbling.party.metainfo.xml",
          "share/icons/hicolor/scalable/apps/zorbling.svg", "share/man/man6/zorbling.6.gz"})
        EXPECT_TRUE(fs::is_regular_file(prefix / f)) << f;
    // The fonts are links to the system's font packages, and they resolve.
    for (const char* f : {"share/zorbling/fonts/font0.otf", "share/zorbling/fonts/fnt_name.otf"}) {
        EXPECT_TRUE(fs::is_symlink(prefix / f)) << f;
        EXPECT_TRUE(fs::is_regular_file(prefix / f)) << f << " points nowhere";
    }
    for (int size : {64, 128, 256, 512}) {
        const std::string px = std::to_string(size);
        const fs::path icon =
            prefix / ("share/icons/hicolor/" + px + "x" + px + "/apps/zorbling.png");
        EXPECT_EQ(png_size(icon.string()), std::make_pair(size, size)) << icon;
    }
}

class Install : public ::testing::Test {
protected:
    void SetUp() override {
        std::string out;
        ASSERT_EQ(sh(shq(ZORBLING_CMAKE) + " --install " + shq(ZORBLING_BUILD_DIR) +
                         " --component game --prefix " + shq(prefix.path),
                     &out),
                  0)
            << out;
    }
    std::string bin() const { return prefix.file("bin/zorbling"); }

    zt::TempDir prefix, elsewhere;
};

TEST_F(Install, PrefixHoldsTheGameAndPlaysFromAnotherFolder) {
    expect_installed_tree(prefix.path);
    expect_same_match(play(bin(), elsewhere.path));

    // Nothing in the program leads back to the folders it was built from.
    const std::string program = zt::read_file(bin());
    ASSERT_FALSE(program.empty());
    for (const std::string& dir : {std::string(ZORBLING_BUILD_DIR) + "/assets",
                                   std::string(ZORBLING_SOURCE_DIR) + "/assets"})
        EXPECT_EQ(program.find(dir), std::string::npos) << dir;
}

TEST_F(Install, ProgramWithoutItsDataSaysSoAndTheVariableOverrides) {
    const std::string lonely = elsewhere.file("zorbling");
    fs::copy_file(bin(), lonely);
    fs::permissions(lonely, fs::perms::owner_exec, fs::perm_options::add);
    std::string out;
    const std::string env = "cd " + shq(elsewhere.path) +
                            " && env -u ZORBLING_ASSETS HOME=" + shq(elsewhere.path) + " ";
    EXPECT_EQ(sh(env + shq(lonely) + " --headless --frames 5", &out), 1);
    EXPECT_NE(out.find("no game data in "), std::string::npos) << out;
    EXPECT_NE(out.find(elsewhere.path + "/assets"), std::string::npos) << out;
    EXPECT_NE(out.find("ZORBLING_ASSETS"), std::string::npos) << out;
    // --help and --version need no data.
    EXPECT_EQ(sh(env + shq(lonely) + " --version", &out), 0) << out;

    EXPECT_EQ(sh(env + "ZORBLING_ASSETS=" + shq(prefix.file("share/zorbling")) + " " + shq(lonely) +
                     " --headless --frames 5",
                 &out),
              0)
        << out;
    EXPECT_EQ(sh(env + "ZORBLING_ASSETS=" + shq(elsewhere.path) + " " + shq(bin()) +
                     " --headless --frames 5",
                 &out),
              1);
    EXPECT_NE(out.find("ZORBLING_ASSETS is " + elsewhere.path + ", which holds no game data"),
              std::string::npos)
        << out;
}

TEST_F(Install, DesktopEntryAppStreamDataAndManualPassTheirCheckers) {
    std::string out;
    EXPECT_EQ(sh("desktop-file-validate " + shq(prefix.file("share/applications/zorbling.desktop")),
                 &out),
              0)
        << out;
    EXPECT_EQ(out, "");
    EXPECT_EQ(sh("appstreamcli validate --no-net --pedantic " +
                     shq(prefix.file("share/metainfo/com.zorbling.party.metainfo.xml")),
                 &out),
              0)
        << out;

    const std::string man = prefix.file("share/man/man6/zorbling.6.gz");
    ASSERT_EQ(sh("man --warnings -E UTF-8 -l " + shq(man) + " >/dev/null", &out), 0) << out;
    EXPECT_EQ(out, "") << "warnings in the manual page";
    // Every option the program knows is in the manual.
    std::string page, help;
    ASSERT_EQ(sh("zcat " + shq(man), &page), 0);
    ASSERT_EQ(sh(shq(bin()) + " --help", &help), 0);
    std::set<std::string> options;
    // Every "--word" of the help text: two dashes, a letter, then letters and dashes.
    const auto lower = [](char c) { return c >= 'a' && c <= 'z'; };
    for (size_t at = help.find("--"); at != std::string::npos; at = help.find("--", at + 2)) {
        size_t end = at + 2;
        if (end >= help.size() || !lower(help[end])) continue;
        while (end < help.size() && (lower(help[end]) || help[end] == '-')) ++end;
        options.insert(help.substr(at, end - at));
    }
    EXPECT_GE(options.size(), 15u) << help;
    for (const std::string& o : options) {
        std::string roff;
        for (char c : o) roff += c == '-' ? std::string("\\-") : std::string(1, c);
        EXPECT_NE(page.find(roff), std::string::npos) << o << " is not in the manual page";
    }
}

// Builds the package once, into a temporary folder, and unpacks it into a
// temporary root, as dpkg would install it.
TEST(DebPackage, BuildsWithItsLibrariesAndPlaysUnpacked) {
    zt::TempDir work, root, elsewhere;
    std::string out;
    // cpack runs the build's preinstall step, a no-op on a built tree.
    ASSERT_EQ(sh("cd " + shq(work.path) + " && " + shq(ZORBLING_CPACK) + " -G DEB --config " +
                     shq(std::string(ZORBLING_BUILD_DIR) + "/CPackConfig.cmake") + " -B " +
                     shq(work.path),
                 &out),
              0)
        << out;
    std::vector<fs::path> debs;
    for (const auto& e : fs::directory_iterator(work.path))
        if (e.path().extension() == ".deb") debs.push_back(e.path());
    ASSERT_EQ(debs.size(), 1u) << out;
    const std::string deb = shq(debs[0].string());

    std::string fields;
    ASSERT_EQ(sh("dpkg-deb --field " + deb + " Package Version Section Depends", &fields), 0)
        << fields;
    EXPECT_NE(fields.find("Package: zorbling\n"), std::string::npos) << fields;
    EXPECT_NE(fields.find("Section: games\n"), std::string::npos) << fields;
    // The libraries found by dpkg-shlibdeps, and the font packages the data links to.
    for (const char* dep : {"libsdl2-2.0-0 (", "libsdl2-image-2.0-0 (", "libsdl2-mixer-2.0-0 (",
                            "libsdl2-ttf-2.0-0 (", "libbox2d2 (", "libstdc++6 (", "libc6 (",
                            "fonts-dosis", "fonts-lemonada"})
        EXPECT_NE(fields.find(dep), std::string::npos) << dep << " missing in\n" << fields;

    ASSERT_EQ(sh("dpkg -x " + deb + " " + shq(root.path), &out), 0) << out;
    const fs::path usr = fs::path(root.path) / "usr";
    expect_installed_tree(usr);
    const std::string bin = (usr / "bin/zorbling").string();
    // The program says the version the package has.
    ASSERT_EQ(sh(shq(bin) + " --version", &out), 0) << out;
    const size_t field = fields.find("Version: ");
    ASSERT_NE(field, std::string::npos) << fields;
    const size_t from = field + 9;
    const std::string version = fields.substr(from, fields.find_first_of(" \t\n", from) - from);
    ASSERT_FALSE(version.empty()) << fields;
    EXPECT_EQ(out, "zorbling " + version + "\n");
    // Stripped, as Debian packages are.
    ASSERT_EQ(sh("file -b " + shq(bin), &out), 0);
    EXPECT_NE(out.find(", stripped"), std::string::npos) << out;

    expect_same_match(play(bin, elsewhere.path));
}

}  // namespace
