/*
 * Fills the wall's bounding box with unscaled copies of its sprite, then outlines it last so that
 * the lines cover the tile edges.
 */
#include "kit/walls.h"

#include <algorithm>

namespace kit {

void TiledWall::on_draw() {
    const zr::SpriteInfo* s = zr::Sprites::get().find(sprite());
    if (!s) return;
    const double w = s->width, h = s->height;
    const zr::Box b = bbox();
    // The half pixel keeps a rounding remainder from starting another tile. With 64 px tiles, a
    // 150 px width is drawn as 64, 64 and 22.
    for (double ty = b.top; ty < b.bottom - 0.5; ty += h)
        for (double tx = b.left; tx < b.right - 0.5; tx += w)
            zr::draw_sprite_part(sprite(), 0, 0, 0, std::min(w, b.right - tx),
                                 std::min(h, b.bottom - ty), tx, ty);
    const double half = kWallOutlineWidth / 2;
    const double l = b.left + half, t = b.top + half, r = b.right - half, d = b.bottom - half;
    zr::draw_line(l, t, r, t, kWallOutlineWidth, kWallOutline);
    zr::draw_line(r, t, r, d, kWallOutlineWidth, kWallOutline);
    zr::draw_line(r, d, l, d, kWallOutlineWidth, kWallOutline);
    zr::draw_line(l, d, l, t, kWallOutlineWidth, kWallOutline);
}

}  // namespace kit
