#include "runtime/signals.h"

#include <SDL.h>
#include <signal.h>

namespace zr {

namespace {
constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};
volatile sig_atomic_t g_stop = 0;
volatile sig_atomic_t g_caught[3] = {0, 0, 0};  // which ones are ours

void on_stop(int sig) {
    g_stop = sig;
    // A second stop signal, while the first one's saving may hang, ends the
    // process at once.
    for (int i = 0; i < 3; ++i)
        if (g_caught[i]) signal(kStopSignals[i], SIG_DFL);
}
}  // namespace

void install_signal_handlers() {
    // SDL would turn SIGINT and SIGTERM into a quit event only while a window
    // polls; the driver watches all three itself, headless too.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction sa {};
    sa.sa_handler = on_stop;
    sigemptyset(&sa.sa_mask);
    for (int sig : kStopSignals) sigaddset(&sa.sa_mask, sig);
    sa.sa_flags = SA_RESTART;  // interrupted reads and writes go on
    for (int i = 0; i < 3; ++i) {
        struct sigaction old {};
        sigaction(kStopSignals[i], nullptr, &old);
        if (old.sa_handler == SIG_IGN) continue;  // ignored by whoever started us (nohup)
        g_caught[i] = 1;
        sigaction(kStopSignals[i], &sa, nullptr);
    }
    signal(SIGXFSZ, SIG_IGN);
}

int stop_signal() {
    return g_stop;
}

}  // namespace zr
