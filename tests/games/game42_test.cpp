// Game 42 played headless through its buttons: the sweeping aim, the power
// swing, the shot from the tee and the next ball, points in the hole, the
// platforms' rise, stop and sinking with the camera shake, and the splash.
#include "games/game42/game42.h"

#include <cmath>

#include "tests/games/arena_test.h"

namespace {

using namespace game42;

// The helpers look balls and platforms up afresh on each call, because the game keeps replacing
// both. A pointer kept by a test is good only while that entity lives, which is why the tests keep
// ids for anything that may go. A wait that runs out fails and returns from the helper only.
class Game42 : public zt::ArenaTest {
protected:
    Game42() : ArenaTest("room_juego42", 42) {}

    // The side's ball that has not been shot yet.
    Ball* waiting(int side) {
        // A side's shot balls can still be rolling while its next one waits, so the type alone is
        // not enough and lanzada tells them apart. Between a shot and the next ball there is none,
        // and the result is null.
        for (zr::Entity* e : zr::entities())
            if (e->is(side == 1 ? obj_bolagolf_42::type_info() : obj_bolagolf2_42::type_info()) &&
                static_cast<Ball*>(e)->lanzada == 0)
                return static_cast<Ball*>(e);
        return nullptr;
    }
    // Frames until the side's waiting ball rests on its tee.
    void wait_on_tee(int side) {
        for (int i = 0; i < 300; ++i) {
            Ball* b = waiting(side);
            // All of these must hold at once: a ball can touch the tee while still moving. The
            // null check covers the frames before the next ball has come.
            if (b && b->tee_gap() == 0 && std::fabs(b->vy()) < 0.01 && b->cerca == 1) return;
            frame();
        }
        FAIL() << "no ball came to rest on the tee";
    }
    obj_plataforma1_42* platform() { return zr::first<obj_plataforma1_42>(); }
    // The values of movimiento seen in these tests are 1 while rising, 0 standing and 2 sinking.
    // There may be no platform at all for a while, hence the null check on each turn.
    void wait_for_standing_platform() {
        for (int i = 0; i < 400; ++i) {
            if (platform() && platform()->movimiento == 0) return;
            frame();
        }
        FAIL() << "no platform stood still";
    }
    double power(int side) { return power_of(side); }
};

TEST_F(Game42, TheAimSweepsUpAndBackUntilThePressFreezesItForGood) {
    enter();
    struct Case {
        int side;
        double turn;  // where the sweep turns back
    };
    for (const Case c : {Case{1, 75}, Case{2, -75}}) {
        SCOPED_TRACE(c.side);
        Ball* b = waiting(c.side);
        ASSERT_NE(b, nullptr);
        // 1.5 degrees a frame, turning at 0 and at +-75: 50 frames each way.
        double last = b->rotacionarco, extreme = 0;
        bool turned = false;
        // A whole sweep there and back takes 100 frames, so 110 reach both ends from wherever it
        // starts. That matters for blue, whose aim has been moving all through red's run.
        for (int i = 0; i < 110; ++i) {
            frame();
            const double step = b->rotacionarco - last;
            EXPECT_DOUBLE_EQ(std::fabs(step), 1.5);
            if (std::fabs(b->rotacionarco) > std::fabs(extreme)) extreme = b->rotacionarco;
            // The comparison can be exact because multiples of 1.5 have no rounding in a double:
            // 50 * 1.5 is 75. It is true only in the frame after the end was reached, so the sweep
            // has moved on from there.
            if (last == c.turn) turned = true;
            last = b->rotacionarco;
        }
        EXPECT_DOUBLE_EQ(extreme, c.turn);
        EXPECT_TRUE(turned);
        // Blue's angle is negative and is taken from the leftward direction: -75 gives 105, the
        // mirror image of red's 75.
        EXPECT_DOUBLE_EQ(b->shot_direction(),
                         c.side == 1 ? b->rotacionarco : 180 + b->rotacionarco);

        press(c.side);
        frame();
        const double frozen = b->rotacionarco;
        release(c.side);
        frames(3);
        press(c.side);  // a second press does not set it going again
        frames(20);
        release(c.side);
        frame();
        EXPECT_EQ(b->rotar, 0);
        EXPECT_DOUBLE_EQ(b->rotacionarco, frozen);
    }
}

TEST_F(Game42, AReleaseWhileTheBallStillDropsShootsNothing) {
    enter();
    Ball* b = waiting(1);
    ASSERT_NE(b, nullptr);
    // Early enough that the ball has not reached the tee; the next check makes sure of it, or the
    // release would be a real shot.
    frames(10);
    ASSERT_GE(b->tee_gap(), 10) << "still on its way down";
    const int swings = sim->sounds_named("snd_golf42_lanzar");
    press(1);
    frames(3);
    release(1);
    frames(2);
    EXPECT_EQ(b->lanzada, 0);
    EXPECT_EQ(b->rotar, 0) << "the aim stays frozen";
    EXPECT_EQ(sim->sounds_named("snd_golf42_lanzar"), swings);
    EXPECT_EQ(zr::count<obj_bolagolf_42>(), 1) << "no next ball without a shot";
}

TEST_F(Game42, ThePowerSwingsFrom16To184AndBackAndResetsFiveFramesAfterALetGo) {
    enter();
    wait_on_tee(2);
    press(2);
    frame();
    EXPECT_EQ(power(2), 20);
    // Up 4 a frame to 184 (42 frames from 16), then down again.
    double top = 0;
    // Starts at 1 because the frame that gave 20 was already one step: (184 - 16) / 4 = 42 steps
    // in all.
    int frames_up = 1;
    while (power(2) < 184 && frames_up < 100) {
        frame();
        ++frames_up;
    }
    top = power(2);
    EXPECT_EQ(top, 184);
    EXPECT_EQ(frames_up, 42);
    frame();
    EXPECT_EQ(power(2), 180);

    // Released while falling: the ball flies with what the bar shows, and
    // 5 frames later the bar is back at 16 with its direction left falling.
    const double at_release = power(2);
    // Fetched before the release, since waiting() passes over a ball once it has been shot.
    Ball* shot = waiting(2);
    release(2);
    frame();
    EXPECT_EQ(shot->lanzada, 1);
    // Impulse fuerza / 18000 in the shot's direction; the turf then took its
    // 1.05 of the horizontal speed and a step of gravity (20 m/s^2) came on.
    const double v = at_release / 18000 / shot->mass() * zr::pixels_per_metre() / 60;
    EXPECT_NEAR(shot->vx() * 1.05, zr::lengthdir_x(v, shot->shot_direction()), 0.02);
    // The step of gravity in pixels a frame is 20 * 50 / 3600, about 0.28, and is taken off before
    // comparing with the launch speed.
    EXPECT_NEAR(shot->vy() - 20.0 * 50 / 3600, zr::lengthdir_y(v, shot->shot_direction()), 0.02);
    int back = 0;
    while (power(2) != 16 && back < 20) {
        frame();
        ++back;
    }
    EXPECT_EQ(back, 5);

    // Charging again first dips to 12 for one frame, then rises.
    wait_on_tee(2);
    // The direction was left falling, so the first step goes from 16 down to 12. That is below the
    // low end and turns the swing round, giving 16 and then 20.
    press(2);
    frame();
    EXPECT_EQ(power(2), 12);
    frame();
    EXPECT_EQ(power(2), 16);
    frame();
    EXPECT_EQ(power(2), 20);
    release(2);
}

TEST_F(Game42, AShotSwingsTheGolferAndTheNextBallDropsInFiveFramesLater) {
    enter();
    for (int side : {1, 2}) {
        SCOPED_TRACE(side);
        wait_on_tee(side);
        Golfer* g = golfer(side);
        press(side);
        frames(6);
        EXPECT_EQ(g->sprite(), side == 1 ? "spr_golf1_42" : "spr_golf2_42");
        EXPECT_EQ(g->frame, 3) << "stopped at the top of the backswing";
        const int swings = sim->sounds_named("snd_golf42_lanzar");
        Ball* shot = waiting(side);
        release(side);
        frame();
        EXPECT_EQ(shot->lanzada, 1);
        EXPECT_EQ(sim->sounds_named("snd_golf42_lanzar"), swings + 1);
        EXPECT_EQ(g->sprite(), side == 1 ? "spr_2golf1_42" : "spr_2golf2_42");
        // Counted from the shot's frame, this is 3 frames on. One more still finds no ball, and
        // the next one, the fifth, brings it.
        frames(3);
        EXPECT_EQ(g->frame, 6) << "stopped at the follow-through";
        frames(1);
        EXPECT_EQ(waiting(side), nullptr);
        frame();
        Ball* next = waiting(side);
        ASSERT_NE(next, nullptr) << "5 frames after the shot";
        // The two tees mirror each other: 88 + 1192 = 1280. The ball starts above the top edge,
        // and the looser tolerance on y allows for it having begun to fall.
        EXPECT_NEAR(next->x, side == 1 ? 88 : 1192, 1e-3);
        EXPECT_NEAR(next->y, -10, 1);
        EXPECT_EQ(g->sprite(), side == 1 ? "spr_golf1_42" : "spr_golf2_42");
        EXPECT_EQ(g->frame, 0);
    }
}

TEST_F(Game42, ADudShotLeftLyingOnTheBankFadesAwayTheWaitingBallStays) {
    enter();
    wait_on_tee(1);
    Ball* dud = waiting(1);
    // Held for a single frame, the bar only gets from 16 to 20, which makes the weakest shot there
    // is on a first charge.
    press(1);
    frame();
    release(1);
    frame();
    ASSERT_EQ(dud->lanzada, 1);
    // The ball is destroyed at the end of its fade, so from then on only the id may be used to ask
    // about it.
    const int id = dud->id();
    // A weak shot comes to rest on the turf; 90 frames later it fades out.
    for (int i = 0; i < 300 && dud->body_speed() >= 0.05; ++i) frame();
    ASSERT_LT(dud->body_speed(), 0.05);
    frames(90);
    ASSERT_TRUE(zr::find(id));
    EXPECT_EQ(dud->alpha, 1);
    frames(26);
    EXPECT_FALSE(zr::find(id));
    // This ball has been lying still as well, but it has not been shot, and resting on the tee
    // must not start a fade.
    Ball* next = waiting(1);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->alpha, 1) << "a ball waiting on the tee stays";
}

