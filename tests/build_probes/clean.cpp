// Builds: what a game file may include (the other probes fail for their
// include or declaration alone, not for something this one has too).
#include <cmath>

#include "kit/hold_button.h"
#include "runtime/api.h"

struct obj_probe_clean : zr::Entity {
    ZR_ENTITY(obj_probe_clean, zr::Entity)
};
struct obj_probe_clean_child : obj_probe_clean {
    ZR_ENTITY(obj_probe_clean_child, obj_probe_clean)
};
