/*
 * Keeps each side's points in a named global and holds back round restarts once the match is over.
 */
#include "kit/match.h"

namespace kit {

std::string score_name(int side, int game) {
    return "puntajej" + std::to_string(side) + "j" + std::to_string(game);
}

double Scores::of(int side) const {
    return zr::global(name(side)).num();
}

void Scores::point_for(int side) const {
    zr::global(name(side)) += 1;
}

bool Scores::decided() const {
    return of(1) >= kWinningScore || of(2) >= kWinningScore;
}

bool match_over() {
    static zr::TypeInfo* win = nullptr;
    // Only a successful lookup is kept; while the type is not found, each call searches again and
    // reports the match as running.
    if (!win) win = zr::find_type("obj_win");
    return win && zr::first_of(*win) != nullptr;
}

void schedule_restart(zr::Entity& e, int n, int frames, const Scores& scores) {
    if (!match_over() && !scores.decided()) e.set_timer(n, frames);
}

void restart_round() {
    if (!match_over()) zr::room_restart();
}

}  // namespace kit
