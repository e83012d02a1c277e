// The moving camera of the later arenas: shake around a rest point, following
// one entity or the midpoint of two, zoom, and pointer hits on entities drawn
// in the GUI layer under a moved camera.
#include <cmath>
#include <set>

#include "tests/harness.h"

namespace {

struct obj_c_mark : zr::Entity {
    ZR_ENTITY(obj_c_mark, zr::Entity)
    int pressed = 0;
    void on_pointer_pressed() override { ++pressed; }
};
ZR_DEFINE(obj_c_mark) {
    t.mask = zr::Shape::box(-20, -20, 20, 20);
}

// A button drawn with on_draw_gui at its (screen) position.
struct obj_c_gui_button : obj_c_mark {
    ZR_ENTITY(obj_c_gui_button, obj_c_mark)
};
ZR_DEFINE(obj_c_gui_button) {
    t.gui = true;
}

void rooms() {
    static bool done = false;
    if (done) return;
    done = true;
    zr::RoomDef r;
    r.name = "room_c_wide";
    r.width = 2560;
    r.height = 1440;
    r.camera.enabled = true;
    r.camera.x = 100;
    r.camera.y = 50;
    zr::RoomRegistry::get().define(r);
}

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        rooms();
        sim.start("room_c_wide");
    }
    zt::Sim sim;
};

TEST_F(CameraTest, AShakeJittersAroundTheRestPointAndSettlesBackOnIt) {
    zr::Camera& c = zr::camera();
    zr::camera_shake(10);  // rests where the view stands: (100, 50)
    std::set<double> xs, ys;
    for (int i = 0; i < 30; ++i) {
        sim.run(1);
        EXPECT_LE(std::abs(c.x - 100), 10);
        EXPECT_LE(std::abs(c.y - 50), 10);
        xs.insert(c.x);
        ys.insert(c.y);
    }
    EXPECT_GT(xs.size(), 20u) << "a new offset every frame";
    EXPECT_GT(ys.size(), 20u);
    EXPECT_TRUE(zr::camera_shaking()) << "no decay: shakes until stopped";
    zr::camera_shake_stop();
    EXPECT_EQ(c.x, 100);
    EXPECT_EQ(c.y, 50);
    sim.run(3);
    EXPECT_EQ(c.x, 100);
    EXPECT_EQ(c.y, 50);

    // A decay of 2 a frame ends a shake of 10 after five frames, at rest;
    // a rest point set by the game is where the view shakes and settles.
    zr::camera_set_rest(300, 200);
    zr::camera_shake(10, 2);
    double widest = 0;
    for (int i = 0; i < 4; ++i) {
        sim.run(1);
        widest = std::max(widest, std::abs(c.x - 300));
        EXPECT_TRUE(zr::camera_shaking());
    }
    EXPECT_GT(widest, 0);
    sim.run(1);
    EXPECT_FALSE(zr::camera_shaking());
    EXPECT_EQ(c.x, 300);
    EXPECT_EQ(c.y, 200);
}

TEST_F(CameraTest, FollowsTheMidpointOfTwoWhileZoomingAndTheOtherWhenOneIsGone) {
    zr::Camera& c = zr::camera();
    auto* a = zr::spawn<obj_c_mark>(1000, 600);
    auto* b = zr::spawn<obj_c_mark>(1400, 800);
    zr::camera_follow(a, b);
    zr::camera_zoom_to(960, 0.5);  // 1280 x 720 to 960 x 540 in 640 frames
    sim.run(1);
    EXPECT_DOUBLE_EQ(c.w, 1279.5);
    EXPECT_DOUBLE_EQ(c.h, 1279.5 * 720 / 1280);
    EXPECT_DOUBLE_EQ(c.x + c.w / 2, 1200);
    EXPECT_DOUBLE_EQ(c.y + c.h / 2, 700);
    sim.run(639);
    EXPECT_DOUBLE_EQ(c.w, 960);
    EXPECT_DOUBLE_EQ(c.h, 540);
    sim.run(5);
    EXPECT_DOUBLE_EQ(c.w, 960) << "the zoom stops at its width";

    b->x = 1800;
    sim.run(1);
    EXPECT_DOUBLE_EQ(c.x + c.w / 2, 1400);
    b->destroy();
    sim.run(1);
    EXPECT_DOUBLE_EQ(c.x + c.w / 2, 1000) << "one of the two gone: the other";
    a->x = 10;
    a->y = 1430;
    sim.run(1);
    EXPECT_DOUBLE_EQ(c.x, 0) << "held inside the room";
    EXPECT_DOUBLE_EQ(c.y, 1440 - 540);

    // Not following, the zoom keeps the view's top-left corner.
    zr::camera_follow(nullptr);
    c.x = 200;
    c.y = 100;
    zr::camera_zoom_to(1280);
    sim.run(1);
    EXPECT_DOUBLE_EQ(c.w, 1280);
    EXPECT_DOUBLE_EQ(c.h, 720);
    EXPECT_DOUBLE_EQ(c.x, 200);
    EXPECT_DOUBLE_EQ(c.y, 100);
}

TEST_F(CameraTest, AnEntityDrawnInTheGuiLayerIsHitWhereItIsDrawn) {
    zr::Camera& c = zr::camera();
    c.x = 500;
    c.y = 300;
    c.w = 640;  // twice as large on the screen
    c.h = 360;
    auto* button = zr::spawn<obj_c_gui_button>(100, 100);  // screen position
    auto* mark = zr::spawn<obj_c_mark>(700, 400);          // room position: (400, 200) on screen
    sim.tap(sim.rt.frame(), 100, 100);
    sim.run(3);
    EXPECT_EQ(button->pressed, 1) << "the GUI button under the finger";
    EXPECT_EQ(mark->pressed, 0);
    sim.tap(sim.rt.frame(), 400, 200);
    sim.run(3);
    EXPECT_EQ(mark->pressed, 1) << "the room entity through the camera";
    EXPECT_EQ(button->pressed, 1);
    // Where the camera would put the button's position on the screen, nothing.
    sim.tap(sim.rt.frame(), (100 - 500) * 2, (100 - 300) * 2);
    sim.run(3);
    EXPECT_EQ(button->pressed, 1);
}

}  // namespace
