// The process's signals. SIGTERM, SIGINT and SIGHUP end a run as closing the
// window does (the game end handlers run, the settings are saved, the dump is
// written); a second one ends the process at once. SIGXFSZ is ignored, so a
// write past the file-size limit fails like a full disk instead of killing
// the game.
#pragma once

namespace zr {

void install_signal_handlers();

// The stop signal received (SIGTERM, SIGINT or SIGHUP), 0 while none.
int stop_signal();

}  // namespace zr
