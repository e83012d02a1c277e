// The computer's rocket: it works out where its rocket will be when its
// finger lands and where each martian will be when a shot fired then
// reaches the martians' line, and fires when one of the kind that scores for
// its side will be met and no martian of the other kind first. It misjudges
// that moment by its level; the hard one also holds its fire while a wrong
// martian is anywhere near the shot's way.
#include <algorithm>
#include <cmath>
#include <vector>

#include "games/game28/game28.h"
#include "kit/bot.h"

namespace game28 {

namespace {

constexpr double kRocketHalf = 22, kEndHalf = 12;    // the boxes' half widths
constexpr double kMartianHalfW = 44, kShotHalf = 9;  // for the meeting
constexpr double kMartianTop = -30, kMartianBottom = 20;
constexpr double kTimingError = 3;  // frames, a beginner's misjudgement
constexpr int kMaxAhead = 120;

struct Aim {
    double error = 0;  // this shot's misjudgement, frames
    bool fresh = true;
};

// The rocket's x `ahead` frames from now, gliding and turning as it does.
double rocket_ahead(const Rocket& r, double left, double right, int ahead) {
    double x = r.x;
    int dir = r.sentido;
    for (int i = 0; i < ahead; ++i) {
        x += dir == 1 ? kRocketStep : -kRocketStep;
        if (x + kRocketHalf >= right - kEndHalf) dir = 0;
        if (x - kRocketHalf <= left + kEndHalf) dir = 1;
    }
    return x;
}

// The frames after the shot in which it is across the martians' line.
void crossing(const Rocket& r, int side, int& first, int& last) {
    const double y0 = side == 1 ? r.y - kMuzzle : r.y + kMuzzle;
    const double lo = kMartianLine + kMartianTop - kShotHalf;
    const double hi = kMartianLine + kMartianBottom + kShotHalf;
    const double a = side == 1 ? (y0 - hi) / kShotStep : (lo - y0) / kShotStep;
    const double b = side == 1 ? (y0 - lo) / kShotStep : (hi - y0) / kShotStep;
    first = static_cast<int>(std::ceil(a));
    last = static_cast<int>(std::floor(b));
}

bool play(kit::Bot& b) {
    if (b.down) return false;  // a tap: let go at once
    const Rocket* me = Rocket::of_side(b.side);
    if (!me || card_up()) return false;
    if (b.side == 1 ? zr::exists<obj_tirorojo>() : zr::exists<obj_tiroazul>()) return false;
    const auto* left = zr::nearest<obj_limite_izquierdo_new>(me->x, me->y);
    const auto* right = zr::nearest<obj_limite_derecho_new>(me->x, me->y);
    if (!left || !right) return false;

    Aim& aim = b.memory<Aim>();
    if (aim.fresh) {
        aim.error = b.misjudge(kTimingError);
        aim.fresh = false;
    }
    const int lead = std::clamp(b.lead + static_cast<int>(std::lround(aim.error)), 0, kMaxAhead);
    const double sx = rocket_ahead(*me, left->x, right->x, lead);
    int first = 0, last = 0;
    crossing(*me, b.side, first, last);
    const double reach = kMartianHalfW + kShotHalf - (b.tricks() ? 8 : 4);
    const double wide = b.tricks() ? reach + 30 : reach;

    int mine = 1 << 20, wrong = 1 << 20;  // the first frame each kind would be met
    for (const obj_martian* m : zr::all<obj_martian>()) {
        const bool ours = m->scores_for() == b.side;
        for (int k = first; k <= last; ++k) {
            const double mx = m->x - m->velocidad * (lead + k);
            if (std::fabs(mx - sx) <= (ours ? reach : wide)) {
                int& f = ours ? mine : wrong;
                f = std::min(f, k);
                break;
            }
        }
    }
    if (mine > last || wrong <= mine) return false;
    aim.fresh = true;
    return true;
}

}  // namespace

KIT_BOT(room_juego28, play);

}  // namespace game28
