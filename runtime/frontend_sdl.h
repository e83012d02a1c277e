// The desktop frontends: a window (accelerated renderer, letterboxed
// 1280 x 720 canvas, fullscreen toggle, touch, mouse, keyboard and
// controllers, frame pacing), and the headless screenshot taker (software
// renderer onto a surface, drawing only the frame to be saved).
#pragma once

#include <memory>
#include <string>

#include "runtime/driver.h"

namespace zr {

// Registers the frontends with the driver (main() calls it before run_driver).
void register_sdl_frontend();

// The frontend for the options: a window, the screenshot taker for
// --headless --screenshot, or nullptr for a plain headless run.
std::unique_ptr<Frontend> make_sdl_frontend(const Options& o, Runtime& rt, std::string& err);

// The window mode remembered in the data folder (display.ini).
bool remembered_fullscreen();
void remember_fullscreen(bool on);

}  // namespace zr
