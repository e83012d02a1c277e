// The shared props: their animation, the clouds that freeze under the result
// overlay, the layer of the camera bar, the ripple, the push button.
#include "kit/props.h"

#include <cmath>
#include <string>

#include "tests/kit/kit_fixture.h"

// Runs a simulated game frame by frame and checks the props from two sides: the fields of the
// spawned entities, and the draws that a Recorder notes when set as the renderer. Touches and keys
// are queued for the current frame, so each needs a run before its effect can be checked. The
// Recorder is a local made after the simulation and dies before it, so the tests that set one take
// it out again at their end. The two Enter tests boot this room by name, with its single button.
ZR_ROOM(room_t_push) {
    r.place("obj_boton_red", 640, 360);
}

namespace {

using kt::KitSim;
using kt::Recorder;

TEST(Props, AnimateAsPlaced) {
    struct Case {
        const char* type;
        double speed, first_frame;
    };
    // Pairs each type with the speed and first picture it must have straight after spawning,
    // before any frame runs. The tank is the odd one, starting at 0.1 instead of 0.
    const Case cases[] = {
        {"obj_barril", 0, 0},       {"obj_blok_vikingo", 0.2, 0},
        {"obj_dig", 0.3, 0},        {"obj_flor_football_new", 0.05, 0},
        {"obj_get_ready", 0.03, 0}, {"obj_lava", 0.25, 0},
        {"obj_nopal", 0.1, 0},      {"obj_tank", 0.1, 0.1},
    };
    KitSim k;
    for (const Case& c : cases) {
        zr::Entity* e = zr::spawn(c.type, 300, 300);
        ASSERT_NE(e, nullptr) << c.type;
        EXPECT_EQ(e->anim_speed, c.speed) << c.type;
        EXPECT_EQ(e->frame, c.first_frame) << c.type;
        // A moving prop needs at least two pictures, a still one at least one.
        EXPECT_GT(e->frame_count(), c.speed > 0 ? 1 : 0) << c.type << " has pictures to show";
    }
    auto* star = zr::spawn<obj_nave_poder>(300, 300);
    k.sim.run(30);
    EXPECT_NEAR(star->angle, 30, 1e-9) << "a degree a frame";
}

TEST(Props, CloudsBobTogetherAndFreezeUnderTheOverlay) {
    KitSim k;
    Recorder rec;
    k.sim.rt.set_renderer(&rec);
    auto* nubes = zr::spawn<obj_control_nube>(0, 0);
    k.sim.run(10);
    EXPECT_EQ(nubes->frame, 10) << "one step per draw";
    // Ten frames were drawn with three clouds each, yet three draws are expected: the list covers
    // the latest frame only.
    const auto clouds = rec.named("spr_cloud_lluvia");
    ASSERT_EQ(clouds.size(), 3u);
    // The height follows a sine of the frame counter over 4, 32 px either way: at frame 10 that is
    // 32 * sin(2.5), about 19.15.
    const double y = 32 * std::sin(10 / 4.0);
    const double xs[] = {230, 650, 1045};
    const int subs[] = {0, 1, 1};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(clouds[i].x, xs[i]);
        EXPECT_NEAR(clouds[i].y, y, 1e-9);
        EXPECT_EQ(clouds[i].sub, subs[i]);
    }

    zr::spawn("obj_win", 640, 360);
    // One frame passes under the overlay before the reference values are taken, so the test does
    // not depend on whether the clouds still step in the frame it appears.
    k.sim.run(1);
    const double frozen = nubes->frame;
    const double frozen_y = rec.named("spr_cloud_lluvia")[0].y;
    k.sim.run(40);
    EXPECT_EQ(nubes->frame, frozen);
    EXPECT_EQ(rec.named("spr_cloud_lluvia")[0].y, frozen_y) << "they stay where they were";
    k.sim.rt.set_renderer(nullptr);
}

TEST(Props, CameraBarOnTheScreenLayerUntilTheOverlayThenInTheRoom) {
    KitSim k;
    Recorder rec;
    k.sim.rt.set_renderer(&rec);
    zr::spawn<obj_barra_ozzviews>(0, 616);
    k.sim.run(1);
    auto bars = rec.named("spr_barra_ozzviews");
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_TRUE(bars[0].gui);
    zr::spawn("obj_win", 640, 360);
    k.sim.run(1);
    bars = rec.named("spr_barra_ozzviews");
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_FALSE(bars[0].gui);
    k.sim.rt.set_renderer(nullptr);
}

