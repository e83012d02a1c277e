// Device events to runtime input: touch through the letterbox, the mouse as
// one finger, keyboard aliases and controllers feeding F1 and F2.
#include "runtime/input_map.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/harness.h"

// Checks how InputMapper turns SDL events into lists of InputAction, both alone and applied to a
// running Sim. Builders fill zeroed SDL events; map reads one together with a canvas view and
// appends to the caller's vector, which is why tests clear it between steps. Where a runtime takes
// part, each action goes through apply, and a frame must run before the key state is read. The
// mapper remembers fingers, keys and controllers between events, so the tests make a new one for
// each case. The room is empty, so nothing but the input acts.
ZR_ROOM(room_fixture_input) {}

namespace {

using zr::InputAction;
using zr::InputMapper;

// nx and ny are fractions of the window from 0 to 1, as SDL reports touches, so a test's expected
// position depends on the view passed to map.
SDL_Event finger(Uint32 type, SDL_FingerID id, float nx, float ny) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = nx;
    e.tfinger.y = ny;
    return e;
}

// Unlike a finger, the mouse reports window pixels. The default id stands for an ordinary mouse;
// SDL_TOUCH_MOUSEID marks the mouse events SDL makes out of touches.
SDL_Event mouse_button(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouse_motion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// A nonzero repeat marks the auto-repeat of a key already down, which must not count as a second
// press.
SDL_Event key(Uint32 type, SDL_Scancode sc, Uint16 mod = 0, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = sc;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}

// The id has to be one that controller_added gave a side to; a button from another controller
// yields no action.
SDL_Event pad_button(Uint32 type, SDL_JoystickID which, Uint8 button) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.which = which;
    e.cbutton.button = button;
    return e;
}

SDL_Event pad_axis(SDL_JoystickID which, Uint8 axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = which;
    e.caxis.axis = axis;
    e.caxis.value = value;
    return e;
}

// The key actions of a list, as (key, down) pairs.
std::vector<std::pair<int, bool>> keys(const std::vector<InputAction>& a) {
    // Finger and fullscreen actions are dropped and the order is kept, so a whole sequence of
    // presses and releases can be compared at once.
    std::vector<std::pair<int, bool>> out;
    for (const InputAction& x : a)
        if (x.kind == InputAction::Key) out.push_back({x.key, x.down});
    return out;
}

TEST(InputMap, LetterboxCentresTheCanvas) {
    // The smaller of the two scales wins: 1000 / 1280 = 0.78125 against 800 / 720 = 1.11. The
    // height is then 720 * 0.78125 = 562.5, and the 237.5 left over are split into two bars of
    // 118.75, without rounding.
    const zr::CanvasView tall = zr::CanvasView::letterbox(1000, 800);  // bars above and below
    EXPECT_DOUBLE_EQ(tall.x, 0);
    EXPECT_DOUBLE_EQ(tall.w, 1000);
    EXPECT_DOUBLE_EQ(tall.h, 562.5);
    EXPECT_DOUBLE_EQ(tall.y, 118.75);
    // Here the height limits the scale to 1, and the 720 spare pixels of width give 360 on each
    // side.
    const zr::CanvasView wide = zr::CanvasView::letterbox(2000, 720);  // bars left and right
    EXPECT_DOUBLE_EQ(wide.x, 360);
    EXPECT_DOUBLE_EQ(wide.w, 1280);
}

TEST(InputMap, FingersMapThroughTheLetterboxAndClampToTheCanvas) {
    InputMapper m;
    const zr::CanvasView v = zr::CanvasView::letterbox(1000, 800);
    std::vector<InputAction> a;
    m.map(finger(SDL_FINGERDOWN, 5, 0.1f, 0.5f), v, a);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].kind, InputAction::FingerDown);
    EXPECT_EQ(a[0].id, 5);
    EXPECT_NEAR(a[0].x, 128, 1e-3);  // 100 px of 1000 -> 128 of 1280
    EXPECT_NEAR(a[0].y, 360, 1e-3);  // the window's middle is the canvas' middle
    a.clear();
    m.map(finger(SDL_FINGERMOTION, 5, 0.5f, 0.05f), v, a);  // up in the top bar
    ASSERT_EQ(a.size(), 1u);
    EXPECT_NEAR(a[0].x, 640, 1e-3);
    // 0.05 of 800 is 40, above the canvas that starts at 118.75. Unclamped this would be (40 -
    // 118.75) / 0.78125, about -101, so it is held at the edge.
    EXPECT_EQ(a[0].y, 0);
    a.clear();
    m.map(finger(SDL_FINGERMOTION, 6, 0.5f, 0.5f), v, a);  // never went down
    m.map(finger(SDL_FINGERUP, 6, 0.5f, 0.5f), v, a);
    EXPECT_TRUE(a.empty());
}

