// Game 34 played headless through its buttons: springs squeezed on the
// ledges, leaps to the right, the level of the last ledge touched as the
// score, the lava that sends a jumper back to its start and the exit door.
#include "games/game34/game34.h"

#include <string>

#include "games/game02/game02.h"
#include "tests/games/arena_test.h"

namespace {

using namespace game34;

class Game34 : public zt::ArenaTest {
protected:
    Game34() : ArenaTest("room_juego34", 34) {}

    Jumper* jumper(int side) {
        return side == 1 ? static_cast<Jumper*>(zr::first<obj_agente_spring>())
                         : static_cast<Jumper*>(zr::first<obj_agente_spring2>());
    }
    obj_plataformaj34* ledge_of_level(int level, int nth = 0) {
        for (obj_plataformaj34* p : zr::all<obj_plataformaj34>())
            if (p->puntaje == level && nth-- == 0) return p;
        return nullptr;
    }
    // Hold the side's button for `frames` frames and let go.
    void squeeze(int side, int frames) {
        press(side);
        this->frames(frames);
        release(side);
    }
    // Frames until the side's jumper stands still on a ledge again.
    int settle(int side, int limit = 300) {
        int f = 0;
        frame();
        while (f < limit) {
            Jumper* j = jumper(side);
            if (j && j->vy() == 0 && j->vx() == 0 && j->standing()) break;
            frame();
            ++f;
        }
        return f;
    }
    // Puts the jumper over a spot, at rest, as if it had just come there.
    void put(int side, double x, double y) {
        jumper(side)->set_position(x, y);
        jumper(side)->set_velocity(0, 0);
    }
};

// The first arena sets 30 frames a second on entry; the six others keep the
// rate the match is played at.
TEST(Game34Rooms, TheFirstArenaRunsAtThirtyTheOthersKeepTheRateInForce) {
    for (const std::string v : {"", "_2", "_3", "_4", "_5", "_6", "_7"}) {
        const std::string room = "room_juego34" + v;
        zt::Sim sim(3);
        sim.boot(room);
        for (int i = 0; i < 10 && zr::room() != room; ++i) sim.rt.run_frame();
        ASSERT_EQ(zr::room(), room);
        EXPECT_EQ(zr::fps(), v.empty() ? 30 : 60) << room;
        // Every arena has both jumpers standing on a ledge of level 0, the
        // door and the lava.
        for (const char* type : {"obj_agente_spring", "obj_agente_spring2"}) {
            auto* j = static_cast<Jumper*>(sim.first(type));
            ASSERT_NE(j, nullptr) << room;
            sim.run(1);
            EXPECT_TRUE(j->standing()) << room << " " << type;
        }
        EXPECT_EQ(sim.count("obj_puerta_exit"), 1) << room;
        EXPECT_EQ(sim.count("obj_lavaj2_new"), 1) << room;
    }
}

// Holding squeezes the spring by 0.01 a frame down to half its length;
// letting go leaps up and to the right with the jump sound of the side, and
// the landing on a ledge plays once and sets the counter to its level.
TEST_F(Game34, HoldSqueezesReleaseLeapsRightAndTheLandingSetsTheLevel) {
    struct Case {
        int side;
        int hold;  // frames
        double altura;
        const char* sound;
    };
    for (const Case c : {Case{1, 20, 0.80, "snd_saltoj2"}, Case{2, 30, 0.70, "snd_saltarj3"},
                         Case{1, 80, 0.50, "snd_saltoj2"}}) {
        SCOPED_TRACE(c.side);
        SCOPED_TRACE(c.hold);
        enter();
        frames(5);
        Jumper* j = jumper(c.side);
        const double x0 = j->x;
        press(c.side);
        frames(c.hold);
        EXPECT_NEAR(j->altura, c.altura, 1e-9);
        EXPECT_NEAR(j->yscale, c.altura, 1e-9);
        EXPECT_EQ(j->vy(), 0) << "still standing while squeezed";
        EXPECT_EQ(jumper(3 - c.side)->altura, 1) << "the other spring is not touched";
        release(c.side);
        frame();
        EXPECT_NEAR(j->fuerza, 1 - c.altura, 1e-9);
        EXPECT_EQ(j->altura, 1);
        EXPECT_LT(j->vy(), 0);
        EXPECT_GT(j->vx(), 0);
        EXPECT_EQ(j->sprite(), c.side == 1 ? "spr_ag_spr_sal" : "spr_ag_spr_sal2");
        EXPECT_EQ(j->sonarcaida, 1);
        EXPECT_EQ(sim->sounds_named(c.sound), 1);
        EXPECT_EQ(sim->sounds_named("snd_paramotor"), 0) << "leaving a ledge is no landing";

        bool fell = false;
        for (int f = 0; f < 200 && !(j->vy() == 0 && j->standing()); ++f) {
            frame();
            fell = fell || j->sprite() == (c.side == 1 ? "spr_ag_spr_cae" : "spr_ag_spr_cae2");
        }
        EXPECT_TRUE(fell);
        frame();
        EXPECT_GT(j->x, x0);
        EXPECT_EQ(j->sprite(), c.side == 1 ? "spr_agente_spring" : "spr_agente_spring2");
        EXPECT_EQ(j->sonarcaida, 0);
        EXPECT_EQ(sim->sounds_named("snd_paramotor"), 1);
        auto* under = zr::place_meeting<obj_plataformaj34>(*j, j->x, j->y + 4);
        ASSERT_NE(under, nullptr);
        EXPECT_EQ(score(c.side), under->puntaje);
    }
}

// Nothing under the jumper, nothing squeezed: not in the air, and not beside
// a ledge either, where the button's outline would have reached the ledge.
TEST_F(Game34, HoldingInTheAirOrBesideALedgeDoesNotSqueezeAndLettingGoDoesNothing) {
    enter();
    frames(5);
    Jumper* j = jumper(1);
    obj_plataformaj34* ledge = ledge_of_level(1);
    ASSERT_NE(ledge, nullptr);
    const zr::Box b = ledge->bbox();
    // In the air over the lava, and with its side against the ledge's left
    // end, its feet level with the ledge's bottom.
    for (const zr::Vec2 at :
         {zr::Vec2{b.left - 100, b.top - 150}, zr::Vec2{b.left - 26, b.bottom}}) {
        put(1, at.x, at.y);
        press(1);
        frames(3);
        EXPECT_EQ(j->altura, 1);
        EXPECT_FALSE(j->standing());
        const int jumps = sim->sounds_named("snd_saltoj2");
        release(1);
        frame();
        EXPECT_EQ(sim->sounds_named("snd_saltoj2"), jumps);
        EXPECT_GE(j->vy(), 0) << "no leap";
        frames(60);  // let it come down
        j = jumper(1);
    }
}

// The counter is the level of the last ledge touched: it goes down on a
// lower ledge. The lava sends the jumper back to its start at 0, and leaves
// the other jumper alone.
TEST_F(Game34, TheCounterFollowsTheLastLedgeAndTheLavaSendsTheJumperBack) {
    enter();
    frames(5);
    obj_plataformaj34* high = ledge_of_level(2);
    obj_plataformaj34* low = ledge_of_level(1);
    ASSERT_TRUE(high && low);
    put(1, high->x, high->y - 30);
    settle(1);
    EXPECT_EQ(score(1), 2);
    put(1, low->x, low->y - 30);
    settle(1);
    EXPECT_EQ(score(1), 1);

    Jumper* red = jumper(1);
    const int red_id = red->id();
    const double sx = red->mix, sy = red->miy;
    Jumper* blue = jumper(2);
    put(2, high->x, high->y - 30);
    settle(2);
    const double bx = blue->x, by = blue->y;
    // Over the gap between the start and the first ledge.
    put(1, 420, 500);
    for (int f = 0; f < 60 && jumper(1) && jumper(1)->id() == red_id; ++f) frame();
    Jumper* again = jumper(1);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->id(), red_id);
    EXPECT_EQ(zr::count<obj_agente_spring>(), 1);
    EXPECT_DOUBLE_EQ(again->x, sx);
    EXPECT_DOUBLE_EQ(again->y, sy);
    EXPECT_EQ(again->altura, 1);
    EXPECT_EQ(score(1), 0);
    EXPECT_EQ(sim->sounds_named("snd_muertej8"), 1);
    EXPECT_EQ(score(2), 2);
    EXPECT_NEAR(jumper(2)->x, bx, 0.5);
    EXPECT_NEAR(jumper(2)->y, by, 0.5);
    // It plays on from the start.
    settle(1);
    squeeze(1, 25);
    frame();
    EXPECT_LT(jumper(1)->vy(), 0);
}

