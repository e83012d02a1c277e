/*
 * Plays the game in-process from a seed and gathers statistics and failures in a Report. Each turn
 * of the main loop decides the input from the current room, runs one frame of the runtime and then
 * checks the state it left. A match opens when a built game room shows no result overlay, and
 * closes at the overlay, the back key, the time limit or the end of the run. Gestures span several
 * frames: a press stores the frame of its release, and the next turns carry it out before anything
 * new is tried. Random choices come from one seeded generator, so their order is part of what
 * makes a run repeatable.
 */
#include "tests/soak/road_player.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <set>
#include <sstream>

#include "kit/bot.h"
#include "runtime/driver.h"
#include "runtime/runtime.h"

#if defined(__SANITIZE_ADDRESS__)
// gcc announces the address sanitizer with this macro, clang through __has_feature. The second
// test is nested because a preprocessor without __has_feature could not parse it on the same line
// as the defined() check.
#define SOAK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SOAK_ASAN 1
#endif
#endif
#ifdef SOAK_ASAN
// From the sanitizer's allocator (gcc ships no header for it).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace soak {

namespace {

constexpr int kGames = 44;
constexpr int kSpinTicks = 58;  // the reel always turns this many steps
// Three separate finger ids, so that both players can hold at once and each finger is lifted
// without touching the others.
constexpr long kFingerRed = 11, kFingerBlue = 12, kFingerTap = 21;
constexpr int kKeySource = 4;

// Live heap in MB (without the sanitizer's quarantine).
double heap_mb() {
#ifdef SOAK_ASAN
    return __sanitizer_get_current_allocated_bytes() / 1048576.0;
#else
    // uordblks is what is in use in malloc's arenas, hblkhd what it got straight from mmap. Large
    // blocks are in the second only, so both are needed.
    const struct mallinfo2 m = mallinfo2();
    return (m.uordblks + m.hblkhd) / 1048576.0;
#endif
}

double rss_mb() {
    // The first two numbers of statm are total and resident size in pages, hence the page size
    // below. If the file cannot be read the result is 0, which leaves a running maximum unchanged.
    std::ifstream s("/proc/self/statm");
    long pages = 0, resident = 0;
    s >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1048576.0);
}

// The heap held by the runtime's logs of sounds played and platform calls.
double logs_mb(const zr::Runtime& rt) {
    // Capacity, not size, since spare room is heap too. A string of up to 15 characters lives
    // inside the string object in libstdc++ and is already in the sizeof; a longer one adds its
    // own block with the terminator.
    size_t b = rt.sounds_played().capacity() * sizeof(zr::SoundPlay);
    for (const zr::SoundPlay& s : rt.sounds_played())
        if (s.name.capacity() > 15) b += s.name.capacity() + 1;
    b += rt.platform_calls().capacity() * sizeof(zr::PlatformCall);
    for (const zr::PlatformCall& c : rt.platform_calls()) {
        if (c.call.capacity() > 15) b += c.call.capacity() + 1;
        b += c.args.capacity() * sizeof(std::string);
        for (const std::string& a : c.args)
            if (a.capacity() > 15) b += a.capacity() + 1;
    }
    return b / 1048576.0;
}

bool is_game_room(const std::string& r) {
    return r.rfind("room_juego", 0) == 0 || r == "room_vars_manitas";
}

// The game a room belongs to (0 for the other rooms).
int game_of(const std::string& r) {
    if (r == "room_vars_manitas") return 37;
    if (r.rfind("room_juego", 0) != 0) return 0;
    // Skips the ten letters of "room_juego", so "room_juego12" gives 12. With no digits after them
    // atoi gives 0, the same as for a room of no game.
    return std::atoi(r.c_str() + 10);
}

zr::TypeInfo* type(const char* name) {
    return zr::TypeRegistry::get().find(name);
}

zr::Entity* first(zr::Runtime& rt, const char* name) {
    // An unregistered type name counts as no instance, so callers need only test for null.
    zr::TypeInfo* t = type(name);
    return t ? rt.first_of(*t) : nullptr;
}

bool exists(zr::Runtime& rt, const char* name) {
    return first(rt, name) != nullptr;
}

struct Point {
    double x, y;
};

