// One-shot screen effects: an explosion or an expanding ring of a size and a
// colour at a room point. Drawn above every entity in the room layer, they
// play out on their own in a fixed number of frames and vanish with the room.
// They draw no random numbers, so they never change how a game plays.
#pragma once

#include <cstdint>
#include <vector>

namespace zr {

class Renderer;

enum class EffectKind { Explosion, Ring };
enum class EffectSize { Small, Medium, Large };

void effect_create(EffectKind kind, double x, double y, EffectSize size, uint32_t color);

class EffectList {
public:
    struct Effect {
        EffectKind kind;
        EffectSize size;
        double x, y;
        uint32_t color;
        int age = 0;
    };
    // Frames an effect lasts, and its largest radius in pixels.
    static int duration(EffectKind k, EffectSize s);
    static double radius(EffectKind k, EffectSize s);

    void add(const Effect& e) { effects_.push_back(e); }
    void update();  // once per frame, before the draw
    void clear() { effects_.clear(); }
    void draw(Renderer& r) const;
    const std::vector<Effect>& effects() const { return effects_; }

private:
    std::vector<Effect> effects_;
};

}  // namespace zr
