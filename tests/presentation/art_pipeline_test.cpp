// The art build: manifest and SVG checks of zr_spritepack (a fault stops the
// build), atlas packing, and the sprite metadata the runtime loads from it.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

#include "runtime/assets.h"
#include "runtime/atlas_pages.h"
#include "runtime/sprite_format.h"
#include "runtime/sprites.h"
#include "tests/harness.h"

namespace {

// Runs zr_spritepack, found beside the game's binary, on small manifests and SVGs written to
// temporary folders, and judges it by its exit status and messages. For packing, rsvg-convert
// first turns the SVGs into PNGs; the resulting index, pages and metadata are then read back with
// the zr functions, so writer and reader are checked against each other. Other tests call the page
// decoder directly on byte arrays, or look at the data of the real build. Each test makes its own
// folders and shares no state with the others.
std::string tool() {
    return std::filesystem::path(ZORBLING_BIN).parent_path().string() + "/zr_spritepack";
}

// The viewBox repeats the width and height, as the checker demands, so a picture made here is
// faulty only through its body or the place it is put. An empty body gives a picture without ink.
std::string svg(int w, int h,
                const std::string& body = "<rect x='2' y='2' width='4' height='4'/>") {
    return "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(w) + "' height='" +
           std::to_string(h) + "' viewBox='0 0 " + std::to_string(w) + " " + std::to_string(h) +
           "'>" + body + "</svg>\n";
}

// Error output is merged into the same text, so the tests can search it for messages. The previous
// content of out is replaced.
int run(const std::string& args, std::string* out) {
    const std::string cmd = tool() + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    std::string text;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) text.append(buf, n);
    const int st = pclose(p);
    *out = text;
    // A command ended by a signal cannot pass for the 0 or 1 that the tests expect, so a crash is
    // not mistaken for a refusal.
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

// A small sound owner: two sprites, one of them with two sub-images.
void good_owner(const zt::TempDir& d) {
    // A sprite of one frame takes its picture from NAME.svg, one of several from NAME_0.svg,
    // NAME_1.svg and so on. The cases below break this naming, the equal sizes of the sub-images,
    // or a line of this manifest.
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
    // Each case changes the sound owner in spoil and gives a fragment of the message that must
    // come out; the rest of the wording is free to change.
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
             // Going round the points, the outline turns one way at (10,0) and the other way at
             // (5,2), which makes a dent. The new manifest also drops spr_duo, whose files stay
             // behind unlisted, so only the presence of the poly message is checked, not that it
             // is the only one.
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
             // The picture claims 20x20 but its viewBox spans 40x40, so drawing units and pixels
             // would not match one to one.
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
        {"unknown page-set word",
         [](auto& d) {
             zt::write_file(d.file("sprites.txt"),
                            "pages menu early\nspr_bola 1 0 0 box\nspr_duo 2 0 0 box\n");
         },
         "sprites.txt:1: error: expected 'pages NAME [start] [keep]'"},
        {"page-set name with capitals",
         [](auto& d) {
             zt::write_file(d.file("sprites.txt"),
                            "pages Menu\nspr_bola 1 0 0 box\nspr_duo 2 0 0 box\n");
         },
         "expected 'pages NAME"},
        {"listed twice",
         [](auto& d) {
             zt::write_file(d.file("sprites.txt"),
                            "spr_bola 1 0 0 box\nspr_duo 2 0 0 box\nspr_bola 1 0 0 box\n");
         },
         "sprites.txt:3: error: spr_bola is listed twice"},
    };
    for (const Case& c : cases) {
        // A fresh folder for each case keeps one fault from leaking into the next.
        zt::TempDir d;
        good_owner(d);
        c.spoil(d);
        std::string out;
        // Exactly 1 is expected: a missing tool or a crash gives another status and fails here.
        EXPECT_EQ(run("check kit " + d.file("sprites.txt") + " " + d.path, &out), 1) << c.what;
        EXPECT_NE(out.find(c.message), std::string::npos) << c.what << ":\n" << out;
    }
}

