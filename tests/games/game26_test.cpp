// Game 26's shared pieces: the large drifting clouds and the classic physics
// particles that other games spawn.
#include "games/game26/game26.h"

#include <cmath>

#include "tests/games/arena_test.h"

namespace {

using namespace game26;

// The shared types on their own, in an arena of another game.
class SharedTypes : public zt::ArenaTest {
protected:
    SharedTypes() : ArenaTest("room_juego27", 26) {}
};

TEST_F(SharedTypes, LargeCloudsDriftLeftUntilTheMatchIsWonAndGoPastTheEdge) {
    enter_without_controller();
    std::vector<zr::Ref<obj_nube_vik>> clouds;
    for (int i = 0; i < 20; ++i) clouds.emplace_back(zr::spawn<obj_nube_vik>(-150, 60 + i * 10));
    for (auto& c : clouds) {
        ASSERT_TRUE(c);
        EXPECT_GE(c->xscale, 0.5);
        EXPECT_LE(c->xscale, 1.3);
        EXPECT_EQ(c->yscale, c->xscale);
        EXPECT_GE(c->velocidad, 0.5);
        EXPECT_LE(c->velocidad, 1.2);
        EXPECT_DOUBLE_EQ(c->alpha, 0.7);
    }
    obj_nube_vik* c = clouds[0].get();
    const double speed = c->velocidad;
    frame();
    EXPECT_NEAR(c->x, -150 - speed, 1e-9);

    // The overlay stops them where they are.
    zr::spawn("obj_win", 640, 360);
    const double held = c->x;
    frames(5);
    EXPECT_EQ(c->x, held);
    sim->first("obj_win")->destroy();
    frame();
    EXPECT_LT(c->x, held);

    // Gone once past x -200: 50 px take at most 100 frames.
    frames(101);
    for (auto& cloud : clouds) EXPECT_FALSE(cloud);
}

TEST_F(SharedTypes, ClassicParticlesDriftFadeAndGo) {
    enter_without_controller();
    particles_at(10, 640, 300, "spr_part_azul");
    std::vector<obj_particulaclasica*> ps = zr::all<obj_particulaclasica>();
    ASSERT_EQ(ps.size(), 10u);
    for (auto* p : ps) {
        EXPECT_EQ(p->sprite(), "spr_part_azul");
        EXPECT_TRUE(p->has_body());
    }
    frame();
    // A small kick (0.01) throws them off slowly, in every direction.
    double left = 0, right = 0;
    for (auto* p : zr::all<obj_particulaclasica>()) {
        EXPECT_GT(p->body_speed(), 0);
        EXPECT_LT(p->body_speed(), 3);
        (p->vx() < 0 ? left : right) += 1;
    }
    EXPECT_GT(left, 0);
    EXPECT_GT(right, 0);
    // 0.02 of opacity a frame: gone after 50 frames.
    frames(47);
    EXPECT_EQ(zr::count<obj_particulaclasica>(), 10);
    frames(2);
    EXPECT_EQ(zr::count<obj_particulaclasica>(), 0);
}

TEST_F(SharedTypes, ClassicParticlesLeavingTheRoomAreRemoved) {
    enter_without_controller();
    obj_particulaclasica* p = zr::spawn<obj_particulaclasica>(640, 300);
    zr::Ref<obj_particulaclasica> ref(p);
    p->set_position(-60, 300);
    frames(2);
    EXPECT_FALSE(ref);
}

}  // namespace
