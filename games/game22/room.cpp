// The board of game 22: pale faces drifting in the background, the sad crowd
// in rows over it, the two buttons in the bottom corners.
#include "games/game22/game22.h"
#include "kit/hold_button.h"

namespace game22 {

ZR_ROOM(room_juego22) {
    r.background = 0x8FD3C7;
    r.background_sprite = "spr_fondoj22";

    // The background faces sit in the gaps between the rows.
    const double gaps[][2] = {{60, 130},   {345, 130}, {780, 130}, {1210, 130}, {200, 236},
                              {560, 236},  {990, 236}, {60, 340},  {420, 340},  {860, 340},
                              {1210, 340}, {270, 444}, {700, 444}, {1110, 444}};
    for (const auto& p : gaps) r.place("obj_fdo_caritas", p[0], p[1]);

    for (int row = 0; row < 5; ++row) {
        const double y = kRowY[row];
        if (row == 4) {
            for (double x = kBottomRowX0; x <= kBottomRowX1 + 1; x += kColumnStep)
                r.place("obj_triste", x, y);
            continue;
        }
        const bool full = row % 2 == 0;
        const double x0 = full ? kColumnX0 : kColumnX0 + kColumnStep / 2;
        for (int i = 0; i < (full ? kFullRow : kShortRow); ++i)
            r.place("obj_triste", x0 + i * kColumnStep, y);
    }

    kit::place_hold_buttons(r, "obj_boton1j22", "obj_boton2j22");
}

}  // namespace game22