TEST_F(Game42, EachSideScoresByHolingItsBallAndThePlatformSinksForTheNext) {
    enter();
    for (int side : {1, 2}) {
        SCOPED_TRACE(side);
        wait_for_standing_platform();
        obj_plataforma1_42* p = platform();
        // Kept because the platform is destroyed once it has sunk, after which p must not be read.
        const int id = p->id();
        const double rival = score(3 - side);
        const int cups = sim->sounds_named("snd_golf42_adentro");
        const int rumbles = sim->sounds_named("snd_terr42");
        ASSERT_GT(computer_scores(side), 0);
        EXPECT_EQ(sim->sounds_named("snd_terr42"), rumbles + 1) << "it sinks with a rumble";
        EXPECT_EQ(score(3 - side), rival);
        EXPECT_EQ(sim->sounds_named("snd_golf42_adentro"), cups + 1);
        EXPECT_EQ(sim->g("bajar"), 1);
        ASSERT_EQ(p, platform());
        EXPECT_EQ(p->movimiento, 2);
        const double y = p->y;
        frame();
        EXPECT_NEAR(p->y - y, 4, 1e-3) << "sinks 4 px a frame";
        for (int i = 0; i < 200 && zr::find(id); ++i) frame();
        ASSERT_EQ(zr::find(id), nullptr);
        EXPECT_EQ(zr::count<obj_solidoplat_42>() + zr::count<obj_solidoplat2_42>() +
                      zr::count<obj_solidoplat3_42>(),
                  0)
            << "its wedges and blocks go with it";
        EXPECT_EQ(sim->g("temblar"), 1) << "the shake goes on through the gap";
        int gap = 0;
        // The count starts with the platform already gone: one frame to schedule the next and 30
        // of waiting make 31.
        while (!platform() && gap < 100) {
            frame();
            ++gap;
        }
        // Scheduled the frame after it went, it comes 30 frames later.
        EXPECT_EQ(gap, 31);
        EXPECT_EQ(sim->g("bajar"), 0);
    }
}

