// The computer's hand: it taps as soon as it sees a fresh pizza and its hand
// is home, a reaction time later. Once the pizza is gone it keeps its hand
// home for the next turn; an easy one now and then taps into the empty table
// and is still on its way back when the next pizza comes.
#include "games/game31/game31.h"
#include "kit/bot.h"

namespace game31 {

namespace {

// The chance, by level, of a tap while no pizza is on the table.
constexpr double kIdleTapChance[] = {0, 0.02, 0, 0};

bool play(kit::Bot& b) {
    if (b.down) return b.held < 2;  // a tap
    const Hand* me = Hand::of_side(b.side);
    if (!me) return false;
    if (!zr::exists<obj_pizza>()) return b.chance(kIdleTapChance[b.level]);
    return me->avanzar == 0 && me->puedoavanzar == 1;
}

}  // namespace

KIT_BOT(room_juego31, play);

}  // namespace game31
