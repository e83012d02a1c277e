// The computer's puller: it taps as fast as its hands allow, in bursts with
// a breath between them, as a person tugging does; once its counter shows
// the rival coming its way it smells the win and stops breathing. Its hand
// taps at its level's speed (the kit's mashing rhythm), so a quicker level
// taps faster; a hard one never stops for breath.
#include "games/game09/game09.h"
#include "kit/bot.h"

namespace game09 {

namespace {

// The own counter at which the bot pulls without a breath.
constexpr double kWinningStreak = 1;

struct Tempo {
    long frame = 0;      // frames seen this match
    long phase_end = 0;  // the frame the burst or the breath ends
    bool resting = true;
};

// Burst and breath lengths in frames at 60 fps, by level (easy, fair, hard).
struct Breathing {
    double burst_min, burst_max, rest_min, rest_max;
};
constexpr Breathing kBreathing[] = {
    {60, 180, 40, 150},  // easy
    {60, 240, 20, 110},  // fair
    {0, 0, 0, 0},        // hard: no breaths
};

bool play(kit::Bot& b) {
    if (!Figure::of_side(b.side)) return false;
    b.mashing = true;  // taps as fast as a hand goes, between breaths
    Tempo& t = b.memory<Tempo>();
    ++t.frame;
    if (b.down) return false;  // let go at once: the release is the yank
    if (b.tricks() || kScores.of(b.side) >= kWinningStreak) return true;
    const Breathing& br = kBreathing[b.level - 1];
    const double scale = zr::fps() / 60.0;
    if (t.frame >= t.phase_end) {
        t.resting = !t.resting;
        const double len =
            t.resting ? b.uniform(br.rest_min, br.rest_max) : b.uniform(br.burst_min, br.burst_max);
        t.phase_end = t.frame + static_cast<long>(len * scale);
    }
    return !t.resting;
}

}  // namespace

KIT_BOT(room_juego9, play);

}  // namespace game09
