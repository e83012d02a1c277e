// Small rules of games 1 to 8 that a player notices: logs that miss do not
// pile up below the camp, and every press is heard.
#include <string>

#include "games/game03/game03.h"
#include "tests/games/arena_test.h"

namespace {

class LogCamp : public zt::ArenaTest {
protected:
    LogCamp() : ArenaTest("room_juego3", 5) {}
};

// Nobody jumps: logs strike the jumpers or roll off past the edges and fall.
// The ones that fall are gone once below the room, so a long game keeps a
// handful of logs, all of them in play.
TEST_F(LogCamp, LogsThatFallOutOfPlayBelowTheRoomAreRemoved) {
    enter_without_controller(30);
    int most = 0;
    for (int f = 0; f < 3000; ++f) {
        frame();
        int n = 0;
        for (const game03::obj_troncoj3* log : zr::all<game03::obj_troncoj3>()) {
            ++n;
            EXPECT_LT(log->y, game03::kRoomHeight + game03::kLogRadius) << "frame " << f;
        }
        most = std::max(most, n);
        if (HasFailure()) return;
    }
    EXPECT_LE(most, 8);
    // One dropped past the edge by hand falls and goes.
    auto* log = zr::spawn<game03::obj_troncoj3>(1400, 500);
    const int id = log->id();
    for (int f = 0; f < 300 && zr::find(id); ++f) frame();
    EXPECT_EQ(zr::find(id), nullptr);
}

class Creatures4 : public zt::ArenaTest {
protected:
    Creatures4() : ArenaTest("room_juego4", 4) {}
};

// A press sounds the creature setting off; a hold its feet every 8 frames,
// the first on the 8th; blue has its own pair; no sound with the switch off.
TEST_F(Creatures4, PressesAndHoldsAreHeard) {
    const char* set_off[3] = {"", "snd_arranque1j4", "snd_arranque2j4"};
    const char* steps[3] = {"", "snd_pasos1j4", "snd_pasos2j4"};
    for (int sound : {1, 0}) {
        for (int side : {1, 2}) {
            enter();
            sim->rt.global("sonido") = sound;
            frames(5);
            press(side);
            frame();
            EXPECT_EQ(sim->sounds_named(set_off[side]), sound) << "side " << side;
            frames(6);
            EXPECT_EQ(sim->sounds_named(steps[side]), 0) << "not before the 8th held frame";
            frame();
            EXPECT_EQ(sim->sounds_named(steps[side]), sound) << "side " << side;
            frames(16);
            EXPECT_EQ(sim->sounds_named(steps[side]), 3 * sound) << "side " << side;
            release(side);
            frames(20);
            EXPECT_EQ(sim->sounds_named(steps[side]), 3 * sound) << "silent once let go";
            EXPECT_EQ(sim->sounds_named(set_off[3 - side]) + sim->sounds_named(steps[3 - side]), 0);
        }
    }
}

}  // namespace
