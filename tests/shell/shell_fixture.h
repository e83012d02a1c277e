// Shared pieces of the shell tests: a renderer that records what is drawn and
// in which layer, the settings and privacy files, platform call counts.
#pragma once

#include <string>
#include <vector>

#include "runtime/render.h"
#include "tests/harness.h"

namespace zt {

// Lets shell tests see what was drawn and prepares or reads their files. The recorder is handed to
// the runtime as its renderer; during a frame it notes each text and sprite with the layer then in
// force, and the tests query it once the frame is done. Its lists start anew with every frame, so
// a query covers the latest one only. The free functions write settings, list keys, count platform
// calls and step frames up to a room.
struct DrawnText {
    std::string text;
    double x, y;
    zr::TextStyle style;
    bool gui;
};
// Holds name, picture number, position and layer. The other drawing arguments are dropped, so
// tests cannot check scale or colour of a sprite.
struct DrawnSprite {
    std::string name;
    int sub;
    double x, y;
    bool gui;
};

// Records texts and sprites of the last frame.
class RecordingRenderer : public zr::Renderer {
public:
    std::vector<DrawnText> texts;
    std::vector<DrawnSprite> sprites;

    void begin_frame(uint32_t) override {
        texts.clear();
        sprites.clear();
        // Each frame starts in the room layer until told otherwise.
        gui_ = false;
    }
    void set_gui_layer(bool gui) override { gui_ = gui; }
    void sprite(const std::string& name, int sub, double x, double y, double, double, double,
                uint32_t, double) override {
        sprites.push_back({name, sub, x, y, gui_});
    }
    // Noted like a plain sprite, so a search by name finds both kinds and cannot tell them apart.
    void sprite_stretched(const std::string& name, int sub, double x, double y, double, double,
                          uint32_t, double) override {
        sprites.push_back({name, sub, x, y, gui_});
    }
    // Sprite parts and the shapes below leave no record, so a search by name misses a sprite drawn
    // in part.
    void sprite_part(const std::string&, int, double, double, double, double, double, double,
                     double, double, uint32_t, double) override {}
    void line(double, double, double, double, double, uint32_t, double) override {}
    void rect(double, double, double, double, uint32_t, double, bool) override {}
    void circle(double, double, double, uint32_t, double, bool) override {}
    void text(const std::string& s, double x, double y, const zr::TextStyle& st) override {
        texts.push_back({s, x, y, st, gui_});
    }
    void end_frame() override {}

    // Texts drawn at a point.
    std::vector<DrawnText> texts_at(double x, double y) const {
        std::vector<DrawnText> out;
        for (const DrawnText& t : texts)
            if (t.x == x && t.y == y) out.push_back(t);
        return out;
    }
    std::vector<DrawnSprite> sprites_named(const std::string& name) const {
        std::vector<DrawnSprite> out;
        for (const DrawnSprite& s : sprites)
            if (s.name == name) out.push_back(s);
        return out;
    }

private:
    bool gui_ = false;
};

// Counts over the runtime's whole list of calls, not just those since the last check.
inline int platform_calls(const zr::Runtime& rt, const std::string& call) {
    int n = 0;
    for (auto& c : rt.platform_calls())
        if (c.call == call) ++n;
    return n;
}

inline void write_config(const TempDir& dir, const std::string& body) {
    write_file(dir.file("configzorb.ini"), body);
}

// The seventeen keys as the settings file holds them, in file order.
inline std::vector<std::string> keys_in_file(const std::string& text) {
    std::vector<std::string> keys;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        // A last line without a line break ends with the text. The next start then lies beyond the
        // size and the loop stops.
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(pos, end - pos);
        const size_t eq = line.find('=');
        if (eq != std::string::npos) {
            std::string k = line.substr(0, eq);
            while (!k.empty() && k.back() == ' ') k.pop_back();
            keys.push_back(k);
        }
        pos = end + 1;
    }
    return keys;
}

// Runs frames until the room is entered (or gives up).
inline bool run_until_in(Sim& sim, const std::string& room, long max_frames = 10) {
    // The room is compared before each frame, so no frame runs if it is already the wanted one,
    // and a room that moves on by itself is caught on entry.
    for (long i = 0; i < max_frames && sim.rt.room() != room; ++i) sim.rt.run_frame();
    return sim.rt.room() == room;
}

}  // namespace zt
