// Game 11 played headless through its buttons: a plane kept up by its
// button outlives one that sinks into the ground, an armed plane shoots the
// other down, and the round starts again 60 frames after a plane is lost.
#include "games/game11/game11.h"

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "kit/particle_types.h"
#include "kit/wr_humo.h"
#include "runtime/audio.h"
#include "tests/games/arena_test.h"

namespace {

using namespace game11;

class Game11 : public zt::ArenaTest {
protected:
    Game11() : ArenaTest("room_juego11", 11) {}

    Plane* plane(int side) { return Plane::of_side(side); }
    obj_boton1j11* red_button() { return zr::first<obj_boton1j11>(); }

    // A player who keeps the plane between the heights `top` and `bottom`
    // by pressing and letting go (0 for a side nobody plays).
    double keep_top[3] = {0, 0, 0}, keep_bottom[3] = {0, 0, 0};
    bool down[3] = {false, false, false};
    void keep_up(int side, double top = 200, double bottom = 320) {
        keep_top[side] = top;
        keep_bottom[side] = bottom;
    }
    void on_frame(zr::Runtime&) override {
        for (int side : {1, 2}) {
            if (keep_bottom[side] == 0) continue;
            Plane* p = plane(side);
            if (!p) continue;
            const bool want =
                p->y + p->vy() * 10 > (down[side] ? keep_top[side] : keep_bottom[side]);
            if (want != down[side]) want ? press(side) : release(side);
            down[side] = want;
        }
    }