// A canvas point on an entity (its box centre, else a point of its shape),
// through the room's camera.
std::optional<Point> canvas_point(zr::Runtime& rt, zr::Entity& e) {
    const zr::Box b = e.bbox();
    std::optional<Point> room;
    // Nine points are tried, the middle of the box first, then 35% and 65% of its width and
    // height. An entity whose shape holds none of them gives nullopt and cannot be tapped.
    for (double fy : {0.5, 0.35, 0.65}) {
        for (double fx : {0.5, 0.35, 0.65}) {
            const double x = b.left + (b.right - b.left) * fx, y = b.top + (b.bottom - b.top) * fy;
            if (e.shape().contains(x, y)) {
                room = Point{x, y};
                break;
            }
        }
        // The break above leaves only the inner loop; this one stops the outer, so the first hit
        // is kept.
        if (room) break;
    }
    if (!room) return std::nullopt;
    const zr::Camera& c = rt.camera();
    if (!c.enabled) return room;
    // Fingers are given in canvas units of 1280 by 720. With the camera at x 100 and 640 wide,
    // room x 420 becomes (420 - 100) * 1280 / 640 = 640, the middle of the canvas.
    return Point{(room->x - c.x) * 1280.0 / c.w, (room->y - c.y) * 720.0 / c.h};
}

class Road {
public:
    // The options and report are held by reference and must outlive the Road. The player's
    // generator is apart from the runtime's, which gets the plain seed below: seed 1 gives 1 *
    // 7919 + 17 = 7936 here.
    Road(const Options& o, Report& rep) : o_(o), rep_(rep), rng_(o.seed * 7919 + 17) {
        if (o.data_dir.empty()) {
            // mkdtemp writes the chosen name over the X's, so this must be a writable array and
            // not a pointer to a literal.
            char tmpl[] = "/tmp/zorbling-soak-XXXXXX";
            dir_ = mkdtemp(tmpl);
            own_dir_ = true;
        } else {
            dir_ = o.data_dir;
        }
        rt_.headless = true;
        // As the game does: the logs of sounds and platform calls only for a dump.
        rt_.set_log_limit(o.dump_file.empty() ? 0 : zr::Runtime::kLogKeep);
        rt_.data_dir = dir_;
        rt_.language = "en";
        rt_.seed(o.seed);
        games_ = o.games.empty() ? built_games() : o.games;
    }
    ~Road() {
        // The error_code form keeps a failed removal from throwing out of the destructor. A folder
        // named in the options is left in place.
        std::error_code ec;
        if (own_dir_) std::filesystem::remove_all(dir_, ec);
    }

    void run() {
        const auto t0 = std::chrono::steady_clock::now();
        rt_.start(rt_.first_room());
        heap_start_ = heap_mb();
        while (!rt_.quit_requested() && !done_) {
            // A limit of 0 switches the test off, here and for the seconds below.
            if (o_.frames > 0 && rt_.frame() >= o_.frames) break;
            // The clock is looked at on one frame in 256, so a run can go on for up to 255 frames
            // past its time.
            if (o_.seconds > 0 && (rt_.frame() & 255) == 0 &&
                std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() >=
                    o_.seconds)
                break;
            // The order matters: act() places the input that this frame is to see, and check()
            // judges the state the frame left behind.
            act();
            rt_.run_frame();
            check();
            // The counter has moved on by now, so the frame just run is frame() - 1.
            if (rt_.frame() - 1 == o_.dump_frame && !o_.dump_file.empty())
                std::ofstream(o_.dump_file) << zr::dump_json(rt_) << "\n";
            if (rep_.failures.size() >= 20) break;  // the first ones tell the story
        }
        // A match still open goes into the report as Running, so its points and time are not lost.
        if (match_) end_match(Match::End::Running);
        rep_.frames = rt_.frame();
        rep_.rounds = rounds_;
        rep_.wall_seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        rep_.heap_end_mb = heap_mb();
        rep_.logs_end_mb = logs_mb(rt_);
        rep_.sounds_logged = static_cast<long>(rt_.sounds_played().size());
        rep_.platform_calls_logged = static_cast<long>(rt_.platform_calls().size());
        rep_.sounds_played = rep_.sounds_logged + rt_.sounds_dropped();
        rep_.platform_calls_made = rep_.platform_calls_logged + rt_.platform_calls_dropped();
        // The logs may stand a quarter above their limit: 1000 allows 1250. With a limit of 0 a
        // single entry is a failure.
        const size_t most = rt_.log_limit() + rt_.log_limit() / 4;
        if (rt_.sounds_played().size() > most || rt_.platform_calls().size() > most)
            fail("the runtime's logs hold " + num(rep_.sounds_logged) + " sounds and " +
                 num(rep_.platform_calls_logged) + " platform calls, past their bound of " +
                 num(static_cast<double>(rt_.log_limit())));
        // A run that never began a second round has no reading after the first, so the heap at the
        // start serves instead.
        if (rep_.heap_warm_mb == 0) rep_.heap_warm_mb = heap_start_;
        // The logs are taken off both readings. With 80 MB at the end, 10 of them logs, against 50
        // MB with 5 of logs, the growth is 70 - 45 = 25 MB, within the default of 48.
        const double growth =
            (rep_.heap_end_mb - rep_.logs_end_mb) - (rep_.heap_warm_mb - rep_.logs_warm_mb);
        if (growth > o_.max_heap_growth_mb)
            fail("the live heap besides the runtime's logs grew by " + num(growth) +
                 " MB after the first round (from " + num(rep_.heap_warm_mb) + " MB to " +
                 num(rep_.heap_end_mb) + " MB)");
        if (rt_.quit_requested()) fail("the game quit by itself at frame " + num(rt_.frame()));
    }

private:
    // ---- helpers -----------------------------------------------------------------

