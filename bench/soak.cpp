// zorbling-soak: the road player for as long as you like. Exits 1 when a
// check failed (the failures are printed), 0 otherwise.
//
//   build-asan/zorbling-soak --minutes 30 --seed 7 [--games 1,2,5] [--no-bots] [--verbose]
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <sstream>

#include "tests/soak/road_player.h"

// Turns the command line into a `soak::Options`, hands it to `soak::run_road` and prints the
// report that comes back. CLI11 writes most options straight into the struct; the minutes, the
// bots flag and the game list go through locals and are converted after parsing. A command line
// that does not parse ends with 2, so a script can tell it from a failed check.
int main(int argc, char** argv) {
    CLI::App app{"Random play of the whole game road, headless", "zorbling-soak"};
    soak::Options o;
    double minutes = 0;
    std::string games;
    app.add_option("--seed", o.seed, "seed of the run (default 1)");
    app.add_option("--minutes", minutes, "wall time to play")->check(CLI::PositiveNumber);
    app.add_option("--seconds", o.seconds, "wall time to play, in seconds")
        ->check(CLI::PositiveNumber);
    app.add_option("--frames", o.frames, "frames to play")->check(CLI::PositiveNumber);
    app.add_option("--rounds", o.rounds, "stop after this many rounds of every game");
    app.add_option("--games", games, "comma-separated games to steer the roulette to");
    app.add_option("--match-limit", o.match_limit_seconds,
                   "seconds of game time after which a match counts as stuck");
    bool no_bots = false;
    app.add_flag("--no-bots", no_bots,
                 "random presses in every match (by default the computer players take turns "
                 "with them)");
    app.add_flag("--verbose", o.verbose, "one line per match");
    app.add_option("--dump-frame", o.dump_frame, "write the state after this frame");
    app.add_option("--dump", o.dump_file, "file of --dump-frame");
    try {
        // `--help` also leaves `parse` by an exception: `CLI::Success` derives from `ParseError`,
        // so it has to be caught first or help would end as an error with 2.
        app.parse(argc, argv);
    } catch (const CLI::Success& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << "zorbling-soak: " << e.what() << "\n";
        return 2;
    }
    o.bots = !no_bots;
    // Minutes win over `--seconds` when both are given: `--minutes 2 --seconds 30` plays 120
    // seconds.
    if (minutes > 0) o.seconds = minutes * 60;
    // Comes after the conversion above, so that `--minutes` alone counts as a limit.
    if (o.seconds <= 0 && o.frames <= 0 && o.rounds <= 0) o.seconds = 60;
    std::stringstream ss(games);
    for (std::string g; std::getline(ss, g, ',');) o.games.push_back(std::stoi(g));

    const soak::Report r = soak::run_road(o);
    std::printf("%s", r.table().c_str());
    for (const std::string& f : r.failures) std::printf("FAILED: %s\n", f.c_str());
    std::printf("%s\n", r.ok() ? "soak passed" : "soak FAILED");
    return r.ok() ? 0 : 1;
}
