// The real game in a window on a bare X server (Xvfb, no window manager), as on
// a kiosk: a fullscreen request nobody honours still fills the window it really
// has, and a window destroyed or a client killed from the X side ends the game
// with the closing save, as a normal close does. Skipped where Xvfb is missing.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/harness.h"

// Last: Xlib defines common words (None, Status, Bool) as macros.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

using namespace std::chrono_literals;

// Waits for a condition, giving up after a generous limit (a loaded machine is
// slow, never wrong).
bool wait_for(const std::function<bool()>& ok, std::chrono::seconds limit = 60s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (ok()) return true;
        std::this_thread::sleep_for(20ms);
    }
    return ok();
}

void quiet() {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
}

// Windows come and go while the test looks (SDL opens short-lived ones): an
// error about one is no failure.
int ignore_x_error(Display*, XErrorEvent*) {
    return 0;
}

// An Xvfb of 1920 x 1080 on a free display number, and a connection to it.
class XServer {
public:
    XServer() {
        if (access("/usr/bin/Xvfb", X_OK) != 0) return;
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            quiet();
            const std::string fd = std::to_string(fds[1]);
            execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24",
                  "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        char c;
        while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (number.empty()) return;
        name_ = ":" + number;
        display_ = XOpenDisplay(name_.c_str());
        XSetErrorHandler(&ignore_x_error);
    }
    ~XServer() {
        if (display_) XCloseDisplay(display_);
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    Display* display() const { return display_; }
    const std::string& name() const { return name_; }

    // The game's window once it is on screen, or 0.
    Window game_window() const {
        Window root, parent, *children = nullptr, found = 0;
        unsigned n = 0;
        if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &n))
            return 0;
        for (unsigned i = 0; i < n && !found; ++i) {
            char* title = nullptr;
            XWindowAttributes a;
            if (XFetchName(display_, children[i], &title) && title &&
                std::string(title) == "Zorbling" &&
                XGetWindowAttributes(display_, children[i], &a) && a.map_state == IsViewable)
                found = children[i];
            if (title) XFree(title);
        }
        if (children) XFree(children);
        return found;
    }

    // The colours of some points of a window, as the screen shows them.
    std::vector<unsigned long> colours(Window w, const std::vector<std::pair<int, int>>& at) {
        std::vector<unsigned long> out;
        XWindowAttributes a;
        if (!XGetWindowAttributes(display_, w, &a)) return out;
        XImage* img = XGetImage(display_, w, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
        if (!img) return out;
        for (auto [x, y] : at) out.push_back(XGetPixel(img, x, y) & 0xFFFFFF);
        XDestroyImage(img);
        return out;
    }

private:
    pid_t pid_ = -1;
    std::string name_;
    Display* display_ = nullptr;
};

// The game on the X server, with its own settings folder.
class Game {
public:
    Game(const XServer& x, std::vector<std::string> args) {
        args.insert(args.begin(), {ZORBLING_BIN, "--data-dir", dir.path});
        pid_ = fork();
        if (pid_ == 0) {
            quiet();
            setenv("DISPLAY", x.name().c_str(), 1);
            setenv("SDL_VIDEODRIVER", "x11", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            // A GL run: Mesa keeps a little memory to the end, which is no leak of ours.
            const char* asan = getenv("ASAN_OPTIONS");
            setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":detect_leaks=0").c_str(), 1);
            std::vector<char*> argv;
            for (std::string& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
    }
    ~Game() {
        if (pid_ > 0 && !exited()) kill(pid_, SIGKILL), waitpid(pid_, nullptr, 0);
    }
    // Exit status once it has ended (-1 while it runs).
    bool exited() {
        if (status_ >= 0) return true;
        int st = 0;
        if (waitpid(pid_, &st, WNOHANG) != pid_) return false;
        status_ = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
        return true;
    }
    int status() const { return status_; }

    zt::TempDir dir;

private:
    pid_t pid_ = -1;
    int status_ = -1;
};

bool near(unsigned long a, unsigned long b) {
    for (int shift : {0, 8, 16})
        if (std::abs(static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255)) >
            24)
            return false;
    return true;
}

