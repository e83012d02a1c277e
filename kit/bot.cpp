#include "kit/bot.h"

#include <cmath>
#include <map>

#include "kit/shared.h"

namespace kit {

namespace {

// Reaction times of people who play such games: a beginner, a good player,
// a quick one.
constexpr BotSkill kSkills[kBotLevels + 1] = {
    {0, 0, 0, false, 0, 0},           // off
    {350, 550, 1.5, false, 90, 130},  // easy: about 4.5 taps a second
    {220, 350, 0.5, false, 70, 95},   // fair: about 6
    {150, 220, 0.15, true, 55, 70},   // hard: about 8
};

// A room's function, and the types of its own key buttons where its game has
// no hold buttons (null otherwise).
struct RoomBot {
    BotFn fn = nullptr;
    zr::TypeInfo& (*buttons[3])() = {nullptr, nullptr, nullptr};
};

std::map<std::string, RoomBot>& registry() {
    static std::map<std::string, RoomBot> r;
    return r;
}

const int kSideKey[3] = {0, zr::KEY_F1, zr::KEY_F2};

}  // namespace

// One side's seat at the table: the bot, what it asked for, and when that
// comes.
struct BotSeat {
    Bot bot;
    bool seeded = false;
    int button = 0;        // id of the side's hold button this rally
    bool pending = false;  // a change is on its way
    long due = 0;          // the frame it comes
    bool pressed = false;  // the computer's source holds the key

