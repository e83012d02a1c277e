/*
 * Platform services built on SDL. The actions do nothing in a headless run, while the two queries
 * ignore that flag and fall back to an empty code or 1280 when SDL has no answer.
 */
#include "runtime/platform_desktop.h"

#include <SDL.h>

#include <cctype>
#include <string>

namespace zr {

namespace {
// Borrowed, never destroyed here: replace or clear it before its window goes. While null,
// to_background does nothing.
SDL_Window* g_window = nullptr;

class DesktopPlatform : public PlatformServices {
public:
    explicit DesktopPlatform(bool headless) : headless_(headless) {}

    void share(const std::string& text) override {
        if (!headless_ && SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
    }
    void open_url(const std::string& url) override {
        // Only web links leave the game, and never through a shell.
        if (headless_ || (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0)) return;
        SDL_OpenURL(url.c_str());
    }
    void to_background() override {
        if (!headless_ && g_window) SDL_MinimizeWindow(g_window);
    }
    std::string language() override {
        std::string code;
        // The list is one allocation, preferred locale first, so the code is copied out before the
        // single free.
        if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
            if (locales[0].language) code = locales[0].language;
            SDL_free(locales);
        }
        for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Over eight characters counts as unknown and gives an empty string.
        return code.size() > 8 ? std::string() : code;
    }
    int display_width() override {
        SDL_DisplayMode m;
        if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDesktopDisplayMode(0, &m) == 0) return m.w;
        return 1280;
    }

private:
    bool headless_;
};
}  // namespace

std::unique_ptr<PlatformServices> make_desktop_platform(bool headless) {
    return std::make_unique<DesktopPlatform>(headless);
}

void set_platform_window(SDL_Window* w) {
    g_window = w;
}

}  // namespace zr
