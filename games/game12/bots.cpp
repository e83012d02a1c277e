// The computer's umbrella holder: it watches which way its person walks and
// which way the umbrella glides, and turns the umbrella whenever it is
// heading the wrong way: towards the person while they are apart, along with
// the person once it is overhead. It looks a reaction time ahead; an easy
// one misjudges the gap and lets the umbrella drift further before it acts.
// A hard one keeps the umbrella a little ahead of its person.
#include <cmath>

#include "games/game12/game12.h"
#include "kit/bot.h"

namespace game12 {

namespace {

constexpr double kBotAhead = 30;  // px ahead of the person, well inside the canopy

struct Plan {
    double last_ux = 0;
    bool seen = false;
    int udir = -1;  // the umbrella's way as seen: 1 right, 0 left
    long since_press = 1000;
    double slack = 0;  // this stretch's misjudgement of "overhead", px
};

// Where something walking at kWalkStep along [lo, hi] is `frames` from now.
double ahead(double x, int dir, double frames, double lo, double hi) {
    double nx = x + (dir == 1 ? 1 : -1) * kWalkStep * frames;
    if (nx > hi) nx = hi - (nx - hi);
    if (nx < lo) nx = lo + (lo - nx);
    return nx;
}

bool play(kit::Bot& b) {
    const zr::Entity* person = b.see<obj_jugador1j12, obj_jugador2j12>();
    const zr::Entity* umbrella = b.see<obj_paraguas1j12, obj_paraguas2j12>();
    if (!person || !umbrella) return false;
    Plan& p = b.memory<Plan>();
    ++p.since_press;
    if (p.seen && umbrella->x != p.last_ux) p.udir = umbrella->x > p.last_ux ? 1 : 0;
    p.last_ux = umbrella->x;
    p.seen = true;
    if (b.down) return b.held < 2;
    if (p.udir < 0 || p.since_press < b.lead + 3) return false;

    // The person faces the way it walks: red's picture faces right, blue's left.
    const bool facing_right = (person->xscale > 0) == (b.side == 1);
    const int pdir = facing_right ? 1 : 0;
    const double lo = kLeftBound[b.side], hi = kRightBound[b.side];
    const double look = b.tricks() ? b.lead + 2 : b.lead;
    const double px = ahead(person->x, pdir, look, lo, hi);
    const double ux = ahead(umbrella->x, p.udir, look, lo, hi);
    if (b.up <= 1) p.slack = std::fabs(b.misjudge(30));

    // A hard one keeps the umbrella a little ahead of its person: a drop that
    // just clears the canopy's front edge still has 130 px to fall, and a
    // person walking on would run into it.
    const double lead = b.tricks() ? kBotAhead : 0;
    const double gap = px + (pdir == 1 ? lead : -lead) - ux;
    const double overhead = (b.tricks() ? 10 : b.level == kit::kBotEasy ? 40 : 24) + p.slack;
    int want;
    if (std::fabs(gap) <= overhead)
        want = pdir;  // keep pace with it
    else
        want = gap > 0 ? 1 : 0;  // go and fetch it
    if (want == p.udir) return false;
    // An easy holder sometimes just watches.
    if (b.level == kit::kBotEasy && b.chance(0.6)) return false;
    p.since_press = 0;
    return true;
}

}  // namespace

KIT_BOT(room_juego12, play);

}  // namespace game12
