// The fuzzer's seed corpus through the settings and privacy readers: the
// awkward files a hand, another tool or a crash can leave behind.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/fuzz/settings_check.h"
#include "tests/harness.h"

namespace {

TEST(SettingsCorpus, EveryAwkwardFileReadsAsValidGlobalsAndReadsBackEqual) {
    namespace fs = std::filesystem;
    const fs::path corpus = fs::path(ZORBLING_SOURCE_DIR) / "tests/fuzz/corpus";
    zt::Sim sim;  // the runtime that holds the globals
    int files = 0;
    for (const auto& entry : fs::directory_iterator(corpus)) {
        if (!entry.is_regular_file()) continue;
        const std::string bytes = zt::read_file(entry.path().string());
        const std::string why = fuzzcheck::settings_and_policy(
            sim.dir.path, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        EXPECT_EQ(why, "") << entry.path().filename();
        ++files;
    }
    EXPECT_GE(files, 20) << "the corpus is in " << corpus;
}

}  // namespace
