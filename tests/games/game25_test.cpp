// Game 25, spin-and-run paintball, played through the keys: figures turn
// while their key is up and run while it is held, every press fires one
// paintball with a recoil, and a figure hit by a live paintball gives the
// other side a point, whoever fired it.
#include "games/game25/game25.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "kit/particle_types.h"
#include "tests/games/arena_test.h"

namespace {

using namespace game25;

class Paintball25 : public zt::ArenaTest {
protected:
    Paintball25() : ArenaTest("room_juego25", 25) {}

    obj_jugadorj1_new_new* red() { return zr::first<obj_jugadorj1_new_new>(); }
    obj_jugador2j1_new_new* blue() { return zr::first<obj_jugador2j1_new_new>(); }
    Figure25* figure(int side) {
        return side == 1 ? static_cast<Figure25*>(red()) : static_cast<Figure25*>(blue());
    }
    std::vector<Paintball*> balls() {
        std::vector<Paintball*> out;
        for (auto* b : zr::all<obj_paintball1>()) out.push_back(b);
        for (auto* b : zr::all<obj_paintball2>()) out.push_back(b);
        return out;
    }
    int splashes(const char* sprite) {
        int n = 0;
        for (auto* p : zr::all<obj_particulasfondo>()) n += p->sprite() == sprite;
        return n;
    }
};

TEST_F(Paintball25, ReleasedFiguresTurnInPlaceAndHeldOnesRunAlongTheirDrawnAngle) {
    enter();
    frames(10);
    for (int side : {1, 2}) {
        Figure25* f = figure(side);
        EXPECT_EQ(f->frame, 1) << "the standing picture from the start";
        const double a0 = f->body_angle(), x0 = f->x, y0 = f->y;
        frame();
        EXPECT_NEAR(zr::angle_difference(f->body_angle(), a0), side == 1 ? 4 : -4, 1e-4);
        EXPECT_NEAR(f->x, x0, 1e-6);
        EXPECT_NEAR(f->y, y0, 1e-6);
        EXPECT_EQ(f->anim_speed, 0);
    }
    // Held (after the press's recoil has died away), both run the way their
    // drawn angle points: blue's picture faces the same way as red's.
    for (int side : {1, 2}) {
        Figure25* f = figure(side);
        const double dir = -f->body_angle();
        press(side);
        frames(30);
        const double x0 = f->x, y0 = f->y;
        frames(10);
        EXPECT_NEAR(-f->body_angle(), dir, 1e-4) << "no turning while held";
        EXPECT_NEAR(zr::angle_difference(zr::point_direction(x0, y0, f->x, f->y), dir), 0, 1)
            << "side " << side;
        release(side);
        frame();
        EXPECT_EQ(f->frame, 1) << "back on the standing picture";
        EXPECT_LT(f->body_speed(), 1e-6);
    }
}

TEST_F(Paintball25, EachPressFiresOnePaintballAheadWithARecoil) {
    enter();
    frames(20);
    obj_jugadorj1_new_new* f = red();
    const double a = -f->body_angle();
    const double fx = f->x, fy = f->y;
    press(1);
    frame();
    auto shots = zr::all<obj_paintball1>();
    ASSERT_EQ(shots.size(), 1u);
    obj_paintball1* b = shots[0];
    EXPECT_EQ(b->lanzado, 1) << "live from the muzzle";
    // Spawned 60 px ahead (and moved on by its first step), flying straight out.
    EXPECT_NEAR(zr::angle_difference(zr::point_direction(fx, fy, b->x, b->y), a), 0, 1);
    EXPECT_GT(zr::point_distance(fx, fy, b->x, b->y), 60);
    EXPECT_NEAR(zr::angle_difference(b->motion_angle(), a), 0, 1);
    EXPECT_GT(b->body_speed(), 12);
    // The recoil sends the figure backwards at first, though it is running.
    EXPECT_NEAR(std::fabs(zr::angle_difference(f->motion_angle(), a)), 180, 1);
    EXPECT_GT(f->body_speed(), 1);
    // Holding fires nothing more; the next press fires the next one. (A ball
    // may have burst on a wall meanwhile: count those too.)
    auto fired = [&] {
        return zr::count<obj_paintball1>() + sim->sounds_named("snd_manchaj25") +
               sim->sounds_named("snd_aguaj1j12") + sim->sounds_named("snd_aguaj2j12");
    };
    frames(20);
    EXPECT_EQ(fired(), 1);
    release(1);
    frames(5);
    press(1);
    frame();
    release(1);
    frames(3);
    EXPECT_EQ(fired(), 2);
}

// Who scores for a hit: always the side of the figure that was not hit.
struct HitCase {
    int ball;    // 1 red's paintball, 2 blue's
    int figure;  // the side hit
    int scorer;  // the side that gets the point
    const char* sound;
    const char* splash;
};

class PaintballHits : public Paintball25, public ::testing::WithParamInterface<HitCase> {};

TEST_P(PaintballHits, AHitSplashesAndScoresForTheOtherSide) {
    const HitCase c = GetParam();
    enter();
    frames(10);
    const Figure25* f = figure(c.figure);
    const int sounds = sim->sounds_named(c.sound);
    zr::Entity* ball = c.ball == 1
                           ? static_cast<zr::Entity*>(zr::spawn<obj_paintball1>(f->x, f->y))
                           : static_cast<zr::Entity*>(zr::spawn<obj_paintball2>(f->x, f->y));
    ASSERT_NE(ball, nullptr);
    frame();
    EXPECT_EQ(score(c.scorer), 1);
    EXPECT_EQ(score(c.scorer == 1 ? 2 : 1), 0);
    EXPECT_TRUE(balls().empty()) << "the paintball is gone";
    EXPECT_EQ(sim->sounds_named(c.sound) - sounds, 1);
    EXPECT_EQ(splashes(c.splash), 30);
}

INSTANTIATE_TEST_SUITE_P(Cases, PaintballHits,
                         ::testing::Values(HitCase{1, 2, 1, "snd_aguaj2j12", "spr_part_naranja"},
                                           HitCase{2, 1, 2, "snd_aguaj1j12", "spr_part_celeste"},
                                           // A figure that runs into its own paintball.
                                           HitCase{1, 1, 2, "snd_aguaj1j12", "spr_part_naranja"},
                                           HitCase{2, 2, 1, "snd_aguaj2j12", "spr_part_celeste"}));

TEST_F(Paintball25, APointForEachSideByShootingAndNoRestart) {
    enter();
    const int red_id = red()->id(), blue_id = blue()->id();
    for (int side : {1, 2}) {
        ASSERT_GT(computer_scores(side, 3000), 0) << "side " << side;
        EXPECT_EQ(score(side), 1);
    }
    EXPECT_EQ(red()->id(), red_id);
    EXPECT_EQ(blue()->id(), blue_id);
}

TEST_F(Paintball25, AMissGlancesOffOneWallAndBurstsOnTheNextWithoutAPoint) {
    enter();
    frames(5);
    // Fired straight up a clear column of the floor: off the top, burst at the bottom.
    obj_paintball1* b = zr::spawn<obj_paintball1>(900, 300);
    ASSERT_NE(b, nullptr);
    b->impulse(b->x, b->y, 0, -600);
    int most = 0;
    for (int i = 0; i < 200 && zr::exists<obj_paintball1>(); ++i) {
        frame();
        if (zr::exists<obj_paintball1>()) {
            most = std::max(most, b->rebotes);
            EXPECT_GT(b->y, 0);
            EXPECT_LT(b->y, 600);
        }
    }
    EXPECT_FALSE(zr::exists<obj_paintball1>());
    EXPECT_EQ(most, 1);
    EXPECT_EQ(sim->sounds_named("snd_bordespelota"), 1);
    EXPECT_EQ(sim->sounds_named("snd_manchaj25"), 1);
    EXPECT_EQ(score(1) + score(2), 0);

    // One fired from inside a wall bursts at once.
    obj_paintball2* c = zr::spawn<obj_paintball2>(640, 300);  // in the middle bunker
    ASSERT_NE(c, nullptr);
    c->impulse(c->x, c->y, 600, 0);
    frames(3);
    EXPECT_FALSE(zr::exists<obj_paintball2>());
    EXPECT_EQ(sim->sounds_named("snd_manchaj25"), 2);
}

TEST_F(Paintball25, FootstepsWhileHeldAndMovingUntilTheMatchIsWon) {
    enter();
    frames(10);
    const int turning = sim->sounds_named("snd_camina");
    frames(40);
    EXPECT_EQ(sim->sounds_named("snd_camina"), turning) << "no steps while turning";
    press(2);
    frames(20);  // up to speed, the recoil long gone
    const int steps = sim->sounds_named("snd_camina");
    frames(20);
    EXPECT_EQ(sim->sounds_named("snd_camina") - steps, 4) << "one every 5 frames";
    // Blue wins with its key held: the steps stop.
    sim->rt.global("puntajej2j25") = 4;
    zr::spawn<obj_paintball2>(red()->x, red()->y);
    frames(3);
    ASSERT_NE(sim->first("obj_win"), nullptr);
    const int after = sim->sounds_named("snd_camina");
    frames(60);
    EXPECT_EQ(sim->sounds_named("snd_camina"), after);
    EXPECT_EQ(zr::first<obj_boton2j25>()->sonar, 0);
}

TEST_F(Paintball25, AConeThatLeavesTheRoomIsRemoved) {
    enter();
    frames(3);
    const int cones = zr::count<obj_cono>();
    ASSERT_GT(cones, 0);
    zr::first<obj_cono>()->set_position(-200, 300);
    frames(2);
    EXPECT_EQ(zr::count<obj_cono>(), cones - 1);
}

}  // namespace
