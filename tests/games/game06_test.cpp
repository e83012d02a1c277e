// Game 6 played headless through its buttons: the players wait for the other
// cart to come into line and fire, or reverse their cart while reloading.
#include "games/game06/game06.h"

#include <cmath>
#include <memory>

#include "tests/games/arena_test.h"

namespace {

using namespace game06;

class Game6 : public zt::ArenaTest {
protected:
    Game6() : ArenaTest("room_juego6", 6) {}
    // A press of one frame: the press runs in that frame, the release in the next.
    void tap(int side) {
        press(side);
        frame();
        release(side);
    }

    Gunslinger* gunslinger(int side) { return Gunslinger::of_side(side); }
    int bullets(int side) {
        return side == 1 ? zr::count<obj_proyectil1j6>() : zr::count<obj_proyectil2j6>();
    }
    Bullet* bullet(int side) {
        return side == 1 ? static_cast<Bullet*>(zr::first<obj_proyectil1j6>())
                         : static_cast<Bullet*>(zr::first<obj_proyectil2j6>());
    }

    // An empty yard: no spawner, no obstacles.
    void clear_yard() {
        zr::destroy_all<obj_creadordecosasj6>();
        zr::destroy_all<obj_barrilj6>();
        zr::destroy_all<obj_cactusj6>();
        zr::destroy_all<obj_piedraj6>();
    }
    // Run until both guns are loaded.
    void wait_for_guns() {
        for (int i = 0; i < 200 && !(gunslinger(1)->armado && gunslinger(2)->armado); ++i) frame();
        ASSERT_TRUE(gunslinger(1)->armado && gunslinger(2)->armado);
    }

