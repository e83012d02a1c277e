// The computer's plane: the button only lifts it, so the bot flies at a
// chosen height, holding while the plane would drop below it a moment from
// now. Unarmed it flies at the height of the next ammunition box ahead;
// armed it flies at the rival's height so that its bullets meet it. It never
// lets the plane come near the ground. A hard one also climbs or dives out
// of the line of an armed rival that is coming at it.
#include <algorithm>
#include <cmath>

#include "games/game11/game11.h"
#include "kit/bot.h"

namespace game11 {

namespace {

constexpr double kLowest = 520;   // the bot's floor: it climbs below this
constexpr double kHighest = 70;   // and never aims above this
constexpr double kDodge = 110;    // px out of an armed rival's line
constexpr double kLookAhead = 8;  // frames of drift beyond the reaction time

struct Plan {
    double error = 0;  // misjudged height, drawn afresh now and then
    long next_error = 0;
};

// Pixels ahead of `me` (in its flight direction, across the wrap) to x.
double ahead(const Plane& me, double x) {
    double d = me.side() == 1 ? x - me.x : me.x - x;
    while (d < 0) d += kArenaWidth;
    return d;
}

bool play(kit::Bot& b) {
    const auto* me = static_cast<const Plane*>(b.see<obj_avion1j11, obj_avion2j11>());
    const auto* rival = static_cast<const Plane*>(b.see_rival<obj_avion1j11, obj_avion2j11>());
    if (!me) return false;
    Plan& p = b.memory<Plan>();
    if (zr::frame_number() >= p.next_error) {
        p.error = b.misjudge(30);
        p.next_error = zr::frame_number() + 60;
    }

    double target = me->y;
    if (me->disparando == 1 && rival) {
        target = rival->y;
    } else {
        const zr::Entity* best = nullptr;
        double best_d = 1e18;
        for (const obj_munij11* box : zr::all<obj_munij11>()) {
            const double d = ahead(*me, box->x);
            if (d < best_d) best_d = d, best = box;
        }
        if (best) target = best->y;
    }
    // Out of the line of an armed rival heading this way.
    if (b.tricks() && rival && rival->disparando == 1 && me->disparando == 0 &&
        std::fabs(rival->y - me->y) < kDodge)
        target = rival->y + (rival->y > 300 ? -kDodge : kDodge) * 1.5;
    target = std::clamp(target + p.error, kHighest, kLowest - 40);

    // Where the plane will be once a change asked for now has come and taken
    // hold.
    const double soon = me->y + me->vy() * (b.lead + kLookAhead);
    if (soon > kLowest) return true;
    return soon > target;
}

}  // namespace

KIT_BOT(room_juego11, play);

}  // namespace game11