    void draw_lead(double fps) {
        const BotSkill& s = bot.skill();
        const double ms = bot.mashing ? bot.uniform(s.tap_min_ms, s.tap_max_ms)
                                      : bot.uniform(s.react_min_ms, s.react_max_ms);
        bot.lead = std::max(1, static_cast<int>(std::lround(ms * fps / 1000.0)));
    }
    void press(int key, bool down) {
        if (pressed != down) zr::computer_press(key, down);
        pressed = down;
    }
};

namespace {

struct BotTable {
    BotSeat seats[3];
    int solo = 0;  // the menu's choice for blue
};

BotTable& table() {
    return zr::attachment<BotTable>("kit.bots");
}

// The entity that holds the side's key region in this room: its hold button,
// or the button of the game's own kind that its bot registration names.
const zr::Entity* side_button(int side) {
    auto it = registry().find(zr::room());
    if (it != registry().end() && it->second.buttons[side])
        return zr::first_of(it->second.buttons[side]());
    return side == 1 ? static_cast<const zr::Entity*>(zr::first<obj_boton_base1>())
                     : static_cast<const zr::Entity*>(zr::first<obj_boton_base2>());
}

// Every frame, before its input is read: each side the computer plays looks
// at the arena and presses or lets go.
void run_bots() {
    BotTable& t = table();
    const long now = zr::frame_number();
    for (int side = 1; side <= 2; ++side) {
        BotSeat& seat = t.seats[side];
        const int key = kSideKey[side];
        const int level = bot_level(side);
        zr::computer_key(key, level > 0);
        if (level == 0) {
            seat.press(key, false);
            seat.pending = false;
            continue;
        }
        Bot& b = seat.bot;
        if (!seat.seeded || b.level != level) {
            b.reseed(zr::run_seed() * 2654435761u + static_cast<uint64_t>(side) * 97 + level);
            b.level = level;
            b.side = side;
            seat.seeded = true;
            seat.draw_lead(zr::fps());
        }
        const zr::Entity* button = side_button(side);
        const int id = button ? button->id() : 0;
        if (id != seat.button) {  // a new rally: a fresh look, the key let go
            seat.button = id;
            b.forget();
            seat.pending = false;
            b.down = false;
            b.held = b.up = 0;
            seat.press(key, false);
        }
        auto it = registry().find(zr::room());
        b.mashing = false;
        const bool want = it != registry().end() && button && !match_over() && it->second.fn(b);
        // A change once decided comes, a reaction time later, as a hand once
        // sent does not stop halfway.
        if (want != b.down && !seat.pending) {
            seat.pending = true;
            seat.due = now + b.lead;
        }
        if (seat.pending && now >= seat.due) {
            seat.pending = false;
            b.down = !b.down;
            b.held = b.up = 0;
            seat.draw_lead(zr::fps());
        }
        // Under the overlay the key goes up at once, as a hand leaves the
        // screen when the match is over.
        if (match_over() || !button) b.down = false;
        seat.press(key, b.down);
        if (b.down)
            ++b.held;
        else
            ++b.up;
    }
}

const bool kHooked = (zr::add_frame_hook(&run_bots), true);

}  // namespace

const BotSkill& bot_skill(int level) {
    return kSkills[std::clamp(level, 0, kBotLevels)];
}

const char* bot_level_name(int level) {
    switch (level) {
        case kBotEasy:
            return "easy";
        case kBotFair:
            return "fair";
        case kBotHard:
            return "hard";
        default:
            return "off";
    }
}

double Bot::uniform(double a, double b) {
    const double u = static_cast<double>(rng_() >> 11) * (1.0 / 9007199254740992.0);
    return a + (b - a) * u;
}

double Bot::gauss() {
    // Box-Muller, one value per call.
    const double u1 = std::max(uniform(0, 1), 1e-12), u2 = uniform(0, 1);
    return std::sqrt(-2 * std::log(u1)) * std::cos(2 * zr::kPi * u2);
}

BotRegistration::BotRegistration(const char* room, BotFn fn) {
    (void)kHooked;
    registry()[room].fn = fn;
}

BotRegistration::BotRegistration(const char* room, BotFn fn, zr::TypeInfo& (*red_button)(),
                                 zr::TypeInfo& (*blue_button)())
    : BotRegistration(room, fn) {
    registry()[room].buttons[1] = red_button;
    registry()[room].buttons[2] = blue_button;
}

void Turning::watch(const Bot& b, double facing, double expected) {
    const bool up_now = !b.down;
    if (!seen) {
        rate = expected;
    } else if (up_now && last_up) {
        const double d = zr::angle_difference(facing, last);
        if (std::fabs(d) > 0.01 && std::fabs(d) < 45) rate = d;
    }
    last = facing;
    last_up = up_now;
    seen = true;
}

double Turning::frames_to(double facing, double dir) const {
    if (std::fabs(rate) < 1e-6) return 1e9;
    double d = zr::angle_difference(dir, facing);  // -180..180, ccw positive
    if (rate < 0) d = -d;
    if (d < 0) d += 360;
    return d / std::fabs(rate);
}

bool steer(const Bot& b, const Turning& t, double facing, double dir, double release_tol) {
    if (!b.down) {
        // It turns one step a frame: ask in the frame or two before the
        // reaction time would bring the press past the direction.
        const double f = t.frames_to(facing, dir);
        return f <= b.lead + 0.5 && f > b.lead - 1.5;
    }
    return std::fabs(zr::angle_difference(dir, facing)) < release_tol;
}

bool has_bot(const std::string& room) {
    return registry().count(room) != 0;
}

int bot_level(int side) {
    if (zr::driver_bots()) return std::clamp(zr::driver_bot_level(side), 0, kBotLevels);
    return side == 2 ? table().solo : 0;
}

int solo_level() {
    return table().solo;
}

void set_solo_level(int level) {
    table().solo = std::clamp(level, 0, kBotLevels);
}

void draw_bot_badge(const obj_boton_base& button) {
    const int side = button.key() == zr::KEY_F1 ? 1 : button.key() == zr::KEY_F2 ? 2 : 0;
    // The badge sits on the button's upper edge and travels with it.
    draw_bot_badge(side, button.x, button.y - 70);
}

void draw_bot_badge(int side, double x, double y) {
    if (side != 1 && side != 2) return;
    if (bot_level(side) == 0) return;
    zr::draw_sprite("spr_bot_badge", bot_level(side) - 1, x, y);
}

}  // namespace kit
