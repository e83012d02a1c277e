// Drawing. Inside on_draw the calls draw in the room layer (through the
// camera); inside on_draw_gui in the 1280 x 720 GUI layer.
#pragma once

#include <cstdint>
#include <string>

namespace zr {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
    std::string font = "font0";
    HAlign halign = HAlign::Center;
    VAlign valign = VAlign::Middle;
    uint32_t color = 0xFFFFFF;
    double alpha = 1;
    double scale = 1;
};

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void begin_frame(uint32_t clear_rgb) = 0;
    virtual void set_gui_layer(bool gui) = 0;
    virtual void sprite(const std::string& name, int sub, double x, double y, double xs, double ys,
                        double angle, uint32_t blend, double alpha) = 0;
    virtual void sprite_stretched(const std::string& name, int sub, double x, double y, double w,
                                  double h, uint32_t blend, double alpha) = 0;
    // Part of a sub-image (left, top, w, h in sprite pixels), its top-left at (x, y).
    virtual void sprite_part(const std::string& name, int sub, double left, double top, double w,
                             double h, double x, double y, double xs, double ys, uint32_t blend,
                             double alpha) = 0;
    virtual void line(double x1, double y1, double x2, double y2, double width, uint32_t color,
                      double alpha) = 0;
    virtual void rect(double x1, double y1, double x2, double y2, uint32_t color, double alpha,
                      bool outline) = 0;
    virtual void circle(double x, double y, double r, uint32_t color, double alpha,
                        bool outline) = 0;
    virtual void text(const std::string& s, double x, double y, const TextStyle& st) = 0;
    // A ring `width` pixels wide whose outer edge has radius r (screen effects).
    virtual void ring(double x, double y, double r, double width, uint32_t color, double alpha) {
        (void)width;
        circle(x, y, r, color, alpha, true);
    }
    virtual void end_frame() = 0;

    // Work of the last frame, for the benchmark.
    struct Stats {
        int draw_calls = 0, texture_switches = 0;
    };
    virtual Stats stats() const { return {}; }
};

// Game-facing drawing calls (no-ops without a renderer).
void draw_sprite(const std::string& name, double sub, double x, double y);
void draw_sprite_ext(const std::string& name, double sub, double x, double y, double xs, double ys,
                     double angle, uint32_t blend, double alpha);
void draw_sprite_stretched(const std::string& name, double sub, double x, double y, double w,
                           double h, uint32_t blend = 0xFFFFFF, double alpha = 1);
void draw_sprite_part(const std::string& name, double sub, double left, double top, double w,
                      double h, double x, double y, double xs = 1, double ys = 1,
                      uint32_t blend = 0xFFFFFF, double alpha = 1);
void draw_line(double x1, double y1, double x2, double y2, double width, uint32_t color,
               double alpha = 1);
void draw_rect(double x1, double y1, double x2, double y2, uint32_t color, double alpha = 1,
               bool outline = false);
void draw_circle(double x, double y, double r, uint32_t color, double alpha = 1,
                 bool outline = false);
void draw_text(const std::string& s, double x, double y, const TextStyle& st = {});

}  // namespace zr
