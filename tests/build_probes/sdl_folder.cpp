// Must not build: SDL belongs to the runtime, also by its folder in /usr/include.
#include <SDL2/SDL_mixer.h>

#include "runtime/api.h"
