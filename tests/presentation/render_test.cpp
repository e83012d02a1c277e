// The renderer on the software renderer (deterministic): a fixture room drawn
// through a zooming camera plus the GUI layer, probed at known pixels; and the
// headless screenshot of the real binary.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "runtime/api.h"
#include "runtime/render_sdl.h"
#include "tests/harness.h"

namespace {

constexpr uint32_t kBackground = 0x102030;

// Room layer, through a camera of 640 x 360 at (0, 0): everything is drawn twice as large.
struct obj_fx_dibujo : zr::Entity {
    ZR_ENTITY(obj_fx_dibujo, zr::Entity)
    void on_draw() override {
        // The banner strip turned 90 degrees counterclockwise about its top-left
        // origin: it rises from (640, 360) on the canvas.
        zr::draw_sprite_ext("spr_banner", 0, 320, 180, 0.25, 0.25, 90, 0xFFFFFF, 1);
        // A white confetti piece tinted green.
        zr::draw_sprite_ext("spr_confeti", 7, 50, 300, 2, 2, 0, 0x00FF00, 1);
        zr::draw_rect(100, 100, 110, 110, 0xFF0000);
        zr::draw_line(20, 40, 200, 40, 3, 0x0000FF);
    }
    void on_draw_gui() override {
        // Mirrored: the strip runs leftwards from x = 1270, red circle at its right end.
        zr::draw_sprite_ext("spr_banner", 0, 1270, 300, -0.5, 0.5, 0, 0xFFFFFF, 1);
        // The left 90 x 90 of the banner (its red circle), placed by its top-left.
        zr::draw_sprite_part("spr_banner", 0, 0, 0, 90, 90, 1000, 450);
        zr::draw_rect(20, 20, 60, 60, 0xFFFFFF, 0.5);
        zr::draw_circle(1200, 80, 30, 0xFFC93C);
        zr::TextStyle st;
        st.font = "font0";
        zr::draw_text("88", 640, 650, st);
    }
};
ZR_DEFINE(obj_fx_dibujo) {}

ZR_ROOM(room_fixture_render) {
    r.background = kBackground;
    r.camera.enabled = true;
    r.camera.w = 640;
    r.camera.h = 360;
    r.place("obj_fx_dibujo", 0, 0);
}

struct Shot {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    std::unique_ptr<zr::SdlRenderer> renderer = std::make_unique<zr::SdlRenderer>(sdl);
    ~Shot() {
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    SDL_Color at(int x, int y) const {
        const Uint32 p = static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
        return {Uint8(p >> 16), Uint8(p >> 8), Uint8(p), 255};
    }
};

bool near(SDL_Color c, uint32_t rgb, int tol = 12) {
    return std::abs(c.r - int(rgb >> 16 & 255)) <= tol &&
           std::abs(c.g - int(rgb >> 8 & 255)) <= tol && std::abs(c.b - int(rgb & 255)) <= tol;
}

std::string str(SDL_Color c) {
    char b[16];
    std::snprintf(b, sizeof b, "#%02X%02X%02X", c.r, c.g, c.b);
    return b;
}

TEST(Render, FixtureRoomThroughTheCameraAndTheGuiLayer) {
    zt::Sim sim;
    Shot shot;
    sim.rt.set_renderer(shot.renderer.get());
    sim.start("room_fixture_render");
    sim.run(1);
    sim.rt.set_renderer(nullptr);
    if (const char* keep = std::getenv("ZORBLING_KEEP_SHOT")) IMG_SavePNG(shot.surface, keep);

    const struct {
        const char* what;
        int x, y;
        uint32_t rgb;
        int tol;
    } probes[] = {
        {"background", 5, 715, kBackground, 0},
        {"banner turned ccw: its star", 662, 178, 0xFFC93C, 20},
        {"banner turned ccw: its panel", 652, 120, 0x2A2640, 12},
        {"nothing below the turned banner", 662, 450, kBackground, 0},
        {"tinted confetti", 100, 600, 0x00FF00, 30},
        {"rect at twice the room size", 215, 215, 0xFF0000, 0},
        {"beside the rect", 225, 225, kBackground, 0},
        {"line, 6 px wide on the canvas", 200, 81, 0x0000FF, 0},
        {"off the line", 200, 90, kBackground, 0},
        {"mirrored banner: red circle at its right end", 1239, 322, 0xEF5560, 6},
        {"mirrored banner: blue circle at its left end", 937, 322, 0x5097F3, 6},
        {"sprite part: the red circle", 1062, 495, 0xEF5560, 6},
        {"sprite part is clipped at 90 px", 1100, 495, kBackground, 0},
        {"half-transparent white", 40, 40, 0x888F97, 6},
        {"circle", 1200, 80, 0xFFC93C, 0},
        {"outside the circle", 1235, 80, kBackground, 0},
    };
    for (const auto& p : probes)
        EXPECT_TRUE(near(shot.at(p.x, p.y), p.rgb, p.tol))
            << p.what << " at (" << p.x << ", " << p.y << "): " << str(shot.at(p.x, p.y));

    // The text: white ink in a box around (640, 650) and none far from it.
    int ink = 0;
    for (int y = 610; y < 690; ++y)
        for (int x = 590; x < 690; ++x) ink += near(shot.at(x, y), 0xFFFFFF, 40);
    EXPECT_GT(ink, 300);
    EXPECT_LT(ink, 100 * 80 / 2);
}

TEST(Render, SpritesAndShapesOfOnePageBatchIntoOneCall) {
    zt::Sim sim;
    Shot shot;
    sim.rt.set_renderer(shot.renderer.get());
    sim.start("room_fixture_render");
    zr::Renderer& r = *shot.renderer;
    r.begin_frame(0);
    for (int i = 0; i < 100; ++i) {
        r.sprite("spr_boton1", 0, i * 10, 300, 0.3, 0.3, i * 7, 0xFFFFFF, 1);
        r.rect(i, 0, i + 5, 5, 0xFF0000, 1, false);
        r.circle(i * 12, 600, 10, 0x00FF00, 0.5, true);
        r.line(0, 0, i, 700, 2, 0x0000FF, 1);
    }
    r.end_frame();
    // The canvas clear and everything after it share the sprite's atlas page.
    EXPECT_LE(r.stats().draw_calls, 2);
    EXPECT_LE(r.stats().texture_switches, 2);
}

// Rooms drawing sprites of three sets: a game's own, the kit's (kept) and the
// menu's (kept), then another game's.
struct obj_fx_paginas : zr::Entity {
    ZR_ENTITY(obj_fx_paginas, zr::Entity)
    void on_draw() override {
        const std::string& room = zr::Runtime::get().room();
        if (room == "room_fixture_pages_a" || room == "room_fixture_pages_menu")
            zr::draw_sprite_ext("spr_logo_ozz", 0, 300, 300, 1, 1, 0, 0xFFFFFF, 1);
        if (room == "room_fixture_pages_menu") return;
        zr::draw_sprite_ext("spr_boton1", 0, 100, 100, 1, 1, 0, 0xFFFFFF, 1);
        zr::draw_sprite_ext(room == "room_fixture_pages_a" ? "spr_pelotaj1" : "spr_fondoj2", 0, 600,
                            300, 1, 1, 0, 0xFFFFFF, 1);
    }
};
ZR_DEFINE(obj_fx_paginas) {}
ZR_ROOM(room_fixture_pages_a) {
    r.place("obj_fx_paginas", 0, 0);
}
ZR_ROOM(room_fixture_pages_b) {
    r.place("obj_fx_paginas", 0, 0);
}
ZR_ROOM(room_fixture_pages_menu) {
    r.place("obj_fx_paginas", 0, 0);
}

// The atlas bytes a fresh renderer holds after one frame of `room`.
size_t page_bytes_of(const std::string& room) {
    zt::Sim sim;
    Shot shot;
    sim.rt.set_renderer(shot.renderer.get());
    sim.start(room);
    sim.run(1);
    sim.rt.set_renderer(nullptr);
    return shot.renderer->loaded_page_bytes();
}

TEST(Render, EnteringARoomLetsGoOfThePagesOfTheRoomsBeforeItButKeptSets) {
    const size_t b_alone = page_bytes_of("room_fixture_pages_b");  // kit + game 2
    const size_t menu = page_bytes_of("room_fixture_pages_menu");
    ASSERT_GT(b_alone, 0u);
    ASSERT_GT(menu, 0u);

    zt::Sim sim;
    Shot shot;
    sim.rt.set_renderer(shot.renderer.get());
    sim.start("room_fixture_pages_a");
    sim.run(3);
    const size_t in_a = shot.renderer->loaded_page_bytes();  // menu + kit + game 1
    sim.rt.room_goto("room_fixture_pages_b");
    size_t most = 0;
    for (int i = 0; i < 3; ++i) {
        sim.run(1);
        most = std::max(most, shot.renderer->frame_peak_page_bytes());
    }
    // Game 1's pages went before game 2's came in, so room b's first frame
    // never held both; the kit's and the menu's stayed.
    EXPECT_EQ(most, std::max(in_a, b_alone + menu));
    EXPECT_EQ(shot.renderer->loaded_page_bytes(), b_alone + menu);
    EXPECT_LT(shot.renderer->loaded_page_bytes(), in_a + b_alone);
    // Back in room a, game 1's pages come back and game 2's go.
    sim.rt.room_goto("room_fixture_pages_a");
    sim.run(2);
    EXPECT_EQ(shot.renderer->loaded_page_bytes(), in_a);
    sim.rt.set_renderer(nullptr);
}

TEST(Render, HeadlessScreenshotOfTheRealBinary) {
    zt::TempDir d;
    const std::string png = d.file("shot.png");
    std::string out;
    ASSERT_EQ(zt::run_binary("--headless --data-dir " + d.path +
                                 " --room room0_ozz --seed 3 --frames 40 --screenshot " + png +
                                 " --shot-frame 30",
                             &out),
              0)
        << out;
    SDL_Surface* s = IMG_Load(png.c_str());
    ASSERT_NE(s, nullptr) << out;
    EXPECT_EQ(s->w, 1280);
    EXPECT_EQ(s->h, 720);
    SDL_FreeSurface(s);
}

}  // namespace
