// The random players of --autoplay, the soak and the benchmark: what they
// press over ten minutes of frames, and that a seed gives the same presses.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "runtime/driver.h"
#include "tests/harness.h"

namespace {

// Frame numbers are those passed to feed, so `to - from` is the length in frames: down at 100 and
// up at 103 is 3.
struct Press {
    long from, to;  // down at `from`, up at `to`
};

// Ten minutes of presses of both players (index 0 red, 1 blue).
std::vector<Press> presses_of(uint64_t seed, int side, std::vector<long>* starts = nullptr) {
    // One player plays both sides, and the lambda sorts its keys into red and blue. A press still
    // down at the last frame has a start but no entry in the returned list, so `starts` can be one
    // longer. Both lists are in frame order because f only rises.
    zr::Autoplay a(seed);
    std::map<int, long> down;
    std::vector<Press> out[2];
    std::vector<long> st[2];
    for (long f = 0; f < 36000; ++f) {
        a.feed(f, [&](int key, bool d) {
            const int s = key == zr::KEY_F1 ? 0 : 1;
            if (d) {
                down[s] = f;
                st[s].push_back(f);
            } else {
                out[s].push_back({down[s], f});
            }
        });
    }
    if (starts) *starts = st[side];
    return out[side];
}

TEST(Autoplay, MixesTapsBurstsHoldsAndLongHoldsForBothPlayers) {
    for (int side = 0; side < 2; ++side) {
        const std::vector<Press> p = presses_of(7, side);
        int taps = 0, holds = 0, long_holds = 0, quick_repeats = 0;
        for (size_t i = 0; i < p.size(); ++i) {
            const long len = p[i].to - p[i].from;
            ASSERT_GE(len, 1);
            if (len <= 5) ++taps;
            if (len >= 60) ++holds;
            if (len >= 300) ++long_holds;
            // Down 100 to 103, then 108 to 110: the gap is 5 and the second press lasts 2, so it
            // counts as a quick repeat.
            if (i > 0 && p[i].from - p[i - 1].to <= 6 && len <= 4) ++quick_repeats;
        }
        EXPECT_GT(p.size(), 300u) << "side " << side;
        EXPECT_GT(taps, 100) << "side " << side;
        EXPECT_GT(holds, 20) << "side " << side;
        EXPECT_GT(long_holds, 3) << "side " << side;
        EXPECT_GT(quick_repeats, 50) << "bursts of quick taps, side " << side;
    }
}

TEST(Autoplay, BothPlayersSometimesPressInTheSameFrame) {
    std::vector<long> red, blue;
    presses_of(3, 0, &red);
    presses_of(3, 1, &blue);
    int together = 0;
    // Both lists come from seed 3, so they describe the same run. The search needs blue sorted,
    // which presses_of gives.
    for (long f : red)
        if (std::binary_search(blue.begin(), blue.end(), f)) ++together;
    EXPECT_GT(together, 20);
}

TEST(Autoplay, TheSameSeedPressesTheSameAndAnotherSeedDoesNot) {
    const std::vector<Press> a = presses_of(42, 0), b = presses_of(42, 0), c = presses_of(43, 0);
    // An assert, not an expect: the loop below indexes b by the size of a.
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].from, b[i].from);
        EXPECT_EQ(a[i].to, b[i].to);
    }
    // A different count settles it. The loop reads c only when the sizes are equal, so its index
    // stays in range.
    bool differs = a.size() != c.size();
    for (size_t i = 0; !differs && i < a.size(); ++i) differs = a[i].from != c[i].from;
    EXPECT_TRUE(differs);
}

// Through the runtime the presses are held keys F1 and F2.
TEST(Autoplay, FeedsTheRuntimeKeys) {
    zt::Sim sim;
    zr::Autoplay a(5);
    // The hook feeds the presses from inside the runtime's own frame, so the loop below only runs
    // frames and counts those on which key_pressed reports each key.
    sim.rt.on_frame_start = [&](zr::Runtime& r) { a.feed(r); };
    sim.start("room0");
    int red = 0, blue = 0;
    for (int i = 0; i < 1200; ++i) {
        sim.rt.run_frame();
        red += sim.rt.key_pressed(zr::KEY_F1);
        blue += sim.rt.key_pressed(zr::KEY_F2);
    }
    EXPECT_GT(red, 10);
    EXPECT_GT(blue, 10);
}

}  // namespace
