// A plain arena for the kit's tests, and a renderer that records what is drawn.
#pragma once

#include <string>
#include <vector>

#include "runtime/api.h"
#include "tests/harness.h"

namespace kt {

// Gives the kit's tests a renderer that keeps a list of what is drawn, and a simulation already
// booted into an empty room. begin_frame() empties the list and returns to the world layer;
// sprite, stretched sprite and text calls then append a record marked with the layer set last.
// Sprite parts, lines, rectangles and circles leave no record. Text is stored as "text:" plus its
// string, so named() finds sprites and texts by the same key.
struct Drawn {
    std::string what;  // sprite or text
    int sub = 0;
    double x = 0, y = 0;
    bool gui = false;
    double alpha = 1;
    uint32_t color = 0xFFFFFF;
};

class Recorder : public zr::Renderer {
public:
    std::vector<Drawn> frame;
    void begin_frame(uint32_t) override {
        frame.clear();
        gui_ = false;
    }
    void set_gui_layer(bool gui) override { gui_ = gui; }
    void sprite(const std::string& name, int sub, double x, double y, double, double, double,
                uint32_t, double alpha) override {
        // The colour is not passed on, so a sprite's record stays white even when it was drawn
        // tinted.
        frame.push_back({name, sub, x, y, gui_, alpha});
    }
    void sprite_stretched(const std::string& name, int sub, double x, double y, double, double,
                          uint32_t, double alpha) override {
        frame.push_back({name, sub, x, y, gui_, alpha});
    }
    void sprite_part(const std::string&, int, double, double, double, double, double, double,
                     double, double, uint32_t, double) override {}
    void line(double, double, double, double, double, uint32_t, double) override {}
    void rect(double, double, double, double, uint32_t, double, bool) override {}
    void circle(double, double, double, uint32_t, double, bool) override {}
    void text(const std::string& s, double x, double y, const zr::TextStyle& st) override {
        frame.push_back({"text:" + s, 0, x, y, gui_, st.alpha, st.color});
    }
    void end_frame() override {}

    std::vector<Drawn> named(const std::string& what) const {
        std::vector<Drawn> out;
        for (const Drawn& d : frame)
            if (d.what == what) out.push_back(d);
        return out;
    }

private:
    bool gui_ = false;
};

// Booted into the empty kit arena (room_t_kit), as a game room is entered.
struct KitSim {
    zt::Sim sim;
    // The simulation keeps its default seed of 1, so random draws repeat from run to run.
    KitSim() {
        sim.boot("room_t_kit");
        sim.run(1);
    }
    template <class T>
    T* spawn_now(double x, double y) {
        return zr::spawn<T>(x, y);
    }
};

}  // namespace kt
