// The computer's gunman: it watches the signal and draws when the green lamp
// comes on, a reaction time later. Nerves: now and then an easy or a fair one
// jumps the gun during the wait; a hard one never does.
#include "games/game10/game10.h"
#include "kit/bot.h"
#include "screens/cards.h"

namespace game10 {

namespace {

// The chance that a rally's wait gets the better of the bot, by level.
constexpr double kJumpChance[] = {0, 0.12, 0.04, 0};

struct Nerves {
    bool looked = false;
    double jump_at = -1;  // frames into the wait at which it loses its nerve; < 0 never
    long waited = 0;
};

bool play(kit::Bot& b) {
    const auto* me = static_cast<const Gunman*>(b.see<obj_jugador1j10, obj_jugador2j10>());
    const obj_indicadorj10* signal = zr::first<obj_indicadorj10>();
    if (!me || !signal) return false;
    if (b.down) return b.held < 2;  // a tap
    // While the card explains the duel, or once it has fired or fallen, the
    // bot keeps its hand still.
    if (zr::exists<obj_cartelduelo>() || me->armado != 1 || !me->standing()) return false;
    if (signal->frame == 1) return true;  // the green lamp: draw
    Nerves& n = b.memory<Nerves>();
    if (!n.looked) {
        n.looked = true;
        if (b.chance(kJumpChance[b.level]))
            n.jump_at = b.uniform(kSignalWaitMin, kSignalWaitMax) * zr::fps() / 60.0;
    }
    ++n.waited;
    return n.jump_at >= 0 && n.waited >= n.jump_at;
}

}  // namespace

KIT_BOT(room_juego10, play);

}  // namespace game10
