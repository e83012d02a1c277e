// Game 7 played headless through its buttons: a player lets the flier turn
// until it faces its target, then holds the button through the charge.
#include "games/game07/game07.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "kit/debris.h"
#include "tests/games/arena_test.h"

namespace {

using namespace game07;

class Game7 : public zt::ArenaTest {
protected:
    Game7() : ArenaTest("room_juego7", 7) {}

    Flier* flier(int side) {
        return side == 1 ? static_cast<Flier*>(zr::first<obj_jugador1j7>())
                         : static_cast<Flier*>(zr::first<obj_jugador2j7>());
    }
    int held_count(int side) {
        return side == 1 ? zr::first<obj_boton1j7>()->contador
                         : zr::first<obj_boton2j7>()->contador;
    }
    double heading(int side) { return -flier(side)->body_angle(); }
    int shells() { return zr::count<obj_proyectilj7>(); }
    void no_blocks() { zr::destroy_all<obj_solido2j7>(); }
    int explosions(zr::EffectSize t) {
        int n = 0;
        for (const auto& e : sim->rt.effects().effects())
            if (e.kind == zr::EffectKind::Explosion && e.size == t && e.color == 0xFF0000) ++n;
        return n;
    }

    // Button up until the flier faces the other one, then held through one
    // charge: the shot leaves in the 30th held frame. Returns false if it
    // never lined up.
    bool aim_and_fire(int side) {
        for (int i = 0; i < 200; ++i) {
            Flier* p = flier(side);
            Flier* o = flier(3 - side);
            const double d = zr::point_direction(p->x, p->y, o->x, o->y);
            if (std::abs(zr::angle_difference(heading(side), d)) <= 4 / 2.0) break;
            frame();
            if (i == 199) return false;
        }
        const int before = shells();
        press(side);
        frames(30);
        release(side);
        frame();
        return shells() == before + 1;
    }
};

TEST_F(Game7, EachSideScoresByShellingTheOtherFlierAtEveryFrameRate) {
    for (int fps : {60, 40, 30}) {
        enter(fps);
        no_blocks();
        for (int side : {1, 2}) {
            const double before = score(side), other = score(3 - side);
            ASSERT_TRUE(aim_and_fire(side)) << fps << " fps, side " << side;
            for (int i = 0; i < 200 && score(side) == before; ++i) frame();
            EXPECT_EQ(score(side), before + 1) << fps << " fps, side " << side;
            EXPECT_EQ(score(3 - side), other);
            EXPECT_EQ(shells(), 0);
        }
        EXPECT_EQ(sim->sounds_named("snd_impactoblancoj7"), 2);
        EXPECT_EQ(sim->sounds_named("snd_dispararj7"), 2);
    }
}

TEST_F(Game7, HoldingChargesWithTwoClicksAndFiresEveryThirtyFrames) {
    enter();
    Flier* red = flier(1);
    const double a0 = heading(1);
    press(1);
    frames(16 - 1);
    EXPECT_EQ(red->frame, 0);
    EXPECT_EQ(sim->sounds_named("snd_paso1disp"), 0);
    frame();  // 16th held frame
    EXPECT_EQ(red->frame, 1);
    frame();
    EXPECT_EQ(sim->sounds_named("snd_paso1disp"), 1);
    frames(25 - 16);
    EXPECT_EQ(red->frame, 2);
    EXPECT_EQ(sim->sounds_named("snd_paso2disp"), 1);
    frames(30 - 25 - 2);
    EXPECT_EQ(shells(), 0);
    frame();  // 30th held frame
    EXPECT_EQ(shells(), 1);
    EXPECT_EQ(explosions(zr::EffectSize::Small), 1);  // the muzzle flash
    EXPECT_EQ(held_count(1), 0);
    // Thrusting never turns the flier; the shell left 60 px ahead of it.
    EXPECT_DOUBLE_EQ(heading(1), a0);
    frames(30);
    EXPECT_EQ(sim->sounds_named("snd_dispararj7"), 2);
    EXPECT_EQ(sim->sounds_named("snd_paso1disp"), 2);
    EXPECT_EQ(sim->sounds_named("snd_paso2disp"), 2);
    // Letting go before the 30th frame fires nothing and starts over.
    release(1);
    frame();
    press(1);
    frames(30 - 2);
    release(1);
    frames(3);
    EXPECT_EQ(sim->sounds_named("snd_dispararj7"), 2);
    EXPECT_EQ(held_count(1), 0);
    EXPECT_EQ(red->frame, 0);
}

TEST_F(Game7, APressFlipsTheTurnAndHoveringHoldsTheFlierStill) {
    enter();
    Flier* blue = flier(2);
    EXPECT_NEAR(heading(2), -180, 1e-3);  // blue starts facing left
    frames(3);
    const double turn_before = heading(2);
    press(2);
    frame();
    release(2);
    frame();
    const double x = blue->x, y = blue->y, a = heading(2);
    frame();
    // Blue turned clockwise before the press and counterclockwise after it.
    EXPECT_LT(turn_before, -180);
    EXPECT_NEAR(heading(2) - a, 4, 1e-3);
    EXPECT_DOUBLE_EQ(blue->x, x);
    EXPECT_DOUBLE_EQ(blue->y, y);
    EXPECT_DOUBLE_EQ(blue->rotacion, 4);
}

TEST_F(Game7, TheRecoilStaysWhileThrustingAndEndsWhenHovering) {
    enter();
    Flier* red = flier(1);
    press(1);
    frames(30);
    ASSERT_EQ(shells(), 1);
    const double a = heading(1);
    // Backwards along the heading, a small fraction of the 6 px step.
    const double recoil = -(red->vx() * zr::dcos(a) - red->vy() * zr::dsin(a));
    EXPECT_GT(recoil, 0.2);
    EXPECT_LT(recoil, 6 / 2.0);
    double x = red->x;
    for (int i = 0; i < 5; ++i) {
        frame();
        EXPECT_NEAR(red->x - x, (6 - recoil) * zr::dcos(a), 0.05);
        x = red->x;
    }
    release(1);
    frame();
    EXPECT_DOUBLE_EQ(red->vx(), 0);
    EXPECT_DOUBLE_EQ(red->vy(), 0);
    x = red->x;
    frame();
    EXPECT_DOUBLE_EQ(red->x, x);
}

TEST_F(Game7, OwnShellBouncingBackScoresForTheOtherSide) {
    enter();
    // Red faces right, straight at a block on its line: it flies at it and fires.
    flier(1)->set_position(500, 160);
    press(1);
    frames(30);
    ASSERT_EQ(shells(), 1);
    for (int i = 0; i < 120 && score(2) == 0; ++i) frame();
    release(1);
    EXPECT_EQ(score(2), 1);
    EXPECT_EQ(score(1), 0);
    EXPECT_GE(sim->sounds_named("snd_balaseco"), 1);
}

TEST_F(Game7, TwoShellsThatMeetBothBurst) {
    for (int fps : {60, 30}) {
        enter(fps);
        no_blocks();
        // Face to face at the start: both fly ahead and fire in the same frame.
        press(1);
        press(2);
        frames(30);
        release(1);
        release(2);
        ASSERT_EQ(shells(), 2);
        frames(100);
        EXPECT_EQ(shells(), 0);
        EXPECT_EQ(score(1) + score(2), 0) << fps << " fps";
        EXPECT_EQ(sim->sounds_named("snd_balaseco"), 0);
        EXPECT_EQ(sim->sounds_named("snd_balaexplotaj6"), 2);
    }
}

TEST_F(Game7, AShellBurstsOnItsFifthWallFrameEvenInOneLongContact) {
    enter();
    // A shell grazing along the top wall stays in contact frame after frame.
    auto* s = zr::spawn<obj_proyectilj7>(400, 40 + kShellRadius);
    s->set_velocity(8, -0.5);
    const int id = s->id();
    int alive = 0;
    while (zr::find(id) && alive < 30) {
        frame();
        ++alive;
    }
    EXPECT_EQ(zr::find(id), nullptr);
    EXPECT_LE(alive, 5 + 2);
    EXPECT_EQ(sim->sounds_named("snd_balaseco"), 5);
}

TEST_F(Game7, AFlierDrivingIntoTheOuterWallSlidesAlongItAndStaysOnTheField) {
    enter();
    Flier* red = flier(1);
    const int id = red->id();
    const double y0 = red->y;
    // Red flies straight ahead into the right-hand wall and stops there (blue
    // out of the way of its shells).
    flier(2)->set_position(1100, 100);
    press(1);
    frames(300);
    // At the wall, less the little its own recoil pushes it back.
    EXPECT_LE(red->x, kFieldRight - kFlierRadius);
    EXPECT_GT(red->x, kFieldRight - kFlierRadius - 10);
    EXPECT_NEAR(red->y, y0, 1);
    release(1);
    frames(30);
    EXPECT_EQ(zr::find(id), red);
    EXPECT_LE(red->x, kFieldRight - kFlierRadius);
}

TEST_F(Game7, BothSidesCanScoreInTheSameFrame) {
    enter();
    Flier* red = flier(1);
    Flier* blue = flier(2);
    zr::spawn<obj_proyectilj7>(red->x + 70, red->y)->set_velocity(-8, 0);
    zr::spawn<obj_proyectilj7>(blue->x - 70, blue->y)->set_velocity(8, 0);
    int hits = 0;
    for (int i = 0; i < 10; ++i) {
        frame();
        hits = std::max(hits, explosions(zr::EffectSize::Medium));
    }
    EXPECT_EQ(score(1), 1);
    EXPECT_EQ(score(2), 1);
    // Each hit flier bursts in a medium red explosion and its debris.
    EXPECT_EQ(hits, 2);
    int reds = 0, blues = 0;
    for (auto* p : zr::all<obj_particulas>()) {
        reds += p->sprite() == kit::debris::kRed;
        blues += p->sprite() == kit::debris::kBlue;
    }
    EXPECT_GT(reds, 0);
    EXPECT_GT(blues, 0);
    EXPECT_LE(reds + blues, 2 * 20);
}

TEST_F(Game7, TheMotorStopsForGoodOnceTheMatchIsWon) {
    enter();
    // Both fliers putt every 15 frames while hovering, red every 5 while it
    // flies.
    frames(45);
    const int hovering = sim->sounds_named("snd_paramotor");
    EXPECT_GE(hovering, 4);
    press(1);
    frames(45);
    release(1);
    const int flying = sim->sounds_named("snd_paramotor") - hovering;
    EXPECT_GE(flying, hovering + 3);
    sim->rt.global("puntajej2j7") = 5;
    frames(20);
    ASSERT_NE(sim->first("obj_win"), nullptr);
    const int silent = sim->sounds_named("snd_paramotor");
    const double a = heading(2);
    frames(120);
    EXPECT_EQ(sim->sounds_named("snd_paramotor"), silent);
    EXPECT_DOUBLE_EQ(heading(2), a);  // the scene is frozen
    // The keys no longer count: no thrust, no charge, no shell.
    press(2);
    frames(31);
    EXPECT_EQ(flier(2)->avanzando, 0);
    EXPECT_EQ(held_count(2), 0);
    EXPECT_EQ(shells(), 0);
    release(2);
}

}  // namespace
