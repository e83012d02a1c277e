// Game 8 played headless through its buttons: a powered ship lets go of the
// button until it faces the other ship, then holds it and fires its pairs.
#include "games/game08/game08.h"

#include <cmath>
#include <memory>
#include <set>

#include "kit/particle_types.h"
#include "tests/games/arena_test.h"

namespace {

using namespace game08;

class Game8 : public zt::ArenaTest {
protected:
    Game8() : ArenaTest("room_juego8", 8) {}

    Ship* ship(int side) {
        return side == 1 ? static_cast<Ship*>(zr::first<obj_jugador1j8>())
                         : static_cast<Ship*>(zr::first<obj_jugador2j8>());
    }
    double heading(int side) { return -ship(side)->body_angle(); }
    int bullets(int side) {
        return side == 1 ? zr::count<obj_proyectilj8>() : zr::count<obj_proyectil2j8>();
    }
    // No pick-ups but the ones a test puts down.
    void no_pickups() {
        zr::destroy_all<obj_sensorj8>();
        zr::destroy_all<obj_ganardisparos>();
        zr::destroy_all<obj_disparocircular>();
    }
    // A double-shot pick-up dropped on the ship: it takes it in the next frame.
    void power_up(int side) {
        zr::spawn<obj_ganardisparos>(ship(side)->x, ship(side)->y);
        frame();
    }

