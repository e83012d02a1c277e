// Sprite metadata from the art build's sprites.meta: sizes, sub-images,
// origins and collision shapes, with no picture loaded (headless runs and
// tests collide with the same shapes as the game in a window).
#include <fstream>
#include <string>

#include "runtime/assets.h"
#include "runtime/sprite_format.h"
#include "runtime/sprites.h"

namespace zr {

static SpriteInfo sprite_info_from_meta(const art::MetaEntry& m) {
    SpriteInfo s;
    s.name = m.name;
    s.width = m.width;
    s.height = m.height;
    s.frames = m.frames;
    s.xorigin = m.xorigin;
    s.yorigin = m.yorigin;
    const auto& p = m.params;
    switch (m.shape) {
        case art::ManifestEntry::WholeBox:
            break;
        case art::ManifestEntry::Box:
            s.shape = Shape::box(p[0], p[1], p[2], p[3]);
            break;
        case art::ManifestEntry::Circle:
            s.shape = Shape::circle(p[0], p[1], p[2]);
            break;
        case art::ManifestEntry::Poly: {
            std::vector<Vec2> pts;
            for (size_t i = 0; i + 1 < p.size(); i += 2) pts.push_back({p[i], p[i + 1]});
            s.shape = Shape::polygon(std::move(pts));
            break;
        }
        case art::ManifestEntry::None:
            s.no_shape = true;
            break;
    }
    return s;
}

void load_sprite_metadata() {
    std::ifstream in(game_data_dir() + "/sprites.meta");
    std::string line;
    while (std::getline(in, line)) {
        art::MetaEntry m;
        if (art::parse_meta_line(line, m)) Sprites::get().add(sprite_info_from_meta(m));
    }
}

}  // namespace zr
