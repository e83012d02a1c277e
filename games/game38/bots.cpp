// The computer's finger. It pins whenever the other finger is down and it has
// strength for it, lets go of a press that began too early so that the next
// one pins, and, pinned itself, presses anew and holds: that drains the
// pinner and turns the pin round the moment the pinner runs dry. While
// nobody is down it waits, then now and then presses first to drain the
// other's strength. A hard one lets go of its pin just before it runs out,
// so that it is never turned round; an easy one holds on to the end.
#include "games/game38/game38.h"
#include "kit/bot.h"

namespace game38 {

namespace {

struct Plan {
    long next_lead = -1;  // frames of waiting before it presses first
    long lead_for = 0;    // frames it then keeps pressing alone
    double margin = 0;    // strength at which it lets go of a pin
    bool pinning = false;
};

// Strength the pinner loses each frame, with the pinned one pressing back.
constexpr double kPinDrainWorst = kPinCost + kPressDrain;

bool play(kit::Bot& b) {
    const Finger* me = Finger::of_side(b.side);
    const Finger* other = Finger::of_side(b.rival());
    if (!me || !other) return false;
    Plan& p = b.memory<Plan>();
    if (p.next_lead < 0) {
        p.next_lead = static_cast<long>(b.uniform(20, 90));
        p.lead_for = static_cast<long>(b.uniform(10, 40));
    }
    // What it may still lose before its change comes, a reaction time on.
    const double ahead = b.lead * kPinDrainWorst;

    if (me->bloqueado == 1) {
        // Pinned: press anew (a press begun before the pin cannot turn it).
        if (!b.down) return true;
        if (me->presione == 2 && me->recuperarme == 0) return true;
        return b.level == kit::kBotEasy;  // an easy one just keeps holding
    }
    if (other->bloqueado == 1) {
        // Pinning: hold while the strength lasts.
        if (!p.pinning) p.margin = b.tricks() ? ahead + 2 : ahead * 0.5 + b.misjudge(6);
        p.pinning = true;
        if (b.level == kit::kBotEasy) return true;
        return me->fuerza > p.margin;
    }
    p.pinning = false;
    if (other->posicion == 1) {
        // The other finger is down: pin it, with a fresh press.
        const double enough = b.tricks() ? kPinDrainWorst * 2 : 4;
        if (!b.down) return me->fuerza > enough;
        return me->presione == 2 && me->recuperarme == 0;
    }
    // Nobody down: wait, then press first for a while.
    if (b.down) return b.held < p.lead_for;
    if (b.up >= p.next_lead && me->fuerza >= kStrengthFull - 10) {
        p.next_lead = static_cast<long>(b.uniform(20, 90));
        p.lead_for = static_cast<long>(b.uniform(10, 40));
        return true;
    }
    return false;
}

}  // namespace

KIT_BOT(room_juego38, play);

}  // namespace game38
