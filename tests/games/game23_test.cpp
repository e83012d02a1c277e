// Game 23 played headless through its buttons: a plane sweeps a little man
// up with its board, flies out at the side and comes back with a new board
// while the old one carries the man out for the point.
#include "games/game23/game23.h"

#include <cmath>
#include <string>
#include <vector>

#include "runtime/audio.h"
#include "tests/games/arena_test.h"

namespace {

using namespace game23;

class Game23 : public zt::ArenaTest {
protected:
    Game23() : ArenaTest("room_juego23", 23) {}

    game11::Plane* plane(int side) { return game11::Plane::of_side(side); }
    int board_id(int side) {
        return side == 1 ? zr::first<obj_avion1j11_new>()->tabla
                         : zr::first<obj_avion2j11_new>()->tabla;
    }
    Board* board(int side) { return static_cast<Board*>(zr::find(board_id(side))); }
    std::vector<obj_hombrecito*> men() { return zr::all<obj_hombrecito>(); }

    // The plane (and its board, a little below) put at a point with a
    // velocity.
    void fly(int side, double x, double y, double vx, double vy = 0) {
        game11::Plane* p = plane(side);
        p->set_position(x, y);
        p->set_velocity(vx, vy);
        Board* b = board(side);
        b->set_position(x - (side == 1 ? 20 : -20), y + 50);
        b->set_velocity(vx, vy);
    }
    // A little man on the side's board, held by it.
    obj_hombrecito* man_on_board(int side) {
        Board* b = board(side);
        auto* m = zr::spawn<obj_hombrecito>(b->x, b->y + 20);
        frame();
        return m;
    }
    // No new men but the ones a test puts down: the red button drops one
    // only where nothing solid is near.
    void no_new_men() {
        zr::destroy_all<obj_hombrecito>();
        zr::Entity* blocker = zr::spawn("obj_solido", 640, 494);
        blocker->remove_body();
        blocker->visible = false;
        blocker->solid = true;
        blocker->mask = zr::Shape::box(-300, -60, 300, 60);
    }
};

// Each side scores the way a player does, dipping its board through a man
// and flying out at the side, at every frame rate; the arena never restarts.
TEST_F(Game23, EachSideRescuesAManTheWayAPlayerDoesAtEveryFrameRate) {
    for (int fps : {60, 40, 30}) {
        SCOPED_TRACE(fps);
        enter(fps);
        const int red_id = plane(1)->id();
        for (int side : {1, 2}) {
            SCOPED_TRACE(side);
            const double other = score(3 - side);
            EXPECT_GT(computer_scores(side, 3000), 0);
            EXPECT_EQ(score(side), 1);
            EXPECT_EQ(score(3 - side), other);
        }
        EXPECT_EQ(sim->sounds_named("snd_rescate1"), 1);
        EXPECT_EQ(sim->sounds_named("snd_rescate2"), 1);
        EXPECT_GE(sim->sounds_named("snd_yeah"), 2);
        EXPECT_EQ(sim->sounds_named("snd_reiniciaj11"), 0);
        EXPECT_NE(plane(1)->id(), red_id) << "red has wrapped at least once";
    }
}

// At a wrap a new plane comes in at the other side with the old one's motion
// and armed state, and a new board; the old board flies on out with the man
// hanging from it, who scores for its side.
TEST_F(Game23, AtAWrapTheBoardFliesOnAndItsManScores) {
    struct Case {
        int side;
        double x, vx;
    };
    for (const Case& c : {Case{1, 1290, 6}, Case{2, -10, -6}}) {
        SCOPED_TRACE(c.side);
        enter();
        frames(20);  // past the first 15 frames, where arming is cancelled
        no_new_men();
        fly(c.side, c.x - 2 * c.vx, 300, c.vx);
        obj_hombrecito* m = man_on_board(c.side);
        ASSERT_EQ(m->joint, 1);
        ASSERT_EQ(m->melleva, c.side);
        EXPECT_EQ(m->frame, 7);
        const int old_plane = plane(c.side)->id(), old_board = board_id(c.side);
        plane(c.side)->disparando = 1;
        plane(c.side)->avanzando = 1;
        for (int i = 0; i < 20 && plane(c.side)->id() == old_plane; ++i) frame();
        game11::Plane* now = plane(c.side);
        ASSERT_NE(now->id(), old_plane);
        EXPECT_NEAR(now->x, c.side == 1 ? 60 : 1220, 20);
        EXPECT_NEAR(now->vx(), c.vx, 1.5);
        EXPECT_EQ(now->disparando, 1) << "both sides keep the armed state";
        EXPECT_NE(board_id(c.side), old_board);
        EXPECT_NE(board(c.side), nullptr);
        for (int i = 0; i < 60 && score(c.side) == 0; ++i) frame();
        EXPECT_EQ(score(c.side), 1);
        EXPECT_EQ(score(3 - c.side), 0);
        EXPECT_EQ(zr::count<obj_hombrecito>(), 0);
        // The board left behind is gone too, once out of the arena.
        frames(60);
        EXPECT_EQ(zr::find(old_board), nullptr);
    }
}

// A man hanging from red's board passes through blue's; one in the brambles
// is lost; one who leaves hanging from nobody scores nothing.
TEST_F(Game23, AHangingManIgnoresTheOtherBoardAndTheBramblesTakeMen) {
    enter();
    no_new_men();
    fly(1, 500, 250, 0);
    fly(2, 700, 250, 0);
    obj_hombrecito* m = man_on_board(1);
    ASSERT_EQ(m->melleva, 1);
    Board* blue = board(2);
    blue->set_position(m->x, m->y);
    frames(3);
    EXPECT_EQ(m->melleva, 1);
    EXPECT_EQ(sim->sounds_named("snd_yeah"), 1);

    // Dragged into the hedge: gone, no point.
    const int id = m->id();
    m->set_position(kHedgeRight + 60, kHedgeTop + 20);
    frame();
    EXPECT_EQ(zr::find(id), nullptr);
    const int loose = zr::spawn<obj_hombrecito>(-200, 300)->id();
    frame();
    EXPECT_EQ(zr::find(loose), nullptr);
    EXPECT_EQ(score(1) + score(2), 0);
    EXPECT_EQ(sim->sounds_named("snd_rescate1") + sim->sounds_named("snd_rescate2"), 0);
}

// Men: at most two, dropped at y 494 between x 466 and 788, replaced at
// once; none come while the result overlay is up.
TEST_F(Game23, TwoMenAtATimeInTheMiddleAndNoneUnderTheOverlay) {
    enter();
    int spawned = 0;
    for (int i = 0; i < 200; ++i) {
        // Both planes kept high out of the way.
        fly(1, 300, 150, 0);
        fly(2, 980, 150, 0);
        const int before = zr::count<obj_hombrecito>();
        frame();
        EXPECT_LE(zr::count<obj_hombrecito>(), 2);
        if (zr::count<obj_hombrecito>() > before) {
            const obj_hombrecito* m = men().back();
            EXPECT_GE(m->x, 466);
            EXPECT_LE(m->x, 788);
            EXPECT_NEAR(m->y, 494, 6);
            EXPECT_EQ(m->joint, 0);
            EXPECT_EQ(m->melleva, 0);
            ++spawned;
        }
        if (i == 100) {
            EXPECT_EQ(zr::count<obj_hombrecito>(), 2);
            spawned = 0;
            men().front()->destroy();
        }
        if (i == 110) {
            EXPECT_EQ(spawned, 1) << "one at once in its place";
        }
    }
    EXPECT_EQ(zr::count<obj_hombrecito>(), 2);

    sim->rt.global("puntajej1j23") = 5;
    frames(2);
    ASSERT_TRUE(kit::match_over());
    zr::destroy_all<obj_hombrecito>();
    frames(30);
    EXPECT_EQ(zr::count<obj_hombrecito>(), 0);
}

// Nearer the ground, larger: within 100 px the scale is 1.2 - gap / 500.
TEST_F(Game23, PlanesAndMenAreDrawnLargerNearTheGround) {
    enter();
    no_new_men();
    auto* m = zr::spawn<obj_hombrecito>(640, 300);
    struct Case {
        double gap, scale;
    };
    for (const Case& c : {Case{0, 1.2}, Case{50, 1.1}, Case{100, 1}, Case{250, 1}}) {
        for (int side : {1, 2}) {
            game11::Plane* p = plane(side);
            // The plane's box reaches 14 px below its position at scale 1.
            p->xscale = p->yscale = 1;
            fly(side, side == 1 ? 400 : 880, kGroundY - c.gap - 14 * 1.0, 0);
            p->set_velocity(0, 0);
            frame();
            EXPECT_NEAR(p->xscale, c.scale, 0.04) << c.gap;
            EXPECT_EQ(p->xscale, p->yscale);
            EXPECT_EQ(p->angle, 0) << "held level";
        }
        m->set_position(640, kGroundY - c.gap - 28);
        m->set_velocity(0, 0);
        frame();
        EXPECT_NEAR(m->xscale, c.scale, 0.04) << c.gap;
    }
}

// Blue's plane sounds the bump (snd_bordespelota, then 60 frames of rest);
// red's does not sound the dogfight's; the engine putts at a gain of 0.5,
// every 25 frames gliding.
TEST_F(Game23, BumpAndEngineSounds) {
    enter();
    no_new_men();
    zt::GainLog log;
    sim->rt.set_audio_device(&log);
    frames(100);
    int putts = 0;
    for (const auto& [name, gain] : log.plays)
        if (name == "snd_heliceavionj11") {
            EXPECT_DOUBLE_EQ(gain, 0.5);
            ++putts;
        }
    EXPECT_GE(putts, 6);  // two planes, every 25 frames
    EXPECT_LE(putts, 10);

    for (int i = 0; i < 4; ++i) {
        fly(1, 600, 200, 2);
        fly(2, 660, 200, -2);
        frames(2);
    }
    EXPECT_EQ(sim->sounds_named("snd_bordespelota"), 1);
    EXPECT_EQ(zr::first<obj_avion2j11_new>()->sueno, 0);
    EXPECT_EQ(sim->sounds_named("snd_impactonavesj8"), 0);
    fly(1, 300, 200, 0);
    fly(2, 980, 200, 0);
    frames(61);
    EXPECT_EQ(zr::first<obj_avion2j11_new>()->sueno, 1);
}

// A board goes in the frame its side has no plane.
TEST_F(Game23, ABoardGoesWithoutAPlaneOfItsSide) {
    enter();
    const int b = board_id(2);
    plane(2)->destroy();
    frame();
    EXPECT_EQ(zr::find(b), nullptr);
    EXPECT_NE(board(1), nullptr);
}

// A plane that creeps over the edge leaves its board lying in the arena: a
// second later the board is gone and its man lets go, to be picked up again.
TEST_F(Game23, AManOnABoardLeftLyingInTheArenaLetsGo) {
    enter();
    no_new_men();
    fly(1, 1200, 520, 0);
    obj_hombrecito* m = man_on_board(1);
    ASSERT_EQ(m->joint, 1);
    const int old_board = board_id(1);
    // The plane goes over the edge on its own, the board stays behind.
    zr::replace_at(*plane(1), 100, 200);
    frames(3);
    ASSERT_NE(board_id(1), old_board);
    ASSERT_NE(zr::find(old_board), nullptr);
    for (int i = 0; i < 240 && zr::find(old_board); ++i) frame();
    EXPECT_EQ(zr::find(old_board), nullptr);
    frame();
    EXPECT_EQ(m->joint, 0);
    EXPECT_EQ(m->melleva, 0);
    EXPECT_GT(m->anim_speed, 0);
    EXPECT_EQ(score(1) + score(2), 0);
    // Blue's board sweeps him up again.
    Board* blue = board(2);
    blue->set_position(m->x, m->y);
    frame();
    EXPECT_EQ(m->melleva, 2);
}

}  // namespace