    // The powered ship hunts: the hard computer player steers it at the other
    // ship; a new power-up whenever it runs out.
    bool hunt(int side) {
        const double before = score(side);
        computer_plays(side);
        bool scored = false;
        for (int i = 0; i < 1500 && !scored; ++i) {
            if (ship(side)->relojdisparando == 0) power_up(side);
            frame();
            scored = score(side) > before;
        }
        computer_plays(side, 0);
        return scored;
    }
};

TEST_F(Game8, EachSideScoresWithTheDoubleShotAtEveryFrameRate) {
    for (int fps : {60, 40, 30}) {
        enter(fps);
        no_pickups();
        for (int side : {1, 2}) {
            const double other = score(3 - side);
            EXPECT_TRUE(hunt(side)) << fps << " fps, side " << side;
            // One pair can put one or two bullets into the other ship.
            EXPECT_GE(score(side), 1) << fps << " fps, side " << side;
            EXPECT_LE(score(side), 2) << fps << " fps, side " << side;
            EXPECT_EQ(score(3 - side), other);
            // The hunter's power and its bullets run out before the other's turn.
            for (int i = 0; i < 300 && (ship(side)->relojdisparando > 0 || bullets(side) > 0); ++i)
                frame();
        }
        EXPECT_EQ(sim->sounds_named("snd_enelblancoj8"), score(1) + score(2));
        EXPECT_GE(sim->sounds_named("snd_laser_simplej8"), 4);
    }
}

TEST_F(Game8, SpinningWhileUpThrustingWhileHeld) {
    enter();
    no_pickups();
    Ship* red = ship(1);
    Ship* blue = ship(2);
    EXPECT_NEAR(heading(2), -180, 1e-3);  // blue starts facing left
    frames(5);
    // Red turns clockwise on screen, blue counterclockwise, 4 degrees a frame.
    EXPECT_NEAR(heading(1), -5 * 4, 1e-3);
    EXPECT_NEAR(heading(2), -180 + 5 * 4, 1e-3);
    EXPECT_EQ(red->frame, 0);
    const double a = heading(1);
    press(1);
    frames(40);
    ASSERT_EQ(ship(1), red);  // still on this side of the edge
    // Held: no more turning, a push the way it faces, each speed component
    // held to 10 px per frame, the flame showing and the exhaust puffing.
    EXPECT_NEAR(heading(1), a, 1e-3);
    EXPECT_LE(std::abs(red->vx()), 10 + 1e-6);
    EXPECT_LE(std::abs(red->vy()), 10 + 1e-6);
    EXPECT_NEAR(red->vx(), 10, 0.5);
    EXPECT_GE(red->frame, 3);
    EXPECT_LE(red->frame, 6);
    EXPECT_GE(zr::count<obj_rastro>(), 5);
    release(1);
    frame();
    EXPECT_EQ(red->frame, 0);
    EXPECT_EQ(red->avanzando, 0);
    // Each press sounds its side's thrust.
    press(2);
    frame();
    release(2);
    frame();
    EXPECT_EQ(blue->avanzando, 0);
    EXPECT_EQ(sim->sounds_named("snd_vuela1j8"), 1);
    EXPECT_EQ(sim->sounds_named("snd_vuela2j8"), 1);
}

TEST_F(Game8, ADoubleShotLastsNinetyFramesAndRestartsWhenTakenAgain) {
    enter();
    no_pickups();
    power_up(1);
    Ship* red = ship(1);
    EXPECT_EQ(red->relojdisparando, 90);
    EXPECT_EQ(zr::count<obj_ganardisparos>(), 0);
    frame();
    EXPECT_DOUBLE_EQ(red->anim_speed, 0.8);
    frames(40);
    power_up(1);
    EXPECT_EQ(red->relojdisparando, 90);
    const int shots = sim->sounds_named("snd_laser_simplej8");
    frames(90 + 20);
    EXPECT_EQ(red->relojdisparando, 0);
    const int pairs = (sim->sounds_named("snd_laser_simplej8") - shots) / 2;
    EXPECT_GE(pairs, 8);
    EXPECT_LE(pairs, 9);
    EXPECT_EQ(bullets(2), 0);
    EXPECT_DOUBLE_EQ(red->anim_speed, 0);
}

TEST_F(Game8, TheSpawnerKeepsTwoDoubleShotsAndAtMostOneRing) {
    enter();
    int most_rings = 0;
    for (int i = 0; i < 600; ++i) {
        frame();
        EXPECT_LE(zr::count<obj_ganardisparos>(), 2);
        most_rings = std::max(most_rings, zr::count<obj_disparocircular>());
        for (auto* g : zr::all<obj_ganardisparos>()) {
            EXPECT_GE(g->x, 100);
            EXPECT_LE(g->x, 1180);
            EXPECT_GE(g->y, 100);
            EXPECT_LE(g->y, 480);
        }
    }
    EXPECT_EQ(zr::count<obj_ganardisparos>(), 2);
    EXPECT_EQ(most_rings, 1);
    // A taken one is replaced within a few frames.
    zr::first<obj_ganardisparos>()->destroy();
    frames(10);
    EXPECT_EQ(zr::count<obj_ganardisparos>(), 2);
}

TEST_F(Game8, TheRingFiresSixteenBulletsOnceForTheFirstTaker) {
    enter();
    no_pickups();
    Ship* red = ship(1);
    auto* ring = zr::spawn<obj_disparocircular>(red->x, red->y);
    const double cx = ring->x, cy = ring->y;
    const int id = ring->id();
    frame();
    ASSERT_EQ(bullets(1), 16);
    EXPECT_EQ(ring->creedisparos, 1);
    EXPECT_EQ(sim->sounds_named("snd_super_laserj8"), 1);
    // Sixteen directions, every gap about 22.5 degrees.
    std::set<long> directions;
    for (auto* b : zr::all<obj_proyectilj8>()) {
        EXPECT_NEAR(zr::point_distance(cx, cy, b->x, b->y), 50, b->body_speed() + 1);
        directions.insert(std::lround(zr::point_direction(cx, cy, b->x, b->y)));
        EXPECT_NEAR(
            zr::angle_difference(b->motion_angle(), zr::point_direction(cx, cy, b->x, b->y)), 0,
            1.0);
    }
    EXPECT_EQ(directions.size(), 16u);
    EXPECT_TRUE(directions.count(247));
    // Blue comes through a frame later: nothing more; the pick-up ends 4
    // frames after it fired.
    ship(2)->set_position(cx, cy);
    frame();
    EXPECT_EQ(bullets(2), 0);
    EXPECT_EQ(sim->sounds_named("snd_super_laserj8"), 1);
    frames(2);
    EXPECT_NE(zr::find(id), nullptr);
    frame();
    EXPECT_EQ(zr::find(id), nullptr);
    // Red's own ring never touches red.
    EXPECT_EQ(score(2), 0);
}

TEST_F(Game8, AShipPushedOffAnEdgeComesBackAtTheOtherWithItsMotionAndPower) {
    enter();
    no_pickups();
    power_up(2);
    Ship* blue = ship(2);
    blue->set_position(30, 300);
    blue->set_velocity(-8, 1);
    const int id = blue->id();
    double vx = 0, vy = 0, angle = 0;
    int power = 0;
    for (int f = 0; f < 30 && zr::find(id); ++f) {
        vx = blue->vx(), vy = blue->vy(), angle = blue->body_angle();
        power = blue->relojdisparando;
        frame();
    }
    ASSERT_EQ(zr::find(id), nullptr);
    Ship* copy = ship(2);
    ASSERT_NE(copy, nullptr);
    EXPECT_GT(copy->x, 1280 - 80);
    // The speed and the angle of the frame it left in; the power goes on.
    EXPECT_NEAR(copy->vx(), vx, 0.1);
    EXPECT_NEAR(copy->vy(), vy, 0.1);
    EXPECT_NEAR(zr::angle_difference(copy->body_angle(), angle), -4, 0.01);
    EXPECT_EQ(copy->relojdisparando, power - 1);
    EXPECT_EQ(copy->cree, 0);
    EXPECT_EQ(zr::count<obj_jugador2j8>(), 1);
    // It keeps flying from the right edge and is steered by its button.
    press(2);
    frame();
    EXPECT_EQ(ship(2)->avanzando, 1);
    release(2);
}

TEST_F(Game8, TheTopEdgeWrapsToJustAboveTheFloor) {
    struct Case {
        int side;
        double drop;
    };
    for (Case c : {Case{1, 600}, Case{2, 600}}) {
        enter();
        no_pickups();
        Ship* n = ship(c.side);
        n->set_position(400, 10);
        n->set_velocity(0, -6);
        const int id = n->id();
        double y_before = 0;
        for (int f = 0; f < 30 && zr::find(id); ++f) {
            y_before = n->y;
            frame();
        }
        ASSERT_EQ(zr::find(id), nullptr);
        // The copy starts where the old ship left, moved down by 600 (either
        // side alike), and goes on moving up.
        EXPECT_NEAR(ship(c.side)->y, y_before - 6 + c.drop, 7) << "side " << c.side;
        EXPECT_LT(ship(c.side)->vy(), 0);
    }
}

TEST_F(Game8, AShipDivingIntoTheFloorComesBackAtTheTopOneResting) {
    enter();
    no_pickups();
    // Red turns until it faces straight down, then thrusts.
    while (std::abs(zr::angle_difference(heading(1), -90)) > 4 / 2.0) frame();
    const int id = ship(1)->id();
    press(1);
    for (int f = 0; f < 120 && zr::find(id); ++f) frame();
    ASSERT_EQ(zr::find(id), nullptr);
    EXPECT_LT(ship(1)->y, 60);
    EXPECT_GT(ship(1)->vy(), 0);
    EXPECT_NEAR(zr::angle_difference(heading(1), -90), 0, 4);
    release(1);

    // Blue, still on the floor's edge, stays there.
    Ship* blue = ship(2);
    blue->set_position(900, 600 - 10);
    blue->set_velocity(0, 0);
    const int blue_id = blue->id();
    frames(30);
    EXPECT_EQ(zr::find(blue_id), blue);
    EXPECT_GT(blue->y, 600 - 40);
}

TEST_F(Game8, BulletsEndOnTheFloorAndBothSidesCanScoreInOneFrame) {
    enter();
    no_pickups();
    Ship* red = ship(1);
    Ship* blue = ship(2);
    zr::spawn<obj_proyectilj8>(blue->x - 60, blue->y)->set_velocity(12, 0);
    zr::spawn<obj_proyectil2j8>(red->x + 60, red->y)->set_velocity(-12, 0);
    zr::spawn<obj_proyectilj8>(640, 600 - 20)->set_velocity(0, 8);
    frames(6);
    EXPECT_EQ(score(1), 1);
    EXPECT_EQ(score(2), 1);
    EXPECT_EQ(bullets(1) + bullets(2), 0);
    EXPECT_EQ(sim->sounds_named("snd_enelblancoj8"), 2);
    // Both hit ships scattered their debris.
    EXPECT_GE(zr::count<obj_particulas>(), 2 * 30 - 5);
}

TEST_F(Game8, TheBumpSoundsOnceUntilTheShipsPartAgain) {
    enter();
    no_pickups();
    Ship* red = ship(1);
    Ship* blue = ship(2);
    blue->set_position(red->x + 90, red->y);
    blue->set_velocity(-4, 0);
    frames(40);
    EXPECT_EQ(sim->sounds_named("snd_impactonavesj8"), 1);
    EXPECT_EQ(zr::first<obj_jugador1j8>()->puedosonar, 1);  // they bounced apart
}

TEST_F(Game8, AfterTheWinNoLaserSoundNoSparklesAndRestingShips) {
    enter();
    no_pickups();
    frames(60);
    EXPECT_GT(zr::count<obj_brillo>(), 0);
    power_up(1);
    press(1);
    frames(3);
    sim->rt.global("puntajej1j8") = 5;
    frames(3);
    ASSERT_NE(sim->first("obj_win"), nullptr);
    const int laser = sim->sounds_named("snd_laser_simplej8");
    const int in_flight = bullets(1);
    const double x = ship(1)->x, a = heading(1);
    frames(60);
    EXPECT_EQ(sim->sounds_named("snd_laser_simplej8"), laser);
    EXPECT_EQ(bullets(1), in_flight);
    // The scene is frozen: the ships neither move nor turn.
    EXPECT_DOUBLE_EQ(ship(1)->x, x);
    EXPECT_DOUBLE_EQ(heading(1), a);
    EXPECT_EQ(zr::count<obj_brillo>(), 0);  // the last ones have faded
    EXPECT_EQ(ship(1)->frame, 0);
    EXPECT_EQ(ship(2)->frame, 0);
    // Red's key, held through the win, was let go when the overlay came; a
    // new press of blue's key no longer counts.
    EXPECT_EQ(ship(1)->avanzando, 0);
    release(1);
    const int thrusts = sim->sounds_named("snd_vuela2j8");
    press(2);
    frames(2);
    EXPECT_EQ(ship(2)->avanzando, 0);
    EXPECT_EQ(sim->sounds_named("snd_vuela2j8"), thrusts);
    release(2);
}

}  // namespace