    // Where a cart will be in n frames: it glides 4 px a frame and turns where
    // its body reaches a stop.
    double future_y(Gunslinger* p, int n) {
        const double top = zr::nearest<obj_topearribaj6>(p->x, p->y)->bbox().bottom;
        const double bottom = zr::nearest<obj_topeabajoj6>(p->x, p->y)->bbox().top;
        const zr::Box b = p->bbox();
        double y = p->y;
        int d = p->direccion;
        for (int i = 0; i < n; ++i) {
            y += d == 0 ? -4 : 4;
            if (y - (p->y - b.top) < top) d = 1;
            if (y + (b.bottom - p->y) > bottom) d = 0;
        }
        return y;
    }
    // Frames a bullet needs from the muzzle to the other cart's near side (the
    // world steps 1/60 s per frame at every rate).
    double flight(int side) {
        const double r = kBulletRadius / kPixelsPerMetre;
        const double mass = kBulletDensity * M_PI * r * r;
        const double v = kShotImpulse / mass * kPixelsPerMetre / 60;
        const zr::Box target = gunslinger(3 - side)->bbox();
        const double muzzle = gunslinger(side)->x + (side == 1 ? 32 : -32);
        const double distance = side == 1 ? target.left - muzzle : muzzle - target.right;
        return (distance - kBulletRadius) / v;
    }
    // The shooter waits until the other cart will cross its line when the
    // bullet gets there, then presses. Returns false if it never lined up.
    bool aim_and_fire(int side) {
        for (int i = 0; i < 400; ++i) {
            Gunslinger* p = gunslinger(side);
            if (p->armado &&
                std::abs(future_y(gunslinger(3 - side), int(std::lround(flight(side)))) - p->y) <
                    12) {
                tap(side);
                return true;
            }
            frame();
        }
        return false;
    }
};

TEST_F(Game6, EachSideScoresByShootingTheOtherCartAtEveryFrameRate) {
    for (int fps : {60, 40, 30}) {
        enter(fps);
        clear_yard();
        for (int side : {1, 2}) {
            const double before = score(side), other = score(3 - side);
            ASSERT_TRUE(aim_and_fire(side)) << fps << " fps, side " << side;
            EXPECT_EQ(bullets(side), 1);
            for (int i = 0; i < 200 && score(side) == before; ++i) frame();
            EXPECT_EQ(score(side), before + 1) << fps << " fps, side " << side;
            EXPECT_EQ(score(3 - side), other);
            EXPECT_EQ(bullets(side), 0);
            // The hit cart flashes, then looks like itself again.
            Gunslinger* target = gunslinger(3 - side);
            EXPECT_EQ(target->sprite(), side == 1 ? "spr_jugador2j6dano" : "spr_jugador1j6dano");
            frames(5);
            EXPECT_EQ(target->sprite(), side == 1 ? "spr_cow_boy_blue" : "spr_cow_boy_red");
        }
        EXPECT_EQ(sim->sounds_named("snd_impactoenblancoj6"), 2);
        EXPECT_EQ(sim->sounds_named("snd_balaexplotaj6"), 2);
    }
}

TEST_F(Game6, APressFiresOnlyWhileLoadedAndOtherwiseReverses) {
    enter();
    clear_yard();
    // Reloading at the start: a press turns the cart back and fires nothing.
    frames(5);
    Gunslinger* red = gunslinger(1);
    ASSERT_EQ(red->armado, 0);
    const double y0 = red->y;
    tap(1);
    EXPECT_EQ(red->direccion, 1);
    EXPECT_EQ(bullets(1), 0);
    frame();
    EXPECT_GT(red->y, y0);

    // Loaded 60 frames after the start, by the cart's own timer.
    while (sim->rt.frame() < 70) frame();
    ASSERT_EQ(red->armado, 1);
    EXPECT_EQ(sim->sounds_named("snd_armado1j6"), 1);
    EXPECT_EQ(sim->sounds_named("snd_armado2j6"), 1);
    const int dir = red->direccion;
    tap(1);
    EXPECT_EQ(red->direccion, dir);  // a shot never reverses
    EXPECT_EQ(bullets(1), 1);
    EXPECT_EQ(red->armado, 0);
    EXPECT_NEAR(bullet(1)->x, red->x + 32, 4 + 15);

    // The button reloads the gun 60 frames after the shot; both buttons click
    // with the same reload sound.
    frames(60 - 2);
    EXPECT_EQ(red->armado, 0);
    frames(2);
    EXPECT_EQ(red->armado, 1);
    EXPECT_EQ(sim->sounds_named("snd_armado1j6"), 2);
    // While loaded the dial is back at 0; while reloading it fills to 30.
    EXPECT_EQ(red->subim, 0);
    tap(1);
    frames(60 - 2);
    EXPECT_NEAR(red->subim, 29.5, 0.6);
}

TEST_F(Game6, OppositeBulletsThatMeetBothBurstAtEveryFrameRate) {
    for (int fps : {60, 30}) {
        enter(fps);
        clear_yard();
        wait_for_guns();
        // Wait for the carts to pass each other, then both fire on one line.
        for (int i = 0; i < 300 && std::abs(gunslinger(1)->y - gunslinger(2)->y) > 4; ++i) frame();
        press(1);
        press(2);
        frame();
        release(1);
        release(2);
        ASSERT_EQ(bullets(1) + bullets(2), 2);
        frames(120);
        EXPECT_EQ(bullets(1) + bullets(2), 0) << fps << " fps";
        EXPECT_EQ(score(1) + score(2), 0) << fps << " fps";
        EXPECT_EQ(sim->sounds_named("snd_balaexplotaj6"), 2);
    }
}

// Obstacles put in a bullet's way, right after the shot.
class Game6Obstacles : public Game6 {
protected:
    template <class T>
    T* ahead(int side, double dx, double dy = 0) {
        Gunslinger* p = gunslinger(side);
        return zr::spawn<T>(p->x + (side == 1 ? dx : -dx), p->y + dy);
    }
};

TEST_F(Game6Obstacles, ABarrelBreaksAndLeavesTheBulletAFifthOfItsSpeed) {
    for (int fps : {60, 30}) {
        enter(fps);
        clear_yard();
        wait_for_guns();
        tap(1);
        const double v = bullet(1)->body_speed();
        ASSERT_GT(v, 5 * 2);
        obj_barrilj6* barrel = ahead<obj_barrilj6>(1, 300);
        const int id = barrel->id();
        for (int i = 0; i < 60 && zr::find(id); ++i) frame();
        EXPECT_EQ(zr::find(id), nullptr);
        ASSERT_EQ(bullets(1), 1) << fps << " fps";
        EXPECT_NEAR(bullet(1)->body_speed(), v / 5, v * 0.05);
        EXPECT_GT(bullet(1)->vx(), 0);  // it goes on through
        EXPECT_EQ(sim->sounds_named("snd_balabarril"), 1);

        // A second barrel slows it below 2 px per frame: it bursts a frame later.
        barrel = ahead<obj_barrilj6>(1, 0);
        barrel->set_position(bullet(1)->x + 40, bullet(1)->y);
        for (int i = 0; i < 60 && bullets(1) == 1; ++i) frame();
        EXPECT_EQ(bullets(1), 0);
        EXPECT_EQ(sim->sounds_named("snd_balabarril"), 2);
    }
}

TEST_F(Game6Obstacles, ARockTurnsOneBulletIntoThree) {
    enter();
    clear_yard();
    wait_for_guns();
    tap(2);
    const int shots = sim->sounds_named("snd_disparoj6");
    obj_piedraj6* rock = ahead<obj_piedraj6>(2, 250);
    const int id = rock->id();
    const double px = rock->x, py = rock->y;
    for (int i = 0; i < 60 && zr::find(id); ++i) frame();
    ASSERT_EQ(zr::find(id), nullptr);
    ASSERT_EQ(bullets(2), 3);
    EXPECT_EQ(sim->sounds_named("snd_balaroca"), 1);
    EXPECT_EQ(sim->sounds_named("snd_disparoj6"), shots + 2);
    // The touching bullet bounced; the two new ones left the rock's place with
    // its velocity, 5 px per frame faster down and up.
    auto all = zr::all<obj_proyectil2j6>();
    obj_proyectil2j6* touching = all[0];
    EXPECT_GT(touching->vx(), 0);
    for (int k : {1, 2}) {
        EXPECT_NEAR(all[k]->vx(), touching->vx(), 0.3);
        EXPECT_NEAR(std::abs(all[k]->vy() - touching->vy()), 5, 0.3);
        EXPECT_NEAR(all[k]->x, px + all[k]->vx(), 20);
        EXPECT_NEAR(all[k]->y, py + all[k]->vy(), 20);
    }
    EXPECT_NEAR(all[1]->vy() + all[2]->vy(), 2 * touching->vy(), 0.5);
}

TEST_F(Game6Obstacles, ABulletThatComesBackToItsShooterScoresForTheOtherSide) {
    enter();
    clear_yard();
    wait_for_guns();
    // A cactus right in front of red's gun sends the shot straight back.
    ahead<obj_cactusj6>(1, 90, 20);
    tap(1);
    for (int i = 0; i < 60 && score(2) == 0; ++i) frame();
    EXPECT_EQ(score(2), 1);
    EXPECT_EQ(score(1), 0);
    EXPECT_GE(sim->sounds_named("snd_balacactus"), 1);
}

TEST_F(Game6Obstacles, ACactusBreaksOnItsThirdFrameOfContact) {
    enter();
    clear_yard();
    wait_for_guns();
    obj_cactusj6* cactus = ahead<obj_cactusj6>(1, 300, 20);
    const int id = cactus->id();
    // It grows from a tenth of its size to full size in nine frames.
    EXPECT_DOUBLE_EQ(cactus->xscale, 0.1);
    frames(9);
    EXPECT_DOUBLE_EQ(cactus->xscale, 1.0);
    // Each shot that bounces off it counts its frames of contact.
    int shots = 0;
    while (zr::find(id) && shots < 6) {
        wait_for_guns();
        gunslinger(1)->set_position(gunslinger(1)->x, cactus->y - 20);
        tap(1);
        ++shots;
        frames(40);
        if (zr::find(id)) {
            EXPECT_LT(cactus->choques, 3);
        }
    }
    EXPECT_EQ(zr::find(id), nullptr);
    EXPECT_GE(shots, 2);  // a clean bounce is one frame of contact, not three
    EXPECT_EQ(zr::count<obj_anclacactus>(), 1);  // its anchor stays in the ground
}

TEST_F(Game6, BothSidesCanScoreInTheSameFrame) {
    enter();
    clear_yard();
    // Two bullets already on their way, one at each cart.
    Gunslinger* red = gunslinger(1);
    Gunslinger* blue = gunslinger(2);
    zr::spawn<obj_proyectil1j6>(blue->x - 60, blue->y);
    zr::spawn<obj_proyectil2j6>(red->x + 60, red->y);
    frames(10);
    EXPECT_EQ(score(1), 1);
    EXPECT_EQ(score(2), 1);
}

TEST_F(Game6, TheSpawnerFillsEightObstaclesAndReplacesBrokenOnes) {
    enter();
    auto obstacles = [] {
        return zr::count<obj_barrilj6>() + zr::count<obj_cactusj6>() + zr::count<obj_piedraj6>();
    };
    auto spawner = [] { return zr::first<obj_creadordecosasj6>(); };
    frames(40);
    EXPECT_EQ(obstacles(), 8);
    EXPECT_EQ(spawner()->creeiniciales, 1);
    EXPECT_EQ(spawner()->cuantas, 8);
    // None on top of another.
    std::vector<zr::Entity*> all;
    for (auto* e : zr::all<obj_barrilj6>()) all.push_back(e);
    for (auto* e : zr::all<obj_cactusj6>()) all.push_back(e);
    for (auto* e : zr::all<obj_piedraj6>()) all.push_back(e);
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j) EXPECT_GT(zr::gap(*all[i], *all[j]), 0);

