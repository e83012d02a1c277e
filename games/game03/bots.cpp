// The computer's jumper: it watches the logs rolling at it and jumps so that
// it is in the air when the nearest one arrives. Its timing is off by its
// level's misjudgement, and a hard one lets a slow log come closer.
#include <cmath>

#include "games/game03/game03.h"
#include "kit/bot.h"

namespace game03 {

namespace {

constexpr double kLogRadius = 30, kJumperHalfWidth = 28;

struct Plan {
    double early = 0;  // this jump's misjudgement, frames
    bool fresh = true;
};

bool play(kit::Bot& b) {
    const auto* me = static_cast<const Jumper*>(b.see<obj_jugador1j3, obj_jugador2j3>());
    if (!me) return false;
    Plan& p = b.memory<Plan>();
    if (b.down) return b.held < 3;  // a tap: holding does nothing more
    if (me->tocando == 0) return false;
    // The log that reaches the jumper first, by its rolling speed.
    double soonest = 1e9;
    for (const zr::Entity* log : zr::all<obj_troncoj3>()) {
        const double dx = me->x - log->x;
        const double closing = dx > 0 ? log->vx() : -log->vx();  // towards the jumper
        const double gap = std::fabs(dx) - kLogRadius - kJumperHalfWidth;
        if (gap < -kJumperHalfWidth || closing < 0.5) continue;
        soonest = std::min(soonest, std::max(gap, 0.0) / closing);
    }
    if (p.fresh) {
        p.early = b.misjudge(3);
        p.fresh = false;
    }
    // A jump takes a few frames to lift the feet clear of a log.
    const double lift = b.tricks() ? 2.5 : 3.5;
    if (soonest <= b.lead + lift + p.early) {
        p.fresh = true;
        return true;
    }
    return false;
}

}  // namespace

KIT_BOT(room_juego3, play);

}  // namespace game03