// A race to the door through the buttons alone, for either side: the door
// sets 5, the overlay opens and the world stands still.
TEST_F(Game34, TheDoorWinsTheRaceForEitherSide) {
    for (int side : {1, 2}) {
        SCOPED_TRACE(side);
        enter(0, 40 + side);
        computer_plays(side);
        int f = 0;
        while (!sim->first("obj_win") && f++ < 3000) frame();
        ASSERT_NE(sim->first("obj_win"), nullptr);
        EXPECT_EQ(score(side), 5);
        EXPECT_EQ(score(3 - side), 0) << "the other side never pressed";
        EXPECT_TRUE(zr::physics_paused());
        Jumper* j = jumper(side);
        const double x = j->x, y = j->y;
        computer_plays(side, 0);
        press(side);
        frames(20);
        release(side);
        frames(5);
        EXPECT_DOUBLE_EQ(jumper(side)->x, x);
        EXPECT_DOUBLE_EQ(jumper(side)->y, y);
        EXPECT_EQ(score(side), 5);
    }
}

// The pool bubbles from about its tenth frame on, 80 px above itself, and
// every well stands on its stone ring at half height.
TEST_F(Game34, TheLavaBubblesAndTheWellsStandOnTheirRings) {
    enter();
    auto* lava = zr::first<obj_lavaj2_new>();
    ASSERT_NE(lava, nullptr);
    EXPECT_EQ(zr::count<game02::obj_lava_sube>(), 0);
    frames(12);
    EXPECT_GT(zr::count<game02::obj_lava_sube>(), 0);
    auto* bubble = zr::all<game02::obj_lava_sube>().back();
    EXPECT_GE(bubble->x, 0);
    EXPECT_LE(bubble->x, 1280);
    EXPECT_NEAR(bubble->y, lava->y - 80, 2);
    const int some = zr::count<game02::obj_lava_sube>();
    frames(30);
    EXPECT_GE(zr::count<game02::obj_lava_sube>(), some + 10);

    ASSERT_EQ(zr::count<obj_aljibe>(), zr::count<obj_aljibe_inf>());
    auto* well = zr::first<obj_aljibe>();
    auto* ring = zr::first<obj_aljibe_inf>();
    ASSERT_TRUE(well && ring);
    EXPECT_EQ(ring->x, well->x);
    EXPECT_EQ(ring->y, well->y);
    EXPECT_EQ(ring->yscale, 0.5);
}

}  // namespace
