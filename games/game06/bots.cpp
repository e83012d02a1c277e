// The computer's gunslinger: with a loaded gun it fires when its bullet,
// flying straight across, will meet the rival where the rival's glide takes
// him; while reloading it reverses out of the path of a bullet coming at it
// (a fair one now and then, a hard one always).
#include <cmath>

#include "games/game06/game06.h"
#include "kit/bot.h"

namespace game06 {

namespace {

// Where the carts turn: the stops stand at the ends of each rail and the
// cart's box (64 px above its origin, 40 below) meets them there.
constexpr double kHighest = 150, kLowest = 482;
constexpr double kBodyTop = 64, kBodyBottom = 40;

constexpr long kRejudge = 45;  // frames

struct Plan {
    double bullet_speed = 12;  // px a frame, learnt from the side's own bullets
    double aim_error = 0;
    bool fresh = true;
};

// The cart's y `frames` frames from now, gliding and turning at the stops.
double glide(double y, int dir, double frames) {
    for (int i = 0; i < static_cast<int>(frames); ++i) {
        y += dir == 1 ? kGlideStep : -kGlideStep;
        if (y >= kLowest) dir = 0;
        if (y <= kHighest) dir = 1;
    }
    return y;
}

bool play(kit::Bot& b) {
    const auto* me = static_cast<const Gunslinger*>(b.see<obj_jugador1j6, obj_jugador2j6>());
    const auto* rival =
        static_cast<const Gunslinger*>(b.see_rival<obj_jugador1j6, obj_jugador2j6>());
    if (!me || !rival) return false;
    Plan& p = b.memory<Plan>();
    if (b.down) return b.held < 3;  // a tap
    // Its own bullets show how fast a shot crosses.
    const zr::Entity* mine = b.see<obj_proyectil1j6, obj_proyectil2j6>();
    if (mine && std::fabs(mine->vx()) > 6) p.bullet_speed = std::fabs(mine->vx());

    if (me->armado == 1) {
        // A shot that never lines up is judged afresh now and then, as a
        // player who has waited too long looks again (the carts can glide in
        // step so that one misjudgement never meets the rival at all).
        if (p.fresh || (b.up > 0 && b.up % kRejudge == 0)) {
            p.aim_error = b.misjudge(40);
            p.fresh = false;
        }
        const double fire_y = glide(me->y, me->direccion, b.lead);
        const double flight = (std::fabs(rival->x - me->x) - kMuzzleOffset) / p.bullet_speed;
        const double rival_y = glide(rival->y, rival->direccion, b.lead + flight);
        const double middle = rival_y - (kBodyTop - kBodyBottom) / 2 + p.aim_error;
        if (std::fabs(fire_y - middle) < 18) {
            p.fresh = true;
            return true;
        }
        return false;
    }
    // Reloading: a press turns the cart round. Only worth it for a bullet
    // that would hit where the cart is going.
    const bool dodges = b.tricks() || (b.level == kit::kBotFair && b.chance(0.05));
    if (!dodges) return false;
    const auto threats = [&](auto bullets) {
        for (const zr::Entity* s : bullets) {
            const double closing = b.side == 1 ? -s->vx() : s->vx();
            if (closing < 2) continue;
            const double t = (std::fabs(s->x - me->x) - 20) / closing;
            if (t < b.lead || t > b.lead + 40) continue;
            const double y = glide(me->y, me->direccion, t);
            const double sy = s->y + s->vy() * t;
            if (sy > y - kBodyTop - 8 && sy < y + kBodyBottom + 8) {
                const double other = glide(me->y, 1 - me->direccion, t);
                if (!(sy > other - kBodyTop - 8 && sy < other + kBodyBottom + 8)) return true;
            }
        }
        return false;
    };
    return b.side == 1 ? threats(zr::all<obj_proyectil2j6>())
                       : threats(zr::all<obj_proyectil1j6>());
}

}  // namespace

KIT_BOT(room_juego6, play);

}  // namespace game06
