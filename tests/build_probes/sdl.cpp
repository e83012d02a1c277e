// Must not build: SDL belongs to the runtime.
#include <SDL.h>

#include "runtime/api.h"