TEST(InputMap, TwoFingersHoldTwoRegionsAndOneLifts) {
    zt::Sim sim;
    sim.rt.add_key_region(0, 328, 500, 392, zr::KEY_F1);
    // Regions are given as left, top, width and height: 780 + 500 reaches the right edge at 1280
    // and 328 + 392 the bottom at 720.
    sim.rt.add_key_region(780, 328, 500, 392, zr::KEY_F2);
    InputMapper m;
    // Exactly twice the canvas, so there are no bars and fractions map straight: (0.1, 0.8) is
    // (128, 576), inside the first region, and (0.9, 0.8) is (1152, 576), inside the second.
    const zr::CanvasView v = zr::CanvasView::letterbox(2560, 1440);
    auto feed = [&](const SDL_Event& e) {
        std::vector<InputAction> a;
        m.map(e, v, a);
        for (const InputAction& x : a) InputMapper::apply(sim.rt, x);
    };
    sim.start("room_fixture_input");
    feed(finger(SDL_FINGERDOWN, 1, 0.1f, 0.8f));  // red half, bottom
    feed(finger(SDL_FINGERDOWN, 2, 0.9f, 0.8f));  // blue half
    sim.run(1);
    EXPECT_TRUE(sim.rt.key_held(zr::KEY_F1));
    EXPECT_TRUE(sim.rt.key_held(zr::KEY_F2));
    feed(finger(SDL_FINGERUP, 1, 0.1f, 0.8f));
    sim.run(1);
    EXPECT_FALSE(sim.rt.key_held(zr::KEY_F1));
    // A release is reported for the frame in which it happens, so it is read right after that one
    // frame.
    EXPECT_TRUE(sim.rt.key_released(zr::KEY_F1));
    EXPECT_TRUE(sim.rt.key_held(zr::KEY_F2));
    // The finger slides out of its region: the key goes up though it still touches.
    feed(finger(SDL_FINGERMOTION, 2, 0.5f, 0.2f));
    sim.run(1);
    EXPECT_FALSE(sim.rt.key_held(zr::KEY_F2));
    // The finger is now at (640, 144), above the region's top edge at 328. Only the key follows
    // the region; the list of touches still has this finger.
    EXPECT_EQ(sim.rt.fingers().size(), 1u);
}

TEST(InputMap, MouseIsOneFingerAndTouchMiceAreIgnored) {
    InputMapper m;
    const zr::CanvasView v = zr::CanvasView::letterbox(1280, 720);
    std::vector<InputAction> a;
    m.map(mouse_motion(10, 10), v, a);  // no button: nothing
    // SDL can send a mouse event for a touch it also reports as a finger. Mapping both would turn
    // one touch into two fingers.
    m.map(mouse_button(SDL_MOUSEBUTTONDOWN, 300, 200, SDL_TOUCH_MOUSEID), v, a);
    m.map(mouse_motion(310, 200, SDL_TOUCH_MOUSEID), v, a);
    EXPECT_TRUE(a.empty());
    m.map(mouse_button(SDL_MOUSEBUTTONDOWN, 300, 200), v, a);
    m.map(mouse_motion(320, 210), v, a);
    m.map(mouse_button(SDL_MOUSEBUTTONUP, 320, 210), v, a);
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[0].kind, InputAction::FingerDown);
    EXPECT_EQ(a[0].id, InputMapper::kMouseFinger);
    EXPECT_EQ(a[0].x, 300);
    EXPECT_EQ(a[1].kind, InputAction::FingerMove);
    EXPECT_EQ(a[1].y, 210);
    EXPECT_EQ(a[2].kind, InputAction::FingerUp);
}

