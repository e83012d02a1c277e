// Must not build: obj_probe_b is an obj_probe_a in C++ but declares itself a
// plain entity, so queries and touch handlers would not count it as one.
#include "runtime/api.h"

struct obj_probe_a : zr::Entity {
    ZR_ENTITY(obj_probe_a, zr::Entity)
};
struct obj_probe_b : obj_probe_a {
    ZR_ENTITY(obj_probe_b, zr::Entity)
};
