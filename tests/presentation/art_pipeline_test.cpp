// The art build: manifest and SVG checks of zr_spritepack (a fault stops the
// build), atlas packing, and the sprite metadata the runtime loads from it.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "runtime/sprite_format.h"
#include "runtime/sprites.h"
#include "tests/harness.h"

namespace {

std::string tool() {
    return std::filesystem::path(ZORBLING_BIN).parent_path().string() + "/zr_spritepack";
}

std::string svg(int w, int h,
                const std::string& body = "<rect x='2' y='2' width='4' height='4'/>") {
    return "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(w) + "' height='" +
           std::to_string(h) + "' viewBox='0 0 " + std::to_string(w) + " " + std::to_string(h) +
           "'>" + body + "</svg>\n";
}

int run(const std::string& args, std::string* out) {
    const std::string cmd = tool() + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    std::string text;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) text.append(buf, n);
    const int st = pclose(p);
    *out = text;
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

// A small sound owner: two sprites, one of them with two sub-images.
void good_owner(const zt::TempDir& d) {
    zt::write_file(d.file("sprites.txt"),
                   "# name frames origin shape\n"
                   "spr_bola   1  center  circle 0 0 9\n"
                   "spr_duo    2  0 0     poly 0 0 10 0 5 8   # a comment\n");
    zt::write_file(d.file("spr_bola.svg"), svg(20, 20));
    zt::write_file(d.file("spr_duo_0.svg"), svg(12, 8));
    zt::write_file(d.file("spr_duo_1.svg"), svg(12, 8));
}

TEST(ArtPipeline, SoundOwnerPassesTheCheck) {
    zt::TempDir d;
    good_owner(d);
    std::string out;
    EXPECT_EQ(run("check kit " + d.file("sprites.txt") + " " + d.path, &out), 0) << out;
}

TEST(ArtPipeline, FaultsStopTheBuildWithFileAndReason) {
    struct Case {
        const char* what;
        std::function<void(const zt::TempDir&)> spoil;
        const char* message;
    };
    const Case cases[] = {
        {"missing sub-image", [](auto& d) { std::filesystem::remove(d.file("spr_duo_1.svg")); },
         "spr_duo: missing"},
        {"sizes differ", [](auto& d) { zt::write_file(d.file("spr_duo_1.svg"), svg(12, 9)); },
         "sub-image is 12x9, the first one is 12x8"},
        {"bad origin",
         [](auto& d) { zt::write_file(d.file("sprites.txt"), "spr_bola 1 middle box\n"); },
         "origin must be two numbers"},
        {"concave poly",
         [](auto& d) {
             zt::write_file(d.file("sprites.txt"), "spr_bola 1 0 0 poly 0 0 10 0 5 2 10 10 0 10\n");
         },
         "poly must be convex"},
        {"unknown shape",
         [](auto& d) { zt::write_file(d.file("sprites.txt"), "spr_bola 1 0 0 ring 3\n"); },
         "unknown shape 'ring'"},
        {"zero frames",
         [](auto& d) { zt::write_file(d.file("sprites.txt"), "spr_bola 0 0 0 box\n"); },
         "frames must be"},
        {"text in an SVG",
         [](auto& d) { zt::write_file(d.file("spr_bola.svg"), svg(20, 20, "<text>1</text>")); },
         "convert text to paths"},
        {"viewBox differs",
         [](auto& d) {
             zt::write_file(d.file("spr_bola.svg"),
                            "<svg width='20' height='20' viewBox='0 0 40 40'></svg>");
         },
         "viewBox size 40x40 differs"},
        {"size not in px",
         [](auto& d) {
             zt::write_file(d.file("spr_bola.svg"),
                            "<svg width='2cm' height='20' viewBox='0 0 20 20'></svg>");
         },
         "whole-number width and height"},
        {"unlisted SVG", [](auto& d) { zt::write_file(d.file("spr_bolaa.svg"), svg(4, 4)); },
         "spr_bolaa.svg: error: not a sub-image of any sprite"},
        {"one frame named as many",
         [](auto& d) { std::filesystem::rename(d.file("spr_bola.svg"), d.file("spr_bola_0.svg")); },
         "spr_bola: missing"},
        {"listed twice",
         [](auto& d) {
             zt::write_file(d.file("sprites.txt"),
                            "spr_bola 1 0 0 box\nspr_duo 2 0 0 box\nspr_bola 1 0 0 box\n");
         },
         "sprites.txt:3: error: spr_bola is listed twice"},
    };
    for (const Case& c : cases) {
        zt::TempDir d;
        good_owner(d);
        c.spoil(d);
        std::string out;
        EXPECT_EQ(run("check kit " + d.file("sprites.txt") + " " + d.path, &out), 1) << c.what;
        EXPECT_NE(out.find(c.message), std::string::npos) << c.what << ":\n" << out;
    }
}

TEST(ArtPipeline, PackTrimsSubImagesAndWritesMetadata) {
    zt::TempDir src, out;
    zt::write_file(src.file("sprites.txt"), "spr_tira 2 10 5 box\n");
    // Ink only at x 5..14, y 2..7 of a 20 x 10 picture (frame 0); frame 1 is empty.
    zt::write_file(src.file("spr_tira_0.svg"),
                   svg(20, 10, "<rect x='5' y='2' width='10' height='6' fill='#ff0000'/>"));
    zt::write_file(src.file("spr_tira_1.svg"), svg(20, 10, ""));
    for (const char* f : {"spr_tira_0", "spr_tira_1"}) {
        const std::string cmd =
            std::string("rsvg-convert -o ") + src.file(f) + ".png " + src.file(f) + ".svg";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
    }
    std::string log;
    ASSERT_EQ(run("pack games/game99 " + src.file("sprites.txt") + " " + src.path + " " + src.path +
                      " " + out.path,
                  &log),
              0)
        << log;
    zr::art::AtlasIndex idx;
    std::string err;
    ASSERT_TRUE(
        zr::art::parse_atlas(zt::read_file(out.file("atlas/games_game99.atlas")), idx, err));
    ASSERT_EQ(idx.pages.size(), 1u);
    EXPECT_EQ(idx.pages[0].file, "games_game99_0.qoi");
    ASSERT_EQ(idx.frames.size(), 2u);
    const zr::art::AtlasFrame& f = idx.frames[0];
    EXPECT_EQ(f.frame, 0);
    EXPECT_EQ(f.w, 12);  // the ink box plus a transparent rim of one pixel
    EXPECT_EQ(f.h, 8);
    EXPECT_EQ(f.ox, 4);
    EXPECT_EQ(f.oy, 1);
    EXPECT_EQ(idx.frames[1].w, 0);  // nothing to draw
    // The page keeps the pixels: the ink inside, a transparent rim around it.
    SDL_Surface* raw = IMG_Load(out.file("atlas/games_game99_0.qoi").c_str());
    ASSERT_NE(raw, nullptr) << IMG_GetError();
    SDL_Surface* page = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    auto px = [page](int x, int y) {
        return static_cast<const Uint32*>(page->pixels)[y * page->pitch / 4 + x];
    };
    EXPECT_EQ(px(f.x + 1, f.y + 1), 0xFFFF0000u);
    EXPECT_EQ(px(f.x + 10, f.y + 6), 0xFFFF0000u);
    EXPECT_EQ(px(f.x, f.y + 3) >> 24, 0u);
    EXPECT_EQ(px(f.x + 11, f.y + 3) >> 24, 0u);
    EXPECT_EQ(px(idx.pages[0].white_x, idx.pages[0].white_y), 0xFFFFFFFFu);
    SDL_FreeSurface(page);

    zr::art::MetaEntry m;
    ASSERT_TRUE(zr::art::parse_meta_line(zt::read_file(out.file("meta/games_game99.meta")), m));
    EXPECT_EQ(m.owner, "games/game99");
    EXPECT_EQ(m.frames, 2);
    EXPECT_EQ(m.width, 20);
    EXPECT_EQ(m.shape, zr::art::ManifestEntry::Box);
    EXPECT_EQ(m.params, (std::vector<double>{-10, -5, 10, 5}));  // the whole box about the origin
}

TEST(ArtPipeline, CombineRejectsASpriteOfTwoOwners) {
    zt::TempDir d;
    zt::write_file(d.file("a.meta"), "spr_x kit 1 4 4 0 0 none\n");
    zt::write_file(d.file("b.meta"), "spr_x games/game01 1 4 4 0 0 none\n");
    std::string out;
    EXPECT_EQ(run("combine " + d.file("all.meta") + " " + d.file("a.meta") + " " + d.file("b.meta"),
                  &out),
              1);
    EXPECT_NE(out.find("spr_x is defined by both assets/kit and assets/games/game01"),
              std::string::npos)
        << out;
}

TEST(SpriteMetadata, KitSpritesLoadWithTheirShapes) {
    zt::Sim sim;  // the first runtime loads the metadata the build wrote
    const zr::SpriteInfo* b = zr::Sprites::get().find("spr_boton1");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->width, 200);
    EXPECT_EQ(b->height, 200);
    EXPECT_EQ(b->xorigin, 100);
    ASSERT_TRUE(b->shape.has_value());
    EXPECT_EQ(b->shape->kind, zr::Shape::Circle);
    EXPECT_EQ(b->shape->r, 92);
    const zr::SpriteInfo* c = zr::Sprites::get().find("spr_confeti");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->frames, 8);
    EXPECT_TRUE(c->no_shape);
    const zr::SpriteInfo* banner = zr::Sprites::get().find("spr_banner");
    ASSERT_NE(banner, nullptr);
    const zr::Shape s = banner->collision_shape();
    ASSERT_EQ(s.points.size(), 4u);
    EXPECT_EQ(s.points[2].x, 728);
    EXPECT_EQ(s.points[2].y, 90);
}

}  // namespace
