// The hold buttons: a press throws the side's sword; the red button also
// sends the large clouds across the sky.
#include <iterator>

#include "games/game16/game16.h"
#include "games/game26/game26.h"

namespace game16 {

ZR_DEFINE(obj_boton1j16) {}
ZR_DEFINE(obj_boton2j16) {}

void obj_boton1j16::on_button_create() {
    set_timer(0, kFirstLargeCloud);
}

void obj_boton1j16::on_timer(int n) {
    if (n != 0 || kit::match_over()) return;
    const double y = kLargeCloudY[zr::irandom(std::size(kLargeCloudY) - 1)];
    zr::spawn<game26::obj_nube_vik>(kLargeCloudX, y);
    set_timer(0, zr::irandom_range(kLargeCloudGapMin, kLargeCloudGapMax));
}

}  // namespace game16
