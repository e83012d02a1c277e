// Game 5 played headless through its buttons: the players duck when they see
// their weight coming, or stand and get struck.
#include "games/game05/game05.h"

#include <algorithm>
#include <cmath>

#include "tests/games/arena_test.h"

namespace {

using namespace game05;

class Game5 : public zt::ArenaTest {
protected:
    Game5() : ArenaTest("room_juego5", 5) {}

    void tap(int side) {  // press for one frame and let go
        press(side);
        frame();
        release(side);
    }

    Weight* weight(int side) {
        return side == 1 ? static_cast<Weight*>(zr::first<bola1_j5>())
                         : static_cast<Weight*>(zr::first<bola2_j5>());
    }
    Player* player(int side) {
        return side == 1 ? static_cast<Player*>(zr::first<obj_jugador1j5>())
                         : static_cast<Player*>(zr::first<obj_jugador2j5>());
    }
    zr::Entity* button(int side) {
        return side == 1 ? static_cast<zr::Entity*>(zr::first<obj_boton1j5>())
                         : static_cast<zr::Entity*>(zr::first<obj_boton2j5>());
    }
    zr::Entity* bottom_stop(int side) {
        return zr::nearest<obj_sensorbolaj5_inf>(weight(side)->x, 600);
    }

    // Frames until the weight reaches its bottom stop, counting the wait at
    // the top; -1 while it is not on its way down.
    double arrival(int side) {
        Weight* w = weight(side);
        if (w->movimiento != 1) return -1;
        const double left = bottom_stop(side)->bbox().top - w->bbox().bottom;
        return std::max(0.0, std::ceil(w->tiempobajar)) + std::ceil(left / w->variablebajar);
    }
    // The points a side's player gives away when struck.
    double rival_points(int side) { return score(3 - side); }
};

TEST_F(Game5, AStandingPlayerStruckGivesTheOtherSideOnePointPerDrop) {
    enter();
    for (int side : {1, 2}) {
        const double before = rival_points(side);
        int f = 0;
        while (rival_points(side) == before && f++ < 1200) frame();
        ASSERT_EQ(rival_points(side), before + 1) << "side " << side;
        EXPECT_EQ(player(side)->sprite(), "spr_digdano");
        EXPECT_EQ(weight(side)->puedolastimar, 0);
        EXPECT_GE(sim->sounds_named("snd_hachasedestruye"), 1);

        // The weight climbs back past the standing player without a second point.
        for (f = 0; f < 400 && !(weight(side)->movimiento == 1 && weight(side)->puedolastimar == 1);
             ++f)
            frame();
        EXPECT_EQ(weight(side)->puedolastimar, 1) << "re-armed at the top";
        EXPECT_EQ(rival_points(side), before + 1);
        EXPECT_EQ(player(side)->sprite(), side == 1 ? "spr_jugador1j5" : "spr_jugador2_j5");
    }
}

TEST_F(Game5, ADuckTimedToTheDropKeepsThePlayerSafe) {
    for (int fps : {60, 30}) {
        SCOPED_TRACE(fps);
        enter(fps, 7);
        int covered[3] = {0, 0, 0};  // drops that landed on a ducking player
        int previous[3] = {0, 0, 0};
        for (int f = 0; f < 8000 && (covered[1] < 3 || covered[2] < 3); ++f) {
            for (int side : {1, 2}) {
                const double l = arrival(side);
                if (l >= 1 && l <= 20 && button(side)->get_var("puedoagacharme") == 1) press(side);
            }
            frame();
            release(1);
            release(2);
            for (int side : {1, 2}) {
                const int m = weight(side)->movimiento;
                if (m == -1 && previous[side] == 1) {
                    EXPECT_EQ(player(side)->agachado, 1) << "side " << side << ", frame " << f;
                    ++covered[side];
                }
                previous[side] = m;
            }
        }
        EXPECT_GE(covered[1], 3);
        EXPECT_GE(covered[2], 3);
        EXPECT_EQ(score(1), 0);
        EXPECT_EQ(score(2), 0);
        EXPECT_GT(sim->sounds_named("snd_tictacj5"), 0) << "the climb ticks";
        EXPECT_GE(sim->sounds_named("snd_bajoj5"), 6);
    }
}

TEST_F(Game5, ADuckLasts30FramesAndTheNextIsPossible45FramesAfterThePress) {
    enter();
    Player* red = player(1);
    tap(1);  // frame P
    ASSERT_EQ(red->agachado, 1);
    EXPECT_EQ(static_cast<int>(red->frame), 1);
    const int ducks = sim->sounds_named("snd_lanzarj2");
    for (int i = 1; i < 10; ++i) frame();
    tap(1);  // P + 10: a press while down changes nothing
    EXPECT_EQ(sim->sounds_named("snd_lanzarj2"), ducks);
    for (int i = 11; i < 30; ++i) frame();
    EXPECT_EQ(red->agachado, 1) << "still down at P + 29";
    frame();
    EXPECT_EQ(red->agachado, 0) << "up again at P + 30";
    for (int i = 31; i < 43; ++i) frame();
    tap(1);  // P + 43: exposed, and no way to duck yet
    EXPECT_EQ(red->agachado, 0);
    EXPECT_EQ(static_cast<int>(red->frame), 0);
    EXPECT_EQ(sim->sounds_named("snd_lanzarj2"), ducks);
    frame();  // P + 44, the finger lifted
    tap(1);   // P + 45
    EXPECT_EQ(red->agachado, 1);
    EXPECT_EQ(sim->sounds_named("snd_lanzarj2"), ducks + 1);
    EXPECT_EQ(player(2)->agachado, 0) << "blue stands: the buttons are apart";
}

// A fall of up to 80 px per frame against an 8 px stop: every fall must turn
// back at the stop, at any frame rate, and never pass below it.
TEST_F(Game5, EveryFallTurnsBackAtTheBottomStop) {
    struct Case {
        int fps;
        double speed;
    };
    const Case cases[] = {{60, 5},  {60, 37}, {60, 61}, {60, 73}, {60, 80},
                          {40, 77}, {40, 80}, {30, 59}, {30, 80}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fps << " fps, " << c.speed << " px per frame");
        enter(c.fps, 11);
        for (int side : {1, 2}) {
            Weight* w = weight(side);
            frame();
            for (int f = 0; f < 400 && !(w->movimiento == 1 && std::fabs(w->y - w->ystart) < 2);
                 ++f)
                frame();
            ASSERT_EQ(w->movimiento, 1) << "touching its upper stop";
            w->variablebajar = c.speed;
            w->tiempobajar = 0;
            const zr::Box stop = bottom_stop(side)->bbox();
            double lowest = 0;
            for (int f = 0; f < 200 && w->movimiento != -1; ++f) {
                frame();
                lowest = std::max(lowest, w->bbox().bottom);
            }
            EXPECT_EQ(w->movimiento, -1) << "side " << side << " turned back";
            EXPECT_LE(lowest, stop.bottom);
            EXPECT_GE(lowest, stop.top);
            // and climbs all the way back to its bracket
            for (int f = 0; f < 200 && w->movimiento != 1; ++f) frame();
            EXPECT_EQ(w->movimiento, 1);
            EXPECT_NEAR(w->y, w->ystart, 2);
        }
    }
}

