// The settings file: first-run defaults, the two saves and their key order,
// reading back what was written, and files a hand or a crash has damaged.
#include "shell/settings.h"

#include <cmath>
#include <map>

#include "tests/shell/shell_fixture.h"

namespace {

// Follows the settings from file to globals and back. A test writes a file or none, boots a room
// so that the values are read, then checks the globals or the text written afterwards. Entering
// the menu both raises cartelrate and saves everything, so tests that need the file or the counter
// left alone boot into a game room instead. The table shell::kSettings supplies each key with its
// global and range, while the list below fixes the order in which keys must appear in the saved
// file.
const char* const kSaveOrder[] = {
    "azul",           "rojo",         "sonido",           "cartelduelo",
    "cartelchocones", "cartelbotes",  "cartelcaritas",    "juego",
    "cartelrockets",  "cartelbox",    "cartelhombrevela", "cartelduelo26",
    "carteljirafa41", "cartelninjas", "cartelgangsters",  "cartelglobos",
    "cartelrate"};

// Finds a table entry by its key. An unknown key throws, so a misspelt one in a test fails loudly.
const shell::Setting& setting(const std::string& key) {
    for (const shell::Setting& s : shell::kSettings)
        if (key == s.key) return s;
    throw std::logic_error("no key " + key);
}

// Boots into the menu with a settings file (or none) and runs its first frame.
void boot_with(zt::Sim& sim, const std::string* file) {
    // A null pointer means a first run with no file. Otherwise the file has to be in place before
    // boot, which reads it.
    if (file) zt::write_config(sim.dir, *file);
    sim.boot("room0_ozz");
    ASSERT_TRUE(zt::run_until_in(sim, "room0_ozz"));
}

TEST(ShellSettings, FirstRunGivesDefaultsAndTheMenuSavesAllSeventeenKeysInOrder) {
    zt::Sim sim;
    boot_with(sim, nullptr);
    EXPECT_EQ(sim.g("rojo"), 0);
    EXPECT_EQ(sim.g("azul"), 0);
    EXPECT_EQ(sim.g("sonido"), 1);
    // The key juego is held in a global named jue, so tests use one name for the file and the
    // other for the running game.
    EXPECT_EQ(sim.g("jue"), 1);
    for (const shell::Setting& s : shell::kSettings) {
        const std::string key = s.key;
        // cartelrate is left out because entering the menu has already raised it.
        if (key.rfind("cartel", 0) == 0 && key != "cartelrate") {
            EXPECT_EQ(sim.g(s.global), 0) << key;
        }
    }
    for (int n = 1; n <= 44; ++n) {
        EXPECT_EQ(sim.g(shell::score_name(1, n)), 0);
        EXPECT_EQ(sim.g(shell::score_name(2, n)), 0);
    }
    const std::string text = zt::read_file(sim.dir.file("configzorb.ini"));
    ASSERT_FALSE(text.empty()) << "entering the menu saves the settings";
    // Position 0: the section header must come before anything else in the file.
    EXPECT_EQ(text.find("[zorbling]"), 0u) << text;
    const std::vector<std::string> keys = zt::keys_in_file(text);
    // Stops here if the count is wrong, which keeps the index into the expected order within its
    // seventeen entries.
    ASSERT_EQ(keys.size(), 17u) << text;
    for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(keys[i], kSaveOrder[i]);
}

TEST(ShellSettings, SavedValuesReadBackEqualInTheNextRun) {
    std::string saved;
    std::map<std::string, double> wanted;
    {
        zt::Sim sim;
        boot_with(sim, nullptr);
        double v = 3;
        for (const shell::Setting& s : shell::kSettings) {
            // Three keys get values that fit their narrower ranges. The others count up from 3, so
            // each has its own number and two keys swapped on the way would be noticed.
            const double value = std::string(s.key) == "sonido"       ? 0
                                 : std::string(s.key) == "juego"      ? 37
                                 : std::string(s.key) == "cartelrate" ? -50
                                                                      : v++;
            zr::global(s.global) = value;
            wanted[s.global] = value;
        }
        shell::save_all_settings();
        saved = zt::read_file(sim.dir.file("configzorb.ini"));
    }
    zt::Sim next;
    // The next run starts with a fresh Sim, so the saved text is put in its folder before it
    // boots.
    zt::write_config(next.dir, saved);
    next.boot("room_juego37");  // not the menu: nothing raises or saves on the way
    next.run(2);
    for (const auto& [global, value] : wanted) EXPECT_EQ(next.g(global), value) << global;
}

TEST(ShellSettings, SavingTheMatchTotalsWritesOnlyThoseTwo) {
    zt::Sim sim;
    // The file starts with values that differ from those set in memory below: sonido 0 against 1,
    // juego 12 against 20. Had the save written more than the two totals, the file's old values
    // would be gone.
    zt::write_config(sim.dir, "[zorbling]\nsonido = 0\njuego = 12\n");
    sim.boot("room_juego12");
    sim.run(2);
    zr::global("rojo") = 4;
    zr::global("azul") = 9;
    zr::global("sonido") = 1;
    zr::global("jue") = 20;
    shell::save_match_totals();
    const std::string text = zt::read_file(sim.dir.file("configzorb.ini"));
    EXPECT_NE(text.find("rojo = 4"), std::string::npos) << text;
    EXPECT_NE(text.find("azul = 9"), std::string::npos) << text;
    EXPECT_NE(text.find("sonido = 0"), std::string::npos) << "the other keys are left alone";
    EXPECT_NE(text.find("juego = 12"), std::string::npos) << text;
}

// Every value is a whole number in its key's range, else its replacement.
TEST(ShellSettings, ValuesAreWholeNumbersInTheirRange) {
    struct Case {
        const char* key;
        double raw, want;
    };
    // A value that is out of range or not whole gives way to the key's replacement, as 45 gives 1
    // for juego and -4 gives 0 for rojo. cartelrate differs at its upper end: 5000 is cut to 1000,
    // while -51 falls back to 0. NAN and INFINITY are replaced as well.
    const Case cases[] = {
        {"juego", 44, 44},          {"juego", 45, 1},           {"juego", 0, 1},
        {"juego", -3, 1},           {"juego", 7.5, 1},          {"juego", 1e300, 1},
        {"sonido", 0, 0},           {"sonido", 2, 1},           {"sonido", -1, 1},
        {"sonido", 0.5, 1},         {"rojo", 12, 12},           {"rojo", -4, 0},
        {"rojo", 2.5, 0},           {"rojo", 1e12, 0},          {"azul", 999999, 999999},
        {"azul", 1000000, 0},       {"cartelbox", -1, 0},       {"cartelninjas", 3.25, 0},
        {"cartelrate", -50, -50},   {"cartelrate", -51, 0},     {"cartelrate", 22, 22},
        {"cartelrate", 1000, 1000}, {"cartelrate", 5000, 1000}, {"cartelrate", 19.5, 0},
        {"juego", NAN, 1},          {"rojo", INFINITY, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shell::checked_value(setting(c.key), c.raw), c.want) << c.key << " " << c.raw;
}

// Damaged files: every global comes out valid, nothing crashes.
TEST(ShellSettings, GarbageTruncatedAndHostileFilesGiveValidValues) {
    // 2 << 20 is 2,097,152 characters, added after a valid key to make the file far too big.
    const std::string big(2 << 20, 'x');
    std::string binary = "[zorbling]\njuego = 9\n";
    // Added as a single character, because appending a string literal would stop at the zero byte
    // and leave it out.
    binary += '\0';
    binary += "\xff\xfe\x01rojo = 3\n";
    // Each body is damaged in its own way. The test asks only for valid values and leaves open
    // which ones, so it does not settle how, for instance, duplicate keys are resolved.
    const std::map<std::string, std::string> files = {
        {"empty", ""},
        {"garbage", "\x89PNG\r\n\x1a\n\x7f\x80\x81 ==== [[[ ]]] ;;;"},
        {"binary", binary},
        {"too big", "[zorbling]\njuego = 5\n" + big},
        {"truncated", "[zorbling]\nazul = 3\nrojo = 2\nsoni"},
        {"truncated section", "[zorbl"},
        {"no section", "juego = 7\nrojo = 4\n"},
        {"other section", "[otro]\njuego = 7\n"},
        {"out of range",
         "[zorbling]\njuego = 99\nsonido = 2\nrojo = -5\nazul = 3.7\n"
         "cartelrate = -900\ncartelbox = 1e40\n"},
        {"words", "[zorbling]\njuego = twelve\nsonido = on\nrojo = 0x\nazul = 1,5\n"},
        {"non-finite", "[zorbling]\njuego = nan\nsonido = inf\nrojo = -inf\nazul = 1e999\n"},
        {"long line", "[zorbling]\njuego = " + std::string(100000, '9') + "\n"},
        {"duplicate keys", "[zorbling]\njuego = 3\njuego = 80\n"},
        {"stray bytes", "[zorbling]\r\njuego = 4 \r\nsonido=0\r\n=\n==\n[\n]\n"},
    };
    for (const auto& [name, body] : files) {
        SCOPED_TRACE(name);
        zt::Sim sim;
        zt::write_config(sim.dir, body);
        // A game room keeps the menu's raise and save out of it, so the values checked come from
        // reading the damaged file.
        sim.boot("room_juego9");
        sim.run(2);
        const double jue = sim.g("jue");
        EXPECT_TRUE(jue >= 1 && jue <= 44 && jue == std::floor(jue)) << jue;
        EXPECT_TRUE(sim.g("sonido") == 0 || sim.g("sonido") == 1);
        for (const shell::Setting& s : shell::kSettings) {
            const double v = sim.g(s.global);
            // Equal to its own floor means a whole number. The check also catches NaN, which
            // equals nothing, not even itself.
            EXPECT_EQ(v, std::floor(v)) << s.key;
            // The limits come from the table, so this check follows any change made there, while
            // the lines above hold jue to 1 to 44 and sonido to 0 or 1.
            EXPECT_GE(v, s.min) << s.key;
            EXPECT_LE(v, s.max) << s.key;
        }
    }
}

// The good values of a partly damaged file are kept.
TEST(ShellSettings, OneBadKeyFallsBackAloneAndTheMenuRewritesItClean) {
    zt::Sim sim;
    // Good and bad values mixed: rojo, sonido, cartelglobos and cartelrate are valid, while azul
    // is negative, juego is one past 44 and cartelduelo is not whole.
    const std::string body =
        "[zorbling]\nrojo = 7\nazul = -2\njuego = 45\nsonido = 0\ncartelduelo = 2.5\n"
        "cartelglobos = 4\ncartelrate = 3\n";
    boot_with(sim, &body);
    EXPECT_EQ(sim.g("rojo"), 7);
    EXPECT_EQ(sim.g("azul"), 0);
    EXPECT_EQ(sim.g("jue"), 1);
    EXPECT_EQ(sim.g("sonido"), 0);
    EXPECT_EQ(sim.g("cartelduelo"), 0);
    EXPECT_EQ(sim.g("cartelglobos"), 4);
    EXPECT_EQ(sim.g("cartelrate"), 4) << "raised once by the menu";
    const std::string text = zt::read_file(sim.dir.file("configzorb.ini"));
    EXPECT_NE(text.find("azul = 0"), std::string::npos) << text;
    // The line break belongs to the search; without it "juego = 12" would match as well.
    EXPECT_NE(text.find("juego = 1\n"), std::string::npos) << text;
    // The rejected value must be gone from the file, since the menu's save writes the corrected
    // globals.
    EXPECT_EQ(text.find("2.5"), std::string::npos) << text;
}

}  // namespace