TEST_F(Game42, PlatformsRiseFromTheWaterStopAtTheirHeightAndShakeTheCameraMeanwhile) {
    // The place and the final height of a platform differ from game to game, so several seeds are
    // tried against the same ranges.
    for (uint64_t seed : {1, 2, 3, 4}) {
        SCOPED_TRACE(seed);
        enter(0, seed);
        // The shake's global is game 37's too: one left over from there
        // does not carry into a new game.
        sim->rt.global("temblar") = 1;
        // The global is set before the restart because the start of the room is what has to clear
        // it.
        zr::room_restart();
        frame();
        EXPECT_EQ(sim->g("temblar"), 0);
        const double rest_x = zr::camera().x, rest_y = zr::camera().y;
        // Scheduled in the room's first frame, it comes 30 frames later.
        int to_first = 0;
        while (!platform() && to_first < 100) {
            frame();
            ++to_first;
        }
        EXPECT_EQ(to_first, 31);
        obj_plataforma1_42* p = platform();
        ASSERT_TRUE(p);
        EXPECT_EQ(p->ystart, 516);
        EXPECT_GE(p->x, 464);
        EXPECT_LE(p->x, 816);
        EXPECT_GE(p->miyfinal, 256);
        EXPECT_LE(p->miyfinal, 432);
        EXPECT_EQ(p->miyfinal, std::round(p->miyfinal));
        bool shook = false;
        double last = p->y;
        int n = 0;
        // The longest rise is 516 - 256 = 260 px, or 65 frames at 4 px each, so 100 is ample and
        // only keeps a platform that never stops from hanging the test.
        while (p->movimiento == 1 && n++ < 100) {
            frame();
            // The frame in which it stops is left out, as movimiento is already 0 by then.
            if (p->movimiento == 1) {
                EXPECT_NEAR(last - p->y, 4, 1e-3);
            }
            last = p->y;
            if (zr::camera().x != rest_x || zr::camera().y != rest_y) shook = true;
            EXPECT_LE(std::fabs(zr::camera().x - rest_x), 5);
            EXPECT_LE(std::fabs(zr::camera().y - rest_y), 5);
        }
        EXPECT_TRUE(shook);
        EXPECT_EQ(sim->sounds_named("snd_terr42"), 1) << "one rumble for the rise";
        EXPECT_FALSE(zr::sound_playing("snd_terr42")) << "quiet once it stands";
        EXPECT_EQ(p->movimiento, 0);
        // It stops in the first frame at or above its height and is not moved back, so it may
        // overshoot by less than one step. With a height of 430 it passes 432 and stands at 428.
        EXPECT_LE(p->y, p->miyfinal);
        EXPECT_GT(p->y, p->miyfinal - 4);
        // The shake is switched off and the camera is back exactly at rest one frame after the
        // platform stops, not in the same frame.
        frame();
        EXPECT_EQ(sim->g("temblar"), 0);
        EXPECT_EQ(zr::camera().x, rest_x);
        EXPECT_EQ(zr::camera().y, rest_y);
        const double y = p->y;
        frames(30);
        EXPECT_EQ(p->y, y) << "it stops once and stays";
    }
}

