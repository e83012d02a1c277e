// Sprite metadata: size, sub-images, origin and collision shape. Loaded from
// the manifest the art build writes; tests may add fixture sprites.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "runtime/shape.h"

namespace zr {

struct SpriteInfo {
    std::string name;
    int width = 1, height = 1;
    int frames = 1;
    double xorigin = 0, yorigin = 0;
    std::optional<Shape> shape;  // relative to the origin; default: the sprite box
    bool no_shape = false;       // `none`: touches and overlap tests never see it

    Shape collision_shape() const {
        return shape ? *shape : Shape::box(-xorigin, -yorigin, width - xorigin, height - yorigin);
    }
};

class Sprites {
public:
    static Sprites& get();
    void add(SpriteInfo info);
    const SpriteInfo* find(const std::string& name) const;
    const std::unordered_map<std::string, SpriteInfo>& all() const { return sprites_; }

private:
    std::unordered_map<std::string, SpriteInfo> sprites_;
};

}  // namespace zr
