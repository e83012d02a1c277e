// Game 44 played headless through its buttons: the swing and the shots of
// each weapon, the hop, points for falling into the water, the restart 60
// frames later, the weapon drops, the card that holds everything still and
// the camera between the two gangsters.
#include "games/game44/game44.h"

#include <cmath>
#include <set>

#include "games/game42/game42.h"
#include "screens/cards.h"
#include "tests/games/arena_test.h"

namespace {

using namespace game44;

class Game44 : public zt::ArenaTest {
protected:
    Game44() : ArenaTest("room_juego44", 44) {}

    Gangster* gangster(int side) { return Gangster::of_side(side); }
    Arm* arm(int side) { return gangster(side)->arm(); }
    // The arm's angle from hanging, in the way it swings up (0..180).
    double raised(int side) {
        const double rel = arm(side)->body_angle() - gangster(side)->body_angle();
        return side == 1 ? -rel : rel;
    }
    int rally() { return zr::first<obj_boton1j44>()->id(); }
    void wait_for_card() {
        for (int i = 0; i < 400 && zr::exists<obj_cartelgangsters>(); ++i) frame();
        ASSERT_FALSE(zr::exists<obj_cartelgangsters>());
    }
    // Past the card, the first weapons taken or gone, both standing still.
    void settle() {
        wait_for_card();
        for (int i = 0; i < 200 && zr::exists<obj_revolver_44>(); ++i) frame();
        frames(60);
    }
    void tap_key(int key) {
        zr::press_like_keyboard(sim->rt, key, true);
        frame();
        zr::press_like_keyboard(sim->rt, key, false);
        frame();
    }
    std::vector<obj_bala_j44*> bullets() { return zr::all<obj_bala_j44>(); }
};

TEST_F(Game44, EachSideScoresByShootingTheOtherIntoTheWater) {
    enter();
    wait_for_card();
    // Two players through their keys alone, until each side has a point.
    computer_plays(1, kit::kBotFair);
    computer_plays(2, kit::kBotFair);
    int restarts = 0;
    for (int i = 0; i < 8000 && (score(1) == 0 || score(2) == 0); ++i) {
        const double total = score(1) + score(2);
        const int before = rally();
        frame();
        if (score(1) + score(2) == total) continue;
        // The round starts again 60 frames after the point.
        frames(58);
        EXPECT_EQ(rally(), before);
        frames(2);
        EXPECT_NE(rally(), before);
        ++restarts;
    }
    EXPECT_GE(score(1), 1);
    EXPECT_GE(score(2), 1);
    EXPECT_GT(restarts, 0);
}

TEST_F(Game44, TheWaterGivesOnePointPerGangsterHoweverLongHeSplashes) {
    struct Case {
        bool red_in, blue_in;
        double red_points, blue_points;
    };
    for (const Case c :
         {Case{true, false, 0, 1}, Case{false, true, 1, 0}, Case{true, true, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << c.red_in << c.blue_in);
        enter();
        settle();
        const int before = rally();
        if (c.red_in) gangster(1)->set_position(200, 660);
        if (c.blue_in) gangster(2)->set_position(1100, 660);
        const int splashes = sim->sounds_named("snd_splash");
        frames(3);
        EXPECT_GE(sim->sounds_named("snd_splash") - splashes, 3) << "it splashes every frame";
        EXPECT_GE(zr::count<game42::obj_gotaagua_42>(), 60);
        frames(40);
        EXPECT_EQ(score(1), c.red_points);
        EXPECT_EQ(score(2), c.blue_points);
        EXPECT_EQ(rally(), before);
        frames(30);
        EXPECT_NE(rally(), before) << "restarted 60 frames after the point";
        EXPECT_EQ(score(1), c.red_points);
        EXPECT_EQ(score(2), c.blue_points);
    }
}

TEST_F(Game44, TheFifthPointEndsItWithNoRestartNoWeaponsAndNoTestingKey) {
    enter();
    wait_for_card();
    long first = -1;
    for (int i = 0; i <= 31 && first < 0; ++i) {
        if (zr::exists<obj_revolver_44>())
            first = sim->rt.frame();
        else
            frame();
    }
    ASSERT_GE(first, 0);
    // Won shortly before the next drop is due.
    sim->run_until(first + 1400);
    sim->rt.test_keys = true;
    sim->rt.global("puntajej1j44") = 4;
    gangster(2)->set_position(1100, 660);
    frames(5);
    EXPECT_EQ(score(1), 5);
    ASSERT_TRUE(sim->first("obj_win"));
    const int won = rally();
    tap_key(zr::KEY_SPACE);
    sim->run_until(first + 1560);
    ASSERT_TRUE(sim->first("obj_win"));
    EXPECT_EQ(rally(), won) << "no restart after the fifth point";
    EXPECT_FALSE(zr::exists<obj_revolver_44>()) << "no weapons once the match is won";
    EXPECT_EQ(score(1), 5);
}

TEST_F(Game44, SpaceRestartsTheRoundOnlyAsATestingKey) {
    enter();
    settle();
    const int before = rally();
    tap_key(zr::KEY_SPACE);
    EXPECT_EQ(rally(), before);
    sim->rt.test_keys = true;
    tap_key(zr::KEY_SPACE);
    EXPECT_NE(rally(), before);
    EXPECT_EQ(score(1) + score(2), 0);
}

TEST_F(Game44, WhileTheCardIsUpNothingMovesAndTheWeaponsWait) {
    enter();
    ASSERT_TRUE(zr::exists<obj_cartelgangsters>());
    EXPECT_EQ(sim->g("cartelgangsters"), 1);
    arm(1)->arma = 1;
    const zr::Camera cam = zr::camera();
    const double y = gangster(1)->y;
    press(1);
    frames(8);
    EXPECT_NEAR(raised(1), 0, 1) << "the arm does not swing";
    EXPECT_NEAR(gangster(1)->y, y, 2) << "no hop";
    release(1);
    frame();
    EXPECT_TRUE(bullets().empty()) << "no shot";
    frames(30);
    EXPECT_FALSE(zr::exists<obj_revolver_44>()) << "the weapons wait for the card";
    EXPECT_EQ(zr::camera().x, cam.x);
    EXPECT_EQ(zr::camera().y, cam.y);
    EXPECT_EQ(zr::camera().w, cam.w);

    // Once it has gone, two weapons fall within 30 frames at 576 and 736,
    // and the next two 1500 frames later.
    wait_for_card();
    long first = -1;
    for (int i = 0; i <= 31 && first < 0; ++i) {
        if (zr::count<obj_revolver_44>() == 2)
            first = sim->rt.frame();
        else
            frame();
    }
    ASSERT_GE(first, 0);
    std::set<double> xs;
    for (const obj_revolver_44* w : zr::all<obj_revolver_44>()) {
        xs.insert(w->xstart);
        EXPECT_EQ(w->ystart, -32);
    }
    EXPECT_EQ(xs, (std::set<double>{576, 736}));
    frames(200);  // taken, landed or sunk by now
    zr::destroy_all<obj_revolver_44>();
    sim->run_until(first + 1490);
    EXPECT_FALSE(zr::exists<obj_revolver_44>());
    sim->run_until(first + 1510);
    EXPECT_EQ(zr::count<obj_revolver_44>(), 2);
}

TEST_F(Game44, HoldingSwingsTheArmUpAndTheReleaseFiresTheWeaponInHand) {
    struct Case {
        int weapon;
        int bullets;
        double speed_min, speed_max;  // px a frame
    };
    const Case cases[] = {{0, 0, 0, 0},   {1, 1, 50, 50},  {2, 8, 20, 48},
                          {3, 3, 30, 30}, {4, 10, 25, 25}, {5, 1, 25, 25}};
    for (int side : {1, 2}) {
        for (const Case c : cases) {
            SCOPED_TRACE(testing::Message() << "side " << side << " weapon " << c.weapon);
            enter();
            settle();
            zr::destroy_all<obj_bala_j44>();
            arm(side)->arma = c.weapon;
            // 15 degrees a held frame (less what the step turns it back):
            // about level after six.
            press(side);
            double last = raised(side);
            for (int i = 1; i <= 6; ++i) {
                frame();
                EXPECT_GT(raised(side) - last, 10);
                EXPECT_LE(raised(side) - last, 15.5);
                last = raised(side);
            }
            EXPECT_NEAR(last, 90, 15);
            release(side);
            frame();
            const auto shot = bullets();
            ASSERT_EQ(int(shot.size()), c.bullets);
            double lo = 1e9, hi = 0;
            for (const obj_bala_j44* b : shot) {
                lo = std::min(lo, b->body_speed());
                hi = std::max(hi, b->body_speed());
                EXPECT_EQ(b->disparada, 1);
                // Along the arm, towards the rival.
                EXPECT_GT(side == 1 ? b->vx() : -b->vx(), 0.8 * b->body_speed());
            }
            if (c.bullets) {
                EXPECT_NEAR(lo, c.speed_min, 0.5);
                EXPECT_NEAR(hi, c.speed_max, 0.5);
            }
            // Let go, the motor brings the arm back down; the weapon stays.
            frames(20);
            EXPECT_NEAR(raised(side), 0, 3);
            EXPECT_EQ(arm(side)->arma, c.weapon);
        }
    }
}

TEST_F(Game44, TheArmStopsAtStraightUp) {
    enter();
    settle();
    press(2);
    frames(20);
    EXPECT_NEAR(raised(2), 180, 2);
    release(2);
}

TEST_F(Game44, APressHopsOnlyFromTheGround) {
    enter();
    settle();
    const int hops = sim->sounds_named("snd_saltoj2");
    press(1);
    frame();
    release(1);
    frames(3);
    EXPECT_LT(gangster(1)->vy(), -3) << "up and away";
    EXPECT_EQ(sim->sounds_named("snd_saltoj2"), hops + 1);
    // In the air a press hops no more.
    const double vy = gangster(1)->vy();
    press(1);
    frame();
    release(1);
    frame();
    EXPECT_EQ(sim->sounds_named("snd_saltoj2"), hops + 1);
    EXPECT_GT(gangster(1)->vy(), vy);
}

TEST_F(Game44, TheCameraKeepsTheMidpointAndZoomsByTheirDistance) {
    enter();
    settle();
    const obj_seguirview_44* target = zr::first<obj_seguirview_44>();
    ASSERT_NE(target, nullptr);
    // Close together (160 apart): the view narrows by 160 / 500 a frame.
    double w = zr::camera().w;
    frame();
    const double d = target->distancia;
    EXPECT_LT(d, 640);
    EXPECT_NEAR(w - zr::camera().w, d / 500, 1e-6);
    EXPECT_NEAR(zr::camera().h, zr::camera().w * 720 / 1280, 1e-9);

    // Far apart, even with red on the right and higher up: the target is
    // the midpoint of the two and the view widens by distance / 500.
    auto hold_apart = [this] {
        gangster(1)->set_position(1100, 300);
        gangster(2)->set_position(380, 518);
    };
    hold_apart();
    frame();
    EXPECT_NEAR(target->x, (1100 + 380) / 2, 1e-6);
    EXPECT_NEAR(target->y, (300 + 518) / 2, 1e-6);
    w = zr::camera().w;
    hold_apart();
    frame();
    EXPECT_GT(target->distancia, 640);
    EXPECT_NEAR(zr::camera().w - w, std::min(target->distancia / 500, 1280 - w), 1e-6);
    for (int i = 0; i < 300; ++i) {
        hold_apart();
        frame();
    }
    EXPECT_EQ(zr::camera().w, 1280);
}

}  // namespace
