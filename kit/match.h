// The match as a game sees it: its two score counters, whether the match is
// over, and the sounds and round restarts that stop once it is.
//
//   // games/gameNN/gameNN.h
//   inline constexpr kit::Scores kScores{NN};   // puntajej1jNN, puntajej2jNN
//
//   kScores.point_for(2);                        // a point for blue
//   if (kit::match_over()) return;               // the result overlay is up
//   kit::sfx_unless_over("snd_recarga1j2");     // silent under the overlay
//
//   // a point, then the round starts again 90 frames later unless that point
//   // won the match; timer 0 of the ball does it:
//   kit::schedule_restart(*this, 0, 90, kScores);
//   void obj_pelota::on_timer(int n) { if (n == 0) kit::restart_round(); }
#pragma once

#include <string>

#include "kit/shared.h"
#include "runtime/api.h"

namespace kit {

inline constexpr int kWinningScore = 5;  // points that win a match

// The global counter of a side (1 red, 2 blue) in game `game`: puntajej1j4.
std::string score_name(int side, int game);

// A game's two counters.
struct Scores {
    int game = 0;  // 1..44

    std::string name(int side) const { return score_name(side, game); }
    double of(int side) const;
    void point_for(int side) const;  // one more for the side
    // A side has the winning score: the controller shows the overlay next frame.
    bool decided() const;
};

// The result overlay exists: the match is over (the one test every game uses).
bool match_over();

// A sound of the game that stays silent under the result overlay.
inline void sfx_unless_over(const std::string& name) {
    if (!match_over()) sfx(name);
}

// Sets timer `n` of `e` to restart the round `frames` frames from now, unless
// the match is over or has just been decided; the entity's on_timer(n) calls
// restart_round().
void schedule_restart(zr::Entity& e, int n, int frames, const Scores& scores);
// Restarts the room unless the match is over.
void restart_round();

}  // namespace kit