    // Two broken obstacles come back one at a time, never more than eight.
    all[0]->destroy();
    all[1]->destroy();
    int most = 0, back = -1;
    for (int i = 0; i < 300; ++i) {
        frame();
        most = std::max(most, obstacles());
        if (back < 0 && obstacles() == 8) back = i;
    }
    EXPECT_EQ(most, 8);
    EXPECT_GE(back, 10);  // at most one per timer firing
}

TEST_F(Game6, TheWinStopsTheReloadSoundAndTheTouchRegions) {
    enter();
    clear_yard();
    sim->rt.global("puntajej1j6") = 4;
    ASSERT_TRUE(aim_and_fire(1));
    for (int i = 0; i < 200 && score(1) < 5; ++i) frame();
    ASSERT_EQ(score(1), 5);
    frames(2);
    ASSERT_NE(sim->first("obj_win"), nullptr);
    EXPECT_TRUE(zr::physics_paused());
    // The shot's reload and any later one stay silent; a touch on the button
    // area no longer presses.
    const int clicks = sim->sounds_named("snd_armado1j6");
    const double y = gunslinger(2)->y;
    frames(60 + 5);
    EXPECT_EQ(sim->sounds_named("snd_armado1j6"), clicks);
    EXPECT_DOUBLE_EQ(gunslinger(2)->y, y);  // the scene is frozen
    EXPECT_EQ(gunslinger(1)->armado, 1);
    sim->rt.finger_down(1, 110, 646);
    frame();
    EXPECT_FALSE(zr::key_held(zr::KEY_F1));
    EXPECT_EQ(bullets(1), 0);
    // Nor does red's key on the keyboard, loaded gun and all.
    sim->rt.finger_up(1);
    press(1);
    frame();
    release(1);
    frame();
    EXPECT_EQ(bullets(1), 0);
    EXPECT_EQ(gunslinger(1)->armado, 1);
    EXPECT_EQ(score(1), 5);
}

}  // namespace