    double uniform(double a, double b) {
        return std::uniform_real_distribution<double>(a, b)(rng_);
    }
    long irand(long a, long b) { return std::uniform_int_distribution<long>(a, b)(rng_); }
    bool chance(double p) { return uniform(0, 1) < p; }
    static const char* player_name(int bot) { return bot ? kit::bot_level_name(bot) : "rand"; }
    static std::string num(double v) {
        char b[32];
        // Whole values print without a decimal part, so frame counts read as 20 and times as 7.5.
        std::snprintf(b, sizeof b, v == std::floor(v) ? "%.0f" : "%.1f", v);
        return b;
    }
    void fail(const std::string& what) {
        rep_.failures.push_back("frame " + num(rt_.frame()) + " (" + rt_.room() + "): " + what);
    }

    void tap(Point p) {
        // Only the press happens here. act() lifts the finger when the frame counter reaches
        // tap_up_, one to four frames on.
        rt_.finger_down(kFingerTap, p.x, p.y);
        tap_up_ = rt_.frame() + irand(1, 4);
    }
    // False means nothing was pressed, either because no such entity exists or because no point on
    // it was found. menu() uses that to try another button.
    bool tap_on(const char* type_name) {
        zr::Entity* e = first(rt_, type_name);
        if (!e) return false;
        if (auto p = canvas_point(rt_, *e)) {
            tap(*p);
            return true;
        }
        return false;
    }
    void back_key() {
        // Remembered so that entered() can tell a match left by the player from one that ended up
        // elsewhere by itself.
        if (match_) back_pressed_ = true;
        rt_.key_source(kKeySource, zr::KEY_BACK, true);
        back_up_ = rt_.frame() + 1;
    }
    void lift_player_fingers() {
        rt_.finger_up(kFingerRed);
        rt_.finger_up(kFingerBlue);
    }
    // Waits `frames` before the next action of the current screen.
    void wait(long frames) { next_action_ = rt_.frame() + frames; }

    // ---- one frame of input ----------------------------------------------------------

    void act() {
        const long f = rt_.frame();
        // Releases come before everything else, even a change of room, so no finger or key stays
        // down because the screen has changed.
        if (tap_up_ >= 0 && f >= tap_up_) {
            rt_.finger_up(kFingerTap);
            tap_up_ = -1;
        }
        if (back_up_ >= 0 && f >= back_up_) {
            rt_.key_source(kKeySource, zr::KEY_BACK, false);
            back_up_ = -1;
        }
        const std::string& room = rt_.room();
        // Must run before the handlers below, which rely on the room_since_ and next_action_ it
        // sets.
        if (room != last_room_) entered(room);
        // While a tap or the back key is down game() is not called either, so the autoplay is not
        // fed on those frames.
        if (tap_up_ >= 0 || back_up_ >= 0) return;  // one gesture at a time

        if (room == "room_privacypol")
            privacy();
        else if (room == "room0_ozz")
            menu();
        else if (room == "room1_ozz") {
            if (f >= next_action_) back_key();
        } else if (is_game_room(room))
            game();
        else if (f - room_since_ > 600) {
            fail("stayed 600 frames in " + room);
            wait(1 << 30);
        }
    }