bool dark(unsigned long rgb) {
    return ((rgb >> 16) & 255) + ((rgb >> 8) & 255) + (rgb & 255) < 24;
}

#define NEED_XVFB(x) \
    if (!(x).display()) GTEST_SKIP() << "no Xvfb here (scripts/setup.sh installs it)"

TEST(X11Window, UnansweredFullscreenFillsTheRealWindow) {
    XServer x;
    NEED_XVFB(x);
    zt::TempDir out;
    Game game(x, {"--room", "room0_ozz", "--fullscreen", "--frames", "900", "--dump",
                  out.file("dump.json"), "--dump-every", "10"});
    // The game's window once it shows the menu (SDL may open it twice on the
    // way to a GL window: look again each time).
    Window w = 0;
    ASSERT_TRUE(wait_for([&] {
        w = x.game_window();
        auto c = w ? x.colours(w, {{640, 360}}) : std::vector<unsigned long>{};
        return !c.empty() && !dark(c[0]);
    }));
    XWindowAttributes a;
    ASSERT_TRUE(XGetWindowAttributes(x.display(), w, &a));
    ASSERT_EQ(a.width, 1280) << "no window manager: the window keeps the size it opened with";
    ASSERT_EQ(a.height, 720);
    // Past the size changes SDL reports on the way into fullscreen.
    ASSERT_TRUE(wait_for([&] {
        return zt::read_file(out.file("dump.json")).find("\"frame\":120") != std::string::npos;
    }));
    // Where the menu has its red and blue totals and its exit button, the
    // window shows them: the canvas fills the window, 1:1.
    struct Probe {
        int x, y;
        unsigned long rgb;
    };
    const Probe probes[] = {{110, 640, 0xE63946}, {1090, 640, 0x2F80ED}, {30, 62, 0xFF9F1C}};
    std::vector<std::pair<int, int>> at;
    for (const Probe& p : probes) at.push_back({p.x, p.y});
    const auto c = x.colours(w, at);
    ASSERT_EQ(c.size(), at.size());
    for (size_t i = 0; i < c.size(); ++i)
        EXPECT_TRUE(near(c[i], probes[i].rgb))
            << probes[i].x << "," << probes[i].y << ": " << std::hex << c[i];
}

// Closed from the X side after a total changed in the menu: the game ends as on
// a normal close, saving the total, and exits cleanly.
TEST(X11Window, ClosedFromTheWindowSystemSavesAsANormalClose) {
    struct Case {
        const char* how;
        std::function<void(Display*, Window)> close;
    };
    const Case cases[] = {
        {"client killed", [](Display* d, Window w) { XKillClient(d, w); }},
        {"window destroyed", [](Display* d, Window w) { XDestroyWindow(d, w); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        XServer x;
        NEED_XVFB(x);
        zt::TempDir scripts;
        // The menu saves on entry (frame 1); the total changes after that.
        zt::write_file(scripts.file("in.txt"), "20 set rojo 7\n");
        Game game(x, {"--room", "room0_ozz", "--windowed", "--input", scripts.file("in.txt"),
                      "--dump", scripts.file("dump.json"), "--dump-every", "10"});
        // The dump is renamed into place only at the end: until then its lines
        // go to a temporary file beside it.
        const auto dumped_so_far = [&] {
            std::string all;
            for (const auto& f : std::filesystem::directory_iterator(scripts.path))
                if (f.path().filename().string().rfind("dump.json", 0) == 0)
                    all += zt::read_file(f.path().string());
            return all;
        };
        ASSERT_TRUE(wait_for([&] {
            return dumped_so_far().find("\"frame\":40") != std::string::npos;
        })) << "the game runs past the change";
        const Window w = x.game_window();
        ASSERT_NE(w, 0u);
        c.close(x.display(), w);
        XSync(x.display(), False);
        ASSERT_TRUE(wait_for([&] { return game.exited(); })) << "the game ends";
        EXPECT_EQ(game.status(), 0);
        EXPECT_NE(zt::read_file(game.dir.file("configzorb.ini")).find("rojo = 7"),
                  std::string::npos)
            << zt::read_file(game.dir.file("configzorb.ini"));
    }
}

}  // namespace