TEST_F(Game42, EveryKindCarriesItsPiecesOnLockedHingesAndKeepsItsHoleWhenItGoes) {
    enter();
    struct Piece {
        zr::TypeInfo& (*type)();
        // Offsets from the platform's own position; y grows downwards, so a negative dy is above
        // it.
        double dx, dy;
    };
    struct Kind {
        int kind;
        std::vector<Piece> pieces;
    };
    const std::vector<Kind> kinds = {
        {1,
         {{&obj_solidoplat_42::type_info, -66, -64},
          {&obj_solidoplat2_42::type_info, 66, -64},
          {&obj_hoyo_42::type_info, -1, -55}}},
        {2,
         {{&obj_solidoplat_42::type_info, -44, -64},
          {&obj_solidoplat2_42::type_info, 44, -64},
          {&obj_hoyo_42::type_info, -1, -55}}},
        {3,
         {{&obj_solidoplat_42::type_info, -70, -64},
          {&obj_solidoplat2_42::type_info, 70, -64},
          {&obj_solidoplat3_42::type_info, -166, -62},
          {&obj_solidoplat3_42::type_info, 166, -62},
          {&obj_hoyo_42::type_info, -1, -55}}},
        {4, {{&obj_hoyo_42::type_info, 1, -70}}},
        {5, {{&obj_hoyo_42::type_info, -4, -70}}},
    };
    // The game brings no platform of its own meanwhile.
    auto* red = zr::first<obj_boton1j42>();
    // A platform may already be on its way, so the pending timers are stopped along with the flag.
    // Another one arriving would spoil the counts below.
    red->puedocrearplat = 0;
    red->timer[1] = red->timer[2] = -1;
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.kind);
        zr::destroy_all<obj_plataforma1_42>();
        // Holes outlive their platform, so they are cleared separately. Otherwise the count of one
        // hole at the end would include those of earlier kinds.
        for (obj_hoyo_42* h : zr::all<obj_hoyo_42>()) h->destroy();
        auto* p = static_cast<obj_plataforma1_42*>(zr::spawn(platform_type(k.kind), 640, 516));
        ASSERT_TRUE(p);
        EXPECT_TRUE(p->is<obj_plataforma1_42>()) << "every kind counts as kind 1";
        EXPECT_EQ(p->kind(), k.kind);
        // Ten frames at 4 px take it from 516 to 476. Pieces that lagged behind or turned on their
        // hinges would miss the tolerances below.
        frames(10);  // rising: everything rides along
        EXPECT_NEAR(p->y, 476, 1e-3);
        int n = 0;
        for (zr::Entity* e : zr::entities()) {
            for (const Piece& piece : k.pieces) {
                // Compares the exact type, so an entity of a derived type is not taken for one of
                // the pieces.
                if (&e->type() != &piece.type()) continue;
                if (std::fabs(e->x - p->x - piece.dx) < 1 &&
                    std::fabs(e->y - p->y - piece.dy) < 1 && std::fabs(e->body_angle()) < 0.5)
                    ++n;
            }
        }
        // The offsets within a kind are far more than 1 px apart, so an entity can match only one
        // piece. Kind 3 must reach 5, with both its outer blocks found.
        EXPECT_EQ(n, static_cast<int>(k.pieces.size()));
        p->destroy();
        frame();
        EXPECT_EQ(zr::count<obj_solidoplat_42>() + zr::count<obj_solidoplat2_42>() +
                      zr::count<obj_solidoplat3_42>(),
                  0);
        EXPECT_EQ(zr::count<obj_hoyo_42>(), 1) << "the hole stays behind";
    }
}