    void entered(const std::string& room) {
        rep_.rooms[room]++;
        room_since_ = rt_.frame();
        // Taken before last_room_ is overwritten on the next line.
        const bool from_game = is_game_room(last_room_);
        last_room_ = room;
        lift_player_fingers();
        if (!is_game_room(room)) {
            // Only a move to a room outside the games closes the match. Going from one game room
            // to another, as from the set-up room of 37 to its arena, keeps it open.
            if (match_ && from_game) {
                if (!back_pressed_)
                    fail("a match of game " + num(match_->game) + " left for " + room +
                         " without a win or the back key");
                end_match(back_pressed_ ? Match::End::Back : Match::End::Running);
            }
            overlay_since_ = -1;
            expect_.clear();
        }
        if (!expect_.empty()) {
            if (expect_ == "game" ? !is_game_room(room) : room != expect_)
                fail("the overlay's button led to " + room + " instead of " + expect_);
            expect_.clear();
        }
        // A pause of 5 to 40 frames before the first action in the new room.
        wait(irand(5, 40));
        spin_started_ = -1;
    }

    void privacy() {
        const long f = rt_.frame();
        if (f - room_since_ > 3000) {
            fail("still on the privacy screen after 3000 frames");
            wait(1 << 30);
            return;
        }
        if (f < next_action_) return;
        zr::Entity* box = first(rt_, "obj_checkbox");
        const bool ticked = rt_.global("politica").num() == 1;
        // One draw decides. Below 0.05 is the back key, up to 0.10 the play button whatever the
        // box says. After that an unticked box is tapped; a ticked one is tapped again only below
        // 0.18, and otherwise play is pressed.
        const double r = uniform(0, 1);
        if (r < 0.05) {
            back_key();  // to the background and back
        } else if (r < 0.10) {
            tap_on("obj_play_policy");  // ticked or not
        } else if (!ticked || r < 0.18) {
            if (box) tap_on("obj_checkbox");  // tick (or untick now and then)
        } else {
            tap_on("obj_play_policy");
        }
        wait(irand(3, 30));
    }

    // The reel stops kSpinTicks steps on: start it there to open `game`.
    void steer_to(int game) {
        // For game 1: (1 - 1 - 58) % 44 is -14, since C++ keeps the sign; adding 44 gives 30 and
        // the final + 1 gives 31. From 31, 58 steps reach 89, which is 1 after two turns of 44.
        // The inner addition is what keeps the start within 1 to 44.
        const int start = ((game - 1 - kSpinTicks) % kGames + kGames) % kGames + 1;
        rt_.global("jue") = start;
    }

