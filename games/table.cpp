/*
 * Holds one fixed row of settings for each game and translates between game numbers and room
 * names. The order of the rows matters: game N sits at index N - 1, which a compile-time check
 * enforces so that a lookup can index instead of search. One function builds the room names from a
 * row and another reads the number back out of such a name, so a change to the naming pattern has
 * to be made in both. The rows are constants with static storage, so the pointers and the span
 * handed out stay valid for the whole run.
 */
#include "games/table.h"

#include <cctype>

namespace games {

namespace {

using L = ScoreLayer;
using W = CardWhen;

// clang-format off
constexpr Game kTable[] = {
    {.number = 1, .folder = "games/game01"},
    {.number = 2, .folder = "games/game02"},
    {.number = 3, .folder = "games/game03", .entry_fps = 30},
    {.number = 4, .folder = "games/game04"},
    {.number = 5, .folder = "games/game05"},
    {.number = 6, .folder = "games/game06"},
    {.number = 7, .folder = "games/game07"},
    {.number = 8, .folder = "games/game08"},
    {.number = 9, .folder = "games/game09"},
    {.number = 10, .folder = "games/game10",
     .card = {.type = "obj_cartelduelo", .counter = "cartelduelo", .y = 448, .when = W::AtNil,
              .sprite = "spr_cartelduelo"}},
    {.number = 11, .folder = "games/game11"},
    {.number = 12, .folder = "games/game12", .entry_fps = 40,
     .card = {.type = "obj_cartelhombrevela", .counter = "cartelhombrevela",
              .sprite = "spr_cartelhombrevela"}},
    {.number = 13, .folder = "games/game13", .variants = 6},
    {.number = 14, .folder = "games/game14", .variants = 6},
    {.number = 15, .folder = "games/game15", .variants = 6},
    {.number = 16, .folder = "games/game16", .variants = 2},
    {.number = 17, .folder = "games/game17"},
    {.number = 18, .folder = "games/game18"},
    {.number = 19, .folder = "games/game19"},
    {.number = 20, .folder = "games/game20",
     .card = {.type = "obj_cartelchocones", .counter = "cartelchocones", .y = 300,
              .when = W::AtNil, .sprite = "spr_cartelchocones"}},
    {.number = 21, .folder = "games/game21"},
    {.number = 22, .folder = "games/game22",
     .card = {.type = "obj_cartelduelo_new", .counter = "cartelcaritas", .y = 300,
              .when = W::AtNil, .sprite = "spr_cartelduelo_new"}},
    {.number = 23, .folder = "games/game23"},
    {.number = 24, .folder = "games/game24"},
    {.number = 25, .folder = "games/game25", .variants = 6},
    {.number = 26, .folder = "games/game26", .variants = 6,
     .card = {.type = "obj_cartelduelo26", .counter = "cartelduelo26", .hold = 120,
              .sprite = "spr_cartelduelo26"}},
    {.number = 27, .folder = "games/game27", .variants = 6,
     .card = {.type = "obj_cartelglobos", .counter = "cartelglobos", .sprite = "spr_cartelglobos"}},
    {.number = 28, .folder = "games/game28", .card = {.type = "obj_cartelrockets", .counter = "cartelrockets",
                            .sprite = "spr_cartelrockets"}},
    {.number = 29, .folder = "games/game29"},
    {.number = 30, .folder = "games/game30"},
    {.number = 31, .folder = "games/game31"},
    {.number = 32, .folder = "games/game32",
     .card = {.type = "obj_cartelbotes", .counter = "cartelbotes", .y = 300,
              .when = W::AtNil, .sprite = "spr_cartelbotes"}},
    {.number = 33, .folder = "games/game33", .entry_fps = 60},
    {.number = 34, .folder = "games/game34", .variants = 7, .entry_fps = 30},
    {.number = 35, .folder = "games/game35"},
    {.number = 36, .folder = "games/game36",
     .card = {.type = "obj_cartelbox", .counter = "cartelbox", .sprite = "spr_cartelbox"}},
    {.number = 37, .folder = "games/game37", .score = L::Gui, .entry_room = "room_vars_manitas"},
    {.number = 38, .folder = "games/game38", .score = L::Gui},
    {.number = 39, .folder = "games/game39",
     .card = {.type = "obj_cartelninjas", .counter = "cartelninjas", .sprite = "spr_cartelninjas"}},
    {.number = 40, .folder = "games/game40", .variants = 3, .score = L::Gui},
    {.number = 41, .folder = "games/game41",
     .card = {.type = "obj_carteljirafa41", .counter = "carteljirafa41", .when = W::NoPoint,
              .hold = 90, .sprite = "spr_carteljirafa41"}},
    {.number = 42, .folder = "games/game42", .score = L::Gui},
    {.number = 43, .folder = "games/game43", .score = L::Gui},
    {.number = 44, .folder = "games/game44", .score = L::Gui,
     .card = {.type = "obj_cartelgangsters", .counter = "cartelgangsters", .when = W::AtNil,
              .sprite = "spr_cartelgangsters"}},
};
// clang-format on

constexpr bool numbered_in_order() {
    // Compares each row's number with its place, so a swapped, repeated or misnumbered row stops
    // the build.
    for (int i = 0; i < kGames; ++i)
        if (kTable[i].number != i + 1) return false;
    return true;
}
// The size is tested first and && stops there on a mismatch, so the loop never reads past a table
// that is too short.
static_assert(std::size(kTable) == kGames && numbered_in_order(), "one row per game, in order");

}  // namespace

// A view of the table itself, not a copy.
std::span<const Game> table() {
    return kTable;
}

// Numbers outside 1 to kGames give null, so callers holding an unchecked number must test the
// result. game(44) is the row at index 43.
const Game* game(int number) {
    return number >= 1 && number <= kGames ? &kTable[number - 1] : nullptr;
}

// The first variant has no suffix and the others count from 2. Game 16, with two variants, gives
// room_juego16 and room_juego16_2; a game with one variant gives the base name alone.
std::vector<std::string> rooms(const Game& g) {
    const std::string base = "room_juego" + std::to_string(g.number);
    std::vector<std::string> out = {base};
    for (int v = 2; v <= g.variants; ++v) out.push_back(base + "_" + std::to_string(v));
    return out;
}

// Returns the game's number, or 0 for a name that is not a game's room, which works because no
// game has number 0. For room_juego13_2 it reads 13, finds the underscore, checks that the rest is
// digits and returns 13.
int game_of_room(const std::string& room) {
    const std::string prefix = "room_juego";
    // compare() stops at the end of a shorter name, so one with fewer characters than the prefix
    // just fails to match.
    if (room.compare(0, prefix.size(), prefix) != 0) return 0;
    size_t i = prefix.size();
    int game = 0, digits = 0;
    // Reading three digits at most keeps the value within 999, so a long run of digits cannot
    // overflow. The cast is needed because isdigit() is undefined for negative char values.
    while (i < room.size() && std::isdigit(static_cast<unsigned char>(room[i])) && digits < 3)
        game = game * 10 + (room[i++] - '0'), ++digits;
    // A leading zero is refused so that each game has a single spelling: room_juego07 gives 0, not
    // 7. The range check turns away numbers beyond the table, such as 45.
    if (digits == 0 || room[prefix.size()] == '0' || game < 1 || game > kGames) return 0;
    // Nothing after the number means the base room.
    if (i == room.size()) return game;
    // A variant room: room_juegoN_V with V from 2 on.
    if (room[i] != '_' || i + 1 == room.size()) return 0;
    // One stray character spoils the whole name: room_juego13_2b gives 0.
    for (size_t j = i + 1; j < room.size(); ++j)
        if (!std::isdigit(static_cast<unsigned char>(room[j]))) return 0;
    return game;
}

}  // namespace games
