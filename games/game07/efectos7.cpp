/*
 * Takes a position and a size and discards them, drawing nothing.
 */
#include "games/game07/efectos7.h"

#include "runtime/api.h"

namespace game07 {

void explosion(double x, double y, Tamano t) {
    (void)x;
    (void)y;
    (void)t;
}

}  // namespace game07