    void menu() {
        const long f = rt_.frame();
        const int jue = rt_.global("jue").as_int();
        if (jue < 1 || jue > kGames)
            fail("jue is " + num(rt_.global("jue").num()) + " in the menu");
        zr::Entity* play = first(rt_, "obj_play_ozz");
        // The spin is noticed from the button's own variable, not from the tap, so a stray touch
        // that starts it counts too. Until the room changes nothing else is pressed.
        if (spin_started_ < 0 && play && play->get_var("presionado").value_or(0) == 1)
            spin_started_ = f;
        if (spin_started_ >= 0) {
            if (f - spin_started_ > 900) {
                fail("the roulette did not open a game 900 frames after its spin started");
                spin_started_ = -1;
                room_since_ = f;
            }
            return;
        }
        if (f - room_since_ > 4000) {
            fail("no game opened from the menu in 4000 frames");
            // Moving the mark makes this one failure per 4000 frames instead of one on every
            // frame.
            room_since_ = f;
        }
        if (f < next_action_) return;
        // The rate prompt first: one of its answers.
        if (exists(rt_, "obj_cartel_rate")) {
            // If the drawn answer cannot be tapped, obj_norate is tried before waiting.
            if (!tap_on(chance(0.5) ? "obj_norate" : "obj_sirate")) tap_on("obj_norate");
            wait(irand(10, 60));
            return;
        }
        // One draw again: 4% back key, 16% a stray touch, and the remaining 80% go on to the play
        // button.
        const double r = uniform(0, 1);
        if (r < 0.04) {
            back_key();  // the menu goes to the background
            wait(irand(10, 40));
            return;
        }
        if (r < 0.20) {
            // A stray touch somewhere in the menu (side buttons, totals, windows).
            tap({uniform(0, 1280), uniform(0, 720)});
            wait(irand(10, 80));
            return;
        }
        if (!play) return;
        // About 15% of the plays leave the reel where it stands. Such a game is an extra and takes
        // nothing off the current round.
        if (!chance(0.15) && !games_.empty()) {
            if (round_.empty()) {
                // Asked only when the round's list has run out and the player is back in the menu,
                // so the last game of the final round has had its turn before the run stops.
                if (o_.rounds > 0 && rounds_ >= o_.rounds) {
                    done_ = true;
                    return;
                }
                round_ = games_;
                std::shuffle(round_.begin(), round_.end(), rng_);
                ++rounds_;
                // rounds_ counts rounds begun, so reaching 2 means the first is over. This is the
                // baseline that the heap at the end is measured against.
                if (rounds_ == 2 && rep_.heap_warm_mb == 0) {
                    rep_.heap_warm_mb = heap_mb();
                    rep_.logs_warm_mb = logs_mb(rt_);
                }
            }
            // The reel's start has to be set before the tap below sets it turning.
            steer_to(round_.back());
            round_.pop_back();
        }
        tap_on("obj_play_ozz");
        wait(irand(10, 40));
    }

    void start_match() {
        match_ = Match{};
        match_->game = game_of(rt_.room());
        match_->room = rt_.room();
        match_->start_frame = rt_.frame();
        match_seconds_ = 0;
        // About 6% of matches get a frame, 60 to 2400 after the start, at which game() presses the
        // back key; -1 means none.
        back_at_ = chance(0.06) ? irand(60, 2400) : -1;
        // Each match gets a new autoplay seeded from the player's generator, so its presses differ
        // between matches but repeat with the same run seed.
        autoplay_.emplace(rng_());
        back_pressed_ = false;
        choose_players();
    }

    // Who plays this match, in turns per game: the computer on both sides at
    // levels drawn for each, the computer on one side against random presses
    // on the other, then random presses on both.
    void choose_players() {
        // Indexed by side, 1 red and 2 blue, as in bot_levels; entry 0 is not used.
        int levels[3] = {0, 0, 0};
        // A game opened through a set-up room (37) has its bots in its arena.
        if (o_.bots && kit::has_bot("room_juego" + std::to_string(match_->game))) {
            // The first match of a game finds 0 in the map, so the turns go 0, 1, 2, 0. Turn 2
            // enters neither branch and leaves both levels at 0, which is random against random.
            const int turn = turns_[match_->game]++ % 3;
            if (turn == 0) {
                levels[1] = static_cast<int>(irand(kit::kBotEasy, kit::kBotHard));
                levels[2] = static_cast<int>(irand(kit::kBotEasy, kit::kBotHard));
            } else if (turn == 1) {
                levels[irand(1, 2)] = static_cast<int>(irand(kit::kBotEasy, kit::kBotHard));
            }
        }
        set_bots(levels[1], levels[2]);
        // With no --bot levels, the menu's one-player switch (which the stray
        // taps may have turned on) decides blue.
        match_->red_bot = kit::bot_level(1);
        match_->blue_bot = kit::bot_level(2);
    }
    // As `zorbling --bot`: the computer's levels for red and blue (0: none).
    void set_bots(int red, int blue) {
        rt_.bot_levels[1] = red;
        rt_.bot_levels[2] = blue;
    }

