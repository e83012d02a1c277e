// The computer's hand: it taps as soon as it sees a fresh pizza and its hand
// is home, a reaction time later; the levels differ only in how quick that
// reaction is, which is all the race asks for. With no pizza on the table it
// keeps its hand home.
#include "games/game31/game31.h"
#include "kit/bot.h"

namespace game31 {

namespace {

bool play(kit::Bot& b) {
    if (b.down) return b.held < 2;  // a tap
    const Hand* me = Hand::of_side(b.side);
    if (!me || !zr::exists<obj_pizza>()) return false;
    return me->avanzar == 0 && me->puedoavanzar == 1;
}

}  // namespace

KIT_BOT(room_juego31, play);

}  // namespace game31