TEST_F(Game5, LongPlayNeverLosesAWeight) {
    enter();
    int turns[3] = {0, 0, 0};
    int previous[3] = {0, 0, 0};
    for (int f = 0; f < 20000; ++f) {
        frame();
        for (int side : {1, 2}) {
            Weight* w = weight(side);
            ASSERT_LE(w->bbox().bottom, bottom_stop(side)->bbox().bottom) << "frame " << f;
            ASSERT_GE(w->y, w->ystart - 2) << "frame " << f;
            if (w->movimiento == -1 && previous[side] != -1) ++turns[side];
            previous[side] = w->movimiento;
        }
        if (score(1) >= 4 || score(2) >= 4) {
            sim->rt.global("puntajej1j5") = 0;  // keep the match going
            sim->rt.global("puntajej2j5") = 0;
        }
    }
    EXPECT_GT(turns[1], 40);
    EXPECT_GT(turns[2], 40);
}

TEST_F(Game5, UnderTheOverlayTheWeightsHoldStillAndStopTicking) {
    enter();
    // Wait for red's weight to climb, then end the match.
    for (int f = 0; f < 1200 && weight(1)->movimiento != -1; ++f) frame();
    ASSERT_EQ(weight(1)->movimiento, -1);
    sim->rt.global("puntajej2j5") = 5;
    for (int f = 0; f < 3 && !sim->first("obj_win"); ++f) frame();
    ASSERT_NE(sim->first("obj_win"), nullptr);
    const double y1 = weight(1)->y, y2 = weight(2)->y;
    const int ticks = sim->sounds_named("snd_tictacj5");
    for (int f = 0; f < 120; ++f) frame();
    EXPECT_EQ(sim->sounds_named("snd_tictacj5"), ticks);
    EXPECT_EQ(weight(1)->y, y1);
    EXPECT_EQ(weight(2)->y, y2);
    // A finger on red's button: the region is gone, so nothing happens.
    zr::Entity* b = button(1);
    sim->rt.finger_down(1, b->x, b->y);
    for (int f = 0; f < 3; ++f) frame();
    EXPECT_FALSE(zr::key_held(zr::KEY_F1));
    EXPECT_EQ(player(1)->agachado, 0) << "no region, no duck";
    // Nor does red's key on the keyboard.
    sim->rt.finger_up(1);
    press(1);
    frame();
    release(1);
    frame();
    EXPECT_EQ(player(1)->agachado, 0) << "no region, no key";
    EXPECT_EQ(button(1)->get_var("puedoagacharme"), 1);
}

}  // namespace