TEST(InputMap, KeyboardAliases) {
    const struct {
        SDL_Scancode sc;
        int key;
    } table[] = {
        {SDL_SCANCODE_F1, zr::KEY_F1},
        {SDL_SCANCODE_LSHIFT, zr::KEY_F1},
        {SDL_SCANCODE_A, zr::KEY_F1},
        {SDL_SCANCODE_F2, zr::KEY_F2},
        {SDL_SCANCODE_RSHIFT, zr::KEY_F2},
        {SDL_SCANCODE_L, zr::KEY_F2},
        {SDL_SCANCODE_ESCAPE, zr::KEY_BACK},
        {SDL_SCANCODE_AC_BACK, zr::KEY_BACK},
        {SDL_SCANCODE_RETURN, zr::KEY_ENTER},
        {SDL_SCANCODE_SPACE, zr::KEY_SPACE},
        {SDL_SCANCODE_P, 'P'},
        {SDL_SCANCODE_Q, 'Q'},
    };
    // Keys have no position, so a default view is enough.
    const zr::CanvasView v;
    for (const auto& c : table) {
        // A new mapper for each row keeps a key held in one row from affecting the next, as
        // several rows give the same runtime key.
        InputMapper m;
        std::vector<InputAction> a;
        m.map(key(SDL_KEYDOWN, c.sc), v, a);
        m.map(key(SDL_KEYDOWN, c.sc, 0, 1), v, a);  // auto-repeat: nothing
        m.map(key(SDL_KEYUP, c.sc), v, a);
        EXPECT_EQ(keys(a), (std::vector<std::pair<int, bool>>{{c.key, true}, {c.key, false}}))
            << SDL_GetScancodeName(c.sc);
    }
    InputMapper m;
    std::vector<InputAction> a;
    m.map(key(SDL_KEYDOWN, SDL_SCANCODE_F11), v, a);
    m.map(key(SDL_KEYDOWN, SDL_SCANCODE_RETURN, KMOD_LALT), v, a);
    // The release of Enter is swallowed as well; otherwise the game would see a key go up that it
    // never saw go down.
    m.map(key(SDL_KEYUP, SDL_SCANCODE_RETURN, KMOD_LALT), v, a);
    ASSERT_EQ(a.size(), 2u);  // two toggles, no Enter for the game
    EXPECT_EQ(a[0].kind, InputAction::ToggleFullscreen);
    EXPECT_EQ(a[1].kind, InputAction::ToggleFullscreen);
}

TEST(InputMap, TwoKeysOfOneSideHoldUntilBothAreUp) {
    zt::Sim sim;
    sim.start("room_fixture_input");
    InputMapper m;
    const zr::CanvasView v;
    auto feed = [&](const SDL_Event& e) {
        std::vector<InputAction> a;
        m.map(e, v, a);
        for (const InputAction& x : a) InputMapper::apply(sim.rt, x);
    };
    // The handle is kept so the region can be taken away later. Without a region for F1, the
    // keyboard keys that stand for it press nothing.
    const int region = zr::add_key_region(0, 328, 500, 392, zr::KEY_F1);  // red's hold button
    feed(key(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT));
    feed(key(SDL_KEYDOWN, SDL_SCANCODE_A));
    // Left shift and A both give F1, which stays held while either is down, so lifting A alone
    // must not release it.
    feed(key(SDL_KEYUP, SDL_SCANCODE_A));
    sim.run(1);
    EXPECT_TRUE(sim.rt.key_held(zr::KEY_F1));
    feed(key(SDL_KEYUP, SDL_SCANCODE_LSHIFT));
    sim.run(1);
    EXPECT_FALSE(sim.rt.key_held(zr::KEY_F1));
    // Like a finger, a player's key presses nothing once the button has given
    // up its region (under the win overlay).
    zr::remove_key_region(region);
    feed(key(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT));
    sim.run(1);
    EXPECT_FALSE(sim.rt.key_held(zr::KEY_F1));
}

