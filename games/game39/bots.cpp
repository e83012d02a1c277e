// The computer's ninja taps as fast as its hands go, at its level's speed
// (the kit's mashing rhythm), so a quick player chops more often.
// An easy one now and then stops to look.
#include "games/game39/game39.h"
#include "kit/bot.h"

namespace game39 {

namespace {

struct Plan {
    long rest = 0;  // frames left of a pause
};

bool play(kit::Bot& b) {
    Plan& p = b.memory<Plan>();
    b.mashing = true;  // chops as fast as a hand goes
    if (p.rest > 0) {
        --p.rest;
        return false;
    }
    if (b.down) return false;  // each chop needs a fresh press
    if (b.level == kit::kBotEasy && b.chance(0.01)) {
        p.rest = static_cast<long>(b.uniform(10, 40));
        return false;
    }
    return true;
}

}  // namespace

KIT_BOT(room_juego39, play);

}  // namespace game39
