// The SDL renderer behind zr::Renderer: sprites from the build's atlas pages,
// solid shapes and text, all batched into as few SDL_RenderGeometry calls as
// the texture changes allow. Works on the accelerated renderer of the window
// and on the software renderer of headless screenshots alike.
//
// Fonts: `font0` is Dosis ExtraBold at 64 px (big digits), `fnt_name` Lemonada
// Bold at 32 px (labels); TextStyle::scale multiplies the size.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/render.h"

namespace zr {

class SdlRenderer : public Renderer {
public:
    // Draws with `r` (not owned). Reads the atlas indexes of the build's
    // assets and takes the pages decoded at start-up (start_decoding_start_pages);
    // other pages are loaded the first time one of their sprites is drawn, and
    // let go when a room that does not draw them starts, unless their set is
    // kept.
    explicit SdlRenderer(SDL_Renderer* r);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Output pixels per canvas pixel (hi-DPI windows): text is rendered at
    // that resolution so it stays sharp.
    void set_output_scale(double s);

    void begin_frame(uint32_t clear_rgb) override;
    void set_gui_layer(bool gui) override;
    void sprite(const std::string& name, int sub, double x, double y, double xs, double ys,
                double angle, uint32_t blend, double alpha) override;
    void sprite_stretched(const std::string& name, int sub, double x, double y, double w, double h,
                          uint32_t blend, double alpha) override;
    void sprite_part(const std::string& name, int sub, double left, double top, double w, double h,
                     double x, double y, double xs, double ys, uint32_t blend,
                     double alpha) override;
    void line(double x1, double y1, double x2, double y2, double width, uint32_t color,
              double alpha) override;
    void rect(double x1, double y1, double x2, double y2, uint32_t color, double alpha,
              bool outline) override;
    void circle(double x, double y, double r, uint32_t color, double alpha, bool outline) override;
    void text(const std::string& s, double x, double y, const TextStyle& st) override;
    void ring(double x, double y, double r, double width, uint32_t color, double alpha) override;
    void end_frame() override;
    Stats stats() const override { return last_stats_; }

    // Size in canvas pixels of a text as it would be drawn (no drawing).
    bool text_size(const std::string& s, const TextStyle& st, double& w, double& h);
    // Atlas pages in video memory now, and their pixels' bytes.
    int loaded_pages() const;
    size_t loaded_page_bytes() const;
    // The most page bytes held at any moment of the last frame (a room's
    // first frame loads its pages while those of the room before may be in).
    size_t frame_peak_page_bytes() const { return last_peak_bytes_; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    Stats last_stats_;
    size_t last_peak_bytes_ = 0;
};

}  // namespace zr
