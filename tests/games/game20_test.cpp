// Game 20 played headless through its buttons: the ships push each other out
// of an arena with open edges; each ship out is a point for the other side
// and a fresh arena.
#include "games/game20/game20.h"

#include <cmath>
#include <set>

#include "kit/particle_types.h"
#include "screens/cards.h"
#include "tests/games/arena_test.h"

namespace {

using namespace game20;

class Game20 : public zt::ArenaTest {
protected:
    Game20() : ArenaTest("room_juego20", 20) {}

    Ship* ship(int side) { return Ship::of_side(side); }
    double heading(int side) { return -ship(side)->body_angle(); }
    void no_card() { zr::destroy_all<obj_cartelchocones>(); }
    // No pick-ups but the ones a test puts down (`put`): the red button
    // places them every frame.
    std::set<int> placed;
    template <class T>
    T* put(double x, double y) {
        T* p = zr::spawn<T>(x, y);
        placed.insert(p->id());
        return p;
    }
    void keep_pickups_off() {
        sim->rt.on_frame_start = [this, before = sim->rt.on_frame_start](zr::Runtime& r) {
            before(r);
            if (zr::room() != "room_juego20") return;
            for (zr::Entity* e : zr::all<obj_ganardisparos_new>())
                if (!placed.count(e->id())) e->destroy();
            for (zr::Entity* e : zr::all<obj_disparocircular_new>())
                if (!placed.count(e->id())) e->destroy();
        };
    }
    std::set<int> ship_ids() { return {ship(1)->id(), ship(2)->id()}; }
    // As a player aims: the key up until the ship faces the other one.
    bool wait_to_face_rival(int side) {
        for (int i = 0; i < 120; ++i) {
            const Ship* me = ship(side);
            const Ship* other = ship(3 - side);
            const double want = zr::point_direction(me->x, me->y, other->x, other->y);
            if (std::abs(zr::angle_difference(heading(side), want)) <= 2) return true;
            frame();
        }
        return false;
    }
    // Frames until a side's score goes up, holding its key meanwhile; -1 if
    // none within `limit`.
    long hold_until_point(int side, long limit) {
        const double before = score(side);
        press(side);
        for (long i = 1; i <= limit; ++i) {
            frame();
            if (score(side) != before) {
                release(side);
                return i;
            }
        }
        release(side);
        return -1;
    }
};

// A ship held once it faces the other rams it and pushes it out of the far
// side. One point, a fresh arena.
TEST_F(Game20, RammingTheOtherShipOutScoresAtEveryRate) {
    for (int fps : {60, 40, 30}) {
        for (int side : {1, 2}) {
            enter(fps);
            keep_pickups_off();
            no_card();
            const std::set<int> before = ship_ids();
            ASSERT_TRUE(wait_to_face_rival(side));
            EXPECT_GT(hold_until_point(side, 600), 0) << fps << " fps, side " << side;
            EXPECT_EQ(score(side), 1) << fps << " fps, side " << side;
            EXPECT_EQ(score(3 - side), 0) << fps << " fps, side " << side;
            EXPECT_EQ(sim->sounds_named("snd_salioj4"), 1);
            EXPECT_GE(sim->sounds_named("snd_impactonavesj8"), 1) << "the ram sounds";
            frame();
            // The arena starts again at once: new ships at their places.
            ASSERT_NE(ship(1), nullptr);
            ASSERT_NE(ship(2), nullptr);
            for (int id : ship_ids()) EXPECT_EQ(before.count(id), 0u);
            EXPECT_NEAR(ship(1)->x, 260, 5);
            EXPECT_NEAR(ship(2)->x, 1020, 5);
            EXPECT_NEAR(ship(1)->y, 300, 5);
        }
    }
}

TEST_F(Game20, SpinWithFreeRotationWhileUpAGentlePushWhileHeld) {
    enter();
    no_card();
    keep_pickups_off();
    EXPECT_NEAR(heading(2), -180, 1e-3);  // blue starts facing left
    frames(5);
    // Red turns clockwise on screen, blue counterclockwise, 4 degrees a frame.
    EXPECT_NEAR(heading(1), -5 * 4, 1e-3);
    EXPECT_NEAR(heading(2), -180 + 5 * 4, 1e-3);

    // Red facing right from the left edge, the way clear.
    Ship* red = ship(1);
    red->set_position(100, 300);
    red->set_body_angle(0);
    press(1);
    frames(10);
    // Held: the heading stays; a force, not a kick: after ten frames the
    // ship is still slow.
    EXPECT_NEAR(heading(1), 0, 1e-3);
    EXPECT_GT(red->vx(), 0.5);
    EXPECT_LT(red->vx(), 3);
    EXPECT_NEAR(red->vy(), 0, 1e-6);
    // Red shows its flame (one of pictures 3 to 6) as blue does.
    EXPECT_GE(red->frame, 3);
    EXPECT_LE(red->frame, 6);
    // The exhaust: two puffs a frame, 13 frames each.
    EXPECT_GE(zr::count<obj_particulas_sinfisica>(), 18);
    // At full speed the velocity is held to 10 px per frame.
    // From rest to the limit takes a second and a half; there the velocity
    // is held to 10 px per frame (and the push of its last frame).
    frames(80);
    EXPECT_LT(red->vx(), 9.8);
    frames(15);
    EXPECT_NEAR(red->vx(), 10, 0.15);
    frames(5);
    EXPECT_NEAR(red->vx(), 10, 0.15);
    release(1);
    frame();
    EXPECT_EQ(red->avanzando, 0);
    // Each press sounds its side's thrust.
    press(2);
    frame();
    release(2);
    frame();
    EXPECT_EQ(sim->sounds_named("snd_vuela1j8"), 1);
    EXPECT_EQ(sim->sounds_named("snd_vuela2j8"), 1);
}

// A spinning ship of either side is free to turn, also after a thrust has
// fixed its rotation: a bump off its centre spins it on top of its own turn.
TEST_F(Game20, ABumpSpinsASpinningShipOfEitherSide) {
    for (int side : {1, 2}) {
        enter();
        no_card();
        keep_pickups_off();
        // A thrust first (rotation fixed), then spinning again.
        press(side);
        frames(2);
        release(side);
        frame();
        Ship* hit = ship(side);
        Ship* rammer = ship(3 - side);
        hit->set_position(640, 300);
        hit->set_velocity(0, 0);
        rammer->set_position(560, 330);
        rammer->set_velocity(10, 0);
        double most = 0;
        for (int i = 0; i < 15; ++i) {
            frame();
            most = std::max(most, std::abs(hit->angular_velocity()));
        }
        EXPECT_GT(most, 0.5) << "side " << side;
    }
}

// Out at any edge, and both out in one frame: a point for each ship that
// went, and one fresh arena.
TEST_F(Game20, EveryShipOutScoresForTheOtherSideAndTheArenaStartsOnce) {
    struct Case {
        const char* what;
        double rx, ry, rvx, rvy;  // red's place and speed, or no move at all (ry < 0)
        double bx, by, bvx, bvy;
        double red_points, blue_points;
    };
    const Case cases[] = {
        {"red out left", 20, 300, -10, 0, -1, -1, 0, 0, 0, 1},
        {"red out at the top", 400, 20, 0, -10, -1, -1, 0, 0, 0, 1},
        {"blue out right", -1, -1, 0, 0, 1260, 300, 10, 0, 1, 0},
        {"blue out at the bottom", -1, -1, 0, 0, 640, 700, 0, 10, 1, 0},
        {"both out in one frame", 20, 300, -10, 0, 1260, 300, 10, 0, 1, 1},
    };
    for (const Case& c : cases) {
        enter();
        no_card();
        keep_pickups_off();
        const std::set<int> before = ship_ids();
        if (c.ry >= 0) ship(1)->set_position(c.rx, c.ry), ship(1)->set_velocity(c.rvx, c.rvy);
        if (c.by >= 0) ship(2)->set_position(c.bx, c.by), ship(2)->set_velocity(c.bvx, c.bvy);
        for (int i = 0; i < 30 && score(1) + score(2) == 0; ++i) frame();
        EXPECT_EQ(score(1), c.red_points) << c.what;
        EXPECT_EQ(score(2), c.blue_points) << c.what;
        frames(3);
        EXPECT_EQ(zr::count<obj_jugador1j8_new>(), 1) << c.what;
        EXPECT_EQ(zr::count<obj_jugador2j8_new>(), 1) << c.what;
        for (int id : ship_ids()) EXPECT_EQ(before.count(id), 0u) << c.what;
        EXPECT_EQ(score(1), c.red_points) << c.what << ": no more points";
        EXPECT_EQ(score(2), c.blue_points) << c.what << ": no more points";
    }
}

// A ship half over the edge is still in: only a ship wholly out scores.
TEST_F(Game20, AShipOnTheEdgeIsStillIn) {
    enter();
    no_card();
    ship(1)->set_position(5, 300);
    ship(1)->set_velocity(0, 0);
    frames(30);
    EXPECT_EQ(score(2), 0);
}

TEST_F(Game20, TheFifthPointRestartsAndTheOverlayOpensInTheFreshArena) {
    enter();
    no_card();
    sim->rt.global("puntajej2j20") = 4;
    const std::set<int> before = ship_ids();
    ship(1)->set_position(20, 300);
    ship(1)->set_velocity(-10, 0);
    for (int i = 0; i < 30 && score(2) == 4; ++i) frame();
    EXPECT_EQ(score(2), 5);
    frames(3);
    ASSERT_TRUE(sim->first("obj_win"));
    ASSERT_NE(ship(1), nullptr);
    EXPECT_EQ(before.count(ship(1)->id()), 0u);
    // Under the overlay a ship can be out of the arena without a point.
    ship(2)->set_position(-200, 300);
    frames(5);
    EXPECT_EQ(score(1), 0);
    EXPECT_EQ(sim->sounds_named("snd_salioj4"), 1);
}

// The card at 0 : 0 holds the ships back; the hold that removes it only
// removes it, and the ship pushes from the next held frame on. After a point
// the arena starts without it.
TEST_F(Game20, AHoldRemovesTheCardAndTheShipPushesFromTheNextFrame) {
    enter();
    ASSERT_TRUE(zr::exists<obj_cartelchocones>());
    EXPECT_NEAR(zr::first<obj_cartelchocones>()->y, 300, 1e-9);
    press(2);
    frame();
    EXPECT_FALSE(zr::exists<obj_cartelchocones>());
    EXPECT_EQ(ship(2)->avanzando, 0);
    frame();
    EXPECT_EQ(ship(2)->avanzando, 1);
    release(2);
    frame();
    ship(2)->set_position(1270, 300);
    ship(2)->set_velocity(10, 0);
    for (int i = 0; i < 30 && score(1) == 0; ++i) frame();
    ASSERT_EQ(score(1), 1);
    frames(2);
    EXPECT_FALSE(zr::exists<obj_cartelchocones>());
    EXPECT_EQ(sim->g("cartelchocones"), 1);
}

// The ring goes off once for the first ship on it: sixteen bullets of the
// taker's colour and the other ship thrown straight away from the taker.
TEST_F(Game20, TheRingFiresOnceAndThrowsTheOtherShipAway) {
    for (int side : {1, 2}) {
        enter();
        no_card();
        keep_pickups_off();
        Ship* taker = ship(side);
        Ship* other = ship(3 - side);
        taker->set_position(900, 300);
        other->set_position(900, 390);  // straight below the taker
        frame();
        auto* ring = put<obj_disparocircular_new>(taker->x, taker->y);
        frame();
        EXPECT_EQ(ring->creedisparos, 1) << side;
        EXPECT_EQ(sim->sounds_named("snd_super_laserj8"), 1);
        EXPECT_EQ(zr::count<obj_proyectilj8_new>(), side == 1 ? 16 : 0) << side;
        EXPECT_EQ(zr::count<obj_proyectil2j8_new>(), side == 2 ? 16 : 0) << side;
        frame();
        // Down the screen at the speed limit, not sideways.
        EXPECT_NEAR(other->vy(), 10, 0.1) << side;
        EXPECT_NEAR(other->vx(), 0, 0.5) << side;
        // The taker on it again, and then the other ship: nothing more.
        other->set_position(ring->x, ring->y);
        frame();
        EXPECT_EQ(sim->sounds_named("snd_super_laserj8"), 1);
        EXPECT_EQ(zr::count<obj_proyectilj8_new>() + zr::count<obj_proyectil2j8_new>(), 16);
        frames(3);
        EXPECT_FALSE(zr::exists<obj_disparocircular_new>()) << "gone 4 frames after firing";
    }
}

// A ship thrown out by the ring scores for the taker once it is wholly out.
TEST_F(Game20, AShipThrownOutByTheRingScoresForTheTaker) {
    enter();
    no_card();
    keep_pickups_off();
    ship(2)->set_position(1000, 300);
    ship(1)->set_position(1180, 300);
    frame();
    put<obj_disparocircular_new>(ship(2)->x, ship(2)->y);
    frame();
    EXPECT_EQ(score(2), 0) << "not out yet";
    for (int i = 0; i < 60 && score(2) == 0; ++i) frame();
    EXPECT_EQ(score(2), 1);
    EXPECT_EQ(score(1), 0);
}

TEST_F(Game20, TheDoubleShotFiresPairsThatTouchNothing) {
    enter();
    no_card();
    keep_pickups_off();
    // Blue takes a double shot and faces red across the arena.
    const int taken = put<obj_ganardisparos_new>(ship(2)->x, ship(2)->y)->id();
    frame();
    EXPECT_EQ(ship(2)->relojdisparando, 90);
    EXPECT_EQ(sim->sounds_named("snd_armado1j6"), 1);
    EXPECT_EQ(zr::find(taken), nullptr);
    ship(2)->set_body_angle(180);
    ship(1)->set_body_angle(0);
    ship(2)->avanzando = 1;  // held straight, as a player holding the button
    ship(1)->set_position(500, 300);
    frames(100);
    // Eight or nine pairs, every bullet sounding; the glow anim runs.
    const int shots = sim->sounds_named("snd_laser_simplej8");
    EXPECT_GE(shots, 16);
    EXPECT_LE(shots, 18);
    EXPECT_EQ(ship(2)->relojdisparando, 0);
    EXPECT_EQ(score(1) + score(2), 0);
    EXPECT_EQ(zr::count<obj_jugador1j8_new>(), 1);
    // Red's take sounds its own way; its bullets sound as blue's do.
    put<obj_ganardisparos_new>(ship(1)->x, ship(1)->y);
    frames(30);
    EXPECT_EQ(sim->sounds_named("snd_armado2j6"), 1);
    EXPECT_GE(sim->sounds_named("snd_laser_simplej8"), shots + 4);
}

// The red button keeps two double shots on the field within the spawn area,
// on free spots only; a restart clears every pick-up and bullet, and the two
// double shots come back at once.
TEST_F(Game20, PickupsRefillAfterARestart) {
    enter();
    no_card();
    frames(60);
    EXPECT_EQ(zr::count<obj_ganardisparos_new>(), 2);
    for (auto* g : zr::all<obj_ganardisparos_new>()) {
        EXPECT_GE(g->x, 100);
        EXPECT_LE(g->x, 1180);
        EXPECT_GE(g->y, 100);
        EXPECT_LE(g->y, 480);
        for (auto* rock : zr::all<obj_solidoj20>()) EXPECT_GT(zr::gap(*g, *rock), 0);
    }
    zr::spawn<obj_proyectilj8_new>(-500, 300);
    ship(1)->set_position(20, 300);
    ship(1)->set_velocity(-10, 0);
    for (int i = 0; i < 30 && score(2) == 0; ++i) frame();
    ASSERT_EQ(score(2), 1);
    frame();
    EXPECT_EQ(zr::count<obj_proyectilj8_new>(), 0);
    EXPECT_LE(zr::count<obj_ganardisparos_new>(), 2);
    for (int i = 0; i < 60 && zr::count<obj_ganardisparos_new>() < 2; ++i) frame();
    EXPECT_EQ(zr::count<obj_ganardisparos_new>(), 2);
}

// Bumps sound once: a rock once per 30 frames of touching, the other ship
// once until the two have been apart.
TEST_F(Game20, BumpSoundsDoNotRepeatWhileTouching) {
    enter();
    no_card();
    keep_pickups_off();
    obj_solidoj20* rock = zr::first<obj_solidoj20>();
    ASSERT_NE(rock, nullptr);
    // Blue pushed into a rock for a second.
    for (int i = 0; i < 60; ++i) {
        ship(2)->set_position(rock->x + 70, rock->y);
        ship(2)->set_velocity(-4, 0);
        frame();
    }
    EXPECT_EQ(sim->sounds_named("snd_impactonavesj8"), 2);
    ship(2)->set_position(1000, 300);
    frames(3);
    // The ships held together: one sound; apart and back: one more.
    const int before = sim->sounds_named("snd_impactonavesj8");
    for (int i = 0; i < 30; ++i) {
        ship(1)->set_position(600, 330);
        ship(2)->set_position(650, 330);
        frame();
    }
    EXPECT_EQ(sim->sounds_named("snd_impactonavesj8"), before + 1);
    ship(2)->set_position(800, 330);
    frame();
    ship(2)->set_position(650, 330);
    ship(1)->set_position(600, 330);
    frame();
    EXPECT_EQ(sim->sounds_named("snd_impactonavesj8"), before + 2);
}

}  // namespace