    void end_match(Match::End end) {
        if (!match_) return;
        // The match is copied and match_ emptied first, so a later call for the same match returns
        // at once and it is counted a single time.
        Match m = *match_;
        match_.reset();
        // The levels are cleared between matches; choose_players() sets them again for the next.
        set_bots(0, 0);
        m.end = end;
        m.frames = rt_.frame() - m.start_frame;
        m.seconds = match_seconds_;
        GameStats& g = rep_.games[m.game];
        g.matches++;
        if (end == Match::End::Won) {
            g.won++;
            // Only won matches add to the time, because table() divides it by the number won.
            g.total_seconds += m.seconds;
            g.longest_seconds = std::max(g.longest_seconds, m.seconds);
        } else if (end == Match::End::Back) {
            g.back++;
        } else if (end == Match::End::Long) {
            g.long_++;
        }
        g.points += m.red + m.blue;
        if (m.red_bot || m.blue_bot) {
            g.bot_matches++;
            if (end == Match::End::Won) g.bot_won++;
        }
        if (o_.verbose)
            std::printf(
                "%8ld  game %2d  %-18s %-4s v %-4s %7.1f s  %d:%d (last point at %.1f s)  %s\n",
                m.start_frame, m.game, m.room.c_str(), player_name(m.red_bot),
                player_name(m.blue_bot), m.seconds, m.red, m.blue, m.last_point_seconds,
                end == Match::End::Won    ? "won"
                : end == Match::End::Back ? "left by the back key"
                : end == Match::End::Long ? "left at the time limit"
                                          : "running at the end");
        rep_.matches.push_back(m);
    }

    void game() {
        const long f = rt_.frame();
        // This returns before start_match(), so a visit to an empty room is not counted as a
        // match.
        if (!zr::RoomRegistry::get().defined(rt_.room())) {
            // A game not built yet: its room is empty. Back to the menu.
            if (f - room_since_ > 30) back_key();
            return;
        }
        const bool overlay = exists(rt_, "obj_win");
        // The overlay is looked up first: while it is still showing after a match, no new one may
        // begin. After a restart it goes away and the next call opens a match in the same room.
        if (!match_ && !overlay) start_match();
        if (overlay) {
            if (match_) end_match(Match::End::Won);
            on_overlay();
            return;
        }
        overlay_since_ = -1;
        if (match_seconds_ > o_.match_limit_seconds) {
            back_key();
            // Closed here as Long, before the room changes, so that entered() finds no match and
            // does not count it as Back.
            end_match(Match::End::Long);
            return;
        }
        if (back_at_ >= 0 && f - match_->start_frame >= back_at_) {
            // Cleared so that the key is pressed once and not on every frame from here on.
            back_at_ = -1;
            back_key();
            return;
        }
        // An instruction card: now and then a tap on it (game 32's goes at a tap).
        if (f >= next_action_ && (f & 15) == 0 && card_shown()) {
            tap({uniform(440, 840), uniform(200, 520)});
            wait(irand(30, 120));
            return;
        }
        // The players: the autoplay's presses as fingers on the hold buttons
        // of the sides the computer does not play.
        autoplay_->feed(f, [this](int key, bool down) {
            // The autoplay is fed for both sides whoever plays; presses for a side with a computer
            // level are dropped here.
            if (!kit::bot_level(key == zr::KEY_F1 ? 1 : 2)) finger(key, down);
        });
    }

    bool card_shown() {
        for (zr::Entity* e : rt_.entities()) {
            const std::string& t = e->type().name;
            // Any type starting with obj_cartel counts as a card, except the menu's rate prompt,
            // which menu() answers.
            if (t.rfind("obj_cartel", 0) == 0 && t != "obj_cartel_rate") return true;
        }
        return false;
    }

    void finger(int key, bool down) {
        const int side = key == zr::KEY_F1 ? 0 : 1;
        const long id = side == 0 ? kFingerRed : kFingerBlue;
        if (!down) {
            rt_.finger_up(id);
            return;
        }
        for (const zr::KeyRegion& r : rt_.key_regions()) {
            if (r.key != key) continue;
            // The first region with this key is used, at a random point one unit inside its edges,
            // so a region has to be more than 2 units wide and high.
            rt_.finger_down(id, uniform(r.x + 1, r.x + r.w - 1), uniform(r.y + 1, r.y + r.h - 1));
            return;
        }
        // No button on screen for this side (a card, the overlay coming): a
        // touch on that side's half of the screen.
        rt_.finger_down(id, side == 0 ? uniform(20, 620) : uniform(660, 1260), uniform(300, 700));
    }

