// Game 32 played headless through its buttons: rescue boats steer for the
// castaways in water that wraps around; each castaway aboard is a point.
#include "games/game32/game32.h"

#include <cmath>
#include <set>

#include "screens/cards.h"
#include "tests/games/arena_test.h"

namespace {

using namespace game32;

class Game32 : public zt::ArenaTest {
protected:
    Game32() : ArenaTest("room_juego32", 32) {}

    game20::Ship* boat(int side) {
        return side == 1 ? static_cast<game20::Ship*>(zr::first<obj_jugador1j8_new_new>())
                         : static_cast<game20::Ship*>(zr::first<obj_jugador2j8_new_new>());
    }
    double heading(int side) { return -boat(side)->body_angle(); }

    // No castaways but the ones a test puts down: the red button keeps two
    // in the water.
    std::set<int> placed;
    obj_hombrecito_new* put(double x, double y) {
        auto* c = zr::spawn<obj_hombrecito_new>(x, y);
        placed.insert(c->id());
        return c;
    }
    void only_placed_castaways() {
        sim->rt.on_frame_start = [this, before = sim->rt.on_frame_start](zr::Runtime& r) {
            before(r);
            if (zr::room() != "room_juego32") return;
            for (zr::Entity* e : zr::all<obj_hombrecito_new>())
                if (!placed.count(e->id())) e->destroy();
        };
    }
    // As a player aims: the key up until the boat faces the point.
    bool wait_to_face(int side, double tx, double ty) {
        for (int i = 0; i < 120; ++i) {
            const double want = zr::point_direction(boat(side)->x, boat(side)->y, tx, ty);
            if (std::abs(zr::angle_difference(heading(side), want)) <= 2) return true;
            frame();
        }
        return false;
    }
    void back_key() {
        zr::press_like_keyboard(sim->rt, zr::KEY_BACK, true);
        frame();
        zr::press_like_keyboard(sim->rt, zr::KEY_BACK, false);
        frame();
    }
};

// A castaway ahead: the boat turns to it, pushes there and takes it aboard.
TEST_F(Game32, EachSideRescuesACastawayAtEveryRate) {
    for (int fps : {60, 40, 30}) {
        for (int side : {1, 2}) {
            enter(fps);
            only_placed_castaways();
            const double cx = side == 1 ? 420 : 860, cy = 420;
            const int id = put(cx, cy)->id();
            ASSERT_TRUE(wait_to_face(side, cx, cy)) << fps << " fps, side " << side;
            press(side);
            for (int i = 0; i < 300 && score(side) == 0; ++i) frame();
            release(side);
            EXPECT_EQ(score(side), 1) << fps << " fps, side " << side;
            EXPECT_EQ(score(3 - side), 0) << fps << " fps, side " << side;
            EXPECT_EQ(zr::find(id), nullptr) << "aboard";
            EXPECT_EQ(sim->sounds_named("snd_yeah"), 1);
        }
    }
}

// Two castaways always in the water, in the spawn area and clear of the
// rocks; a rescued one is replaced at once. Each sends out a ripple every
// 120 frames.
TEST_F(Game32, TwoCastawaysAlwaysFloatAndSendOutRipples) {
    enter();
    frames(30);
    ASSERT_EQ(zr::count<obj_hombrecito_new>(), 2);
    for (auto* c : zr::all<obj_hombrecito_new>()) {
        EXPECT_GE(c->x, 100);
        EXPECT_LE(c->x, 1180);
        EXPECT_GE(c->y, 100);
        EXPECT_LE(c->y, 480);
        for (auto* rock : zr::all<game20::obj_solidoj20>()) EXPECT_GT(zr::gap(*c, *rock), 0);
    }
    obj_hombrecito_new* c = zr::first<obj_hombrecito_new>();
    boat(2)->set_position(c->x, c->y);
    frame();
    EXPECT_EQ(score(2), 1);
    for (int i = 0; i < 60 && zr::count<obj_hombrecito_new>() < 2; ++i) frame();
    EXPECT_EQ(zr::count<obj_hombrecito_new>(), 2);

    // A castaway of its own, far from the boats: a ripple at 120 and 240.
    zr::destroy_all<obj_circuloefecto>();
    auto* lone = zr::spawn<obj_hombrecito_new>(640, 150);
    auto ripples_at_lone = [&] {
        int n = 0;
        for (auto* r : zr::all<obj_circuloefecto>())
            if (r->x == lone->x && r->y == lone->y) ++n;
        return n;
    };
    frames(119);
    EXPECT_EQ(ripples_at_lone(), 0);
    frame();
    EXPECT_EQ(ripples_at_lone(), 1);
    frames(120);
    EXPECT_EQ(ripples_at_lone(), 1) << "the first one is gone after 34 frames";
}

// Each boat shows its side's rescues: sub-image 0 to 4, and 4 from then on.
TEST_F(Game32, ABoatShowsItsRescuesUpToFour) {
    enter_without_controller();
    for (int points : {0, 1, 3, 4, 5, 7}) {
        sim->rt.global("puntajej1j32") = points;
        sim->rt.global("puntajej2j32") = points;
        frame();
        for (int side : {1, 2})
            EXPECT_EQ(boat(side)->frame, std::min(points, 4)) << points << ", side " << side;
    }
    // Red's picture animates while it pushes, and the score sets it again.
    sim->rt.global("puntajej1j32") = 2;
    press(1);
    frames(3);
    EXPECT_DOUBLE_EQ(boat(1)->anim_speed, 0.6);
    EXPECT_EQ(std::floor(boat(1)->frame), 2);
    EXPECT_GE(zr::count<obj_circuloefecto>(), 3) << "the wake";
    release(1);
    frame();
    EXPECT_DOUBLE_EQ(boat(1)->anim_speed, 0);
}

// A boat that leaves is replaced on the other side with its angle and
// speed; the shore sends a boat moving down into it round to the top, and
// leaves a boat that is not moving down where it is.
TEST_F(Game32, BoatsWrapAroundTheWater) {
    struct Case {
        const char* what;
        int side;
        double x, y, vx, vy;
        double wx, wy;  // where the new boat stands, to within a frame's move
    };
    const Case cases[] = {
        {"red out left", 1, -50, 300, -6, 0, 1230 - 6, 300},
        {"blue out right", 2, 1330, 250, 6, 0, 50 + 6, 250},
        {"red out at the top", 1, 500, -60, 0, -6, 500, 540 - 6},
        {"blue out at the top", 2, 700, -60, 0, -6, 700, 540 - 6},
        {"blue into the shore", 2, 900, 590, 0, 5, 900, 5},
    };
    for (const Case& c : cases) {
        enter();
        game20::Ship* b = boat(c.side);
        const int old = b->id();
        b->set_position(c.x, c.y);
        b->set_body_angle(33);
        b->set_velocity(c.vx, c.vy);
        frames(2);
        game20::Ship* now = boat(c.side);
        ASSERT_NE(now, nullptr) << c.what;
        EXPECT_NE(now->id(), old) << c.what;
        EXPECT_EQ(zr::count<obj_jugador1j8_new_new>() + zr::count<obj_jugador2j8_new_new>(), 2);
        EXPECT_NEAR(now->x, c.wx, 15) << c.what;
        EXPECT_NEAR(now->y, c.wy, 15) << c.what;
        EXPECT_NEAR(now->vx(), c.vx, 0.2) << c.what;
        EXPECT_NEAR(now->vy(), c.vy, 0.2) << c.what;
        // It turned for a frame since: 4 degrees one way or the other.
        EXPECT_NEAR(std::abs(now->body_angle() - 33), 4, 4.01) << c.what;
    }

    // On the shore and not moving down: it stays.
    enter();
    boat(1)->set_position(400, 610);
    boat(1)->set_velocity(0, -0.5);
    const int id = boat(1)->id();
    frames(5);
    EXPECT_EQ(boat(1)->id(), id);
}

// The water loops: a press starts the side's loop with a splash, a release
// stops it with another splash; the back key during a hold stops it too.
TEST_F(Game32, WaterLoopsPlayWhileHeldAndStopWithTheRoom) {
    enter();
    press(1);
    frame();
    EXPECT_TRUE(zr::sound_playing("snd_enelagua"));
    EXPECT_FALSE(zr::sound_playing("snd_enelagua2"));
    EXPECT_EQ(sim->sounds_named("snd_splash"), 1);
    press(2);
    frame();
    EXPECT_TRUE(zr::sound_playing("snd_enelagua2"));
    release(1);
    frame();
    EXPECT_FALSE(zr::sound_playing("snd_enelagua"));
    EXPECT_TRUE(zr::sound_playing("snd_enelagua2"));
    EXPECT_EQ(sim->sounds_named("snd_splash"), 3);
    // Still holding blue, the back key leaves for the menu: no water there.
    back_key();
    ASSERT_NE(zr::room(), "room_juego32");
    frames(3);
    EXPECT_FALSE(zr::sound_playing("snd_enelagua2"));
    EXPECT_FALSE(zr::sound_playing("snd_enelagua"));
}

// With the sound off a press starts nothing.
TEST_F(Game32, NoWaterLoopWithTheSoundOff) {
    enter();
    sim->rt.global("sonido") = 0;
    press(1);
    frames(3);
    EXPECT_FALSE(zr::sound_playing("snd_enelagua"));
    EXPECT_EQ(sim->sounds_named("snd_splash"), 0);
}

// The match won during a hold: red's boat stops both loops under the
// overlay; the forced release splashes once more, and a new press under
// the overlay starts nothing.
TEST_F(Game32, TheLoopsStopWhenTheMatchIsWon) {
    enter();
    only_placed_castaways();
    press(1);
    press(2);
    frame();
    ASSERT_TRUE(zr::sound_playing("snd_enelagua"));
    sim->rt.global("puntajej1j32") = 4;
    put(boat(1)->x, boat(1)->y);
    for (int i = 0; i < 5 && !sim->first("obj_win"); ++i) frame();
    ASSERT_TRUE(sim->first("obj_win"));
    frames(2);
    EXPECT_FALSE(zr::sound_playing("snd_enelagua"));
    EXPECT_FALSE(zr::sound_playing("snd_enelagua2"));
    const int splashes = sim->sounds_named("snd_splash");
    release(1);
    release(2);
    frames(2);
    press(1);
    frames(2);
    EXPECT_FALSE(zr::sound_playing("snd_enelagua"));
    EXPECT_EQ(sim->sounds_named("snd_splash"), splashes);
}

// The card at the first match: any tap takes it away at once (a press of a
// button too), and it never holds the boats back.
TEST_F(Game32, TheCardGoesAtAnyTapAndHoldsNothingBack) {
    enter();
    ASSERT_TRUE(zr::exists<obj_cartelbotes>());
    EXPECT_EQ(sim->g("cartelbotes"), 1);
    frames(40);
    ASSERT_TRUE(zr::exists<obj_cartelbotes>());
    EXPECT_EQ(zr::count<obj_hombrecito_new>(), 2) << "the castaways come meanwhile";
    sim->rt.finger_down(7, 640, 80);
    frame();
    EXPECT_FALSE(zr::exists<obj_cartelbotes>());
    sim->rt.finger_up(7);

    // The next match: the card again, gone with the first press, which
    // already pushes the boat.
    enter();
    sim->rt.global("cartelbotes") = 1;
    frame();
    zr::room_restart();
    frame();
    ASSERT_TRUE(zr::exists<obj_cartelbotes>());
    press(2);
    frame();
    EXPECT_FALSE(zr::exists<obj_cartelbotes>());
    EXPECT_EQ(boat(2)->avanzando, 1);
}

// Clouds and streaks drift in from beyond the right edge and go at the left.
TEST_F(Game32, CloudsAndStreaksDriftAcross) {
    enter();
    int streaks_seen = 0;
    std::set<int> ids;
    for (int i = 0; i < 240; ++i) {
        frame();
        for (auto* s : zr::all<obj_rayita>())
            if (ids.insert(s->id()).second) {
                ++streaks_seen;
                EXPECT_NEAR(s->x, 1500 - 1, 1e-9);
                EXPECT_GE(s->y, 10);
                EXPECT_LE(s->y, 576);
                EXPECT_TRUE(s->alpha == 0.5 || s->alpha == 0.9);
            }
    }
    EXPECT_GE(streaks_seen, 2);
    EXPECT_LE(streaks_seen, 8);

    auto* cloud = zr::spawn<obj_nubebotes>(-440, 208);
    const int speed = cloud->velocidad;
    EXPECT_TRUE(speed >= 1 && speed <= 3);
    const int cid = cloud->id();
    frames(10 / speed + 1);
    EXPECT_EQ(zr::find(cid), nullptr);
    auto* streak = zr::spawn<obj_rayita>(-299, 300);
    const int sid = streak->id();
    frames(2);
    EXPECT_EQ(zr::find(sid), nullptr);
    for (auto* s : zr::all<obj_rayita>()) EXPECT_LT(s->x, 1500) << "no recycling here";
}

// In game 44's arena a streak that leaves comes back 1,800 px to the right.
TEST(Game32Streak, RecyclesInGame44sArena) {
    zt::Sim sim(44);
    sim.boot("room_juego44");
    for (int i = 0; i < 10 && zr::room() != "room_juego44"; ++i) sim.rt.run_frame();
    ASSERT_EQ(zr::room(), "room_juego44");
    auto* s = zr::spawn<obj_rayita>(-299.5, 222);
    const int id = s->id();
    sim.rt.run_frame();
    EXPECT_EQ(zr::find(id), nullptr);
    int n = 0;
    for (auto* r : zr::all<obj_rayita>())
        if (r->y == 222) {
            ++n;
            EXPECT_NEAR(r->x, -300.5 + 1800, 1.01);
        }
    EXPECT_EQ(n, 1);
}

}  // namespace
