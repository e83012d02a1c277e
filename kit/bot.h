// The computer as a player: one side played through that side's key alone
// (press, hold, release), looking only at what a person sees on the screen.
//
// A game gives, for its room(s), one function that looks at the arena once a
// frame and says whether the side's key should be down now:
//
//   // games/gameNN/bots.cpp
//   #include "kit/bot.h"
//
//   namespace {
//   struct Aim { double error = 0; };      // remembered for the rally
//
//   bool play(kit::Bot& b) {
//       const auto* me = b.see<obj_jugador1j1, obj_jugador2j1>();
//       if (!me) return false;
//       Aim& m = b.memory<Aim>();           // fresh when the room (re)starts
//       // look b.lead frames ahead: a change asked for now comes that late
//       ...
//       return want_down;
//   }
//   }  // namespace
//
//   KIT_BOT(room_juegoNN, play);
//
// What the bot asks for reaches the game as a finger on the hold button
// would: through the key's region (so the button's travel, the result
// overlay and the instruction cards apply), a reaction time later. While the
// computer plays a side, that side's touches, keyboard keys and controller
// buttons are ignored. The bot never writes to an entity or a global.
//
// Levels: easy, fair and hard differ in how late the bot reacts (a reaction
// time drawn afresh after each change, from the level's range), in how far
// it misjudges (its aim and timing noise) and in whether it uses the game's
// tricks.
#pragma once

#include <any>
#include <random>
#include <string>

#include "kit/hold_button.h"
#include "runtime/api.h"

namespace kit {

enum BotLevel { kBotOff = 0, kBotEasy = 1, kBotFair = 2, kBotHard = 3 };
inline constexpr int kBotLevels = 3;

struct BotSkill {
    double react_min_ms, react_max_ms;  // reaction time, uniform in this range
    double noise;                       // scale of the misjudgements (1 = a beginner's)
    bool tricks;                        // uses the game's tricks
    // Half a tap while mashing (press to release, release to press), uniform
    // in this range: a hand that keeps tapping does not wait a reaction time
    // between taps.
    double tap_min_ms, tap_max_ms;
};
const BotSkill& bot_skill(int level);

// "easy", "fair", "hard" (and "off" for 0).
const char* bot_level_name(int level);

// One side's computer player, as the game's function sees it.
class Bot {
public:
    int side = 1;       // 1 red (F1), 2 blue (F2)
    int level = 2;      // kBotEasy .. kBotHard
    bool down = false;  // the key as the bot holds it now
    long held = 0;      // frames the key has been down (0 while it is up)
    long up = 0;        // frames since the key was let go (0 while it is down)
    int lead = 0;       // frames a change asked for now takes to come
    // Set by the game's function in a frame where it taps as fast as it can
    // (tug of war, zombie race, board breaking): the next change then comes
    // a tap's half later instead of a reaction time. Cleared before every call.
    bool mashing = false;

    const BotSkill& skill() const { return bot_skill(level); }
    bool tricks() const { return skill().tricks; }
    int rival() const { return side == 1 ? 2 : 1; }

    // The bot's own random draws (the game's draws stay as they would be).
    double uniform(double a, double b);
    double gauss();  // mean 0, deviation 1
    bool chance(double p) { return uniform(0, 1) < p; }
    // A misjudgement of about `amount` at this level (normal, deviation
    // amount * the level's noise).
    double misjudge(double amount) { return gauss() * amount * skill().noise; }

    // What is on the screen: the first entity of the side's type (T1 red, T2
    // blue) or of the rival's, read only.
    template <class T1, class T2>
    const zr::Entity* see() const {
        return side == 1 ? static_cast<const zr::Entity*>(zr::first<T1>())
                         : static_cast<const zr::Entity*>(zr::first<T2>());
    }
    template <class T1, class T2>
    const zr::Entity* see_rival() const {
        return side == 2 ? static_cast<const zr::Entity*>(zr::first<T1>())
                         : static_cast<const zr::Entity*>(zr::first<T2>());
    }

    // The game's own memory for this rally: a fresh T when the side's hold
    // button is new (room start or restart).
    template <class T>
    T& memory() {
        if (!memory_.has_value() || memory_.type() != typeid(T)) memory_ = T{};
        return std::any_cast<T&>(memory_);
    }

    // For the seat that runs the bot: its draws from this seed, and a fresh
    // memory for a new rally.
    void reseed(uint64_t seed) { rng_.seed(seed); }
    void forget() { memory_.reset(); }

private:
    std::mt19937_64 rng_;
    std::any memory_;
};

// A player that turns on the spot while its key is up and goes straight
// while it is down (the football, the creatures, the fliers, the ships):
// the bot watches how fast it turns and when it will face a direction.
struct Turning {
    double rate = 0;  // degrees a frame while the key is up (ccw positive)
    double last = 0;  // the facing seen last frame
    bool seen = false;
    bool last_up = false;

    // Every frame, with the direction the player faces now (drawn degrees);
    // `expected` is the turn rate to assume before one is seen.
    void watch(const Bot& b, double facing, double expected);
    // Frames until it faces `dir`, turning as it does now.
    double frames_to(double facing, double dir) const;
};

// Steering of such a player towards a direction: press so that the press
// lands when it faces `dir` (within `press_tol` degrees); while running,
// keep going while the direction stays within `release_tol` of the facing.
bool steer(const Bot& b, const Turning& t, double facing, double dir, double release_tol);

// Unit direction helpers in drawn degrees (0 right, counterclockwise, y down).
inline double dir_to(double x1, double y1, double x2, double y2) {
    return zr::point_direction(x1, y1, x2, y2);
}

// The function of a room: true = the side's key down now.
using BotFn = bool (*)(Bot&);

struct BotRegistration {
    BotRegistration(const char* room, BotFn fn);
    // A room whose buttons are of its game's own kind, not hold buttons:
    // the types of the entities that hold red's and blue's key regions.
    BotRegistration(const char* room, BotFn fn, zr::TypeInfo& (*red_button)(),
                    zr::TypeInfo& (*blue_button)());
};
#define KIT_BOT_CAT2(a, b) a##b
#define KIT_BOT_CAT(a, b) KIT_BOT_CAT2(a, b)
#define KIT_BOT(room, fn) \
    static const ::kit::BotRegistration KIT_BOT_CAT(kit_bot_, __LINE__)(#room, fn)
// The same for a room with buttons of its own: the computer plays while the
// side's button (an entity of type Red or Blue) exists, and a new one is a
// new rally, as for hold buttons.
#define KIT_BOT_BUTTONS(room, fn, Red, Blue)                             \
    static const ::kit::BotRegistration KIT_BOT_CAT(kit_bot_, __LINE__)( \
        #room, fn, &Red::type_info, &Blue::type_info)

// A room has a computer player.
bool has_bot(const std::string& room);

// Who plays a side now: 0 a person, else the computer's level. The driver's
// --bot decides both sides when given; otherwise the menu's one-player
// switch decides blue.
int bot_level(int side);
// The menu's one-player switch: the computer's level for blue (0 off).
int solo_level();
void set_solo_level(int level);

// The side's hold button shows that the computer plays it.
void draw_bot_badge(const obj_boton_base& button);
// The same badge for a button of a game's own kind: centred at (x, y).
void draw_bot_badge(int side, double x, double y);

}  // namespace kit