// Balls placed on the hole stand for shots that come in just so.
class Game42Hole : public Game42 {
protected:
    obj_hoyo_42* hole = nullptr;
    // The game is entered here, so the tests of this fixture start with a standing platform and do
    // not call enter() themselves. After a fatal failure in SetUp the test body is not run, so
    // hole is never null there.
    void SetUp() override {
        enter();
        wait_for_standing_platform();
        hole = zr::first<obj_hoyo_42>();
        ASSERT_TRUE(hole);
    }
    template <class T>
    T* ball_at(double x, double y, double vx, double vy) {
        // Marked as shot, so that it is treated as a ball in play and waiting() does not return
        // it.
        T* b = zr::spawn<T>(x, y);
        b->lanzada = 1;
        b->crear = 1;
        b->set_velocity(vx, vy);
        return b;
    }
};

// Both balls start 6 px from the hole, one on each side, and move towards it, so both are within
// its reach in the same frame. The first one handled sets entro, and that shuts out the other.
TEST_F(Game42Hole, BothBallsInTheHoleAtOnceTheFirstHandledScoresTheOtherStaysInPlay) {
    auto* red = ball_at<obj_bolagolf_42>(hole->x - 6, hole->y, 1, 0);
    auto* blue = ball_at<obj_bolagolf2_42>(hole->x + 6, hole->y, -1, 0);
    const int red_id = red->id(), blue_id = blue->id();
    frame();
    EXPECT_EQ(score(1), 1);
    EXPECT_EQ(score(2), 0);
    EXPECT_EQ(hole->entro, 1);
    EXPECT_FALSE(zr::find(red_id)) << "the holed ball is gone";
    EXPECT_TRUE(zr::find(blue_id)) << "the used hole takes nothing more";
}

