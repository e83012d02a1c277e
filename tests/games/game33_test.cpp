// Game 33 played headless through its own press buttons: an arm punches up
// out of its slot on each press, a punched ball flies over the net, a ball
// in a side's hole scores once for the other side and the next one drops
// onto the net 90 frames later.
#include "games/game33/game33.h"

#include <cmath>

#include "tests/games/arena_test.h"

namespace {

using namespace game33;

class Game33 : public zt::ArenaTest {
protected:
    Game33() : ArenaTest("room_juego33", 33) {}
    obj_bola* ball() { return zr::first<obj_bola>(); }
    Arm* arm(int side) { return Arm::of_side(side); }
    const zr::KeyRegion* region(int key) {
        for (const zr::KeyRegion& r : sim->rt.key_regions())
            if (r.key == key) return &r;
        return nullptr;
    }
    // The ball at rest on the sand over a side's glove, `along` px from the
    // glove's middle towards the net.
    void ball_on_glove(int side, double along) {
        const double x = side == 1 ? 470 + along : 810 - along;
        ball()->set_position(x, sand_y(side == 1 ? x : 1280 - x) - 27);
        ball()->set_velocity(0, 0);
        ball()->set_angular_velocity(0);
    }
};

TEST_F(Game33, EachButtonIsItsSidesKeyAndEachPressSoundsTwice) {
    enter();
    frame();
    // Player 1's button (obj_button_blue) is F1, player 2's (obj_button_red)
    // F2: a 128 x 128 region centred on each.
    struct Case {
        int side;
        int key;
        const char* type;
    };
    for (const Case& c :
         {Case{1, zr::KEY_F1, "obj_button_blue"}, Case{2, zr::KEY_F2, "obj_button_red"}}) {
        zr::Entity* b = sim->first(c.type);
        ASSERT_NE(b, nullptr) << c.type;
        const zr::KeyRegion* r = region(c.key);
        ASSERT_NE(r, nullptr) << c.type;
        EXPECT_DOUBLE_EQ(r->x, b->x - 64);
        EXPECT_DOUBLE_EQ(r->y, b->y - 64);
        EXPECT_DOUBLE_EQ(r->w, 128);
        EXPECT_DOUBLE_EQ(r->h, 128);
        // A touch in the region is the key.
        const int touches = sim->sounds_named("snd_touch");
        sim->rt.finger_down(c.side, r->x + 10, r->y + 10);
        frame();
        EXPECT_EQ(b->frame, 1) << c.type;
        EXPECT_EQ(sim->sounds_named("snd_touch"), touches + 2) << "the button's and the arm's";
        sim->rt.finger_up(c.side);
        frame();
        EXPECT_EQ(b->frame, 0) << c.type;
        EXPECT_EQ(sim->sounds_named("snd_touch"), touches + 2) << "nothing on release";
    }
}

TEST_F(Game33, TheArmRestsFiftyPixelsDownAndAPressPunchesItUpToItsAnchor) {
    enter();
    frames(30);
    for (int side : {1, 2}) {
        Arm* a = arm(side);
        ASSERT_NE(a, nullptr);
        const double x = a->x;
        const double anchor = a->ystart;
        EXPECT_NEAR(a->y, anchor + 50, 1) << "side " << side;
        press(side);
        frame();
        release(side);
        double top = a->y;
        for (int i = 0; i < 40; ++i) {
            frame();
            top = std::min(top, a->y);
            ASSERT_GE(a->y, anchor - 0.5) << "never above its anchor";
            ASSERT_LE(a->y, anchor + 50.5) << "never below its travel";
            ASSERT_NEAR(a->x, x, 0.5) << "straight up and down";
        }
        EXPECT_NEAR(top, anchor, 2) << "side " << side;
        EXPECT_NEAR(a->y, anchor + 50, 1) << "back at rest, side " << side;
    }
}

TEST_F(Game33, APunchSendsABallOnTheGloveOverTheNet) {
    for (int side : {1, 2}) {
        enter();
        frames(30);
        ball_on_glove(side, -8);
        frame();
        press(side);
        frame();
        release(side);
        obj_bola* b = ball();
        EXPECT_LT(b->vy(), -20) << "side " << side;
        bool over = false;
        for (int i = 0; i < 120 && ball() == b; ++i) {
            frame();
            EXPECT_GE(b->vy(), -30 - 1e-3) << "it never rises faster than 30 px a frame";
            over = over || (side == 1 ? b->x > 700 : b->x < 580);
        }
        EXPECT_TRUE(over) << "side " << side;
    }
}

TEST_F(Game33, ABallInAHoleScoresOnceForTheOtherSideAndTheNextDropsOnTheNet) {
    for (int fps : {60, 40, 30}) {
        enter(fps);
        for (int side : {1, 2}) {
            const double other = score(3 - side);
            const int chimes = sim->sounds_named("snd_score");
            ASSERT_GT(computer_scores(side, 6000), 0) << fps << " fps, side " << side;
            EXPECT_EQ(score(3 - side), other);
            EXPECT_EQ(sim->sounds_named("snd_score"), chimes + 1);
            // It rests in the hole and scores no more; 90 frames after the
            // point it is gone and a new ball drops from the serve point.
            obj_bola* old = ball();
            ASSERT_NE(old, nullptr);
            EXPECT_EQ(old->sumarpuntos, 0);
            const int id = old->id();
            const double mine = score(side);
            frames(86);
            ASSERT_NE(ball(), nullptr);
            EXPECT_EQ(ball()->id(), id);
            EXPECT_EQ(score(side), mine);
            EXPECT_EQ(score(3 - side), other);
            frames(4);
            obj_bola* fresh = ball();
            ASSERT_NE(fresh, nullptr);
            EXPECT_NE(fresh->id(), id);
            EXPECT_EQ(zr::count<obj_bola>(), 1);
            EXPECT_NEAR(fresh->x, 640, 8.5);
            EXPECT_NEAR(fresh->y, 110, 12);
            EXPECT_EQ(fresh->sumarpuntos, 1);
            EXPECT_DOUBLE_EQ(fresh->mix, 640);
        }
        EXPECT_EQ(score(1), 1) << fps;
        EXPECT_EQ(score(2), 1) << fps;
    }
}

// The computer has no hold button to press here: it plays through the
// side's own press button, and returns a ball rolling onto its glove.
TEST_F(Game33, TheComputerPlaysThroughTheSidesOwnButton) {
    for (int side : {1, 2}) {
        enter();
        frames(30);
        computer_plays(side);
        ball_on_glove(side, -60);
        obj_bola* b = ball();
        zr::Entity* button = sim->first(side == 1 ? "obj_button_blue" : "obj_button_red");
        bool down = false, over = false;
        for (int i = 0; i < 200 && ball() == b; ++i) {
            frame();
            down = down || button->frame == 1;
            over = over || (side == 1 ? b->x > 680 : b->x < 600);
        }
        EXPECT_TRUE(down) << "side " << side;
        // Over the net, or short into the other side's hole.
        EXPECT_TRUE(over || score(side) == 1) << "side " << side;
        EXPECT_GE(sim->sounds_named("snd_touch"), 2);
    }
}

TEST_F(Game33, OnceTheMatchIsWonNoBallComesAndTheArmsStayButTheButtonsStillPress) {
    enter();
    sim->rt.global("puntajej1j33") = 4;
    ASSERT_GT(computer_scores(1, 6000), 0);
    frames(2);
    ASSERT_NE(sim->first("obj_win"), nullptr);
    frames(120);
    EXPECT_EQ(zr::count<obj_bola>(), 1) << "the last ball stays where it scored; none follows";
    EXPECT_EQ(ball()->sumarpuntos, 0);
    ASSERT_NE(region(zr::KEY_F1), nullptr);
    ASSERT_NE(region(zr::KEY_F2), nullptr);
    const double y1 = arm(1)->y, y2 = arm(2)->y;
    const int touches = sim->sounds_named("snd_touch");
    for (int side : {1, 2}) {
        const zr::KeyRegion* r = region(side == 1 ? zr::KEY_F1 : zr::KEY_F2);
        sim->rt.finger_down(side, r->x + 64, r->y + 64);
        frame();
        sim->rt.finger_up(side);
        frames(10);
    }
    EXPECT_EQ(arm(1)->y, y1);
    EXPECT_EQ(arm(2)->y, y2);
    EXPECT_EQ(sim->sounds_named("snd_touch"), touches + 2) << "the buttons only";
    EXPECT_EQ(score(1), 5);
    EXPECT_EQ(score(2), 0);
}

}  // namespace
