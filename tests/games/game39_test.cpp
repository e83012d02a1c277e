// Game 39 played headless through its buttons: taps are chops, the meter
// follows the chop count, the first to 100 breaks his boards and wins.
#include "games/game39/game39.h"

#include "screens/cards.h"
#include "tests/games/arena_test.h"

namespace {

using namespace game39;

// Remembers the height of the crack as drawn, per side of the screen.
class CrackRenderer : public zr::Renderer {
public:
    double left = -1, right = -1;
    void begin_frame(uint32_t) override { left = right = -1; }
    void set_gui_layer(bool) override {}
    void sprite(const std::string&, int, double, double, double, double, double, uint32_t,
                double) override {}
    void sprite_stretched(const std::string&, int, double, double, double, double, uint32_t,
                          double) override {}
    void sprite_part(const std::string& name, int, double, double, double, double h, double x,
                     double, double, double, uint32_t, double) override {
        if (name == "spr_rotura_39") (x < 640 ? left : right) = h;
    }
    void line(double, double, double, double, double, uint32_t, double) override {}
    void rect(double, double, double, double, uint32_t, double, bool) override {}
    void circle(double, double, double, uint32_t, double, bool) override {}
    void text(const std::string&, double, double, const zr::TextStyle&) override {}
    void end_frame() override {}
};

class Game39 : public zt::ArenaTest {
protected:
    Game39() : ArenaTest("room_juego39", 39) {}

    // Into the arena, and on once the first-play card has gone.
    void enter_and_wait_for_the_card() {
        enter();
        ASSERT_NE(screens::card_of(39), nullptr);
        int f = 0;
        while (screens::card_of(39) && f++ < 400) frame();
        ASSERT_EQ(screens::card_of(39), nullptr);
    }
    // One chop of each given side: press for a frame, let go for a frame.
    void chop(std::initializer_list<int> sides) {
        for (int s : sides) press(s);
        frame();
        for (int s : sides) release(s);
        frame();
    }
    void chops_of(int side, int n) {
        for (int i = 0; i < n; ++i) chop({side});
    }
    Hand* hand(int side) {
        return side == 1 ? static_cast<Hand*>(zr::first<obj_manogolpe_39>())
                         : static_cast<Hand*>(zr::first<obj_manogolpe2_39>());
    }
    int stacks(int side) {
        return side == 1 ? zr::count<obj_maderas1_39>() : zr::count<obj_maderas2_39>();
    }
    int halves() { return zr::count<obj_madera_39>() + zr::count<obj_madera2_39>(); }
    bool win_shown() { return sim->first("obj_win") != nullptr; }
};

// The meter through a whole race, for either side: 0 up to the 10th chop,
// then 1, 2, 3, 4 from the 11th, 20th, 50th and 80th; the 100th breaks the
// boards (five boards, ten halves) and stops the race, and 30 frames later
// the counter is 5 and the overlay comes. The other side keeps its meter.
TEST_F(Game39, TheFirstToAHundredChopsBreaksHisBoardsAndWins) {
    for (int side : {1, 2}) {
        SCOPED_TRACE(side);
        enter_and_wait_for_the_card();
        const int other = 3 - side;
        chops_of(other, 25);
        EXPECT_EQ(score(other), 2);
        struct Step {
            int chops, points;
        };
        int done = 0;
        for (Step s : {Step{10, 0},
                       {11, 1},
                       {19, 1},
                       {20, 2},
                       {49, 2},
                       {50, 3},
                       {79, 3},
                       {80, 4},
                       {99, 4}}) {
            chops_of(side, s.chops - done);
            done = s.chops;
            EXPECT_EQ(score(side), s.points) << s.chops << " chops";
        }
        EXPECT_EQ(stacks(side), 1);
        press(side);
        frame();  // the 100th chop: the stack breaks in this frame
        EXPECT_EQ(stacks(side), 0);
        EXPECT_EQ(stacks(other), 1);
        EXPECT_EQ(halves(), 10);
        EXPECT_EQ(sim->sounds_named("snd_rompe39"), 1);
        EXPECT_EQ(sim->g("juego39"), 0);
        EXPECT_EQ(score(side), 4);
        release(side);
        // No chop counts any more, on either side.
        chop({1, 2});
        EXPECT_EQ(sim->g(side == 1 ? "dano1_39" : "dano2_39"), 100);
        EXPECT_EQ(sim->g(side == 1 ? "dano2_39" : "dano1_39"), 25);
        frames(30 - 3);
        EXPECT_EQ(score(side), 4);
        frame();
        EXPECT_EQ(score(side), 5);
        frames(2);
        EXPECT_TRUE(win_shown());
        EXPECT_EQ(score(other), 2);
    }
}

// Both reach 100 in the same frame: player 1 wins, and both stacks break.
TEST_F(Game39, ATieInOneFrameIsPlayerOnes) {
    enter_and_wait_for_the_card();
    for (int i = 0; i < 99; ++i) chop({1, 2});
    press(1);
    press(2);
    frames(32);
    EXPECT_EQ(stacks(1), 0);
    EXPECT_EQ(stacks(2), 0);
    EXPECT_EQ(score(1), 5);
    EXPECT_EQ(score(2), 4);
    frames(2);
    ASSERT_TRUE(win_shown());
    EXPECT_EQ(sim->g("rojo"), 1);
    EXPECT_EQ(sim->g("azul"), 0);
}

// While the card is up a press neither counts nor moves the hand; a held key
// chops once and the hand stays down until it is let go; the crack is as tall
// as the chops, a pixel each.
TEST_F(Game39, ChopsNeedTheCardGoneAndAFreshPressEach) {
    enter();
    ASSERT_NE(screens::card_of(39), nullptr);
    const double rest = hand(1)->y;
    press(1);
    frames(3);
    EXPECT_EQ(sim->g("dano1_39"), 0);
    EXPECT_EQ(hand(1)->y, rest);
    release(1);
    int f = 0;
    while (screens::card_of(39) && f++ < 400) frame();

    press(2);
    frames(20);
    EXPECT_EQ(sim->g("dano2_39"), 1);
    EXPECT_EQ(hand(2)->y, hand(2)->y_ini + 54);
    EXPECT_EQ(sim->count("obj_rastrogolpe_39"), 0);  // the streak lasted 5 frames
    release(2);
    frame();
    EXPECT_EQ(hand(2)->y, hand(2)->y_ini);

    CrackRenderer crack;
    sim->rt.set_renderer(&crack);
    chops_of(1, 7);
    EXPECT_EQ(crack.left, 7);
    EXPECT_EQ(crack.right, 1);
    sim->rt.set_renderer(nullptr);
}

// The card shows on the first two entries only, and player 2's key region
// outlives the win without anything it does counting.
TEST_F(Game39, TheCardShowsTwiceAndBluesKeyIsHarmlessUnderTheOverlay) {
    enter();
    EXPECT_EQ(sim->g("cartelninjas"), 1);
    zr::global("cartelninjas") = 2;
    zr::room_restart();
    frame();
    EXPECT_EQ(screens::card_of(39), nullptr);
    chops_of(1, 100);
    frames(40);
    ASSERT_TRUE(win_shown());
    const double blue = score(2);
    chop({2});
    chop({2});
    EXPECT_EQ(sim->g("dano2_39"), 0);
    EXPECT_EQ(score(2), blue);
    EXPECT_EQ(score(1), 5);
}

}  // namespace
