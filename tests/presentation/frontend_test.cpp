// The frontends end to end on SDL's dummy video driver: no video at all for a
// plain headless run, a window that turns pushed device events into runtime
// input and closes like a game end, and the remembered window mode.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "runtime/frontend_sdl.h"
#include "runtime/render.h"
#include "tests/harness.h"

namespace {

// Runs the SDL frontend against a live Sim, with headless options and with a window, and checks
// the window mode kept between runs. Device events go into SDL's queue, poll carries them into the
// runtime, and a frame must then run before held keys and fingers are read. The room holds one
// entity whose static counter tells how often the game end event ran; it outlives each Sim, so the
// test that reads it sets it to zero first.
struct obj_fx_fin : zr::Entity {
    ZR_ENTITY(obj_fx_fin, zr::Entity)
    static inline int ends = 0;
    void on_game_end() override { ++ends; }
};
ZR_DEFINE(obj_fx_fin) {}

ZR_ROOM(room_fixture_frontend) {
    r.background = 0x3BA3E0;
    r.place("obj_fx_fin", 0, 0);
}

TEST(Frontend, PlainHeadlessRunHasNoVideo) {
    zt::Sim sim;
    zr::Options o;
    o.headless = true;
    std::string err;
    EXPECT_EQ(zr::make_sdl_frontend(o, sim.rt, err), nullptr);
    EXPECT_TRUE(err.empty());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    o.screenshot = sim.dir.file("s.png");
    o.shot_frame = 1;
    auto shot = zr::make_sdl_frontend(o, sim.rt, err);
    ASSERT_NE(shot, nullptr) << err;
    sim.start("room_fixture_frontend");
    // Only the frame of the screenshot is drawn.
    shot->poll(sim.rt);
    EXPECT_EQ(sim.rt.renderer(), nullptr);
    // With shot_frame 1, the poll before the first frame attaches no renderer. The poll after it
    // does, and the next frame is the one drawn for the picture.
    sim.run(1);
    shot->poll(sim.rt);
    EXPECT_NE(sim.rt.renderer(), nullptr);
    sim.run(1);
    ASSERT_TRUE(shot->screenshot(o.screenshot));
    shot.reset();
    // The runtime outlives the frontend here, so destroying the frontend has to take its renderer
    // out of the runtime.
    EXPECT_EQ(sim.rt.renderer(), nullptr);
    SDL_Surface* s = IMG_Load(sim.dir.file("s.png").c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 1280);
    SDL_FreeSurface(s);
}

TEST(Frontend, WindowFeedsTouchesAndClosesLikeAGameEnd) {
    zt::Sim sim;
    sim.start("room_fixture_frontend");
    zr::Options o;
    o.fullscreen = false;
    std::string err;
    auto fe = zr::make_sdl_frontend(o, sim.rt, err);
    ASSERT_NE(fe, nullptr) << err;
    ASSERT_NE(sim.rt.renderer(), nullptr);

    zr::add_key_region(780, 328, 500, 392, zr::KEY_F2);  // blue's hold button
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 4;
    e.tfinger.x = 0.25f;
    e.tfinger.y = 0.5f;
    SDL_PushEvent(&e);
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_RSHIFT;
    // SDL_PushEvent copies the event into the queue, so the same variable can be refilled and
    // pushed again.
    SDL_PushEvent(&e);
    fe->poll(sim.rt);
    sim.run(1);
    ASSERT_EQ(sim.rt.fingers().size(), 1u);
    // 0.25 of 1280 is 320 and 0.5 of 720 is 360. That point is left of the region, which starts at
    // x 780, so F2 below can only come from the right shift key.
    EXPECT_NEAR(sim.rt.fingers()[0].x, 320, 2);
    EXPECT_NEAR(sim.rt.fingers()[0].y, 360, 2);
    EXPECT_TRUE(sim.rt.key_held(zr::KEY_F2));

    // A screenshot of the window is the 1280 x 720 canvas.
    fe->present(sim.rt);
    sim.run(1);
    ASSERT_TRUE(fe->screenshot(sim.dir.file("w.png")));
    SDL_Surface* s = IMG_Load(sim.dir.file("w.png").c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 1280);
    EXPECT_EQ(s->h, 720);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    // Rows of 1280 four-byte pixels have no padding, so row times width plus column finds the
    // pixel; the mask drops alpha.
    EXPECT_EQ(static_cast<const Uint32*>(argb->pixels)[100 * 1280 + 100] & 0xFFFFFF, 0x3BA3E0u);
    SDL_FreeSurface(argb);
    SDL_FreeSurface(s);

    obj_fx_fin::ends = 0;
    e = SDL_Event{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    fe->poll(sim.rt);
    // The quit is handled inside poll itself: flag and counter are read without running another
    // frame.
    EXPECT_TRUE(sim.rt.quit_requested());
    EXPECT_EQ(obj_fx_fin::ends, 1);
    fe.reset();
    EXPECT_EQ(sim.rt.renderer(), nullptr);
}

TEST(Frontend, WindowModeIsRememberedInItsOwnFile) {
    zt::Sim sim;
    EXPECT_FALSE(zr::remembered_fullscreen());
    zr::remember_fullscreen(true);
    EXPECT_TRUE(zr::remembered_fullscreen());
    EXPECT_NE(zt::read_file(sim.dir.file("display.ini")).find("fullscreen"), std::string::npos);
    EXPECT_EQ(zt::read_file(sim.dir.file("configzorb.ini")), "");
    zr::remember_fullscreen(false);
    EXPECT_FALSE(zr::remembered_fullscreen());
}

}  // namespace
