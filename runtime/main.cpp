/*
 * Registers the frontends first, then returns run_driver()'s result as exit code.
 */
#include "runtime/driver.h"
#include "runtime/frontend_sdl.h"

int main(int argc, char** argv) {
    zr::register_sdl_frontend();
    return zr::run_driver(argc, argv);
}
