// A card drawn by the real renderer (software, deterministic): in the GUI
// layer, centred on the screen whatever the room's camera, above the arena and
// above buttons that themselves draw in the GUI layer.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <memory>

#include "runtime/render_sdl.h"
#include "screens/cards.h"
#include "tests/harness.h"

namespace {

// A button of the kind games 37-44 draw in the GUI layer.
struct obj_fx_boton_gui : zr::Entity {
    ZR_ENTITY(obj_fx_boton_gui, zr::Entity)
    void on_draw_gui() override { zr::draw_circle(x, y, 60, 0x00FF00); }
};
ZR_DEFINE(obj_fx_boton_gui) {
    t.depth = -100;
}

ZR_ROOM(room_fixture_card) {
    r.background = 0x102030;
    r.camera.enabled = true;  // a zoomed arena camera
    r.camera.x = 200;
    r.camera.w = 640;
    r.camera.h = 360;
    r.place("obj_fx_boton_gui", 330, 120);
}

bool near(const SDL_Surface* s, int x, int y, uint32_t rgb, int tol = 14) {
    const Uint32 p = static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x];
    const int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
    return std::abs(r - int(rgb >> 16 & 255)) <= tol && std::abs(g - int(rgb >> 8 & 255)) <= tol &&
           std::abs(b - int(rgb & 255)) <= tol;
}

TEST(CardRender, TheCardSitsAtTheScreenCentreAboveGuiButtons) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    {
        auto renderer = std::make_unique<zr::SdlRenderer>(sdl);
        zt::Sim sim;
        sim.rt.set_renderer(renderer.get());
        sim.start("room_fixture_card");
        ASSERT_NE(screens::show_card(36), nullptr);  // karate: header #B8733E
        sim.run(1);
        sim.rt.set_renderer(nullptr);
        if (const char* keep = std::getenv("ZORBLING_KEEP_SHOT")) IMG_SavePNG(surface, keep);
    }
    // The card spans (280, 88) - (1000, 488) on the screen.
    EXPECT_TRUE(near(surface, 330, 120, 0xB8733E)) << "header over the GUI button";
    EXPECT_TRUE(near(surface, 950, 440, 0xFFF4DC)) << "the card's panel";
    EXPECT_TRUE(near(surface, 330, 70, 0x00FF00)) << "the button where the card does not cover it";
    EXPECT_TRUE(near(surface, 1100, 600, 0x102030)) << "nothing outside the card";
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

}  // namespace
