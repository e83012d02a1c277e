/*
 * Turns SDL events into InputAction records, and those records into calls on the runtime. map()
 * takes one event, converts pointer positions through a CanvasView from letterbox(), and appends
 * what changed to the caller's list; apply() later plays an action into the game. What is held now
 * (keys by source, fingers, the mouse button) is kept between events, so repeated presses and
 * unmatched releases produce nothing. Controllers must be given a slot by controller_added()
 * before their events count.
 */
#include "runtime/input_map.h"

#include <algorithm>

#include "runtime/entity.h"
#include "runtime/runtime.h"

namespace zr {

namespace {

// Doubles, so that the divisions in letterbox() keep their fractions.
constexpr double kCanvasW = 1280, kCanvasH = 720;
// Triggers: held past the first value, let go below the second.
constexpr int kTriggerDown = 12000, kTriggerUp = 6000;
// Gives inputs 24 and 25, which stay inside the 32 source numbers of one controller slot.
constexpr int kTriggerInput = 24;  // + 0 left, + 1 right, after the buttons

// Returns the game key for a physical key, or 0 for a key the game has no use for. A and L are
// caught by the switch as side keys, so they don't reach the letter range below.
int keyboard_key(SDL_Scancode sc) {
    switch (sc) {
        case SDL_SCANCODE_F1:
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_A:
            return KEY_F1;
        case SDL_SCANCODE_F2:
        case SDL_SCANCODE_RSHIFT:
        case SDL_SCANCODE_L:
            return KEY_F2;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK:
            return KEY_BACK;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return KEY_ENTER;
        case SDL_SCANCODE_SPACE:
            return KEY_SPACE;
        default:
            break;
    }
    // Relies on SDL numbering the scancodes A to Z in a row: SDL_SCANCODE_D is 3 past A and gives
    // 'D'. Scancodes name positions, so the layout of the keyboard doesn't matter.
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return 'A' + (sc - SDL_SCANCODE_A);
    return 0;
}

bool side_button(Uint8 b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A:
        case SDL_CONTROLLER_BUTTON_B:
        case SDL_CONTROLLER_BUTTON_X:
        case SDL_CONTROLLER_BUTTON_Y:
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return true;
        default:
            return false;
    }
}

}  // namespace

CanvasView CanvasView::letterbox(int window_w, int window_h) {
    CanvasView v;
    v.window_w = std::max(1, window_w);
    v.window_h = std::max(1, window_h);
    const double k = std::min(v.window_w / kCanvasW, v.window_h / kCanvasH);
    v.w = kCanvasW * k;
    v.h = kCanvasH * k;
    v.x = (v.window_w - v.w) / 2;
    v.y = (v.window_h - v.h) / 2;
    return v;
}

// Emits an action only when the state of this source and key changes. Two physical keys for one
// game key have different sources, so each sends its own press and release.
void InputMapper::key(int source, int k, bool down, std::vector<InputAction>& out) {
    const auto sk = std::make_pair(source, k);
    // insert() fails when the pair is already held and erase() returns 0 when it isn't: both mean
    // nothing changed.
    if (down ? !held_.insert(sk).second : held_.erase(sk) == 0) return;
    InputAction a{InputAction::Key};
    a.source = source;
    a.key = k;
    a.down = down;
    out.push_back(a);
}

void InputMapper::map(const SDL_Event& e, const CanvasView& view, std::vector<InputAction>& out) {
    // Window coordinates to canvas pixels, clamped: a finger in a letterbox
    // bar counts at the canvas edge.
    auto canvas = [&view](double wx, double wy, double& cx, double& cy) {
        // With y = 60 and h = 1080, a touch at wy = 30 gives (30 - 60) / 1080 * 720 = -20, clamped
        // to 0.
        cx = std::clamp((wx - view.x) / view.w * kCanvasW, 0.0, kCanvasW);
        cy = std::clamp((wy - view.y) / view.h * kCanvasH, 0.0, kCanvasH);
    };
    switch (e.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const long id = static_cast<long>(e.tfinger.fingerId);
            if (id == kMouseFinger) return;  // that id belongs to the mouse
            InputAction a{InputAction::FingerMove};
            a.id = id;
            // SDL gives touch positions as fractions of the window, so they are scaled to window
            // units first.
            canvas(e.tfinger.x * view.window_w, e.tfinger.y * view.window_h, a.x, a.y);
            if (e.type == SDL_FINGERDOWN) {
                fingers_.insert(id);
                a.kind = InputAction::FingerDown;
            } else if (e.type == SDL_FINGERUP) {
                // A finger already let go by release_all() sends its real release later; that one
                // is dropped here.
                if (!fingers_.erase(id)) return;
                a.kind = InputAction::FingerUp;
            } else if (!fingers_.count(id)) {
                return;
            }
            out.push_back(a);
            return;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            // Drops a second press, and a release after release_all() has already lifted the mouse
            // finger.
            if (down == mouse_down_) return;
            mouse_down_ = down;
            InputAction a{down ? InputAction::FingerDown : InputAction::FingerUp};
            a.id = kMouseFinger;
            canvas(e.button.x, e.button.y, a.x, a.y);
            out.push_back(a);
            return;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouse_down_) return;
            InputAction a{InputAction::FingerMove};
            a.id = kMouseFinger;
            canvas(e.motion.x, e.motion.y, a.x, a.y);
            out.push_back(a);
            return;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const SDL_Scancode sc = e.key.keysym.scancode;
            const bool down = e.type == SDL_KEYDOWN;
            if (down && e.key.repeat) return;
            const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
            // Returns before the key mapping, so Alt+Enter doesn't also press Enter. The release
            // that follows finds nothing held and is dropped by key().
            if (down && (sc == SDL_SCANCODE_F11 || (alt && sc == SDL_SCANCODE_RETURN))) {
                out.push_back(InputAction{InputAction::ToggleFullscreen});
                return;
            }
            if (const int k = keyboard_key(sc)) key(kKeyboardSource + sc, k, down, out);
            return;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const int slot = controller_slot(e.cbutton.which);
            if (slot < 0) return;
            const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            // Button 9 of the blue controller (slot 1) gets 2048 + 32 + 9 = 2089.
            const int src = kControllerSource + 32 * slot + e.cbutton.button;
            if (side_button(e.cbutton.button))
                key(src, slot == 0 ? KEY_F1 : KEY_F2, down, out);
            else if (e.cbutton.button == SDL_CONTROLLER_BUTTON_BACK)
                key(src, KEY_BACK, down, out);
            return;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const int slot = controller_slot(e.caxis.which);
            const int axis = e.caxis.axis;
            if (slot < 0 || (axis != SDL_CONTROLLER_AXIS_TRIGGERLEFT &&
                             axis != SDL_CONTROLLER_AXIS_TRIGGERRIGHT))
                return;
            const int src = kControllerSource + 32 * slot + kTriggerInput +
                            (axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
            const int k = slot == 0 ? KEY_F1 : KEY_F2;
            // Between the two limits nothing is sent and the trigger keeps its state, so a value
            // trembling around one limit doesn't make it flicker. key() drops the repeats while
            // the trigger moves further.
            if (e.caxis.value >= kTriggerDown) key(src, k, true, out);
            if (e.caxis.value < kTriggerUp) key(src, k, false, out);
            return;
        }
        case SDL_WINDOWEVENT:
            // Releases made while another window has the focus may not arrive, which would leave
            // keys stuck down.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) release_all(out);
            return;
        default:
            return;
    }
}

