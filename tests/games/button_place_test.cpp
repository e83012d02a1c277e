// Every built game's hold buttons rest at the one place the shared button sets,
// with their key regions centred on it, and stay wholly on screen, shadow
// included, when pressed.
#include <string>
#include <vector>

#include "games/table.h"
#include "kit/hold_button.h"
#include "runtime/sprites.h"
#include "tests/games/arena_test.h"

namespace {

class ButtonPlace : public ::testing::TestWithParam<int> {};

// Every built game but 33, whose buttons are of its own kind.
std::vector<int> games_with_hold_buttons() {
    std::vector<int> out;
    for (const games::Game& g : games::table())
        if (g.folder && g.number != 33) out.push_back(g.number);
    return out;
}

const zr::KeyRegion* region_of(zt::Sim& sim, int handle) {
    for (const zr::KeyRegion& r : sim.rt.key_regions())
        if (r.handle == handle) return &r;
    return nullptr;
}

TEST_P(ButtonPlace, OnePlaceInEveryGameWhollyOnScreenWhenPressed) {
    const std::string room = "room_juego" + std::to_string(GetParam());
    zt::Sim sim(3);
    sim.boot(room);
    for (int i = 0; i < 10 && zr::room() != room; ++i) sim.rt.run_frame();
    ASSERT_EQ(zr::room(), room);

    auto* red = sim.first<obj_boton_base1>();
    auto* blue = sim.first<obj_boton_base2>();
    ASSERT_NE(red, nullptr);
    ASSERT_NE(blue, nullptr);
    struct Side {
        obj_boton_base* b;
        int handle;
        double x;
    };
    for (const Side& s :
         {Side{red, red->vk1, kit::kButtonRedX}, Side{blue, blue->vk2, kit::kButtonBlueX}}) {
        EXPECT_EQ(s.b->xini, s.x) << room;
        EXPECT_EQ(s.b->yini, kit::kButtonRestY) << room;
        const zr::KeyRegion* r = region_of(sim, s.handle);
        ASSERT_NE(r, nullptr) << room;
        EXPECT_DOUBLE_EQ(r->x + r->w / 2, s.x) << room;
        EXPECT_DOUBLE_EQ(r->y + r->h / 2, kit::kButtonRestY) << room;
    }

    zr::press_like_keyboard(sim.rt, zr::KEY_F1, true);
    zr::press_like_keyboard(sim.rt, zr::KEY_F2, true);
    sim.run(10);
    const zr::SpriteInfo* button = zr::Sprites::get().find("spr_boton1");
    const zr::SpriteInfo* shadow = zr::Sprites::get().find("spr_sombraboton");
    ASSERT_NE(button, nullptr);
    ASSERT_NE(shadow, nullptr);
    for (obj_boton_base* b :
         {static_cast<obj_boton_base*>(red), static_cast<obj_boton_base*>(blue)}) {
        EXPECT_EQ(b->y, kit::kButtonRestY + kit::kButtonPressOffset) << room << ": pressed";
        // Pressed, the button covers its shadow: both end above the bottom
        // edge and inside the side edges.
        for (const zr::SpriteInfo* s : {button, shadow}) {
            EXPECT_LE(b->y - s->yorigin + s->height, 720) << room;
            EXPECT_GE(b->x - s->xorigin, 0) << room;
            EXPECT_LE(b->x - s->xorigin + s->width, 1280) << room;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Games, ButtonPlace, ::testing::ValuesIn(games_with_hold_buttons()),
                         [](const auto& info) { return "game" + std::to_string(info.param); });

}  // namespace