TEST_F(Game42Hole, AFastBallIsSlowedToAThirdEachFrameAndTakenBelowFour) {
    struct Case {
        double vx;
        int frames_to_hole;  // 12.3 -> 4.1 (not yet) -> 1.37; 3.9 at once
    };
    for (const Case c : {Case{12.3, 2}, Case{-12.3, 2}, Case{3.9, 1}}) {
        SCOPED_TRACE(c.vx);
        // The same hole serves all three cases, so the marks left by the last ball are cleared.
        // The ball is then placed from the hole's present position, since its platform may have
        // moved.
        hole->entro = 0;
        zr::global("bajar") = 0;
        const double before = score(1);
        // The negative speed shows that the limit goes by the size of the speed, whichever way the
        // ball rolls.
        auto* b = ball_at<obj_bolagolf_42>(hole->x, hole->y - 6, c.vx, 0);
        const int id = b->id();
        int n = 0;
        while (zr::find(id) && n < 5) {
            frame();
            ++n;
        }
        EXPECT_EQ(n, c.frames_to_hole);
        EXPECT_EQ(score(1), before + 1);
    }
}

TEST_F(Game42, ABallInTheWaterSplashesAndIsLost) {
    enter();
    frames(5);
    auto* b = zr::spawn<obj_bolagolf_42>(280, 380);
    b->lanzada = 1;
    b->crear = 1;
    const int id = b->id();
    const int splashes = sim->sounds_named("snd_splash");
    for (int i = 0; i < 60 && zr::find(id); ++i) frame();
    EXPECT_FALSE(zr::find(id));
    EXPECT_EQ(sim->sounds_named("snd_splash"), splashes + 1);
    // The loop above ends in the very frame the ball vanishes, so all the drops are still there to
    // be counted.
    EXPECT_EQ(zr::count<obj_gotaagua_42>(), 15);
    frames(25);
    EXPECT_EQ(zr::count<obj_gotaagua_42>(), 0) << "the drops fade in 25 frames";
}

TEST_F(Game42, OnceTheMatchIsWonNoBallOrPlatformComesAndTheRumbleStops) {
    enter();
    sim->rt.global("puntajej1j42") = 4;
    wait_for_standing_platform();
    ASSERT_GT(computer_scores(1), 0);
    frames(3);
    ASSERT_TRUE(sim->first("obj_win"));
    const int balls = zr::count<obj_bolagolf_42>() + zr::count<obj_bolagolf2_42>();
    // Far beyond the 5 frames to a next ball and the 31 to a next platform, so anything still
    // scheduled would have shown up by now.
    frames(200);
    EXPECT_EQ(zr::count<obj_bolagolf_42>() + zr::count<obj_bolagolf2_42>(), balls);
    EXPECT_EQ(zr::count<obj_plataforma1_42>(), 1) << "the last one stays where it was";
    EXPECT_FALSE(zr::sound_playing("snd_terr42"));
    EXPECT_EQ(zr::camera().x, 0);
    EXPECT_EQ(zr::camera().y, 0);
}

}  // namespace
