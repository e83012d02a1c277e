// The text formats of the art pipeline, shared by the build tool
// (zr_spritepack) and the runtime. Standard library only.
//
//   assets/<owner>/sprites.txt   one sprite per line, written by hand:
//       # name            frames  origin        shape
//       spr_pelota        1       24 24         circle 0 0 22
//       spr_jugador1j1    4       center        box -30 -30 30 30
//       pages menu start keep   # the sprites below go to pages of their own
//   sprites.meta                 every sprite of every owner, as the build saw it:
//       spr_pelota games/game01 1 48 48 24 24 circle 0 0 22
//   atlas/<group>.atlas          where the sub-images sit in the atlas pages:
//       page 0 kit_0.qoi 1024 512              (the owner's own pages)
//       page 1 screens_1.qoi 2048 900 menu start keep
//       white 0 1 1
//       frame spr_pelota 0 0 4 4 50 50 -1 -1
#pragma once

#include <string>
#include <vector>

namespace zr::art {

// A set of pages: sprites drawn at the same time share pages, so that a
// screen loads only what it shows. `pages NAME [start] [keep]` in a manifest
// starts a set; `pages each` gives every sprite after it a set of its own
// (named after the sprite); sprites before any `pages` line are the owner's.
//   start: decoded while the game starts (before its window is up)
//   keep:  never let go once loaded
// Sets without `keep` are let go when a room that does not draw them starts.
struct PageSet {
    std::string name;  // "" for the owner's own
    bool start = false, keep = false;
};

// One line of a manifest.
struct ManifestEntry {
    std::string name;
    int frames = 1;
    bool origin_center = false;
    double xorigin = 0, yorigin = 0;
    enum Shape { WholeBox, Box, Circle, Poly, None } shape = WholeBox;
    std::vector<double> params;  // box L T R B, circle CX CY R, poly x y x y ...
    int line = 0;
    PageSet pages;
};

// Parses a manifest. Every fault is reported as "LINE: reason"; returns true
// when there is none.
bool parse_manifest(const std::string& text, std::vector<ManifestEntry>& out,
                    std::vector<std::string>& errors);

// The files of a sprite's sub-images: spr_x.svg, or spr_x_0.svg .. spr_x_{N-1}.svg.
std::vector<std::string> frame_files(const std::string& name, int frames, const std::string& ext);

// Checks the root element of an SVG: integer width and height in px equal to
// its viewBox size, and no <text> anywhere. Gives the size.
bool check_svg(const std::string& svg, int& width, int& height, std::string& error);

// A sprite as the build saw it (one line of sprites.meta).
struct MetaEntry {
    std::string name, owner;
    int frames = 1, width = 1, height = 1;
    double xorigin = 0, yorigin = 0;
    ManifestEntry::Shape shape = ManifestEntry::WholeBox;  // WholeBox is written as a Box
    std::vector<double> params;
};

// Resolves a manifest entry against its sub-images' size.
MetaEntry resolve(const ManifestEntry& m, const std::string& owner, int width, int height);

std::string format_meta(const MetaEntry& e);
bool parse_meta_line(const std::string& line, MetaEntry& out);

// Where one sub-image sits: page, the rectangle in the page and the
// rectangle's offset from the sub-image's top-left (transparent borders are
// trimmed away; the offset may be -1 for the one-pixel transparent rim).
struct AtlasFrame {
    std::string name;
    int frame = 0, page = 0;
    int x = 0, y = 0, w = 0, h = 0;
    int ox = 0, oy = 0;
};
struct AtlasPage {
    int index = 0;
    std::string file;
    int width = 0, height = 0;
    int white_x = 0, white_y = 0;  // an opaque white pixel, for solid shapes
    PageSet set;
};
struct AtlasIndex {
    std::vector<AtlasPage> pages;
    std::vector<AtlasFrame> frames;
};
std::string format_atlas(const AtlasIndex& a);
bool parse_atlas(const std::string& text, AtlasIndex& out, std::string& error);

// Owner folder ("games/game01") to a file-name-safe group name ("games_game01").
std::string group_name(const std::string& owner);

// A texture side that is not a power of two: n itself, or n + 1 when it is
// one (at least 3). The software GL driver makes its shaders per kind of
// texture, a power-of-two side being another kind, and each costs tens of
// milliseconds to make on a first start: every page and text is of one kind.
constexpr int non_power_of_two(int n) {
    if (n < 3) return 3;
    return (n & (n - 1)) == 0 ? n + 1 : n;
}

}  // namespace zr::art