    void on_overlay() {
        const long f = rt_.frame();
        if (overlay_since_ < 0) {
            overlay_since_ = f;
            lift_player_fingers();
            // Next, restart, home, or leave it to its five-second timeout.
            const double r = uniform(0, 1);
            // The bounds give 32% next, 30% restart, 23% home, 12% the timeout and 3% the back
            // key. A draw of 0.70 is past 0.62 and below 0.85, so it is 2, home.
            choice_ = r < 0.32 ? 0 : r < 0.62 ? 1 : r < 0.85 ? 2 : r < 0.97 ? 3 : 4;
            wait(irand(20, 200));
            return;
        }
        // The timeout is 300 frames; a button press takes 20 more at most.
        if (f - overlay_since_ > 600) {
            fail("the overlay is still up after 600 frames");
            overlay_since_ = f;
            return;
        }
        // The choice is carried out once: it becomes -1 below, and the calls that follow only
        // watch for the overlay staying too long.
        if (f < next_action_ || choice_ < 0) return;
        switch (choice_) {
            case 0:
                if (tap_on("obj_siguiente")) expect_ = "game";
                break;
            case 1:
                if (tap_on("obj_restart")) expect_restart();
                break;
            case 2:
                if (tap_on("obj_home")) expect_ = "room0_ozz";
                break;
            case 3:
                expect_ = "room0_ozz";  // the timeout
                break;
            case 4:
                back_key();
                expect_ = "room0_ozz";
                break;
        }
        choice_ = -1;
    }

    // A restart stays in the room: the overlay must be gone soon after.
    void expect_restart() {
        // check() watches this mark. It is dropped as soon as obj_win is gone, and more than 120
        // frames with the overlay still there is a failure.
        restart_tapped_ = rt_.frame();
        expect_.clear();
    }

    // ---- checks after every frame ------------------------------------------------------

    void check() {
        if (match_) {
            // Game time adds up frame by frame at the rate of the moment: 120 frames at 60 a
            // second are 2 seconds. The max keeps a rate of 0 from dividing by zero.
            match_seconds_ += 1.0 / std::max(1, rt_.fps());
            const std::string g = std::to_string(match_->game);
            const int red = rt_.global("puntajej1j" + g).as_int();
            const int blue = rt_.global("puntajej2j" + g).as_int();
            // Compared with the old totals, so this must come before they are raised below.
            if (red + blue > match_->red + match_->blue)
                match_->last_point_seconds = match_seconds_;
            // The highest value seen is kept, so a score set back to zero does not wipe out the
            // points already counted.
            match_->red = std::max(match_->red, red);
            match_->blue = std::max(match_->blue, blue);
        }
        const int n = rt_.entity_count();
        if (n > rep_.max_entities) {
            rep_.max_entities = n;
            rep_.max_entities_room = rt_.room();
        }
        // Asking for a defined room keeps the map from gaining a row for a game that is not built.
        if (const int g = game_of(rt_.room()); g > 0 && zr::RoomRegistry::get().defined(rt_.room()))
            rep_.games[g].max_entities = std::max(rep_.games[g].max_entities, n);
        if (n > o_.max_entities && !too_many_) {
            too_many_ = true;
            fail(num(n) + " entities");
        }
        if (restart_tapped_ >= 0 && rt_.frame() - restart_tapped_ > 120) {
            if (exists(rt_, "obj_win")) fail("the restart button did not restart the match");
            restart_tapped_ = -1;
        }
        if (restart_tapped_ >= 0 && !exists(rt_, "obj_win")) restart_tapped_ = -1;
        // Walking every entity is costly, so positions and controllers are checked on one frame in
        // 64. Entities no longer alive are passed over.
        if ((rt_.frame() & 63) == 0) {
            for (zr::Entity* e : rt_.entities()) {
                if (!e->alive() ||
                    (std::isfinite(e->x) && std::isfinite(e->y) && std::isfinite(e->angle) &&
                     std::isfinite(e->xscale) && std::isfinite(e->yscale)))
                    continue;
                const std::string t = e->type().name;
                // insert says whether the type is new to the set, which gives one failure per type
                // rather than one per entity and check.
                if (bad_types_.insert(t).second) fail(t + " has a position that is not a number");
            }
            if (rt_.room() != "room_prev_pol" && rt_.room() != "room_privacypol") {
                zr::TypeInfo* madre = type("obj_madre");
                // With no such type registered the count is taken as 1, so the check passes.
                const int c = madre ? rt_.count_of(*madre) : 1;
                if (c != 1 && !madre_reported_) {
                    madre_reported_ = true;
                    fail(num(c) + " controllers");
                }
            }
        }
        if ((rt_.frame() & 1023) == 0) {
            // A sample on one frame in 1024, so a short peak between two samples does not show.
            rep_.heap_peak_mb = std::max(rep_.heap_peak_mb, heap_mb());
            rep_.rss_peak_mb = std::max(rep_.rss_peak_mb, rss_mb());
        }
    }

