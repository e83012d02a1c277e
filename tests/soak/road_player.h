// The road player: drives the real game in-process, headless, the way two
// restless players would. Privacy screen (tick, play), the menu (random taps,
// the rate prompt answered, the roulette's play button), the chosen game
// played until the result overlay (by random presses on the hold buttons, by
// the computer players on both sides at mixed levels, or by one computer
// player against random presses), then next, restart, home or the overlay's
// timeout, and now and then the back key. Seeded: the same options give the
// same run.
//
// While it plays it checks what a long evening of play would show: no entity
// with a position that is not a number, the entity count and the live heap
// bounded, exactly one controller, every match ending at the overlay or left by
// the back key (the player's own, or at the time limit), every overlay button
// and the roulette leading where they should.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace soak {

struct Options {
    uint64_t seed = 1;
    long frames = 0;         // stop after this many frames (0: no frame limit)
    double seconds = 0;      // stop after this much wall time (0: no time limit)
    int rounds = 0;          // stop in the menu after this many rounds of every game (0: no limit)
    std::vector<int> games;  // games the roulette is steered to (empty: every built game)
    // A match that has not ended after this much game time (seconds at its
    // frame rate) is left with the back key and counted as long. Random play
    // is a poor player: some games take it many minutes to finish a match.
    double match_limit_seconds = 600;
    int max_entities = 3000;
    double max_heap_growth_mb = 48;  // live heap without the runtime's logs, end against
                                     // after the first round
    // Matches of a game with computer players take turns: computer against
    // computer (each side's level drawn), one side's computer against random
    // presses on the other, and random against random.
    bool bots = true;
    bool verbose = false;  // one line per match on stdout
    std::string data_dir;  // folder of the settings files (default: a fresh one)
    long dump_frame = -1;  // write the state as JSON after this frame
    std::string dump_file;
};

struct Match {
    int game = 0;
    std::string room;  // the room it started in
    long start_frame = 0;
    long frames = 0;                // game frames it lasted
    double seconds = 0;             // game time at its frame rates
    int red = 0, blue = 0;          // points at the end (the most seen)
    double last_point_seconds = 0;  // game time of the last point
    // The computer's level on each side (0: random presses); blue's may come
    // from the menu's one-player switch.
    int red_bot = 0, blue_bot = 0;
    enum class End { Won, Back, Long, Running } end = End::Running;
};

struct GameStats {
    int matches = 0, won = 0, back = 0, long_ = 0;  // long_: left at the time limit
    double total_seconds = 0, longest_seconds = 0;  // of the won matches
    int points = 0;                                 // scored in all its matches
    int bot_matches = 0, bot_won = 0;               // matches with the computer on a side, and won
    int max_entities = 0;
};

struct Report {
    long frames = 0;
    double wall_seconds = 0;
    int rounds = 0;  // rounds of every game begun
    std::vector<Match> matches;
    std::map<int, GameStats> games;    // by game number (0: rooms of no built game)
    std::map<std::string, int> rooms;  // entries by room
    int max_entities = 0;
    std::string max_entities_room;
    // Live heap after the first round, at the end and at most; the runtime's
    // logs of sounds and platform calls (kept only for a dump, and bounded)
    // are counted apart.
    double heap_warm_mb = 0, heap_end_mb = 0, heap_peak_mb = 0;
    double logs_warm_mb = 0, logs_end_mb = 0;
    double rss_peak_mb = 0;
    long sounds_logged = 0, platform_calls_logged = 0;  // the runtime's logs at the end
    long sounds_played = 0, platform_calls_made = 0;    // in the whole run
    std::vector<std::string> failures;                  // empty when every check held

    bool ok() const { return failures.empty(); }
    std::string table() const;  // one line per game, then the totals
};

// The built games: every number 1..44 with at least one room defined.
std::vector<int> built_games();

Report run_road(const Options& o);

}  // namespace soak
