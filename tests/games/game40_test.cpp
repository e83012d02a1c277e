// Game 40 played headless through its buttons: a kick throws the wrestler
// onto the other head, the floor touches that count and those that do not,
// the kick's length, the dust, the camera, the arrows, the testing key and
// the sparkles of the night arena.
#include "games/game40/game40.h"

#include "games/game26/game26.h"
#include "kit/particle_types.h"
#include "kit/wr_humo.h"
#include "tests/games/arena_test.h"

namespace {

using namespace game40;

constexpr int kHitSoundCount = 3;
const char* const kHits[kHitSoundCount] = {"snd_golpewr1", "snd_golpewr2", "snd_golpewr3"};

bool body_part(const zr::Entity& e) {
    return e.is<obj_wr_torso>() || e.is<obj_wr_cab1>() || e.is<obj_wr_cab2>() ||
           e.is<obj_wr_pierna1>() || e.is<obj_wr_pierna2>() || e.is<obj_wr_pie1>() ||
           e.is<obj_wr_pie2>();
}

class Game40Arena : public zt::ArenaTest {
protected:
    explicit Game40Arena(const char* room = "room_juego40") : ArenaTest(room, 40) {}

    void tap(int side) {
        press(side);
        frame();
        release(side);
    }
    int hits() const {
        int n = 0;
        for (const char* s : kHits) n += sim->sounds_named(s);
        return n;
    }
    obj_wr_torso* torso() { return zr::first<obj_wr_torso>(); }
    // Frames until a side's score goes up (-1: not within `limit`).
    int frames_to_point(int side, int limit) {
        const double before = score(side);
        for (int i = 1; i <= limit; ++i) {
            frame();
            if (score(side) != before) return i;
        }
        return -1;
    }
};

struct KickCase {
    const char* room;
    int side;
    double floor_top;  // under the heads where the body falls
};

class Game40Kick : public Game40Arena, public ::testing::WithParamInterface<KickCase> {
protected:
    Game40Kick() : Game40Arena(GetParam().room) {}
};

// From the standing start a kick throws the wrestler over onto the other
// head: the kicker's point, 50 red particles, one of the three hit sounds,
// the hurt face. The head lying there scores nothing more: not in its 60
// hurt frames, and never before it has been more than 10 px clear of the
// floor.
TEST_P(Game40Kick, AKickFromStandingThrowsTheBodyOntoTheOtherHead) {
    const KickCase c = GetParam();
    const int rival = 3 - c.side;
    enter();
    frames(60);  // the body has landed and stands
    ASSERT_EQ(score(1) + score(2), 0) << "no point from the landing";
    tap(c.side);
    const int took = frames_to_point(c.side, 150);
    ASSERT_GT(took, 0) << "the kick did not throw the body over";
    EXPECT_EQ(score(rival), 0);
    Head* down = head(rival);
    EXPECT_EQ(down->golpeo, 1);
    EXPECT_EQ(down->frame, 2);
    EXPECT_EQ(hits(), 1);
    const auto parts = zr::all<game26::obj_particulaclasica>();
    EXPECT_EQ(parts.size(), 50u);
    for (const auto* p : parts) EXPECT_EQ(p->sprite(), "spr_part_roja");

    bool cleared = false;
    for (int i = 1; i <= 240; ++i) {
        frame();
        if (i == 59) {
            EXPECT_EQ(down->golpeo, 1) << "hurt for 60 frames";
        }
        if (i == 60) {
            EXPECT_EQ(down->golpeo, 0);
        }
        if (c.floor_top - (down->y + 38) > 10) cleared = true;
        if (score(c.side) > 1) {
            EXPECT_GE(i, 60);
            EXPECT_TRUE(cleared) << "scored again without leaving the floor, frame " << i;
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Arenas, Game40Kick,
                         ::testing::Values(KickCase{"room_juego40", 1, 612},
                                           KickCase{"room_juego40", 2, 612},
                                           KickCase{"room_juego40_2", 1, 600},
                                           KickCase{"room_juego40_3", 2, 628}));

class Game40 : public Game40Arena {};

// A kick lasts 10 frames; a press during it neither lengthens it nor plays
// the sound again; a press right after it starts the next.
TEST_F(Game40, AKickLastsTenFramesWhateverIsPressedMeanwhile) {
    enter();
    frames(60);
    const int tap_sound = sim->sounds_named("snd_dedo2");
    tap(1);
    EXPECT_EQ(sim->g("estirarwr1"), 1);
    EXPECT_EQ(sim->g("estirarwr2"), 0);
    frames(4);
    tap(1);  // the sixth frame of the kick
    frames(4);
    EXPECT_EQ(sim->g("estirarwr1"), 1);  // its tenth frame
    frame();
    EXPECT_EQ(sim->g("estirarwr1"), 0) << "over 10 frames after the first press";
    EXPECT_EQ(sim->sounds_named("snd_dedo2"), tap_sound + 1);
    tap(1);
    EXPECT_EQ(sim->g("estirarwr1"), 1);
    EXPECT_EQ(sim->sounds_named("snd_dedo2"), tap_sound + 2);
    // Blue's kick is its own, with its own sound.
    const int blue_sound = sim->sounds_named("snd_dedo1");
    tap(2);
    EXPECT_EQ(sim->g("estirarwr2"), 1);
    EXPECT_EQ(sim->sounds_named("snd_dedo1"), blue_sound + 1);
}

// Turned upside down in mid-air, a side's press lifts its own head, which
// hangs below its foot; standing, the same press gives no lift.
TEST_F(Game40, APressLiftsOnlyAHeadHangingBelowItsFoot) {
    for (bool upside_down : {false, true}) {
        SCOPED_TRACE(upside_down);
        enter();
        frames(60);
        obj_wr_torso* t = torso();
        const double cx = t->x, cy = upside_down ? 300 : t->y;
        for (zr::Entity* e : zr::entities()) {
            if (!body_part(*e)) continue;
            const double dx = e->x - cx, dy = e->y - t->y;
            if (upside_down) {
                e->set_position(cx - dx, cy - dy);
                e->set_body_angle(e->body_angle() + 180);
            }
            e->set_velocity(0, 0);
            e->set_angular_velocity(0);
        }
        Head* red = head(1);
        Head* blue = head(2);
        ASSERT_EQ(foot(1)->y < red->y, upside_down);
        tap(1);
        // The kick turns the body too, but only the lifted head leaps up
        // against the other one.
        EXPECT_EQ(red->vy() < blue->vy() - 3, upside_down)
            << red->vy() << " against " << blue->vy();
    }
}

// Each foot raises dust and the step once as it lands at the start, and
// then none for 300 frames however hard the body is thrown about.
TEST_F(Game40, AFootRaisesDustAtMostOnceIn300Frames) {
    enter();
    frames(60);
    EXPECT_EQ(sim->sounds_named("snd_camina"), 2) << "one landing a foot";
    auto* red = zr::first<obj_wr_pie1>();
    auto* blue = zr::first<obj_wr_pie2>();
    EXPECT_EQ(red->efecto, 1);
    EXPECT_EQ(blue->efecto, 1);
    for (int i = 0; i < 9; ++i) {
        tap(1 + i % 2);
        frames(24);
    }
    EXPECT_EQ(sim->sounds_named("snd_camina"), 2);
    EXPECT_EQ(zr::count<obj_wr_humo>(), 0) << "the landing's puffs are long gone";
    frames(60);  // past 300 frames from the landing
    EXPECT_EQ(red->efecto, 0);
    EXPECT_EQ(blue->efecto, 0);
}

// The camera stays 1280 wide for 120 frames, then narrows 0.5 a frame to
// 960 (640 frames) and stays there, always 16:9.
TEST_F(Game40, TheCameraNarrowsFrom1280To960AfterTheFirst120Frames) {
    enter();
    int waited = 0;
    while (sim->g("view") == 0 && waited < 200) {
        EXPECT_DOUBLE_EQ(zr::camera().w, 1280);
        frame();
        ++waited;
    }
    ASSERT_EQ(sim->g("view"), 1);
    EXPECT_GT(waited, 100) << "120 frames from the arena's start";
    frames(100);
    EXPECT_NEAR(zr::camera().w, 1280 - 50, 0.51);
    EXPECT_NEAR(zr::camera().h, zr::camera().w * 720 / 1280, 1e-9);
    frames(560);
    EXPECT_DOUBLE_EQ(zr::camera().w, 960);
    EXPECT_DOUBLE_EQ(zr::camera().h, 540);
    frames(100);
    EXPECT_DOUBLE_EQ(zr::camera().w, 960);
}

// Thrown above y -100, the body is out of sight: the arrows show over the
// heads at the top edge until it comes back down.
TEST_F(Game40, TheArrowsShowWhileTheBodyIsAboveTheTop) {
    enter();
    frames(60);
    EXPECT_EQ(torso()->dibujarflechas, 0);
    for (zr::Entity* e : zr::entities())
        if (body_part(*e)) e->set_position(e->x, e->y - 700);
    frame();
    EXPECT_LT(torso()->y, -100);
    EXPECT_EQ(torso()->dibujarflechas, 1);
    int shown = 0;
    while (torso()->dibujarflechas == 1 && shown < 300) {
        frame();
        ++shown;
    }
    EXPECT_GT(torso()->y, -101) << "gone when it falls back";
    EXPECT_LT(shown, 300);
}

// Enter restarts the arena only in a run with testing keys, and never once
// the match is won; the won match also ignores the kicks.
TEST_F(Game40, EnterRestartsOnlyWithTestingKeysAndNeverAfterTheMatch) {
    enter();
    frames(30);
    const int first = torso()->id();
    for (bool allowed : {false, true}) {
        SCOPED_TRACE(allowed);
        sim->rt.test_keys = allowed;
        const int before = torso()->id();
        zr::press_like_keyboard(sim->rt, zr::KEY_ENTER, true);
        frame();
        zr::press_like_keyboard(sim->rt, zr::KEY_ENTER, false);
        frame();
        ASSERT_TRUE(torso());
        EXPECT_EQ(torso()->id() != before, allowed);
    }
    EXPECT_NE(torso()->id(), first);

    sim->rt.global("puntajej2j40") = 5;
    frames(2);
    ASSERT_TRUE(sim->first("obj_win"));
    const int won = torso()->id();
    zr::press_like_keyboard(sim->rt, zr::KEY_ENTER, true);
    zr::press_like_keyboard(sim->rt, zr::KEY_F1, true);
    frames(3);
    EXPECT_EQ(torso()->id(), won);
    EXPECT_EQ(sim->g("estirarwr1"), 0);
    EXPECT_EQ(score(2), 5);
}

class Game40Night : public Game40Arena {
protected:
    Game40Night() : Game40Arena("room_juego40_2") {}
};

// The night arena twinkles: sparkles come and go in the sky band, never
// piling up; the other arenas have none.
TEST_F(Game40Night, SparklesTwinkleInTheSkyAndStayFew) {
    enter();
    int most = 0;
    for (int i = 0; i < 600; ++i) {
        frame();
        for (const auto* b : zr::all<obj_brillo>()) {
            ASSERT_GE(b->x, 20);
            ASSERT_LE(b->x, 1260);
            ASSERT_GE(b->y, 20);
            ASSERT_LE(b->y, 300);
        }
        most = std::max(most, zr::count<obj_brillo>());
    }
    EXPECT_GT(most, 0);
    EXPECT_LT(most, 30);
}

TEST_F(Game40, TheRingHasNoSparkles) {
    enter();
    frames(300);
    EXPECT_EQ(zr::count<obj_brillo>(), 0);
}

}  // namespace
