// Game 17 played headless through its buttons: a press ducks the presser and
// drops the hammer over the other player.
#include "games/game17/game17.h"

#include <algorithm>
#include <cmath>

#include "tests/games/arena_test.h"

namespace {

using namespace game17;

// Plays the hammer arena through its two buttons and checks what a press sets off: the presser
// ducks, the hammer over the rival falls, and a rival still standing gives the presser a point.
// The tests follow a hammer through movimiento, which is 1 on the way down, -1 on the way up and 0
// at rest, and until_resting() waits for that 0. Helpers look entities up by side, where
// hammer(side) is the one that threatens that side, not the one it controls. Further tests cover
// long random play, the spinning bar and the won match.
class Game17 : public zt::ArenaTest {
protected:
    Game17() : ArenaTest("room_juego17", 17) {}

    void tap(int side) {  // press for one frame and let go
        press(side);
        frame();
        release(side);
    }

    Hammer* hammer(int side) {  // the hammer hanging over `side`
        return side == 1 ? static_cast<Hammer*>(zr::first<bola1_j5_new>())
                         : static_cast<Hammer*>(zr::first<bola2_j5_new>());
    }
    Player* player(int side) {
        return side == 1 ? static_cast<Player*>(zr::first<obj_jugador1j5_new>())
                         : static_cast<Player*>(zr::first<obj_jugador2j5_new>());
    }
    zr::Entity* button(int side) {
        return side == 1 ? static_cast<zr::Entity*>(zr::first<obj_boton1j17>())
                         : static_cast<zr::Entity*>(zr::first<obj_boton2j17>());
    }
    // Picks the bumper closest to the hammer's present position, so it depends on the two hammers
    // hanging well apart.
    zr::Entity* bottom_stop(int side) {
        return zr::nearest<obj_lower_stopj17>(hammer(side)->x, hammer(side)->y);
    }
    // Until the hammer over `side` rests at the top again.
    void until_resting(int side) {
        frame();
        for (int f = 0; f < 200 && hammer(side)->movimiento != 0; ++f) frame();
        // A failed ASSERT leaves only this helper, and the calling test carries on with its next
        // line.
        ASSERT_EQ(hammer(side)->movimiento, 0);
    }
};

TEST_F(Game17, APressStrikesTheStandingRivalOncePerDrop) {
    struct Case {
        int presser;
        const char* hurt;
        const char* standing;
    };
    const Case cases[] = {{1, "spr_jugador2_j5_dano_new", "spr_jugador2_j5_new"},
                          {2, "spr_jugador1j5_dano_new", "spr_jugador1j5_new"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.presser);
        // Entering again inside the loop starts the second case afresh, which is why scores and
        // sound counts are expected to be 1 in both.
        enter();
        // Gives the other side: 3 - 1 = 2 and 3 - 2 = 1.
        const int target = 3 - c.presser;
        frames(5);
        tap(c.presser);
        EXPECT_EQ(player(c.presser)->agachado, 1) << "the presser ducks";
        EXPECT_EQ(hammer(target)->movimiento, 1) << "the rival's hammer drops at once";
        EXPECT_EQ(hammer(c.presser)->movimiento, 0) << "the presser's own stays up";
        int f = 0;
        while (score(c.presser) == 0 && f++ < 20) frame();
        ASSERT_EQ(score(c.presser), 1);
        EXPECT_EQ(score(target), 0);
        EXPECT_EQ(player(target)->sprite(), c.hurt) << "each side shows its own damage";
        EXPECT_EQ(sim->sounds_named("snd_hachasedestruye"), 1);
        EXPECT_EQ(sim->sounds_named("snd_lanzarj2"), 1);
        // Down to the bumpers and back up past the standing player: one point.
        until_resting(target);
        EXPECT_EQ(score(c.presser), 1);
        // Both flags must read 1 again once the hammer rests, or the next drop could not strike.
        EXPECT_EQ(hammer(target)->puedolastimar, 1);
        EXPECT_EQ(hammer(target)->puedogolpear, 1);
        EXPECT_NEAR(hammer(target)->y, hammer(target)->ystart, 1);
        EXPECT_EQ(player(target)->sprite(), c.standing);
    }
}

TEST_F(Game17, DuckingKeepsAPlayerSafeAndBothPressingTogetherScoresNothing) {
    enter();
    frames(5);
    // Both buttons go down before a single frame is stepped, so neither player is left standing
    // while the other's attack starts.
    press(1);
    press(2);
    frame();
    release(1);
    release(2);
    EXPECT_EQ(player(1)->agachado, 1);
    EXPECT_EQ(player(2)->agachado, 1);
    EXPECT_EQ(hammer(1)->movimiento, 1);
    EXPECT_EQ(hammer(2)->movimiento, 1);
    bool reached_bottom = false;
    for (int f = 0; f < 25; ++f) {
        frame();
        // The climb is only a passing state, so |= remembers the one frame in which both hammers
        // were seen going up.
        reached_bottom |= hammer(1)->movimiento == -1 && hammer(2)->movimiento == -1;
    }
    EXPECT_TRUE(reached_bottom);
    until_resting(1);
    until_resting(2);
    EXPECT_EQ(score(1), 0);
    EXPECT_EQ(score(2), 0);
    EXPECT_EQ(sim->sounds_named("snd_hachasedestruye"), 0);
}

TEST_F(Game17, ADuckLasts30FramesAndAPressInTheCoolDownStillAttacks) {
    enter();
    frames(5);
    Player* red = player(1);
    // Kept to make sure, further down, that the third press still falls inside the cool-down;
    // otherwise it would test an ordinary duck.
    const long pressed = sim->rt.frame();
    tap(1);  // frame P: red ducks, blue's hammer drops
    ASSERT_EQ(red->agachado, 1);
    EXPECT_EQ(static_cast<int>(red->frame), 1);
    ASSERT_EQ(hammer(2)->movimiento, 1);
    frame();
    tap(1);  // P + 2: the hammer is on its way, the press changes nothing
    EXPECT_EQ(hammer(2)->movimiento, 1);
    EXPECT_EQ(sim->sounds_named("snd_lanzarj2"), 1);
    // The first tap was P, the plain frame P + 1 and the second tap P + 2, so these 27 frames end
    // at P + 29.
    for (int i = 3; i < 30; ++i) frame();
    EXPECT_EQ(red->agachado, 1) << "still down at P + 29";
    frame();
    EXPECT_EQ(red->agachado, 0) << "up again at P + 30";
    ASSERT_EQ(score(1), 1) << "blue stood under the first drop";
    until_resting(2);
    // Still inside the cool-down: no duck, but the resting hammer drops.
    ASSERT_LT(sim->rt.frame() - pressed, kDuckCooldown - 1);
    tap(1);
    EXPECT_EQ(red->agachado, 0) << "no duck in the cool-down";
    // The count stays at 1 although the hammer falls again: an attack made in the cool-down is
    // silent.
    EXPECT_EQ(sim->sounds_named("snd_lanzarj2"), 1);
    EXPECT_EQ(hammer(2)->movimiento, 1) << "but the attack goes";
    frames(10);
    EXPECT_EQ(score(1), 2);
}

// 60 px a frame down onto an 8 px bumper and 20 px up into the pulley: at any
// frame rate and whatever the players do, every hammer turns back at each end
// and never leaves its path.
TEST_F(Game17, HammersNeverLeaveTheirPathInLongPlay) {
    for (int fps : {60, 40, 30}) {
        SCOPED_TRACE(fps);
        enter(fps, 23);
        // Indexed by side, so slot 0 stays unused.
        int turns[3] = {0, 0, 0};
        int previous[3] = {0, 0, 0};
        for (int f = 0; f < 6000; ++f) {
            // A 4% chance per side and frame gives about 240 presses a side over 6000 frames, at
            // moments that hit hammers at rest and in motion.
            for (int side : {1, 2})
                if (zr::random_range(0, 1) < 0.04) press(side);
            frame();
            release(1);
            release(2);
            for (int side : {1, 2}) {
                Hammer* h = hammer(side);
                // A step of 60 px can jump the whole bumper: from 10 px above its top the hammer
                // would land 42 px below its bottom. Checking against the bottom edge in each
                // frame catches that.
                const zr::Box stop = bottom_stop(side)->bbox();
                ASSERT_LE(h->bbox().bottom, stop.bottom) << "frame " << f;
                ASSERT_GE(h->y, h->ystart - 2) << "frame " << f;
                // Counts only the change to -1, so a climb lasting many frames is one turn.
                if (h->movimiento == -1 && previous[side] != -1) ++turns[side];
                previous[side] = h->movimiento;
            }
            // Five points win the match and the buttons then do nothing, so the scores go back to
            // 0 at four.
            if (score(1) >= 4 || score(2) >= 4) {
                sim->rt.global("puntajej1j17") = 0;  // keep the match going
                sim->rt.global("puntajej2j17") = 0;
            }
        }
        // Without a minimum of turns, hammers that never moved would pass the path checks too.
        EXPECT_GT(turns[1], 30);
        EXPECT_GT(turns[2], 30);
    }
}

TEST_F(Game17, TheBarSpinsEverFasterCounterclockwiseUpToItsLimit) {
    enter();
    auto* bar = zr::first<obj_barra_new>();
    auto* hub = zr::first<obj_anclabarraj5_new>();
    ASSERT_TRUE(bar && hub);
    frame();
    EXPECT_EQ(bar->anclado, 1);
    double last = 0;
    for (int second = 1; second <= 40; ++second) {
        frames(60);
        const double spin = bar->angular_velocity();  // clockwise positive
        EXPECT_LE(spin, 0) << "counterclockwise, second " << second;
        // Counterclockwise is negative, so faster means smaller: going from -0.5 to -0.8 passes,
        // falling back to -0.6 fails. The next check sets the floor at -kBarMaxSpin.
        EXPECT_LE(spin, last + 1e-9) << "never slower, second " << second;
        EXPECT_GE(spin, -kBarMaxSpin - 1e-6);
        EXPECT_NEAR(bar->x, hub->x, 1);
        EXPECT_NEAR(bar->y, hub->y, 1);
        last = spin;
    }
    EXPECT_LT(last, -1) << "it got going";
    // The torque is held apart from the spin and is negative in the same direction, so growing
    // means dropping by one kBarTorqueStep a frame, even after 40 seconds.
    const double torque = bar->rotacion;
    frame();
    EXPECT_DOUBLE_EQ(bar->rotacion, torque - kBarTorqueStep) << "the torque keeps growing";
}

TEST_F(Game17, NothingScoresUnderTheOverlay) {
    enter();
    frames(5);
    // Writing the winning score directly skips playing the match; the overlay then gets up to
    // three frames to appear.
    sim->rt.global("puntajej1j17") = 5;
    for (int f = 0; f < 3 && !sim->first("obj_win"); ++f) frame();
    ASSERT_NE(sim->first("obj_win"), nullptr);
    tap(1);
    frames(30);
    EXPECT_EQ(score(2), 0);
    EXPECT_EQ(hammer(2)->movimiento, 0) << "the key does nothing once won";
    EXPECT_EQ(player(1)->agachado, 0);
}

}  // namespace
