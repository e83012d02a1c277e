// Desktop forms of the platform services: share copies the text to the
// clipboard, links open in the default browser, "background" minimises the
// window. Headless runs only record the calls (the runtime does that).
#pragma once

#include <memory>

#include "runtime/platform.h"

struct SDL_Window;

namespace zr {

std::unique_ptr<PlatformServices> make_desktop_platform(bool headless);
// The window that "send to background" minimises (set by the frontend).
void set_platform_window(SDL_Window* w);

}  // namespace zr
