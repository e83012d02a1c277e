// Game 2 played headless through its buttons: hold to swing the power, let go
// to throw, press without an axe to jump.
#include "games/game02/game02.h"

#include <memory>
#include <vector>

#include "tests/games/arena_test.h"

namespace {

using namespace game02;

class AxeDuel : public zt::ArenaTest {
protected:
    AxeDuel() : ArenaTest("room_juego2", 2) {}
    Warrior* warrior(int side) {
        return side == 1 ? static_cast<Warrior*>(zr::first<obj_jugador1j2>())
                         : static_cast<Warrior*>(zr::first<obj_jugador2j2>());
    }
    Axe* axe(int side) {
        return side == 1 ? static_cast<Axe*>(zr::first<obj_proyectil1>())
                         : static_cast<Axe*>(zr::first<obj_proyectil2>());
    }
    // Hold the button for `n` frames and let go: a throw at the power reached.
    double throw_axe(int side, int n) {
        press(side);
        frames(n);
        const double f = warrior(side)->fuerza;
        release(side);
        frame();
        return f;
    }
    // Puts an axe somewhere with a velocity (a fixture for meetings and falls).
    static void place(Axe* h, double x, double y, double vx, double vy) {
        h->set_position(x, y);
        h->set_velocity(vx, vy);
        h->set_angular_velocity(0);
    }
};

TEST_F(AxeDuel, HoldingSwingsThePowerWithA40FramePeriodAndLettingGoThrows) {
    enter();
    Warrior* red = warrior(1);
    press(1);
    std::vector<double> f;
    for (int i = 0; i < 80; ++i) {
        frame();
        f.push_back(red->fuerza);
    }
    EXPECT_EQ(f[0], 5);
    EXPECT_EQ(f[19], 100);
    EXPECT_EQ(f[20], 95);
    EXPECT_EQ(f[39], 0);
    EXPECT_EQ(f[40], 5);
    for (int i = 0; i < 40; ++i) EXPECT_EQ(f[i], f[i + 40]) << i;
    frames(12);
    EXPECT_EQ(red->fuerza, 60);
    release(1);
    frame();
    ASSERT_NE(axe(1), nullptr);
    EXPECT_EQ(red->armado, 0);
    EXPECT_EQ(red->fuerza, 0);
    EXPECT_EQ(sim->sounds_named("snd_lanzarj2"), 1);
    EXPECT_GT(axe(1)->vx(), 0);
    EXPECT_LT(axe(1)->vy(), 0);
    // Without an axe, holding never charges.
    press(1);
    frames(10);
    EXPECT_EQ(red->fuerza, 0);
    release(1);
    frame();
    EXPECT_EQ(zr::count<obj_proyectil1>(), 1) << "one axe per side";
}

// Each side scores as a player does: some hold-and-release hits the other
// warrior. The same search works at the three frame rates.
TEST_F(AxeDuel, AThrowThatFindsTheOtherWarriorScoresForTheThrower) {
    struct Case {
        int side, fps;
        const char* score_name;
        const char* hurt_sprite;
    };
    const Case cases[] = {{1, 60, "puntajej1j2", "spr_jugador2j2dano"},
                          {2, 60, "puntajej2j2", "spr_jugador1j2dano"},
                          {1, 30, "puntajej1j2", "spr_jugador2j2dano"},
                          {2, 40, "puntajej2j2", "spr_jugador1j2dano"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << c.side << " at " << c.fps << " fps");
        bool hit = false;
        for (int attempt = 0; attempt < 120 && !hit; ++attempt) {
            enter(c.fps);
            frames(attempt / 20 * 15);  // let the platforms drift to new places
            throw_axe(c.side, 14 + attempt % 20);
            const int breakage = sim->count("obj_particulas");
            bool hurt_seen = false;
            for (int i = 0; i < 3 * c.fps && axe(c.side); ++i) {
                frame();
                hurt_seen |= warrior(3 - c.side)->sprite() == c.hurt_sprite;
            }
            if (sim->g(c.score_name) != 1) continue;
            hit = true;
            EXPECT_TRUE(hurt_seen);
            EXPECT_GE(sim->count("obj_particulas"), breakage + 50);
            EXPECT_EQ(sim->sounds_named("snd_enelblancoj2"), 1);
            EXPECT_EQ(sim->g(c.side == 1 ? "puntajej2j2" : "puntajej1j2"), 0);
        }
        EXPECT_TRUE(hit) << "no release hit the other warrior";
    }
}

TEST_F(AxeDuel, AnAxeDroppedAtPowerZeroFallsThroughItsThrowerAndNeverScores) {
    enter();
    EXPECT_EQ(throw_axe(1, 40), 0) << "40 frames bring the power back to 0";
    Axe* h = axe(1);
    ASSERT_NE(h, nullptr);
    EXPECT_NEAR(h->vx(), 0, 0.01);
    for (int i = 0; i < 120 && axe(1); ++i) {
        EXPECT_EQ(axe(1)->cree, 0) << "never 50 px from him";
        frame();
    }
    EXPECT_EQ(axe(1), nullptr) << "ten knocks on the platform break it";
    EXPECT_EQ(sim->g("puntajej2j2"), 0);
    EXPECT_EQ(warrior(1)->sprite(), "spr_jugador1j2");
    EXPECT_GE(sim->sounds_named("snd_hachapared"), 10);
    EXPECT_EQ(zr::count<obj_proyectil1_inv>(), 0);
}

TEST_F(AxeDuel, AnAxeFallingBackOnItsThrowerScoresForTheOtherSide) {
    enter();
    throw_axe(1, 16);
    for (int i = 0; i < 60 && axe(1) && axe(1)->cree == 0; ++i) frame();
    Axe* h = axe(1);
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(h->cree, 1) << "the twin appears once the axe is 50 px away";
    ASSERT_EQ(zr::count<obj_proyectil1_inv>(), 1);
    Warrior* red = warrior(1);
    place(h, red->x, red->y - 110, red->vx(), 8);
    bool hurt_seen = false;
    for (int i = 0; i < 40 && axe(1); ++i) {
        frame();
        hurt_seen |= red->sprite() == "spr_jugador1j2dano";
    }
    EXPECT_EQ(axe(1), nullptr);
    EXPECT_EQ(sim->g("puntajej2j2"), 1);
    EXPECT_EQ(sim->g("puntajej1j2"), 0);
    EXPECT_TRUE(hurt_seen);
    frame();
    EXPECT_EQ(zr::count<obj_proyectil1_inv>(), 0) << "the twin goes with its axe";
}

TEST_F(AxeDuel, WhenTheAxesMeetTheRedOneBreaksOnlyAwayFromBothWarriors) {
    struct Case {
        const char* where;
        double rx, ry, rvy;  // the red axe, relative to red (or blue) warrior
        double ax, ay, avy;  // the blue axe
        int joined;          // 0 middle of the arena, 1 next to red, 2 next to blue
        bool red_broke;
    };
    // Beside a warrior the axes sit a few pixels clear of him, and the upper
    // one drops onto the lower one.
    const Case cases[] = {{"in the middle", 600, 90, 0, 680, 90, 0, 0, true},
                          {"next to red", 64, -40, 0, 70, -100, 8, 1, false},
                          {"next to blue", -70, -100, 8, -64, -40, 0, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        enter();
        throw_axe(1, 16);
        throw_axe(2, 16);
        ASSERT_TRUE(axe(1) && axe(2));
        double ox = 0, oy = 0, ovx = 0;
        if (c.joined) {
            Warrior* j = warrior(c.joined);
            ox = j->x;
            oy = j->y;
            ovx = j->vx();
        }
        const double push = c.joined ? 0 : 6;  // in the middle they fly at each other
        place(axe(1), ox + c.rx, oy + c.ry, ovx + push, c.rvy);
        place(axe(2), ox + c.ax, oy + c.ay, ovx - push, c.avy);
        for (int i = 0; i < 15 && axe(2); ++i) frame();
        EXPECT_EQ(axe(2), nullptr) << "the blue axe always breaks";
        EXPECT_EQ(axe(1) == nullptr, c.red_broke);
        EXPECT_EQ(sim->g("puntajej1j2") + sim->g("puntajej2j2"), 0) << "nobody was hit";
    }
}

TEST_F(AxeDuel, TheNewAxeComesAtTheFirst90FrameCheckAfterTheOldOneIsGone) {
    enter();
    Warrior* red = warrior(1);
    throw_axe(1, 40);  // dropped: gone in a few frames
    for (int i = 1; i < 90; ++i) frame();
    EXPECT_EQ(red->armado, 0) << "89 frames after the throw";
    frame();
    EXPECT_EQ(red->armado, 1) << "90 frames after";
    EXPECT_EQ(sim->sounds_named("snd_recarga1j2"), 1);

    // An axe still in play at the check puts the reload off by 90 frames.
    throw_axe(1, 40);
    for (int i = 1; i < 100; ++i) {
        if (Axe* h = axe(1)) place(h, 800, 250, 0, 0);  // kept in the air
        frame();
    }
    zr::destroy_all<obj_proyectil1>();
    for (int i = 100; i < 180; ++i) frame();
    EXPECT_EQ(red->armado, 0) << "179 frames after";
    frame();
    EXPECT_EQ(red->armado, 1) << "180 frames after";
}

TEST_F(AxeDuel, WithoutAnAxeAPressJumpsOnceUntilLanding) {
    for (int fps : {60, 30}) {
        SCOPED_TRACE(fps);
        enter(fps);
        Warrior* red = warrior(1);
        press(1);  // with an axe a press only charges
        frame();
        release(1);
        frame();  // ... and the release throws
        ASSERT_EQ(red->armado, 0);
        EXPECT_EQ(sim->sounds_named("snd_saltoj2"), 0);
        frames(3);
        const double floor_y = red->y;
        press(1);
        frame();
        release(1);
        EXPECT_EQ(red->salto, 1);
        EXPECT_EQ(red->sprite(), "spr_jugador1j2s");
        EXPECT_EQ(sim->sounds_named("snd_saltoj2"), 1);
        frame();
        press(1);  // a second press in the air does nothing
        frame();
        release(1);
        EXPECT_EQ(sim->sounds_named("snd_saltoj2"), 1);
        double top = floor_y;
        int f = 0;
        for (; f < 2 * fps && !(red->salto == 0 && f > 2); ++f) {
            frame();
            top = std::min(top, red->y);
        }
        EXPECT_EQ(red->salto, 0) << "landed";
        EXPECT_GT(floor_y - top, 80) << "jumps about 100 px";
        EXPECT_NEAR(red->y, floor_y, 2);
        EXPECT_LT(std::abs(red->x - zr::first<obj_plataforma1j2>()->x), 1) << "rides his platform";
    }
}

TEST_F(AxeDuel, WallsNeverCountAndTheLavaEndsTheAxe) {
    enter();
    throw_axe(1, 16);
    Axe* h = axe(1);
    ASSERT_NE(h, nullptr);
    const int walls = sim->sounds_named("snd_hachapared");
    place(h, 60, 560, -4, 0);  // against the left wall, low over the lava
    const int bubbles = sim->count("obj_lava_sube");
    for (int i = 0; i < 60 && axe(1); ++i) {
        EXPECT_EQ(axe(1)->golpes, 0);
        frame();
    }
    EXPECT_EQ(axe(1), nullptr);
    EXPECT_GT(sim->sounds_named("snd_hachapared"), walls) << "it knocked on the wall";
    EXPECT_EQ(sim->sounds_named("snd_hachasedestruye"), 2) << "sinks and breaks";
    EXPECT_GE(sim->count("obj_lava_sube"), bubbles + 20);
}

TEST_F(AxeDuel, PlayGoesOnWithoutRestartsAndStopsUnderTheOverlay) {
    enter();
    const int platform_id = zr::first<obj_plataforma1j2>()->id();
    throw_axe(1, 40);
    sim->rt.global("puntajej1j2") = 4;
    sim->rt.global("puntajej2j2") = 3;
    for (int i = 0; i < 80 && axe(1); ++i) frame();
    ASSERT_EQ(axe(1), nullptr);
    EXPECT_EQ(zr::first<obj_plataforma1j2>()->id(), platform_id) << "never restarted";
    sim->rt.global("puntajej1j2") = 5;
    frame();
    ASSERT_NE(sim->first("obj_win"), nullptr);
    frames(90);
    EXPECT_EQ(warrior(1)->armado, 1) << "the reload still happens";
    EXPECT_EQ(sim->sounds_named("snd_recarga1j2"), 0) << "but silently";
    EXPECT_EQ(zr::first<obj_plataforma1j2>()->id(), platform_id);
}

}  // namespace