TEST(Props, RippleWidensFadesAndGoesAfter25Frames) {
    KitSim k;
    auto* r = zr::spawn<ObjectRipple>(200, 200);
    EXPECT_EQ(r->alpha, 0.5);
    EXPECT_EQ(r->xscale, 0.1);
    // The id is kept because the pointer must not be used once the ripple is gone; the checks
    // below read through it only after find() has succeeded.
    const int id = r->id();
    k.sim.run(24);
    ASSERT_NE(zr::find(id), nullptr);
    EXPECT_NEAR(r->xscale, 0.1 + 24 * 0.2, 1e-9);
    // Alpha is already -0.22 here, having passed zero after 17 frames, so the ripple's end comes
    // with its 25th frame and not with its fading out.
    EXPECT_NEAR(r->alpha, 0.5 - 24 * 0.03, 1e-9);
    k.sim.run(1);
    EXPECT_EQ(zr::find(id), nullptr);
}

TEST(Props, PushButtonLabelAndMarkerDrawing) {
    KitSim k;
    Recorder rec;
    k.sim.rt.set_renderer(&rec);
    auto* push = zr::spawn<obj_boton_red>(640, 200);
    auto* wall = zr::spawn<obj_solido>(900, 500);
    auto* marker = zr::spawn<obj_pruebaparapf>(100, 100);
    EXPECT_EQ(push->anim_speed, 0);
    EXPECT_EQ(wall->pegado, 0);
    EXPECT_EQ(wall->sono, 0);
    k.sim.touch_down(k.sim.rt.frame(), 1, 300, 300);
    k.sim.run(1);
    const zr::Box b = push->bbox();
    const auto labels = rec.named("text:PUSH");
    // The label is drawn twice: first a faint black copy, then the white text 4 px further right
    // and down, so the black serves as a shadow.
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].x, b.left + 124);
    EXPECT_EQ(labels[0].y, b.top + 28);
    EXPECT_EQ(labels[0].color, 0x000000u);
    EXPECT_NEAR(labels[0].alpha, 0.3, 1e-9);
    EXPECT_EQ(labels[1].x, b.left + 128);
    EXPECT_EQ(labels[1].y, b.top + 32);
    EXPECT_EQ(labels[1].color, 0xFFFFFFu);
    EXPECT_EQ(rec.named("spr_pruebaparapf").size(), 1u) << "the pointer is over nothing solid";
    k.sim.touch_move(k.sim.rt.frame(), 1, 920, 520);  // over the wall block
    k.sim.run(1);
    EXPECT_TRUE(rec.named("spr_pruebaparapf").empty());
    (void)marker;
    k.sim.rt.set_renderer(nullptr);
}

TEST(Props, EnterOnThePushButtonIsATestingKey) {
    zt::Sim plain;
    plain.boot("room_t_push");
    plain.run(2);
    plain.press(plain.rt.frame(), zr::KEY_ENTER);
    plain.run(2);
    EXPECT_EQ(plain.rt.room(), "room_t_push") << "no restart without --test-keys";
}

TEST(Props, EnterOnThePushButtonRestartsTheGameSavingNothing) {
    zt::Sim sim;
    // Set before booting; the test above leaves it alone and expects Enter to do nothing.
    sim.rt.test_keys = true;
    sim.boot("room_t_push");
    sim.run(2);
    ASSERT_EQ(sim.rt.room(), "room_t_push");
    sim.rt.global("rojo") = 7;  // a total not yet saved
    sim.press(sim.rt.frame(), zr::KEY_ENTER);
    sim.run(1);
    EXPECT_EQ(sim.rt.room(), sim.rt.first_room()) << "back at the very first room";
    EXPECT_EQ(sim.count("obj_boton_red"), 0);
    // Enter is let go first, so that the 30 frames that follow do not run with the key still held.
    sim.release(sim.rt.frame(), zr::KEY_ENTER);
    sim.run(30);  // on to the privacy screen, which waits for a tick
    EXPECT_TRUE(zt::read_file(sim.dir.file("configzorb.ini")).empty())
        << "no settings were written on the way";
}

}  // namespace
