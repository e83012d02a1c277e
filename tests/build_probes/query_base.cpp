// Must not build: Walker is a C++ base of two entity types with no entity type
// of its own, so a query for it would read every entity as a Walker.
#include "runtime/api.h"

struct Walker : zr::Entity {
    int steps = 0;
};
struct obj_probe_walker : Walker {
    ZR_ENTITY(obj_probe_walker, zr::Entity)
};

int steps_of_all() {
    int n = 0;
    for (Walker* w : zr::all<Walker>()) n += w->steps;
    return n;
}
