// Device events to runtime input: touch, mouse, keyboard and game
// controllers. A pure mapping (SDL event + where the canvas sits in the
// window -> actions), so it is tested without a window.
//
// Keys on a shared keyboard (by scancode, repeats ignored):
//   red  (F1): F1, Left Shift, A        blue (F2): F2, Right Shift, L
//   back (8): Escape, AC Back           Enter (13), space (32), other letters 'A'..'Z'
//   F11 or Alt+Enter: toggle fullscreen
// Game controllers: the first connected is red, the second blue; any face
// button, shoulder button or trigger holds the side's key; Back is the back key.
// The mouse acts as one finger (id -1) while its left button is down; the
// mouse events SDL makes from touches are ignored.
#pragma once

#include <SDL.h>

#include <array>
#include <set>
#include <vector>

namespace zr {

class Runtime;

// Where the 1280 x 720 canvas sits in the window, in window coordinates
// (the same units as mouse events).
struct CanvasView {
    int window_w = 1280, window_h = 720;
    double x = 0, y = 0, w = 1280, h = 720;

    // The largest 16:9 rectangle centred in a window of this size.
    static CanvasView letterbox(int window_w, int window_h);
};

struct InputAction {
    enum Kind { FingerDown, FingerMove, FingerUp, Key, ToggleFullscreen } kind;
    long id = 0;          // finger
    double x = 0, y = 0;  // canvas pixels
    int source = 0;       // key source (one per physical key or button)
    int key = 0;
    bool down = false;
};

class InputMapper {
public:
    static constexpr long kMouseFinger = -1;
    // Key sources: 1000 + scancode for the keyboard, 2048 + 32 * slot + input
    // for the controllers (the driver script and autoplay use 2 and 3).
    static constexpr int kKeyboardSource = 1000;
    static constexpr int kControllerSource = 2048;

    // Appends the actions of one event.
    void map(const SDL_Event& e, const CanvasView& view, std::vector<InputAction>& out);

    // Controllers by joystick instance id. Returns the slot (0 red, 1 blue) or
    // -1 when both are taken. Removal appends the releases of what it held.
    int controller_added(SDL_JoystickID id);
    void controller_removed(SDL_JoystickID id, std::vector<InputAction>& out);
    int controller_slot(SDL_JoystickID id) const;

    // Lets go of every key and finger (focus lost).
    void release_all(std::vector<InputAction>& out);

    static void apply(Runtime& rt, const InputAction& a);

    // The key source of the first keyboard key that gives `key` (F1 -> the F1
    // key, back -> Escape, ...), or 0 when no key of the keyboard gives it.
    static int keyboard_source(int key);

private:
    void key(int source, int key, bool down, std::vector<InputAction>& out);

    std::array<SDL_JoystickID, 2> slots_{-1, -1};
    std::set<std::pair<int, int>> held_;  // (source, key) held now
    std::set<long> fingers_;              // fingers down
    bool mouse_down_ = false;
};

}  // namespace zr
