// The smoke puff: a random direction, turn and size; 3 px a frame in that
// direction while it shrinks by 0.005 a frame, gone at size 0.
#include "kit/wr_humo.h"

#include <cmath>

#include "tests/kit/kit_fixture.h"

namespace {

using kt::KitSim;

TEST(SmokePuff, FliesStraightShrinksAndGoesWithinThirtyFrames) {
    KitSim k;
    double smallest = 1, largest = 0;
    for (int i = 0; i < 60; ++i) {
        auto* p = zr::spawn<obj_wr_humo>(640, 360);
        ASSERT_NE(p, nullptr);
        EXPECT_GE(p->xscale, 0.01);
        EXPECT_LE(p->xscale, 0.15);
        EXPECT_EQ(p->xscale, p->yscale);
        EXPECT_GE(p->angulo, 0);
        EXPECT_LT(p->angulo, 360);
        smallest = std::min(smallest, p->xscale);
        largest = std::max(largest, p->xscale);
        const int id = p->id();
        const double scale = p->xscale, dir = p->angulo;
        // Whole frames it lives: the scale goes below 0 after scale / 0.005.
        const int expected = static_cast<int>(std::ceil(scale / 0.005 - 1e-9));
        int lived = 0;
        while (zr::find(id) && lived < 40) {
            k.sim.run(1);
            ++lived;
            if (zr::Entity* now = zr::find(id)) {
                EXPECT_NEAR(now->xscale, scale - 0.005 * lived, 1e-9);
                EXPECT_NEAR(zr::point_distance(640, 360, now->x, now->y), 3.0 * lived, 1e-6);
                EXPECT_NEAR(
                    zr::angle_difference(zr::point_direction(640, 360, now->x, now->y), dir), 0,
                    1e-6);
            }
        }
        EXPECT_EQ(zr::find(id), nullptr);
        EXPECT_GE(lived, 2);
        EXPECT_LE(lived, 30);
        EXPECT_NEAR(lived, expected, 1);
    }
    // The sizes spread over the range.
    EXPECT_LT(smallest, 0.04);
    EXPECT_GT(largest, 0.12);
}

}  // namespace