TEST(ArtPipeline, PackTrimsSubImagesAndWritesMetadata) {
    zt::TempDir src, out;
    // Two frames with the origin at (10,5), the middle of the 20 x 10 picture; the box in the
    // metadata is measured from there.
    zt::write_file(src.file("sprites.txt"), "spr_tira 2 10 5 box\n");
    // Ink only at x 5..14, y 2..7 of a 20 x 10 picture (frame 0); frame 1 is empty.
    zt::write_file(src.file("spr_tira_0.svg"),
                   svg(20, 10, "<rect x='5' y='2' width='10' height='6' fill='#ff0000'/>"));
    zt::write_file(src.file("spr_tira_1.svg"), svg(20, 10, ""));
    for (const char* f : {"spr_tira_0", "spr_tira_1"}) {
        // Packing works on rendered pictures, so each SVG gets a PNG next to it. Both kinds share
        // one folder here, which is why the pack command is given it twice.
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
    // The slash in the owner's name becomes an underscore in the file names, and the number at the
    // end counts the pages.
    EXPECT_EQ(idx.pages[0].file, "games_game99_0.qoi");
    ASSERT_EQ(idx.frames.size(), 2u);
    const zr::art::AtlasFrame& f = idx.frames[0];
    EXPECT_EQ(f.frame, 0);
    EXPECT_EQ(f.w, 12);  // the ink box plus a transparent rim of one pixel
    EXPECT_EQ(f.h, 8);
    // The offsets give the place of the trimmed piece in the full picture: ink starts at (5,2),
    // and the rim moves that back by one to (4,1).
    EXPECT_EQ(f.ox, 4);
    EXPECT_EQ(f.oy, 1);
    EXPECT_EQ(idx.frames[1].w, 0);  // nothing to draw
    // The page keeps the pixels: the ink inside, a transparent rim around it.
    SDL_Surface* raw = IMG_Load(out.file("atlas/games_game99_0.qoi").c_str());
    ASSERT_NE(raw, nullptr) << IMG_GetError();
    // The game's own decoder reads the page as SDL_image does.
    {
        const std::string file = zt::read_file(out.file("atlas/games_game99_0.qoi"));
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        std::string why;
        ASSERT_TRUE(zr::decode_qoi(reinterpret_cast<const uint8_t*>(file.data()), file.size(), rgba,
                                   w, h, why))
            << why;
        // RGBA32 means the bytes R, G, B, A in memory on any machine, the layout the decoder
        // writes, so the two can be compared byte for byte.
        SDL_Surface* ref = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        ASSERT_EQ(w, ref->w);
        ASSERT_EQ(h, ref->h);
        // Compared row by row because a surface's pitch may be larger than w * 4, while the
        // decoded rows lie directly one after another.
        for (int y = 0; y < h; ++y)
            ASSERT_EQ(std::memcmp(rgba.data() + size_t(y) * w * 4,
                                  static_cast<const uint8_t*>(ref->pixels) + y * ref->pitch,
                                  size_t(w) * 4),
                      0)
                << "row " << y;
        SDL_FreeSurface(ref);
        // A band of rows at a time (as pages go to their textures) gives the
        // same pixels, runs of one colour crossing from band to band.
        for (int band : {1, 3, 5}) {
            zr::QoiRows q;
            ASSERT_TRUE(q.open(reinterpret_cast<const uint8_t*>(file.data()), file.size(), why));
            // The buffer is one band longer than the image and filled with 0xAB, so a decoder that
            // writes past the last row changes a byte that the check below looks at.
            std::vector<uint8_t> banded(rgba.size() + 4 * size_t(w) * band, 0xAB);
            // The height need not be a multiple of the band, so the last call may have fewer rows
            // left than it asks for; rows_done() tells both where to write and when to stop.
            while (q.rows_done() < h)
                ASSERT_TRUE(q.next_rows(band, banded.data() + size_t(q.rows_done()) * w * 4, why))
                    << why;
            EXPECT_TRUE(std::equal(rgba.begin(), rgba.end(), banded.begin())) << band;
            EXPECT_EQ(banded[rgba.size()], 0xAB) << "nothing past the last row, bands of " << band;
        }
    }
    // ARGB8888 puts a pixel into one 32-bit value with alpha on top, so the checks can use plain
    // constants and get alpha with a shift by 24.
    SDL_Surface* page = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    auto px = [page](int x, int y) {
        // The pitch is in bytes and a pixel takes four, so y * pitch / 4 is the index of the row's
        // first pixel.
        return static_cast<const Uint32*>(page->pixels)[y * page->pitch / 4 + x];
    };
    // Inside the 12 x 8 piece the ink covers x 1..10 and y 1..6. These two checks take its
    // opposite corners, the next two the rim at x 0 and x 11.
    EXPECT_EQ(px(f.x + 1, f.y + 1), 0xFFFF0000u);
    EXPECT_EQ(px(f.x + 10, f.y + 6), 0xFFFF0000u);
    EXPECT_EQ(px(f.x, f.y + 3) >> 24, 0u);
    EXPECT_EQ(px(f.x + 11, f.y + 3) >> 24, 0u);
    // The page also holds an opaque white pixel, at the position the index gives for it.
    EXPECT_EQ(px(idx.pages[0].white_x, idx.pages[0].white_y), 0xFFFFFFFFu);
    SDL_FreeSurface(page);

    zr::art::MetaEntry m;
    ASSERT_TRUE(zr::art::parse_meta_line(zt::read_file(out.file("meta/games_game99.meta")), m));
    EXPECT_EQ(m.owner, "games/game99");
    EXPECT_EQ(m.frames, 2);
    // The metadata keeps the full width of 20, not the trimmed 12: trimming must not change the
    // size or shape the game works with.
    EXPECT_EQ(m.width, 20);
    EXPECT_EQ(m.shape, zr::art::ManifestEntry::Box);
    // A box without numbers covers the whole picture: 0 - 10, 0 - 5, 20 - 10 and 10 - 5 give these
    // four edges.
    EXPECT_EQ(m.params, (std::vector<double>{-10, -5, 10, 5}));  // the whole box about the origin
}

// Sprites after a `pages` line share pages with nothing outside their set;
// the atlas index keeps each page's set and what the game does with it.
TEST(ArtPipeline, PageSetsArePackedApart) {
    zt::TempDir src, out;
    // Sprites before the first pages line belong to the set with the empty name. The special name
    // each gives every sprite after it a set of its own, named after the sprite.
    zt::write_file(src.file("sprites.txt"),
                   "spr_suelta 1 0 0 box\n"
                   "pages menu start keep\n"
                   "spr_logo 1 0 0 box\n"
                   "spr_fondo 1 0 0 none\n"
                   "pages each\n"
                   "spr_cartel_a 2 center none\n"
                   "spr_cartel_b 1 center none\n");
    for (const char* f : {"spr_suelta", "spr_logo", "spr_fondo", "spr_cartel_a_0", "spr_cartel_a_1",
                          "spr_cartel_b"}) {
        zt::write_file(src.file(std::string(f) + ".svg"), svg(16, 16));
        const std::string cmd =
            std::string("rsvg-convert -o ") + src.file(f) + ".png " + src.file(f) + ".svg";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
    }
    std::string log;
    ASSERT_EQ(run("pack screens " + src.file("sprites.txt") + " " + src.path + " " + src.path +
                      " " + out.path,
                  &log),
              0)
        << log;
    zr::art::AtlasIndex idx;
    std::string err;
    ASSERT_TRUE(zr::art::parse_atlas(zt::read_file(out.file("atlas/screens.atlas")), idx, err))
        << err;
    // One page per set: the unnamed one, menu, spr_cartel_a and spr_cartel_b. The pictures are
    // small enough to fit on a single page if the sets were ignored.
    ASSERT_EQ(idx.pages.size(), 4u);
    auto set_of = [&](const std::string& sprite) {
        for (const auto& f : idx.frames)
            if (f.name == sprite) return idx.pages[static_cast<size_t>(f.page)].set;
        // A sprite missing from the index gets the name "?", because an empty name would pass for
        // the unnamed set.
        return zr::art::PageSet{"?", false, false};
    };
    EXPECT_EQ(set_of("spr_suelta").name, "");
    EXPECT_EQ(set_of("spr_logo").name, "menu");
    EXPECT_TRUE(set_of("spr_logo").start);
    EXPECT_TRUE(set_of("spr_logo").keep);
    EXPECT_EQ(set_of("spr_fondo").name, "menu");
    EXPECT_EQ(set_of("spr_cartel_a").name, "spr_cartel_a");
    // The start and keep of the earlier menu line must not carry over to the sets that follow it.
    EXPECT_FALSE(set_of("spr_cartel_a").start);
    EXPECT_FALSE(set_of("spr_cartel_a").keep);
    EXPECT_EQ(set_of("spr_cartel_b").name, "spr_cartel_b");
    for (const auto& f : idx.frames) {  // both sub-images of a sprite on one page
        if (f.name == "spr_cartel_a") {
            EXPECT_EQ(idx.pages[size_t(f.page)].set.name, f.name);
        }
    }
    // The index reads back as it was written.
    zr::art::AtlasIndex again;
    ASSERT_TRUE(zr::art::parse_atlas(zr::art::format_atlas(idx), again, err));
    ASSERT_EQ(again.pages.size(), idx.pages.size());
    EXPECT_EQ(again.pages[1].set.name, idx.pages[1].set.name);
    EXPECT_EQ(again.pages[1].set.keep, idx.pages[1].set.keep);
}

// Pages and texts are all of one kind of texture for the software GL driver
// (which makes shaders per kind, a power-of-two side being another): no
// side of a built page is a power of two, nor over 2048.
TEST(ArtPipeline, NoPageSideIsAPowerOfTwo) {
    // Values that are no power of two stay as they are, others grow by one; 0, 1 and 2 all end at
    // 3, the smallest side allowed. As 2048 becomes 2049, a page within the limit has sides of at
    // most 2047.
    const struct {
        int in, out;
    } cases[] = {{0, 3},     {1, 3},     {2, 3},       {3, 3},       {4, 5},      {5, 5},
                 {255, 255}, {256, 257}, {1024, 1025}, {2047, 2047}, {2048, 2049}};
    for (const auto& c : cases) EXPECT_EQ(zr::art::non_power_of_two(c.in), c.out) << c.in;

    namespace fs = std::filesystem;
    int pages = 0;
    // From here on the pages of the real build are checked, not samples made by the test.
    for (const auto& e : fs::directory_iterator(fs::path(zr::game_data_dir()) / "atlas")) {
        if (e.path().extension() != ".atlas") continue;
        zr::art::AtlasIndex idx;
        std::string err;
        ASSERT_TRUE(zr::art::parse_atlas(zt::read_file(e.path().string()), idx, err)) << err;
        for (const auto& p : idx.pages) {
            ++pages;
            // The function leaves a number unchanged only if it is already a valid side, so
            // equality is the whole check.
            EXPECT_EQ(zr::art::non_power_of_two(p.width), p.width) << p.file;
            EXPECT_EQ(zr::art::non_power_of_two(p.height), p.height) << p.file;
            EXPECT_LE(std::max(p.width, p.height), 2048) << p.file;
        }
    }
    // Guards against a loop that found nothing: with an empty or half-built atlas folder the
    // checks above would pass without testing much.
    EXPECT_GT(pages, 40);
}

TEST(PageDecoder, MalformedFilesAreRefusedNotRead) {
    // A 2 x 1 image: one red pixel, then a run of one.
    const std::vector<uint8_t> good = {'q',  'o', 'i', 'f', 0,    0, 0, 2, 0, 0, 0, 1, 4, 0,
                                       0xFE, 255, 0,   0,   0xC0, 0, 0, 0, 0, 0, 0, 0, 1};
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
        // A fragment of the reason the decoder must give, so a file refused for the wrong reason
        // fails too.
        const char* why;
    } cases[] = {
        {"empty", {}, "not a QOI image"},
        {"not QOI",
         {'q', 'o', 'i', 'x', 0, 0, 0, 2, 0, 0, 0, 1, 4, 0, 0, 0, 0, 0, 0, 0, 0, 1},
         "not a QOI image"},
        {"no pixels",
         {'q', 'o', 'i', 'f', 0, 0, 0, 0, 0, 0, 0, 1, 4, 0, 0, 0, 0, 0, 0, 0, 0, 1},
         "out of range"},
        {"huge",
         {'q', 'o', 'i', 'f', 0x7F, 0, 0, 0, 0x7F, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 1},
         "out of range"},
        {"far too short for its size",
         {'q', 'o',  'i', 'f', 0, 0, 0x10, 0, 0, 0, 0x10, 0, 4,
          0,   0xFE, 1,   2,   3, 0, 0,    0, 0, 0, 0,    0, 1},
         "ends early"},
        {"cut short",
         {'q', 'o', 'i', 'f', 0, 0, 0, 2, 0, 0, 0, 1, 4, 0, 0xFE, 255, 0, 0, 0, 0, 0, 0, 0, 0, 1},
         "ends early"},
    };
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    std::string why;
    // The sound image comes first: it shows that the decoder accepts such a file at all, so the
    // refusals below mean something.
    ASSERT_TRUE(zr::decode_qoi(good.data(), good.size(), px, w, h, why)) << why;
    EXPECT_EQ(w, 2);
    EXPECT_EQ(px, (std::vector<uint8_t>{255, 0, 0, 255, 255, 0, 0, 255}));
    for (const auto& c : cases) {
        // The reason is emptied so that a message left from the case before cannot satisfy this
        // one.
        why.clear();
        EXPECT_FALSE(zr::decode_qoi(c.bytes.data(), c.bytes.size(), px, w, h, why)) << c.what;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.what << ": " << why;
    }
}