    const Options& o_;
    Report& rep_;
    std::mt19937_64 rng_;
    std::string dir_;
    bool own_dir_ = false;
    zr::Runtime rt_;
    // round_ holds the games still to be opened in this round, taken from the back; it is refilled
    // from games_ when empty.
    std::vector<int> games_, round_;
    int rounds_ = 0;
    bool done_ = false;

    std::string last_room_;
    long room_since_ = 0, next_action_ = 0;
    // Frames at which the tap and the back key are released; -1 when they are not down.
    long tap_up_ = -1, back_up_ = -1;
    long spin_started_ = -1;

    // Empty between matches, and during the overlay once the win is counted.
    std::optional<Match> match_;
    double match_seconds_ = 0;
    long back_at_ = -1;
    bool back_pressed_ = false;
    std::optional<zr::Autoplay> autoplay_;
    std::map<int, int> turns_;  // matches begun per game, for who plays the next

    long overlay_since_ = -1;
    // What to do at the overlay, 0 to 4 as in on_overlay(); -1 once done.
    int choice_ = -1;
    std::string expect_;
    long restart_tapped_ = -1;

    double heap_start_ = 0;
    // These two and bad_types_ keep a lasting fault from filling the failure list, which ends the
    // run at 20 entries.
    bool too_many_ = false, madre_reported_ = false;
    std::set<std::string> bad_types_;
};

}  // namespace

std::vector<int> built_games() {
    std::vector<int> out;
    zr::RoomRegistry& reg = zr::RoomRegistry::get();
    for (int g = 1; g <= kGames; ++g) {
        const std::string base = "room_juego" + std::to_string(g);
        // Game 37 counts with either of its rooms, as it can be opened through a set-up room.
        if (reg.defined(base) || (g == 37 && reg.defined("room_vars_manitas"))) out.push_back(g);
    }
    return out;
}

Report run_road(const Options& o) {
    Report rep;
    // Declared after rep, so it is destroyed first and its reference to the report stays valid
    // throughout.
    Road road(o, rep);
    road.run();
    return rep;
}

std::string Report::table() const {
    std::ostringstream s;
    char b[512];
    std::snprintf(b, sizeof b, "%-6s %7s %5s %5s %5s %5s %7s %7s %8s %10s %8s\n", "game", "matches",
                  "won", "back", "long", "bots", "bot won", "points", "mean s", "longest s",
                  "entities");
    s << b;
    for (const auto& [g, st] : games) {
        // The widths match those of the heading line; change both together or the columns drift.
        // The mean is over won matches and prints 0.0 when there are none, which also avoids a
        // division by zero.
        std::snprintf(b, sizeof b, "%-6d %7d %5d %5d %5d %5d %7d %7d %8.1f %10.1f %8d\n", g,
                      st.matches, st.won, st.back, st.long_, st.bot_matches, st.bot_won, st.points,
                      st.won ? st.total_seconds / st.won : 0.0, st.longest_seconds,
                      st.max_entities);
        s << b;
    }
    std::snprintf(b, sizeof b,
                  "%ld frames in %.1f s; at most %d entities (%s); live heap %.1f MB after the "
                  "first round, %.1f MB at the end, %.1f MB at most; resident at most %.1f MB; "
                  "the runtime's logs hold %ld of %ld sounds played and %ld of %ld platform "
                  "calls (%.1f MB)\n",
                  frames, wall_seconds, max_entities, max_entities_room.c_str(), heap_warm_mb,
                  heap_end_mb, heap_peak_mb, rss_peak_mb, sounds_logged, sounds_played,
                  platform_calls_logged, platform_calls_made, logs_end_mb);
    s << b;
    return s.str();
}

}  // namespace soak