TEST(InputMap, ControllersFeedRedThenBlue) {
    InputMapper m;
    const zr::CanvasView v;
    // The result is the side: 0 feeds F1, 1 feeds F2, and -1 means no side was free. Adding a
    // known controller again returns its side instead of using up another.
    EXPECT_EQ(m.controller_added(7), 0);
    EXPECT_EQ(m.controller_added(9), 1);
    EXPECT_EQ(m.controller_added(11), -1);  // both sides taken
    EXPECT_EQ(m.controller_added(7), 0);    // the same one again
    std::vector<InputAction> a;
    m.map(pad_button(SDL_CONTROLLERBUTTONDOWN, 9, SDL_CONTROLLER_BUTTON_A), v, a);
    m.map(pad_button(SDL_CONTROLLERBUTTONDOWN, 11, SDL_CONTROLLER_BUTTON_A), v, a);  // no side
    // The trigger presses at 20000, stays held at 9000 and lets go at 100. Press and release have
    // separate limits, so a trigger resting near one of them does not flicker between down and up.
    m.map(pad_axis(7, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 20000), v, a);
    m.map(pad_axis(7, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 9000), v, a);  // still past release
    m.map(pad_axis(7, SDL_CONTROLLER_AXIS_LEFTX, 32000), v, a);        // sticks do nothing
    m.map(pad_axis(7, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 100), v, a);
    m.map(pad_button(SDL_CONTROLLERBUTTONDOWN, 7, SDL_CONTROLLER_BUTTON_BACK), v, a);
    EXPECT_EQ(
        keys(a),
        (std::vector<std::pair<int, bool>>{
            {zr::KEY_F2, true}, {zr::KEY_F1, true}, {zr::KEY_F1, false}, {zr::KEY_BACK, true}}));
    // Unplugged while held: its key goes up, and its side is free again.
    a.clear();
    // Controller 9 still has its A button down, and no release will come from it any more, so the
    // mapper has to make one. Controller 11 was refused earlier and gets the side only by being
    // added again.
    m.controller_removed(9, a);
    EXPECT_EQ(keys(a), (std::vector<std::pair<int, bool>>{{zr::KEY_F2, false}}));
    EXPECT_EQ(m.controller_added(11), 1);
}

TEST(InputMap, FocusLostLetsGoOfEverything) {
    InputMapper m;
    const zr::CanvasView v;
    std::vector<InputAction> a;
    m.map(key(SDL_KEYDOWN, SDL_SCANCODE_F2), v, a);
    m.map(finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f), v, a);
    a.clear();
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // Releases may go elsewhere once the window has lost focus, so the mapper makes them from what
    // it holds as down: first the key, then the finger.
    m.map(e, v, a);
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(keys(a), (std::vector<std::pair<int, bool>>{{zr::KEY_F2, false}}));
    EXPECT_EQ(a[1].kind, InputAction::FingerUp);
    EXPECT_EQ(a[1].id, 3);
}

}  // namespace

// A script's or a test's key takes the keyboard's way: F1 through the F1 key,
// held only while red's hold button has its region; other keys as they are.
TEST(InputMap, ScriptedKeysGoThroughTheKeyboardKeyThatGivesThem) {
    // Several keyboard keys give F1, but a scripted press needs one fixed source, and that is the
    // F1 key itself. A code that no keyboard key gives, such as 999, yields 0.
    EXPECT_EQ(InputMapper::keyboard_source(zr::KEY_F1),
              InputMapper::kKeyboardSource + SDL_SCANCODE_F1);
    EXPECT_EQ(InputMapper::keyboard_source(zr::KEY_F2),
              InputMapper::kKeyboardSource + SDL_SCANCODE_F2);
    EXPECT_EQ(InputMapper::keyboard_source(zr::KEY_BACK),
              InputMapper::kKeyboardSource + SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(InputMapper::keyboard_source('Q'), InputMapper::kKeyboardSource + SDL_SCANCODE_Q);
    EXPECT_EQ(InputMapper::keyboard_source(999), 0);

    zt::Sim sim;
    sim.start("room_fixture_input");
    zr::press_like_keyboard(sim.rt, zr::KEY_F1, true);
    zr::press_like_keyboard(sim.rt, zr::KEY_BACK, true);
    sim.run(1);
    EXPECT_FALSE(sim.rt.key_held(zr::KEY_F1)) << "no hold button, no F1";
    EXPECT_TRUE(sim.rt.key_held(zr::KEY_BACK));
    // F1 has been down since before the region existed. Adding the region turns it into a fresh
    // press on the next frame, and removing it gives a release although the key is still down.
    const int region = zr::add_key_region(0, 328, 500, 392, zr::KEY_F1);
    sim.run(1);
    EXPECT_TRUE(sim.rt.key_pressed(zr::KEY_F1))
        << "held since before: counts once the region is there";
    zr::remove_key_region(region);
    sim.run(1);
    EXPECT_TRUE(sim.rt.key_released(zr::KEY_F1));
    // The release seen above came from the missing region, so the keyboard key itself still has to
    // be let go.
    zr::press_like_keyboard(sim.rt, zr::KEY_F1, false);
    zr::press_like_keyboard(sim.rt, zr::KEY_BACK, false);
    sim.run(1);
    EXPECT_FALSE(sim.rt.key_held(zr::KEY_BACK));
}
