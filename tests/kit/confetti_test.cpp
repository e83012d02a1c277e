// Confetti: one system per room, the burst and drizzle patterns, gone at the
// next room start.
#include "kit/confetti.h"

#include <set>

#include "tests/kit/kit_fixture.h"

// These checks shower confetti inside a booted room and read the particles back through the system
// whose id the global "particles" holds. KitSim boots into the first of the two empty rooms here,
// and the second is somewhere to leave for. A third room places an entity that asks for a shower
// from its create hook. Together they follow a system from its first shower, over a room change,
// to the end of the game.
ZR_ROOM(room_t_kit) {}
ZR_ROOM(room_t_kit2) {}

// Showers as soon as it is created, before the room has started.
struct obj_t_lluvia_temprana : zr::Entity {
    ZR_ENTITY(obj_t_lluvia_temprana, zr::Entity)
    void on_create() override { kit::confetti_drizzle(); }
};
ZR_DEFINE(obj_t_lluvia_temprana) {}
ZR_ROOM(room_t_kit3) {
    r.place("obj_t_lluvia_temprana", 0, 0);
}

namespace {

using kt::KitSim;

// Looks the id up again at each call, because a room change puts another id in the global; a
// pointer kept from before would be stale. Null means that the system is gone, as after
// end_game().
const zr::ParticleWorld::System* confetti_system() {
    return zr::rt().particles().system(zr::global("particles").as_int());
}

TEST(Confetti, BurstIs7x16AndDrizzle7x4AlongTheTopEdge) {
    KitSim k;
    kit::confetti_burst();
    const auto* sys = confetti_system();
    ASSERT_NE(sys, nullptr);
    EXPECT_EQ(sys->depth, -1005) << "above the score display at -999";
    ASSERT_EQ(sys->particles.size(), 112u);
    std::set<double> xs;
    for (const auto& p : sys->particles) {
        xs.insert(p.x);
        EXPECT_EQ(p.y, -80);
        EXPECT_GE(p.life, 100);
        EXPECT_LE(p.life, 360);
        EXPECT_GE(p.size, 0.4);
        EXPECT_LE(p.size, 1);
        EXPECT_GE(p.speed, 7);
        EXPECT_LE(p.speed, 8);
    }
    // The set folds the particles of a column into one x: 7 columns 200 px apart, with 16
    // particles each, make the 112 above.
    EXPECT_EQ(xs, (std::set<double>{0, 200, 400, 600, 800, 1000, 1200}));
    kit::confetti_drizzle();
    EXPECT_EQ(kit::confetti_count(), 140) << "28 more";
    k.sim.run(1);
    EXPECT_EQ(kit::confetti_count(), 140) << "they live 100 frames at least";
    EXPECT_EQ(k.sim.count("DemoControl"), 1);
}

TEST(Confetti, GoneAtTheNextRoomStartWhichBuildsAFreshSystem) {
    struct Case {
        const char* how;
        void (*leave)();
    };
    const Case cases[] = {{"restart", [] { zr::room_restart(); }},
                          {"another room", [] { zr::room_goto("room_t_kit2"); }}};
    for (const Case& c : cases) {
        KitSim k;
        kit::confetti_burst();
        // Only the id is kept over the room change, to show that the global has moved on to
        // another system.
        const int before = zr::global("particles").as_int();
        c.leave();
        k.sim.run(1);
        EXPECT_EQ(kit::confetti_count(), 0) << c.how;
        EXPECT_NE(zr::global("particles").as_int(), before) << c.how;
        ASSERT_NE(confetti_system(), nullptr) << c.how;
        EXPECT_EQ(confetti_system()->depth, -1005);
        EXPECT_EQ(k.sim.count("DemoControl"), 1) << c.how << ": one persistent controller";
        kit::confetti_drizzle();
        EXPECT_EQ(kit::confetti_count(), 28) << c.how << ": the new room's system works";
    }
}

TEST(Confetti, ShowerAskedForWhileTheRoomIsCreatedFalls) {
    KitSim k;
    zr::room_goto("room_t_kit3");
    k.sim.run(1);
    ASSERT_EQ(k.sim.rt.room(), "room_t_kit3");
    EXPECT_EQ(kit::confetti_count(), 28);
    EXPECT_EQ(confetti_system()->depth, -1005);
}

TEST(Confetti, GameEndDestroysTheSystem) {
    KitSim k;
    kit::confetti_burst();
    ASSERT_NE(confetti_system(), nullptr);
    k.sim.rt.end_game();
    EXPECT_EQ(confetti_system(), nullptr);
}

TEST(Confetti, CentredOnAMovedScreen) {
    KitSim k;
    // The two numbers are the centre of the view: 1640 - 640 puts the first column at 1000, the
    // last is 1200 further on at 2200, and 1360 - 360 - 80 gives the y of 920.
    kit::confetti_drizzle(1640, 1360);  // a view 1000 px right and down
    std::set<double> xs;
    for (const auto& p : confetti_system()->particles) {
        xs.insert(p.x);
        EXPECT_EQ(p.y, 920);
    }
    EXPECT_EQ(*xs.begin(), 1000);
    EXPECT_EQ(*xs.rbegin(), 2200);
}

}  // namespace
