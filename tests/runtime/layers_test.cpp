// The layer check (scripts/check_layers.sh) on planted trees: what it lets
// through and what it reports, line by line.
#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "tests/harness.h"

namespace {

// Holds the outcome of one script run. The findings are a set, so the order of the report does not
// matter and two reports on the same line count once.
struct Check {
    int status;
    std::set<std::string> findings;  // "file:line"
};

// Runs the script on the tree and reads its output to the end before closing the pipe. Stderr is
// merged in, so errors from the shell pass through the same parser.
Check run_check(const zt::TempDir& tree) {
    const std::string cmd =
        "bash " ZORBLING_SOURCE_DIR "/scripts/check_layers.sh " + tree.path + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    char buf[4096];
    size_t n;
    while (p && (n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    // pclose returns a wait status, which is unpacked below. A failed popen or a script killed by
    // a signal both end up as -1, which matches neither of the expected 0 and 1.
    const int st = p ? pclose(p) : -1;
    Check c{WIFEXITED(st) ? WEXITSTATUS(st) : -1, {}};
    std::istringstream lines(out);
    for (std::string l; std::getline(lines, l);) {
        // Cuts the line at its second colon: "kit/props.cpp:2: text" becomes "kit/props.cpp:2".
        // Lines with fewer than two colons are dropped, so a summary line does no harm.
        const auto colon = l.find(':');
        const auto second = colon == std::string::npos ? colon : l.find(':', colon + 1);
        if (second != std::string::npos) c.findings.insert(l.substr(0, second));
    }
    return c;
}

// A new tree has no subfolders, so the parents are created before the file is written.
void plant(const zt::TempDir& tree, const std::string& file, const std::string& text) {
    const std::filesystem::path p = std::filesystem::path(tree.path) / file;
    std::filesystem::create_directories(p.parent_path());
    zt::write_file(p.string(), text);
}

// Everything a game, the kit, a screen and the shell may do.
void plant_clean(const zt::TempDir& tree) {
    plant(tree, "games/game05/game05.h",
          "#pragma once\n#include <cmath>\n#include <string_view>\n#include \"kit/hold_button.h\"\n"
          "#include \"runtime/api.h\"\n");
    // Near misses for the search: the call inside a comment, rt() as a member through a dot or an
    // arrow, and start(), whose name merely ends in the same letters.
    plant(tree, "games/game05/players.cpp",
          "#include \"games/game05/game05.h\"\n"
          "// zr::rt() in a comment does not count\n"
          "void f(Thing& t) { t.rt(); p->rt(); start(); }\n");
    // The permission runs one way. Game 13 may include game 1, while the reverse include is
    // planted as an error in the next test.
    plant(tree, "games/game13/players.cpp",
          "#include \"games/game01/game01.h\"  // football's runners, on the list\n"
          "#include \"games/game13/game13.h\"\n");
    plant(tree, "kit/confetti.cpp", "#include \"runtime/particles.h\"\n#include <vector>\n");
    plant(tree, "shell/settings.cpp", "#include \"runtime/storage.h\"\n");
}

TEST(LayerCheck, ACleanTreePasses) {
    zt::TempDir tree;
    plant_clean(tree);
    const Check c = run_check(tree);
    EXPECT_EQ(c.status, 0);
    // The streamed part is evaluated only on failure, when the set has at least one element, so
    // begin() can be dereferenced.
    EXPECT_TRUE(c.findings.empty()) << *c.findings.begin();
}

TEST(LayerCheck, ReportsEveryForbiddenIncludeAndEveryReachForTheRuntime) {
    zt::TempDir tree;
    // The allowed files are planted as well, so a false report on one of them breaks the exact
    // comparison at the end.
    plant_clean(tree);
    plant(tree, "games/game05/bad.cpp",
          "#include <SDL.h>\n"                                 // 1
          "#include <box2d/box2d.h>\n"                         // 2
          "#include \"runtime/runtime.h\"\n"                   // 3
          "#include \"games/game04/game04.h\"\n"               // 4: game 4 owns nothing game 5 uses
          "#include \"games/game05/game05.h\"\n"               // 5: fine
          "  #  include <SDL2/SDL_mixer.h>\n"                  // 6
          "long f() { return zr::rt().frame(); }\n"            // 7
          "void g() { zr::Runtime::get().room_restart(); }\n"  // 8
          "#include \"tools/x.h\"\n");                         // 9
    plant(tree, "games/game01/x.h", "#include \"games/game13/game13.h\"\n");  // the other way
    // The leading :: must not hide the call from the search.
    plant(tree, "kit/props.cpp", "#include <SDL2/SDL.h>\nint n = ::zr::rt().frame();\n");
    plant(tree, "screens/menu.cpp", "#include <box2d/b2_body.h>\n");
    plant(tree, "shell/madre.cpp", "using namespace zr;\nvoid h() {\n  if (rt().frame()) {}\n}\n");
    const Check c = run_check(tree);
    EXPECT_EQ(c.status, 1);
    // Compared for equality, so the gap at bad.cpp:5 matters: a game's include of its own header
    // must stay unreported.
    const std::set<std::string> expected = {
        "games/game05/bad.cpp:1", "games/game05/bad.cpp:2", "games/game05/bad.cpp:3",
        "games/game05/bad.cpp:4", "games/game05/bad.cpp:6", "games/game05/bad.cpp:7",
        "games/game05/bad.cpp:8", "games/game05/bad.cpp:9", "games/game01/x.h:1",
        "kit/props.cpp:1",        "kit/props.cpp:2",        "screens/menu.cpp:1",
        "shell/madre.cpp:3"};
    EXPECT_EQ(c.findings, expected);
}

}  // namespace
