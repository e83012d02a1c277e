// The computer's hand. Nobody can see a strike coming in time to pull (the
// pull counts only in the first frames), so both roles are a guessing game.
// Attacking, it waits a while after each chance opens and then strikes; a
// caged defender is struck at once. Defending, it pulls at a guess of when
// the strike will come: a pull made a little before the strike sends it
// into the table too. An easy hand strikes soon and always about as soon,
// and pulls early and at random; a hard one varies its waits widely and,
// defending, learns how long the other waits and pulls just ahead of it.
#include <algorithm>
#include <vector>

#include "games/game37/game37.h"
#include "kit/bot.h"

namespace game37 {

namespace {

struct Plan {
    long open = 0;   // frames the current chance has been open
    long wait = -1;  // frames to wait in it before acting, -1: draw anew
    bool was_open = false;
    std::vector<long> seen;  // the other's waits before its strikes, as seen
    long watch = 0;          // frames the other has had its chance, defending
};

// A chance is open: the attacker may strike and the defender is at rest
// with a pull in hand.
bool chance_open(const Hand& att, const Hand& def) {
    return zr::global("nadieataca").num() == 0 && att.puedoatacar == 1 && att.atacar == 0 &&
           def.retraer == 0 && def.volverderetraer == 0;
}

long draw_attack_wait(kit::Bot& b) {
    switch (b.level) {
        case kit::kBotEasy:
            return static_cast<long>(b.uniform(15, 40));
        case kit::kBotFair:
            return static_cast<long>(b.uniform(15, 90));
        default:
            return static_cast<long>(b.uniform(15, 160));
    }
}

long draw_pull_wait(kit::Bot& b, const Plan& p) {
    if (b.tricks() && p.seen.size() >= 2) {
        // Just ahead of one of the other's past waits: a pull covers the
        // strikes from 4 frames before it to 20 after it.
        const long w =
            p.seen[static_cast<size_t>(b.uniform(0, static_cast<double>(p.seen.size()))) %
                   p.seen.size()];
        return std::max(0L, w - 8 + static_cast<long>(b.misjudge(4)));
    }
    return b.level == kit::kBotEasy ? static_cast<long>(b.uniform(0, 50))
                                    : static_cast<long>(b.uniform(0, 85));
}

bool play(kit::Bot& b) {
    const Hand* me = Hand::of_side(b.side);
    const Hand* other = Hand::of_side(b.rival());
    if (!me || !other || zr::global("listos").num() != 1) return false;
    Plan& p = b.memory<Plan>();
    if (b.down) return b.held < 3;  // a short tap; every move needs a fresh press

    const bool attacking = me->attacks();
    const Hand& att = attacking ? *me : *other;
    const Hand& def = attacking ? *other : *me;

    if (!attacking && other->atacar == 1 && p.was_open) {
        // The other struck: remember how long it waited.
        p.seen.push_back(p.watch);
        if (p.seen.size() > 8) p.seen.erase(p.seen.begin());
        p.was_open = false;
    }
    const bool open = chance_open(att, def);
    if (!open) {
        p.open = 0;
        p.wait = -1;
        if (attacking) p.was_open = false;
        return false;
    }
    if (!p.was_open) p.watch = 0;
    p.was_open = true;
    ++p.watch;
    ++p.open;

    if (attacking) {
        if (def.prision == 1) return true;
        if (p.wait < 0) p.wait = draw_attack_wait(b);
        return p.open + b.lead >= p.wait;
    }
    if (me->prision == 1 || me->puedoretraer == 0) return false;
    if (p.wait < 0) p.wait = draw_pull_wait(b, p);
    return p.open + b.lead >= p.wait;
}

}  // namespace

KIT_BOT(room_juego37, play);

}  // namespace game37
