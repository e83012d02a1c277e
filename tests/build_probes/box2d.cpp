// Must not build: Box2D belongs to the runtime.
#include <box2d/box2d.h>

#include "runtime/api.h"
