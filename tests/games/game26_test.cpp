// Game 26 played headless through its buttons: the shots judged by the
// sweeping marker, the finishing shot and the final scores, the cylinders'
// reload, the start delays and the card, the testing key; then the shared
// pieces, the large drifting clouds and the classic physics particles.
#include "games/game26/game26.h"

#include <cmath>
#include <string>
#include <vector>

#include "screens/cards.h"
#include "tests/games/arena_test.h"

namespace {

using namespace game26;

class Game26 : public zt::ArenaTest {
protected:
    Game26() : ArenaTest("room_juego26", 26) {}

    // Into the arena with the card already seen `cards` times (as the
    // settings file keeps it).
    void start(int cards = 2, const char* room = nullptr) {
        enter();
        sim->rt.global("cartelduelo26") = cards;
        if (room)
            zr::room_goto(room);
        else
            zr::room_restart();
        frame();
    }
    Gunslinger* man(int side) { return Gunslinger::of_side(side); }
    Cylinder* cylinder(int side) { return Cylinder::of_side(side); }
    obj_mira_normal* sight() { return zr::first<obj_mira_normal>(); }
    // Plays on until both guns are drawn and both cylinders full.
    void until_ready() {
        for (int i = 0; i < 400; ++i) {
            if (man(1)->gun_drawn() && man(2)->gun_drawn() && cylinder(1)->ready() &&
                cylinder(2)->ready())
                return;
            frame();
        }
        FAIL() << "the guns never got ready";
    }
    // Holds the marker still over a zone: 2 green, 1 yellow only, 0 neither.
    void hold_marker_on(int zone) {
        sight()->jugando = 0;
        sight()->x = zone == 2 ? 640 : zone == 1 ? 560 : 400;
        frame();
        ASSERT_EQ(zr::global("punteria").num(), zone);
    }
    void tap(int side) {
        press(side);
        frame();
        release(side);
    }
    bool dead(int side) {
        return side == 1 ? zr::exists<obj_cow1_muerto>() : zr::exists<obj_cow2_muerto>();
    }
    int shots() { return sim->sounds_named("snd_disparo_pistola"); }
};

// Score before, zone, and what comes of it: a head shot adds 2 below 3 and
// kills at 3 or 4 (the final score 5, or 6 at 4); a body shot adds 1 below 4
// and kills at 4; elsewhere a miss.
struct ShotCase {
    int side, before, zone;
    int after;       // the score the frame after the shot
    int final = -1;  // the score in the end after a kill (-1: no kill)
};

TEST_F(Game26, ShotsScoreByTheZoneUnderTheMarkerAndTheFinishingShotKills) {
    const std::vector<ShotCase> cases = {
        {1, 0, 2, 2},    {2, 2, 2, 4},    {2, 0, 1, 1},    {1, 3, 1, 4},    {1, 1, 0, 1},
        {1, 3, 2, 3, 5}, {2, 4, 2, 4, 6}, {1, 4, 1, 4, 5}, {2, 3, 2, 3, 5},
    };
    for (const ShotCase& c : cases) {
        SCOPED_TRACE("side " + std::to_string(c.side) + " at " + std::to_string(c.before) +
                     " zone " + std::to_string(c.zone));
        start();
        until_ready();
        zr::global(kScores.name(c.side)) = c.before;
        hold_marker_on(c.zone);
        const int rival = c.side == 1 ? 2 : 1;
        const int hits = sim->sounds_named("snd_herido2");
        const int fired = shots();
        const double home = man(c.side)->mix;
        tap(c.side);

        EXPECT_EQ(score(c.side), c.after);
        EXPECT_EQ(score(rival), 0);
        EXPECT_EQ(cylinder(c.side)->balas, 5);
        EXPECT_EQ(shots(), fired + 1);
        ASSERT_TRUE(zr::exists<obj_chispa>());
        EXPECT_NEAR(zr::first<obj_chispa>()->x, home + (c.side == 1 ? 114 : -114), 1e-3);
        EXPECT_EQ(sim->sounds_named("snd_herido2"), hits + (c.zone > 0 ? 1 : 0));
        // The recoil: 12 px back, home again after 15 frames.
        EXPECT_NEAR(man(c.side)->x, home + (c.side == 1 ? -12 : 12), 1e-3);
        const Zone* green = zr::first<obj_mira_verde>();
        const Zone* yellow = zr::first<obj_mira_amarillo>();
        EXPECT_EQ(green->invisible, c.zone == 2 ? 1 : 0);
        EXPECT_EQ(yellow->invisible, c.zone == 1 ? 1 : 0);
        EXPECT_EQ(zr::exists<obj_x2>(), c.zone == 2);
        // Blood: 10 for a head shot, 5 for a body shot, 50 from a falling body.
        const int blood = c.final >= 0 ? 50 : c.zone == 2 ? 10 : c.zone == 1 ? 5 : 0;
        EXPECT_EQ(zr::count<obj_particulaclasica>(), blood);
        if (c.final < 0) {
            frames(15);
            EXPECT_NEAR(man(c.side)->x, home, 1e-3);
            EXPECT_TRUE(man(rival));
            continue;
        }
        // The kill: the rival falls at once and loses hat and gun.
        EXPECT_FALSE(man(rival));
        EXPECT_TRUE(dead(rival));
        EXPECT_EQ(zr::count<obj_sombrerorojo>() + zr::count<obj_sombreroazul>(), 1);
        EXPECT_EQ(zr::count<obj_arma_cow1>() + zr::count<obj_arma_cow2>(), 1);
        EXPECT_EQ(sight()->jugando, 0);
        frames(59);
        EXPECT_EQ(score(c.side), c.after);
        frame();  // 60 frames after the shot the body gives the match away
        EXPECT_EQ(score(c.side), 5);
        frame();
        EXPECT_TRUE(kit::match_over());
        frames(58);
        EXPECT_EQ(score(c.side), 5);
        frame();  // 120 frames after: the final score
        EXPECT_EQ(score(c.side), c.final);
        EXPECT_EQ(score(rival), 0);
    }
}

TEST_F(Game26, PressesThatFireNothingUseNoBullet) {
    enum Situation { kBeforeTheDraw, kCardUp, kReloading, kAfterADeath };
    for (Situation s : {kBeforeTheDraw, kCardUp, kReloading, kAfterADeath}) {
        SCOPED_TRACE(s);
        start();
        if (s == kBeforeTheDraw) {
            frames(130);  // loaded, but the gun comes out only at 120 + 30
            ASSERT_TRUE(cylinder(1)->ready());
            ASSERT_FALSE(man(1)->gun_drawn());
        } else {
            until_ready();
        }
        if (s == kCardUp) zr::spawn<obj_cartelduelo26>(640, 288);
        if (s == kReloading) {
            hold_marker_on(0);
            for (int i = 0; i < 6; ++i) tap(1), frame();
            ASSERT_EQ(cylinder(1)->balas, 0);
            frames(30);
            ASSERT_EQ(cylinder(1)->balas, 1);
            ASSERT_EQ(cylinder(1)->cargando, 1);
        }
        if (s == kAfterADeath) {
            zr::global(kScores.name(2)) = 4;
            hold_marker_on(1);
            tap(2);
            frames(10);  // the flash is gone
            ASSERT_TRUE(dead(1));
        }
        hold_marker_on(2);
        const int balas = cylinder(1)->balas;
        const int fired = shots();
        const double before = score(1);
        tap(1);
        EXPECT_EQ(cylinder(1)->balas, balas);
        EXPECT_EQ(shots(), fired);
        EXPECT_FALSE(zr::exists<obj_chispa>());
        EXPECT_EQ(score(1), before);
    }
}

TEST_F(Game26, CylindersRefillOnlyWhenEmptyOneBulletEveryTwentyFrames) {
    start();
    // The match starts with empty cylinders, reloading from the first frame.
    frame();
    EXPECT_EQ(cylinder(1)->balas, 0);
    EXPECT_EQ(cylinder(1)->cargando, 1);
    until_ready();
    hold_marker_on(0);
    for (int i = 0; i < 3; ++i) tap(1), frame();
    frames(60);  // half empty: no reload
    EXPECT_EQ(cylinder(1)->balas, 3);
    EXPECT_EQ(cylinder(1)->frame, 3);
    tap(1), frame();
    tap(1), frame();
    const int clicks = sim->sounds_named("snd_cargacorto");
    tap(1);
    ASSERT_EQ(cylinder(1)->balas, 0);
    long full = -1;
    for (int i = 0; i < 200 && full < 0; ++i) {
        frame();
        if (cylinder(1)->balas == 6) full = i + 1;
    }
    EXPECT_EQ(full, 120);  // 6 x 20 frames after the last shot
    EXPECT_EQ(sim->sounds_named("snd_cargacorto"), clicks + 6);
    // Still reloading while the sixth bullet goes in; then a shot works.
    tap(1);
    EXPECT_EQ(cylinder(1)->balas, 6);
    frame();
    tap(1);
    EXPECT_EQ(cylinder(1)->balas, 5);
    // A tap on the cylinder takes one bullet out.
    sim->rt.finger_down(7, cylinder(2)->x, cylinder(2)->y);
    frame();
    sim->rt.finger_up(7);
    frame();
    EXPECT_EQ(cylinder(2)->balas, 5);
    // Under the result overlay no bullet goes in.
    for (int i = 0; i < 5; ++i) tap(1), frame();
    zr::global(kScores.name(2)) = 5;
    frames(200);
    EXPECT_TRUE(kit::match_over());
    EXPECT_EQ(cylinder(1)->balas, 0);
}

TEST_F(Game26, TheStartWaitsLongerWithTheCardAndTheDrawnGunStays) {
    struct Case {
        int cards;
        bool card;
        int draw;  // the frame the drawing starts
    };
    for (const Case c : {Case{0, true, 240}, Case{1, true, 240}, Case{2, false, 120}}) {
        SCOPED_TRACE(c.cards);
        start(c.cards);
        EXPECT_EQ(zr::exists<obj_cartelduelo26>(), c.card);
        const int ready = sim->sounds_named("snd_cargalargo");
        frames(c.draw - 1);
        EXPECT_EQ(man(1)->sprite(), "spr_cow1");
        frame();
        EXPECT_EQ(man(1)->sprite(), "spr_cow1_searma");
        EXPECT_EQ(man(2)->sprite(), "spr_cow2_searma");
        // Six pictures at 0.2: the last shows 25 frames after the drawing
        // starts, and stays once the animation ends.
        frames(23);
        EXPECT_FALSE(man(1)->gun_drawn());
        frames(7);
        EXPECT_TRUE(man(1)->gun_drawn());
        EXPECT_TRUE(man(2)->gun_drawn());
        EXPECT_EQ(sim->sounds_named("snd_cargalargo"), ready + 1);
        frames(200);
        EXPECT_TRUE(man(1)->gun_drawn());
        EXPECT_EQ(sim->sounds_named("snd_cargalargo"), ready + 1);
    }
}

TEST_F(Game26, TheCardStaysForTwoSecondsAndShowsOnTheFirstTwoMatchesOnly) {
    start(0);
    ASSERT_TRUE(zr::exists<obj_cartelduelo26>());
    EXPECT_EQ(zr::global("cartelduelo26").num(), 1);
    frames(118);
    EXPECT_EQ(zr::first<obj_cartelduelo26>()->reducir, 0);
    frames(2);
    EXPECT_EQ(zr::first<obj_cartelduelo26>()->reducir, 1);
    frames(70);
    EXPECT_FALSE(zr::exists<obj_cartelduelo26>());
}

TEST_F(Game26, TheMarkerSweepsItsStripAndStopsForGoodOnceSomeoneFalls) {
    start();
    const double left = sight()->x;
    EXPECT_EQ(sight()->puntomayorx, left + 576);
    frames(110);
    EXPECT_EQ(sight()->x, left);
    double lo = 1e9, hi = -1e9;
    for (int i = 0; i < 290; ++i) {
        frame();
        lo = std::min(lo, sight()->x);
        hi = std::max(hi, sight()->x);
    }
    EXPECT_LE(lo, left + 16);
    EXPECT_GE(hi, left + 576);
    EXPECT_LE(hi, left + 576 + 16);
    // Every 300 frames a new speed from the list.
    for (int i = 0; i < 20; ++i) {
        frames(300);
        const double v = sight()->velocidad;
        EXPECT_TRUE(v == 6 || v == 8 || v == 10 || v == 12 || v == 14 || v == 16) << v;
    }
    sim->rt.test_keys = true;
    zr::press_like_keyboard(sim->rt, 'H', true);
    frame();
    frame();
    const double stopped = sight()->x;
    frames(30);
    EXPECT_EQ(sight()->x, stopped);
    EXPECT_EQ(sight()->jugando, 0);
}

TEST_F(Game26, AHitZoneHidesFifteenFramesFadesBackAndStillCounts) {
    start();
    until_ready();
    hold_marker_on(1);
    tap(1);
    const Zone* yellow = zr::first<obj_mira_amarillo>();
    EXPECT_EQ(yellow->alpha, 0);
    frames(2);
    tap(2);  // the hidden zone still counts, and hides again
    EXPECT_EQ(score(2), 1);
    frames(14);
    EXPECT_EQ(yellow->invisible, 1);
    EXPECT_EQ(yellow->alpha, 0);
    frame();
    EXPECT_EQ(yellow->invisible, 0);
    frames(9);
    EXPECT_NEAR(yellow->alpha, 0.5, 1e-9);
    frames(20);
    EXPECT_EQ(yellow->alpha, 1);
}

TEST_F(Game26, KeyHKillsBothOnlyAsATestingKeyAndTheControllerDecides) {
    for (bool keys : {false, true}) {
        SCOPED_TRACE(keys);
        start();
        sim->rt.test_keys = keys;
        frames(20);
        zr::press_like_keyboard(sim->rt, 'H', true);
        frame();
        zr::press_like_keyboard(sim->rt, 'H', false);
        frame();
        EXPECT_EQ(dead(1), keys);
        EXPECT_EQ(dead(2), keys);
        if (!keys) continue;
        frames(60);
        // Both bodies give their rival 5: the controller takes red first.
        EXPECT_EQ(score(1), 5);
        EXPECT_EQ(score(2), 5);
        frame();
        ASSERT_TRUE(sim->first("obj_win"));
        EXPECT_EQ(sim->first("obj_win")->frame, 0);
    }
}

TEST_F(Game26, FinishingShotsInOneFrameKillBoth) {
    start();
    until_ready();
    zr::global(kScores.name(1)) = 4;
    zr::global(kScores.name(2)) = 4;
    hold_marker_on(1);
    press(1);
    press(2);
    frame();
    EXPECT_TRUE(dead(1));
    EXPECT_TRUE(dead(2));
}

TEST_F(Game26, LargeCloudsCrossOnlyTheFifthArena) {
    for (const char* room : {"room_juego26_5", "room_juego26_3"}) {
        SCOPED_TRACE(room);
        start(2, room);
        ASSERT_EQ(zr::room(), room);
        frames(20);
        const bool fifth = std::string(room) == "room_juego26_5";
        EXPECT_EQ(zr::count<obj_nube_vik>(), fifth ? 1 : 0);
        if (fifth) {
            const obj_nube_vik* c = zr::first<obj_nube_vik>();
            EXPECT_NEAR(c->x, 1700 - c->velocidad, 1e-9);
            EXPECT_GE(c->y, -20);
            EXPECT_LE(c->y, 220);
        }
        frames(620);
        EXPECT_EQ(zr::count<obj_nube_vik>() >= 2, fifth);
    }
}

// The shared types on their own, in an arena of another game.
class SharedTypes : public zt::ArenaTest {
protected:
    SharedTypes() : ArenaTest("room_juego27", 26) {}
};

TEST_F(SharedTypes, LargeCloudsDriftLeftUntilTheMatchIsWonAndGoPastTheEdge) {
    enter_without_controller();
    std::vector<zr::Ref<obj_nube_vik>> clouds;
    for (int i = 0; i < 20; ++i) clouds.emplace_back(zr::spawn<obj_nube_vik>(-150, 60 + i * 10));
    for (auto& c : clouds) {
        ASSERT_TRUE(c);
        EXPECT_GE(c->xscale, 0.5);
        EXPECT_LE(c->xscale, 1.3);
        EXPECT_EQ(c->yscale, c->xscale);
        EXPECT_GE(c->velocidad, 0.5);
        EXPECT_LE(c->velocidad, 1.2);
        EXPECT_DOUBLE_EQ(c->alpha, 0.7);
    }
    obj_nube_vik* c = clouds[0].get();
    const double speed = c->velocidad;
    frame();
    EXPECT_NEAR(c->x, -150 - speed, 1e-9);

    // The overlay stops them where they are.
    zr::spawn("obj_win", 640, 360);
    const double held = c->x;
    frames(5);
    EXPECT_EQ(c->x, held);
    sim->first("obj_win")->destroy();
    frame();
    EXPECT_LT(c->x, held);

    // Gone once past x -200: 50 px take at most 100 frames.
    frames(101);
    for (auto& cloud : clouds) EXPECT_FALSE(cloud);
}

TEST_F(SharedTypes, ClassicParticlesDriftFadeAndGo) {
    enter_without_controller();
    particles_at(10, 640, 300, "spr_part_azul");
    std::vector<obj_particulaclasica*> ps = zr::all<obj_particulaclasica>();
    ASSERT_EQ(ps.size(), 10u);
    for (auto* p : ps) {
        EXPECT_EQ(p->sprite(), "spr_part_azul");
        EXPECT_TRUE(p->has_body());
    }
    frame();
    // A small kick (0.01) throws them off slowly, in every direction.
    double left = 0, right = 0;
    for (auto* p : zr::all<obj_particulaclasica>()) {
        EXPECT_GT(p->body_speed(), 0);
        EXPECT_LT(p->body_speed(), 3);
        (p->vx() < 0 ? left : right) += 1;
    }
    EXPECT_GT(left, 0);
    EXPECT_GT(right, 0);
    // 0.02 of opacity a frame: gone after 50 frames.
    frames(47);
    EXPECT_EQ(zr::count<obj_particulaclasica>(), 10);
    frames(2);
    EXPECT_EQ(zr::count<obj_particulaclasica>(), 0);
}

TEST_F(SharedTypes, ClassicParticlesLeavingTheRoomAreRemoved) {
    enter_without_controller();
    obj_particulaclasica* p = zr::spawn<obj_particulaclasica>(640, 300);
    zr::Ref<obj_particulaclasica> ref(p);
    p->set_position(-60, 300);
    frames(2);
    EXPECT_FALSE(ref);
}

}  // namespace
