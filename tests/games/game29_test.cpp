// Game 29 played headless through its buttons: the frogs' places, the
// spinning aims, the tongue out for 10 frames and the wait of 60, insects
// caught by the box of the turned tongue and pulled in 32 px a frame, the
// snatch, the insects and the buzzing the red button sends.
#include "games/game29/game29.h"

#include <cmath>
#include <set>

#include "tests/games/arena_test.h"

namespace {

using namespace game29;

class Game29 : public zt::ArenaTest {
protected:
    Game29() : ArenaTest("room_juego29", 29) {}

    Frog* frog(int side) { return Frog::of_side(side); }
    // Frames until `done` holds, -1 if not within `limit`.
    template <class F>
    int frames_until(F done, int limit) {
        for (int i = 1; i <= limit; ++i) {
            frame();
            if (done()) return i;
        }
        return -1;
    }
    // Waits until the side's aim points at `deg`, then shoots (the press
    // comes before the aim's next turn).
    void shoot_at(int side, double deg) {
        ASSERT_GE(
            frames_until([&] { return std::remainder(frog(side)->rotacion - deg, 360) == 0; }, 80),
            0);
        press(side);
        frame();
        release(side);
    }
    // A still insect at (x, y).
    Insect* still_insect(double x, double y) {
        auto* i = zr::spawn<obj_inescto_iad>(x, y);
        i->velocidad = 0;
        return i;
    }
    // No insects but the test's own.
    void clear_insects() {
        for (auto* i : zr::all<obj_inescto_iad>()) i->destroy();
        for (auto* i : zr::all<obj_insecto_dai>()) i->destroy();
    }
};

TEST_F(Game29, FrogsSitOnTheirPadsAtOneOfThreePlaces) {
    const double red[3][2] = {{384, 432}, {304, 304}, {604, 256}};
    const double blue[3][2] = {{976, 256}, {848, 464}, {788, 368}};
    std::set<int> seen[3];
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        enter(0, seed);
        for (int side : {1, 2}) {
            const Frog* f = frog(side);
            ASSERT_NE(f, nullptr);
            ASSERT_GE(f->posicion, 0);
            ASSERT_LE(f->posicion, 2);
            const double* at = side == 1 ? red[f->posicion] : blue[f->posicion];
            EXPECT_EQ(f->x, at[0]);
            EXPECT_EQ(f->y, at[1]);
            seen[side].insert(f->posicion);
            bool pad = false;
            for (auto* h : zr::all<obj_hoja_frog>()) pad |= h->x == at[0] && h->y == at[1] + 16;
            EXPECT_TRUE(pad) << "a lily pad 16 px below";
        }
        EXPECT_EQ(zr::count<obj_hoja_frog>(), 2);
    }
    EXPECT_EQ(seen[1].size(), 3u);
    EXPECT_EQ(seen[2].size(), 3u);
}

// The tongue: along the aim for 10 frames, the mouth open meanwhile; no
// second shot until 60 frames after the first, the arrow hidden that long.
TEST_F(Game29, ATongueForTenFramesAndTheNextShotSixtyLater) {
    enter();
    clear_insects();
    const double r1 = frog(1)->rotacion, r2 = frog(2)->rotacion;
    frames(4);
    EXPECT_NEAR(frog(1)->rotacion - r1, 20, 1e-9);
    EXPECT_NEAR(frog(2)->rotacion - r2, -20, 1e-9);
    for (int side : {1, 2}) {
        SCOPED_TRACE(side);
        Frog* f = frog(side);
        const double aim = f->rotacion;
        press(side);
        frame();
        Tongue* t = tongue_of(side);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->x, f->x);
        EXPECT_EQ(t->y, f->y);
        EXPECT_NEAR(t->body_angle(), -aim, 1e-3);
        EXPECT_EQ(f->listo, 0);
        EXPECT_EQ(sim->sounds_named("snd_lanzarj2"), side);
        release(side);
        frame();
        EXPECT_EQ(f->frame, 1) << "the mouth open";
        const int id = t->id();
        frames(8);
        EXPECT_NE(zr::find(id), nullptr);
        frame();  // ten frames after the shot
        EXPECT_EQ(zr::find(id), nullptr);
        frame();
        EXPECT_EQ(f->frame, 0);
        for (int i = 0; i < 4; ++i) {  // presses while reloading do nothing
            press(side);
            frames(5);
            release(side);
            frames(5);
            EXPECT_EQ(tongue_of(side), nullptr);
        }
        frames(60 - 11 - 40 - 1);
        EXPECT_EQ(f->listo, 0);
        frame();
        EXPECT_EQ(f->listo, 1) << "60 frames after the shot";
    }
}

// Each side catches an insect on its tongue and pulls it in 32 px a frame,
// on after the tongue has gone; the point when it reaches the frog.
TEST_F(Game29, ACaughtInsectIsPulledInAndScoresOnArrival) {
    enter();
    for (int side : {1, 2}) {
        SCOPED_TRACE(side);
        clear_insects();
        Frog* f = frog(side);
        const double aim = side == 1 ? 0 : 180;
        Insect* in = still_insect(f->x + (side == 1 ? 200 : -200), f->y);
        const int eats = sim->sounds_named("snd_eat");
        shoot_at(side, aim);
        in->velocidad = 0;
        ASSERT_EQ(in->pegada, side);
        EXPECT_EQ(sim->sounds_named("snd_eat"), eats + 1);
        double last = std::fabs(in->x - f->x);
        const int id = in->id();
        int pulled = 0;
        while (zr::find(id) && pulled < 20) {
            frame();
            if (!zr::find(id)) break;
            const double d = std::fabs(in->x - f->x);
            EXPECT_NEAR(last - d, 32, 1e-3);
            last = d;
            ++pulled;
        }
        EXPECT_EQ(zr::find(id), nullptr);
        EXPECT_GE(pulled, 4) << "still coming after the tongue had gone";
        EXPECT_EQ(score(side), 1);
        EXPECT_EQ(score(kit::rival(side)), side == 1 ? 0 : 1);
        EXPECT_EQ(sim->sounds_named("snd_eat"), eats + 1) << "the catch sound once";
    }
}