// Adding a known controller again returns its present slot. A new one takes the lowest free slot,
// so it becomes red if red was unplugged.
int InputMapper::controller_added(SDL_JoystickID id) {
    if (int s = controller_slot(id); s >= 0) return s;
    for (int s = 0; s < 2; ++s)
        if (slots_[static_cast<size_t>(s)] < 0) {
            slots_[static_cast<size_t>(s)] = id;
            return s;
        }
    return -1;
}

// Finds what the controller held by its source range, for slot 1 from 2080 up to but not including
// 2112.
void InputMapper::controller_removed(SDL_JoystickID id, std::vector<InputAction>& out) {
    const int slot = controller_slot(id);
    if (slot < 0) return;
    slots_[static_cast<size_t>(slot)] = -1;
    const int lo = kControllerSource + 32 * slot, hi = lo + 32;
    // A copy, because key() erases from held_ and would invalidate the loop's iterator.
    const auto held = held_;
    for (const auto& [src, k] : held)
        if (src >= lo && src < hi) key(src, k, false, out);
}

// Free slots hold -1, so a negative id must not match one.
int InputMapper::controller_slot(SDL_JoystickID id) const {
    for (int s = 0; s < 2; ++s)
        if (slots_[static_cast<size_t>(s)] == id && id >= 0) return s;
    return -1;
}

// Also empties the held state, so late releases of the same keys and fingers have no effect.
void InputMapper::release_all(std::vector<InputAction>& out) {
    const auto held = held_;
    for (const auto& [src, k] : held) key(src, k, false, out);
    for (long id : fingers_) {
        // The position stays 0, 0: apply() passes only the id for a release.
        InputAction a{InputAction::FingerUp};
        a.id = id;
        out.push_back(a);
    }
    fingers_.clear();
    if (mouse_down_) {
        InputAction a{InputAction::FingerUp};
        a.id = kMouseFinger;
        out.push_back(a);
        mouse_down_ = false;
    }
}

// Inverts keyboard_key() by trying scancodes until one gives the key. 'D' isn't among the
// preferred keys and is found by the scan as 1000 + SDL_SCANCODE_D.
int InputMapper::keyboard_source(int key) {
    // The key named after it first: F1 rather than Left Shift or A.
    for (SDL_Scancode sc : {SDL_SCANCODE_F1, SDL_SCANCODE_F2, SDL_SCANCODE_ESCAPE,
                            SDL_SCANCODE_RETURN, SDL_SCANCODE_SPACE})
        if (keyboard_key(sc) == key) return kKeyboardSource + sc;
    for (int sc = SDL_SCANCODE_UNKNOWN + 1; sc < SDL_NUM_SCANCODES; ++sc)
        if (keyboard_key(static_cast<SDL_Scancode>(sc)) == key) return kKeyboardSource + sc;
    return 0;
}

void InputMapper::apply(Runtime& rt, const InputAction& a) {
    switch (a.kind) {
        case InputAction::FingerDown:
            rt.finger_down(a.id, a.x, a.y);
            break;
        case InputAction::FingerMove:
            rt.finger_move(a.id, a.x, a.y);
            break;
        case InputAction::FingerUp:
            rt.finger_up(a.id);
            break;
        case InputAction::Key:
            rt.key_source(a.source, a.key, a.down);
            break;
        case InputAction::ToggleFullscreen:
            break;  // the window's business
    }
}

}  // namespace zr