TEST(ArtPipeline, CombineRejectsASpriteOfTwoOwners) {
    zt::TempDir d;
    // The second field is the owner. The two lines differ in nothing else, so the clash must be
    // found by sprite name across files, and the message must name both owners.
    zt::write_file(d.file("a.meta"), "spr_x kit 1 4 4 0 0 none\n");
    zt::write_file(d.file("b.meta"), "spr_x games/game01 1 4 4 0 0 none\n");
    std::string out;
    // The file to write comes first, then the files to combine.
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
    // The circle has a radius of 92 in a picture 200 wide, so the collision shape stops 8 px short
    // of the picture's edge.
    EXPECT_EQ(b->shape->r, 92);
    const zr::SpriteInfo* c = zr::Sprites::get().find("spr_confeti");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->frames, 8);
    // A sprite can be marked as having no shape at all, which is kept in a flag of its own beside
    // the optional shape.
    EXPECT_TRUE(c->no_shape);
    const zr::SpriteInfo* banner = zr::Sprites::get().find("spr_banner");
    ASSERT_NE(banner, nullptr);
    // Asks for the shape used in collisions, here four corner points; the one at index 2 is the
    // far corner, at (728,90).
    const zr::Shape s = banner->collision_shape();
    ASSERT_EQ(s.points.size(), 4u);
    EXPECT_EQ(s.points[2].x, 728);
    EXPECT_EQ(s.points[2].y, 90);
}

}  // namespace
