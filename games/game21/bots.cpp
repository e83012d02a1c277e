// The computer's zombie: it taps as fast as its hands allow while the race
// is on, now and then losing the rhythm for a moment as a person does (a
// hard one never does), and stops once anyone bites. Its hand taps at its
// level's speed (the kit's mashing rhythm), so a quicker level taps faster.
#include "games/game21/game21.h"
#include "kit/bot.h"

namespace game21 {

namespace {

struct Rhythm {
    long frame = 0;      // frames seen this match
    long pause_end = 0;  // the frame a lost rhythm comes back
};

// The chance, per tap, of losing the rhythm, and for how long (frames at
// 60 fps), by level (easy, fair, hard).
struct Stumble {
    double chance, min, max;
};
constexpr Stumble kStumble[] = {
    {0.06, 10, 40},  // easy
    {0.04, 5, 25},   // fair
    {0, 0, 0},       // hard
};

bool play(kit::Bot& b) {
    const zr::Entity* me = b.see<obj_zombi1, obj_zombi2>();
    if (!me) return false;
    b.mashing = true;  // taps as fast as a hand goes
    Rhythm& r = b.memory<Rhythm>();
    ++r.frame;
    if (b.down) return false;  // let go at once: the next press is the next step
    for (int side : {1, 2})
        if (const Zombie* z = Zombie::of_side(side); z && z->atacando == 1) return false;
    if (r.frame < r.pause_end) return false;
    const Stumble& s = kStumble[b.level - 1];
    if (b.chance(s.chance)) {
        r.pause_end = r.frame + static_cast<long>(b.uniform(s.min, s.max) * zr::fps() / 60.0);
        return false;
    }
    return true;
}

}  // namespace

KIT_BOT(room_juego21, play);

}  // namespace game21