// The other frog's tongue takes an insect on its way in: it goes to the
// snatcher, and the catch sound still plays only once.
TEST_F(Game29, TheOtherFrogSnatchesAnInsectOnItsWay) {
    enter();
    clear_insects();
    Frog* red = frog(1);
    Insect* in = still_insect(red->x - 200, red->y);
    shoot_at(1, 180);
    ASSERT_EQ(in->pegada, 1);
    // Red's tongue gone, a blue one hangs down across the insect's way in.
    tongue_of(1)->destroy();
    Tongue* t = zr::spawn<obj_lengua2>(red->x - 110, red->y - 100);
    t->set_body_angle(90);
    const int id = in->id();
    ASSERT_GE(frames_until([&] { return !zr::find(id) || in->pegada == 2; }, 20), 0);
    ASSERT_NE(zr::find(id), nullptr);
    EXPECT_EQ(in->pegada, 2);
    ASSERT_GE(frames_until([&] { return !zr::find(id); }, 60), 0);
    EXPECT_EQ(score(2), 1);
    EXPECT_EQ(score(1), 0);
    EXPECT_EQ(sim->sounds_named("snd_eat"), 1);
}

// The catch is the overlap of the boxes: a tongue turned 45 degrees catches
// an insect inside its box that its shape itself would miss; touching both
// tongues in one frame, an insect goes to blue.
TEST_F(Game29, CatchesGoByTheBoxesOfTheTurnedShapes) {
    enter();
    clear_insects();
    Frog* red = frog(1);
    auto* t = zr::spawn<obj_lengua>(red->x, red->y);
    t->set_body_angle(-45);
    const zr::Box b = t->bbox();
    // Deep in the box's far lower corner, well off the diagonal tongue.
    Insect* corner = still_insect(b.right - 15, b.bottom - 15);
    Insect* away = still_insect(b.right + 40, b.bottom + 40);
    auto* t2 = zr::spawn<obj_lengua2>(corner->x, corner->y);
    t2->set_body_angle(90);
    frame();
    EXPECT_EQ(corner->pegada, 2) << "in both tongues' boxes: blue's test comes second";
    EXPECT_EQ(away->pegada, 0);
    t2->destroy();
    Insect* only_red = still_insect(b.right - 15, b.bottom - 15);
    frame();
    EXPECT_EQ(only_red->pegada, 1);
}

// Insects: the first pair 30 frames after the start, one from each side,
// flying straight at 2..10 px a frame, gone past the far edge; they keep
// coming once the match is won.
TEST_F(Game29, InsectsCrossFromBothSidesAndKeepComing) {
    enter();
    ASSERT_GE(frames_until([] { return zr::count<obj_inescto_iad>() > 0; }, 40), 0);
    auto* l = zr::first<obj_inescto_iad>();
    auto* r = zr::first<obj_insecto_dai>();
    ASSERT_TRUE(l && r);
    EXPECT_GE(l->x, -80 + 2);
    EXPECT_LE(l->x, -50 + 10);
    EXPECT_GE(r->x, 1310 - 10);
    EXPECT_LE(r->x, 1360 - 2);
    for (Insect* i : {static_cast<Insect*>(l), static_cast<Insect*>(r)}) {
        EXPECT_GE(i->y, 10);
        EXPECT_LE(i->y, 500);
        EXPECT_GE(i->velocidad, 2);
        EXPECT_LE(i->velocidad, 10);
    }
    EXPECT_EQ(r->xscale, -1) << "drawn mirrored";
    const double lx = l->x, y = l->y;
    frame();
    if (l->pegada == 0) {
        EXPECT_NEAR(l->x - lx, l->velocidad, 1e-3);
        EXPECT_NEAR(l->y, y, 1e-3);
    }
    // Past the far edges they go.
    Insect* gone_r = still_insect(1381, 300);
    auto* gone_l = zr::spawn<obj_insecto_dai>(-101, 300);
    gone_l->velocidad = 0;
    const int a = gone_r->id(), b = gone_l->id();
    Insect* stays = still_insect(1379, 300);
    frame();
    EXPECT_EQ(zr::find(a), nullptr);
    EXPECT_EQ(zr::find(b), nullptr);
    EXPECT_NE(zr::find(stays->id()), nullptr);

    sim->rt.global("puntajej2j29") = 5;
    frames(3);
    ASSERT_EQ(sim->count("obj_win"), 1);
    const double aim = frog(1)->rotacion;
    std::set<int> ids;
    for (int i = 0; i < 250; ++i) {
        frame();
        for (auto* in : zr::all<obj_inescto_iad>()) ids.insert(in->id());
    }
    EXPECT_GE(ids.size(), 2u) << "insects under the overlay too";
    EXPECT_EQ(frog(1)->rotacion, aim) << "the aims stand still";
}

// The buzz: found with the sound off when its timer fires, it stops for the
// rest of the arena.
TEST_F(Game29, TheBuzzStopsForGoodOnceItFindsTheSoundOff) {
    enter();
    frames(600);
    EXPECT_GE(sim->sounds_named("snd_zumbido"), 1) << "first within 60..500 frames";
    enter();
    sim->rt.global("sonido") = 0;
    frames(520);
    sim->rt.global("sonido") = 1;
    frames(1200);
    EXPECT_EQ(sim->sounds_named("snd_zumbido"), 0);
}

}  // namespace
