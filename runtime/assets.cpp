/*
 * Looks for the folder that holds the game's data and starts the loading of its metadata. The
 * search runs at the first request, and its folder and problem text are kept together, so both
 * getters answer from the same result. A failed search is reported on stderr and loading still
 * goes on.
 */
#include "runtime/assets.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace zr {

namespace {
namespace fs = std::filesystem;

// Every build and install writes sprites.meta: its presence marks the folder.
bool holds_data(const fs::path& dir) {
    // The error_code overload makes a missing or unreadable folder count as false instead of
    // throwing.
    std::error_code ec;
    return fs::is_regular_file(dir / "sprites.meta", ec);
}

struct DataLookup {
    std::string dir;
    std::string problem;
};

DataLookup find_game_data() {
    // An empty variable counts as unset; a wrong one ends the search here.
    if (const char* e = std::getenv("ZORBLING_ASSETS"); e && *e) {
        if (holds_data(e)) return {e, ""};
        return {e, std::string("ZORBLING_ASSETS is ") + e +
                       ", which holds no game data (no sprites.meta there)"};
    }
    std::string base;
    if (char* b = SDL_GetBasePath()) {
        base = b;
        SDL_free(b);
    }
    if (base.empty())
        return {"",
                "cannot tell where the program is; set ZORBLING_ASSETS to the folder of "
                "the game data"};
    const fs::path build = fs::path(base) / "assets";
    // A base of /opt/z/bin/ gives /opt/z/share/zorbling, worked out on the text alone.
    const fs::path installed = (fs::path(base) / ".." / "share" / "zorbling").lexically_normal();
    if (holds_data(build)) return {build.string(), ""};
    if (holds_data(installed)) return {installed.string(), ""};
    return {installed.string(), "no game data in " + installed.string() + " nor in " +
                                    build.string() +
                                    "; reinstall the game or set ZORBLING_ASSETS to its data"};
}

const DataLookup& game_data() {
    static const DataLookup found = find_game_data();
    return found;
}
}  // namespace

std::string game_data_dir() {
    return game_data().dir;
}

std::string game_data_problem() {
    return game_data().problem;
}

void load_assets_once() {
    static bool done = false;
    if (done) return;
    // Set before the loading, so a load that throws is not repeated.
    done = true;
    if (const std::string why = game_data_problem(); !why.empty())
        std::cerr << "zorbling: " << why << "\n";
    load_sprite_metadata();
    load_sound_presets();
}

}  // namespace zr