    // No boxes but the ones a test puts down: the button finds no free spot
    // for one while a solid block covers the field. No restart either.
    void no_pickups(bool no_restart = true) {
        if (no_restart) red_button()->alarmareinicio = 1;
        zr::destroy_all<obj_munij11>();
        zr::destroy_all<obj_municmulti_j11>();
        zr::Entity* blocker = zr::spawn<obj_masa1j11>(640, 290);
        blocker->remove_body();
        blocker->visible = false;
        blocker->solid = true;
        blocker->mask = zr::Shape::box(-800, -400, 800, 400);
    }
    // The plane put at a point, at rest (level: its nose follows its climb).
    void hold_still(int side, double x, double y) {
        Plane* p = plane(side);
        p->set_position(x, y);
        p->set_velocity(0, 0);
    }
    long age(int side) { return kEarlyDisarm - plane(side)->timer[2]; }
};

// Each side scores the way a player does: keeping the plane up while the
// other one sinks into the ground.
TEST_F(Game11, APlaneThatSinksIntoTheGroundScoresForTheOther) {
    for (int keeper : {1, 2}) {
        SCOPED_TRACE(keeper);
        enter();
        keep_top[1] = keep_top[2] = keep_bottom[1] = keep_bottom[2] = 0;
        keep_up(keeper);
        const int sinker = 3 - keeper;
        no_pickups(false);
        int frames_to_crash = 0;
        while (plane(sinker) && frames_to_crash < 600) {
            frame();
            ++frames_to_crash;
        }
        ASSERT_EQ(plane(sinker), nullptr);
        EXPECT_GT(frames_to_crash, 60);  // it glides a while first
        EXPECT_EQ(score(keeper), 1);
        EXPECT_EQ(score(sinker), 0);
        EXPECT_EQ(sim->sounds_named("snd_estrelladoj11"), 1);
        // Pieces of it everywhere, and the round starts again 60 frames after
        // the restart check saw the plane gone (the frame after the crash).
        EXPECT_EQ(zr::count<obj_particulas>(), 50);
        EXPECT_EQ(red_button()->alarmareinicio, 0);
        frame();
        EXPECT_EQ(red_button()->alarmareinicio, 1);
        const zr::Entity* keeper_plane = plane(keeper);
        frames(59);
        EXPECT_EQ(plane(keeper), keeper_plane);
        frame();
        EXPECT_NE(plane(keeper), keeper_plane);
        ASSERT_NE(plane(sinker), nullptr);
        EXPECT_EQ(red_button()->alarmareinicio, 0);
        EXPECT_EQ(score(keeper), 1);
        EXPECT_EQ(score(sinker), 0);
    }
}

TEST_F(Game11, HeldTheNoseRisesWithTheClimbLetGoItSinks) {
    enter();
    no_pickups();
    Plane* red = plane(1);
    Plane* blue = plane(2);
    press(1);
    press(2);
    frames(40);
    for (Plane* p : {red, blue}) {
        EXPECT_EQ(p->avanzando, 1);
        EXPECT_EQ(p->velocidadmotor, 5);
        EXPECT_LT(p->vy(), 0) << "climbing";
        // The drawn angle is 8 x the vertical speed (as the frame's step saw
        // it), nose up for both; the propeller turns faster with speed.
        EXPECT_NEAR(p->angle, (p->side() == 1 ? -8 : 8) * p->vy(), 1);
        EXPECT_GT(std::abs(p->angle), 3);
        EXPECT_NEAR(p->anim_speed, 0.05 + p->body_speed() / 5, 0.03);
    }
    EXPECT_GT(red->vx(), 2);
    EXPECT_LT(blue->vx(), -2);
    EXPECT_GE(zr::count<obj_rastroavion>(), 30);
    // Every puff is behind its plane and fades out in 20 frames.
    for (const obj_rastroavion* r : zr::all<obj_rastroavion>()) {
        EXPECT_GE(r->xscale, 0.6);
        EXPECT_LE(r->xscale, 1.4);
    }
    release(1);
    release(2);
    frames(120);
    for (Plane* p : {red, blue}) {
        EXPECT_EQ(p->avanzando, 0);
        EXPECT_EQ(p->velocidadmotor, 15);
        EXPECT_GT(p->vy(), 0) << "sinking";
        EXPECT_NEAR(p->angle, (p->side() == 1 ? -8 : 8) * p->vy(), 1);
    }
    frames(21);
    EXPECT_EQ(zr::count<obj_rastroavion>(), 0);
}

// A box arms a plane for 120 frames, a bullet every 15: eight bullets. A
// second box while armed starts the 120 frames again. A box taken in the
// plane's first 15 frames is cancelled at the fifteenth.
TEST_F(Game11, AmmunitionArmsForEightBulletsButNotInTheFirstFifteenFrames) {
    enter();
    no_pickups();
    Plane* red = plane(1);
    ASSERT_LT(age(1), 14);
    zr::spawn<obj_munij11>(red->x, red->y);
    frame();
    EXPECT_EQ(red->disparando, 1);
    EXPECT_EQ(zr::count<obj_munij11>(), 0);
    EXPECT_EQ(sim->sounds_named("snd_agarrardisparosj11"), 1);
    while (age(1) < 15) frame();
    EXPECT_EQ(red->disparando, 0) << "cancelled at frame 15";

    // Bullets fired in `total` frames with a box dropped on red at each of
    // the frames `boxes`.
    auto load = [&](std::vector<int> boxes, int total) {
        const int before = sim->sounds_named("snd_disparoj11");
        for (int i = 0; i < total; ++i) {
            // Held still in level flight, low, away from blue's line.
            hold_still(1, 300, 450);
            hold_still(2, 1000, 150);
            for (int b : boxes)
                if (b == i) zr::spawn<obj_munij11>(300, 450);
            frame();
        }
        return sim->sounds_named("snd_disparoj11") - before;
    };
    EXPECT_EQ(load({}, 30), 0);
    EXPECT_EQ(load({0}, 150), 8);
    EXPECT_EQ(red->disparando, 0);
    EXPECT_EQ(load({0, 60, 120}, 260), 16);  // armed for 240 frames
    EXPECT_EQ(red->disparando, 0);
    EXPECT_EQ(score(1) + score(2), 0);
}

TEST_F(Game11, AnArmedPlaneShootsTheOtherDownEitherWay) {
    for (int shooter : {1, 2}) {
        SCOPED_TRACE(shooter);
        enter();
        no_pickups();
        frames(16);
        const int target = 3 - shooter;
        Plane* s = plane(shooter);
        zr::spawn<obj_munij11>(s->x, s->y);
        frame();
        ASSERT_EQ(s->disparando, 1);
        // The target waits on the shooter's line, 400 px ahead of it.
        const double sx = shooter == 1 ? 300 : 980;
        for (int i = 0; i < 120 && plane(target); ++i) {
            hold_still(shooter, sx, 300);
            hold_still(target, shooter == 1 ? sx + 400 : sx - 400, 300);
            frame();
        }
        EXPECT_EQ(plane(target), nullptr);
        EXPECT_EQ(score(shooter), 1);
        EXPECT_EQ(score(target), 0);
        EXPECT_EQ(sim->sounds_named("snd_estrelladoj11"), 1);
    }
}

TEST_F(Game11, ThePlaneWrapsAtTheSidesAsTheSameEntity) {
    enter();
    no_pickups();
    struct Case {
        int side;
        double x, vx;
        double after_x;  // 1280 px the other way
    };
    for (const Case& c : {Case{1, 1340, 6, 60}, Case{2, -60, -6, 1220}}) {
        Plane* p = plane(c.side);
        const int id = p->id();
        p->set_position(c.x, 300);
        p->set_velocity(c.vx, -1);
        frame();
        ASSERT_EQ(plane(c.side), p);
        EXPECT_EQ(p->id(), id);
        EXPECT_NEAR(p->x, c.after_x + c.vx, 3) << c.side;
        EXPECT_NEAR(p->vx(), c.vx, 0.3) << c.side;
    }
}

// The ring box: sixteen heavy bullets 150 px out, one of them at 247
// degrees, pushed outwards; blue's taking it also puffs smoke; a second
// plane through it does nothing; it goes 4 frames later. A ring bullet
// shoves a plane and ends, scoring nothing.
TEST_F(Game11, TheRingBoxThrowsSixteenHeavyBulletsOnce) {
    for (int taker : {1, 2}) {
        SCOPED_TRACE(taker);
        enter();
        no_pickups();
        Plane* p = plane(taker);
        hold_still(taker, 640, 300);
        hold_still(3 - taker, taker == 1 ? 300 : 980, 120);
        auto* ring = zr::spawn<obj_municmulti_j11>(640, 300);
        const int id = ring->id();
        frame();
        ASSERT_EQ(zr::count<obj_balacirc_j11>(), 16);
        EXPECT_EQ(ring->creedisparos, 1);
        EXPECT_EQ(sim->sounds_named("snd_disparo_pistola"), 1);
        EXPECT_EQ(zr::count<obj_wr_humo>(), taker == 2 ? 20 : 0);
        std::set<long> directions;
        for (const obj_balacirc_j11* b : zr::all<obj_balacirc_j11>()) {
            EXPECT_NEAR(zr::point_distance(640, 300, b->x, b->y), 150, b->body_speed() + 1);
            directions.insert(std::lround(zr::point_direction(640, 300, b->x, b->y)));
            EXPECT_NEAR(
                zr::angle_difference(b->motion_angle(), zr::point_direction(640, 300, b->x, b->y)),
                0, 2);
        }
        EXPECT_EQ(directions.size(), 16u);
        EXPECT_TRUE(directions.count(247));
        // The other plane goes through it a frame later: nothing more.
        hold_still(3 - taker, 640, 300);
        frame();
        EXPECT_EQ(sim->sounds_named("snd_disparo_pistola"), 1);
        frames(2);
        EXPECT_NE(zr::find(id), nullptr);
        frame();
        EXPECT_EQ(zr::find(id), nullptr);

        // A ring bullet thrown at a plane at rest carries it off and ends.
        zr::destroy_all<obj_balacirc_j11>();
        hold_still(taker, 900, 300);
        auto* b = zr::spawn<obj_balacirc_j11>(820, 300);
        b->impulse(b->x, b->y, 600, 0);
        for (int i = 0; i < 20 && zr::count<obj_balacirc_j11>() > 0; ++i) frame();
        EXPECT_EQ(zr::count<obj_balacirc_j11>(), 0);
        EXPECT_GT(p->vx(), 3);
        EXPECT_EQ(score(1) + score(2), 0);
    }
}

TEST_F(Game11, BoxesKeepComingTwoAmmunitionAndOneRingSilentInTheFirstRound) {
    enter();
    keep_up(1, 120, 220);
    keep_up(2, 330, 430);
    int most_ammo = 0, most_rings = 0;
    for (int i = 0; i < 300; ++i) {
        // Nobody shoots anybody down here.
        zr::destroy_all<obj_balaj11>();
        zr::destroy_all<obj_bala2j11>();
        zr::destroy_all<obj_balacirc_j11>();
        frame();
        most_ammo = std::max(most_ammo, zr::count<obj_munij11>());
        most_rings = std::max(most_rings, zr::count<obj_municmulti_j11>());
        for (const obj_munij11* m : zr::all<obj_munij11>()) {
            EXPECT_GE(m->x, 100);
            EXPECT_LE(m->x, 1180);
            EXPECT_GE(m->y, 100);
            EXPECT_LE(m->y, 480);
        }
    }
    EXPECT_EQ(most_ammo, 2);
    EXPECT_EQ(most_rings, 1);
    EXPECT_EQ(score(1) + score(2), 0);
    EXPECT_EQ(sim->sounds_named("snd_recarga2j2"), 0);
    // A taken box is replaced at once, with its sound once a point is up.
    sim->rt.global("puntajej2j11") = 1;
    zr::first<obj_munij11>()->destroy();
    frames(10);
    EXPECT_EQ(zr::count<obj_munij11>(), 2);
    EXPECT_EQ(sim->sounds_named("snd_recarga2j2"), 1);
}

// Both planes lost in one frame: both score, one restart. The fifth point
// brings the overlay and no restart.
TEST_F(Game11, BothDownInOneFrameAndNoRestartAfterTheFifthPoint) {
    enter();
    no_pickups();
    red_button()->alarmareinicio = 0;
    plane(1)->set_position(300, 590);
    plane(2)->set_position(900, 590);
    plane(1)->set_velocity(0, 5);
    plane(2)->set_velocity(0, 5);
    frame();
    EXPECT_EQ(plane(1), nullptr);
    EXPECT_EQ(plane(2), nullptr);
    EXPECT_EQ(score(1), 1);
    EXPECT_EQ(score(2), 1);
    frames(70);
    EXPECT_NE(plane(1), nullptr);
    EXPECT_NE(plane(2), nullptr);

    sim->rt.global("puntajej1j11") = 4;
    plane(2)->set_position(900, 590);
    plane(2)->set_velocity(0, 5);
    frames(3);
    EXPECT_EQ(score(1), 5);
    EXPECT_TRUE(kit::match_over());
    EXPECT_EQ(red_button()->alarmareinicio, 0);
    Plane* red = plane(1);
    frames(120);
    EXPECT_EQ(plane(1), red) << "no restart under the overlay";
    EXPECT_EQ(score(1), 5);
}

// The engine putts at a gain of 0.4, every 15 frames gliding and every 5
// thrusting; with the sound switch off the planes are silent for the rest
// of the round, and the roof and bump sounds do not start their rests.
TEST_F(Game11, EngineRoofAndBumpSounds) {
    enter();
    no_pickups();
    zt::GainLog log;
    sim->rt.set_audio_device(&log);
    frames(60);
    press(1);
    frames(60);
    int putts = 0;
    for (const auto& [name, gain] : log.plays)
        if (name == "snd_heliceavionj11") {
            EXPECT_DOUBLE_EQ(gain, 0.4);
            ++putts;
        }
    // Two planes: 4 each gliding, then red 12 and blue 4.
    EXPECT_GE(putts, 22);
    EXPECT_LE(putts, 26);

    // The roof: a sound, then 60 frames of rest; the planes bump: one sound.
    Plane* red = plane(1);
    Plane* blue = plane(2);
    hold_still(1, 400, 30);
    red->set_velocity(0, -4);
    hold_still(2, 470, 30);
    blue->set_velocity(0, -4);
    frames(3);
    EXPECT_EQ(sim->sounds_named("snd_caepelota"), 2);
    EXPECT_EQ(red->puedosonartecho, 0);
    EXPECT_EQ(sim->sounds_named("snd_impactonavesj8"), 1);
    EXPECT_EQ(static_cast<obj_avion1j11*>(red)->puedosonarimpacto, 0);

    release(1);
    sim->rt.global("sonido") = 0;
    frames(70);
    EXPECT_EQ(red->puedosonartecho, 1);
    const int engine = sim->sounds_named("snd_heliceavionj11");
    hold_still(1, 400, 30);
    red->set_velocity(0, -4);
    hold_still(2, 470, 30);
    blue->set_velocity(0, -4);
    frames(3);
    EXPECT_EQ(red->puedosonartecho, 1);
    EXPECT_EQ(static_cast<obj_avion1j11*>(red)->puedosonarimpacto, 1);
    hold_still(1, 400, 300);
    hold_still(2, 900, 300);
    sim->rt.global("sonido") = 1;
    frames(60);
    EXPECT_EQ(sim->sounds_named("snd_heliceavionj11"), engine);
    EXPECT_EQ(sim->sounds_named("snd_caepelota"), 2);
}

}  // namespace
