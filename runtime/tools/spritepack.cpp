// zr_spritepack: the build's sprite tool.
//
//   zr_spritepack check OWNER MANIFEST SVG_DIR
//       validates a manifest and the SVGs it names (no output)
//   zr_spritepack pack OWNER MANIFEST SVG_DIR PNG_DIR OUT_DIR
//       validates, then packs the rasterised sub-images into atlas pages:
//       OUT_DIR/meta/<group>.meta, OUT_DIR/atlas/<group>.atlas, OUT_DIR/atlas/<group>_N.qoi
//   zr_spritepack combine OUT_FILE META...
//       joins the owners' metadata into one file; a sprite name used by two
//       owners is an error
//
// Every fault is printed as "FILE:LINE: message" and makes the exit status 1,
// which stops the build.
#include <SDL.h>
#include <SDL_image.h>
#define QOI_IMPLEMENTATION
#define QOI_NO_STDIO
#include <qoi.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/sprite_format.h"

namespace fs = std::filesystem;
using namespace zr::art;

namespace {

// Pages are at most 2047 pixels a side: no page side is a power of two (see
// non_power_of_two), and none is over 2048, the size every GPU takes.
constexpr int kPageSize = 2047;

int g_errors = 0;

void error(const std::string& where, const std::string& what) {
    std::cerr << where << ": error: " << what << "\n";
    ++g_errors;
}

bool read_text(const fs::path& p, std::string& out) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    std::stringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

bool write_text(const fs::path& p, const std::string& text) {
    // Unchanged files keep their time stamp, so nothing downstream rebuilds.
    std::string old;
    if (read_text(p, old) && old == text) return true;
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

struct Sprite {
    ManifestEntry entry;
    int width = 0, height = 0;
};

// Validates the manifest and its SVGs. Returns the sprites whose files are sound.
std::vector<Sprite> validate(const std::string& manifest, const fs::path& svg_dir) {
    std::vector<Sprite> sprites;
    std::string text;
    if (!read_text(manifest, text)) {
        error(manifest, "cannot read the manifest");
        return sprites;
    }
    std::vector<ManifestEntry> entries;
    std::vector<std::string> errs;
    parse_manifest(text, entries, errs);
    for (const std::string& e : errs)
        error(manifest + ":" + e.substr(0, e.find(':')), e.substr(e.find(':') + 2));

    std::set<std::string> listed;
    for (const ManifestEntry& m : entries) {
        const std::string where = manifest + ":" + std::to_string(m.line);
        Sprite s{m, 0, 0};
        bool ok = true;
        for (const std::string& f : frame_files(m.name, m.frames, ".svg")) {
            listed.insert(f);
            const fs::path p = svg_dir / f;
            std::string svg;
            if (!read_text(p, svg)) {
                error(where, m.name + ": missing " + p.string());
                ok = false;
                continue;
            }
            int w = 0, h = 0;
            std::string why;
            if (!check_svg(svg, w, h, why)) {
                error(p.string(), why);
                ok = false;
                continue;
            }
            if (s.width == 0) {
                s.width = w;
                s.height = h;
            } else if (w != s.width || h != s.height) {
                error(p.string(), m.name + ": sub-image is " + std::to_string(w) + "x" +
                                      std::to_string(h) + ", the first one is " +
                                      std::to_string(s.width) + "x" + std::to_string(s.height));
                ok = false;
            }
        }
        if (ok) sprites.push_back(s);
    }
    // An SVG that no line names is almost always a typo in a name or a count.
    std::error_code ec;
    std::vector<std::string> orphans;
    for (const auto& de : fs::directory_iterator(svg_dir, ec))
        if (de.path().extension() == ".svg" && !listed.count(de.path().filename().string()))
            orphans.push_back(de.path().string());
    std::sort(orphans.begin(), orphans.end());
    for (const std::string& o : orphans)
        error(o, "not a sub-image of any sprite in " + manifest +
                     " (one frame: spr_x.svg; N frames: spr_x_0.svg .. spr_x_{N-1}.svg)");
    return sprites;
}

// ---- QOI ------------------------------------------------------------------------------
// Atlas pages are written as QOI (the "Quite OK Image" format): lossless like
// PNG, a little larger, and several times faster to decode, which is what the
// game waits for when it first draws an owner's sprites. The encoder is the
// format's reference one (Debian's libqoi-dev); SDL_image reads the pages.

bool write_qoi(SDL_Surface* s, const fs::path& file) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return false;
    const size_t row = size_t(rgba->w) * 4;
    std::vector<unsigned char> pixels(row * size_t(rgba->h));
    for (int y = 0; y < rgba->h; ++y)
        std::copy_n(static_cast<const unsigned char*>(rgba->pixels) + size_t(y) * rgba->pitch, row,
                    pixels.begin() + std::ptrdiff_t(row * size_t(y)));
    const qoi_desc desc{static_cast<unsigned int>(rgba->w), static_cast<unsigned int>(rgba->h), 4,
                        QOI_SRGB};
    SDL_FreeSurface(rgba);
    int size = 0;
    void* encoded = qoi_encode(pixels.data(), &desc, &size);
    if (!encoded) return false;
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    f.write(static_cast<const char*>(encoded), size);
    QOI_FREE(encoded);
    return static_cast<bool>(f);
}

// ---- packing ---------------------------------------------------------------------

struct Item {
    std::string name;
    int frame = 0;
    SDL_Surface* src = nullptr;          // ARGB8888
    int tx = 0, ty = 0, tw = 0, th = 0;  // trimmed ink box in the sub-image
    int w = 0, h = 0;                    // packed size: ink box plus a 1 px transparent rim
    int page = -1, x = 0, y = 0;
    bool white = false;
    PageSet set;
};

struct Shelf {
    int y, h, used;
};
struct Page {
    int width = 0, height = 0;  // used so far
    int limit_w = kPageSize, limit_h = kPageSize;
    std::vector<Shelf> shelves;
    PageSet set;
};

void trim(Item& it) {
    SDL_Surface* s = it.src;
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    for (int y = 0; y < s->h; ++y) {
        const Uint32* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if (row[x] >> 24) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    }
    if (x1 < 0) {  // wholly transparent: nothing to draw
        it.tw = it.th = 0;
        it.w = it.h = 0;
        return;
    }
    it.tx = x0;
    it.ty = y0;
    it.tw = x1 - x0 + 1;
    it.th = y1 - y0 + 1;
    it.w = it.tw + 2;
    it.h = it.th + 2;
}

bool place_on(Page& p, Item& it) {
    for (Shelf& s : p.shelves)
        if (it.h <= s.h && s.used + it.w <= p.limit_w) {
            it.x = s.used;
            it.y = s.y;
            s.used += it.w;
            p.width = std::max(p.width, s.used);
            return true;
        }
    const int top = p.shelves.empty() ? 0 : p.shelves.back().y + p.shelves.back().h;
    if (top + it.h > p.limit_h || it.w > p.limit_w) return false;
    p.shelves.push_back({top, it.h, it.w});
    it.x = 0;
    it.y = top;
    p.width = std::max(p.width, it.w);
    p.height = top + it.h;
    return true;
}

// Packs `order` onto pages [first, ...), adding pages as needed.
void pack_pages(std::vector<Item*>& order, std::vector<Page>& pages, std::vector<Item>& whites,
                size_t first, const PageSet& set) {
    // Tallest first, then widest, then by name: the same input gives the same pages.
    std::sort(order.begin(), order.end(), [](const Item* a, const Item* b) {
        if (a->h != b->h) return a->h > b->h;
        if (a->w != b->w) return a->w > b->w;
        if (a->name != b->name) return a->name < b->name;
        return a->frame < b->frame;
    });
    // Every page starts with a 4 x 4 white block: solid shapes sample its
    // middle, so they batch with the sprites of the page.
    auto new_page = [&](int limit_w, int limit_h) {
        pages.push_back({});
        pages.back().limit_w = limit_w;
        pages.back().limit_h = limit_h;
        pages.back().set = set;
        Item w;
        w.white = true;
        w.w = w.h = 4;
        w.page = static_cast<int>(pages.size()) - 1;
        place_on(pages.back(), w);
        whites.push_back(w);
    };
    for (Item* it : order) {
        if (it->w > kPageSize || it->h > kPageSize - 4) {
            new_page(std::max(it->w, 4), it->h + 4);  // larger than a page: one of its own
            it->page = static_cast<int>(pages.size()) - 1;
            place_on(pages.back(), *it);
            continue;
        }
        bool done = false;
        for (size_t p = first; p < pages.size() && !done; ++p)
            if (pages[p].limit_h == kPageSize && place_on(pages[p], *it)) {
                it->page = static_cast<int>(p);
                done = true;
            }
        if (!done) {
            new_page(kPageSize, kPageSize);
            it->page = static_cast<int>(pages.size()) - 1;
            place_on(pages.back(), *it);
        }
    }
    if (pages.size() == first) new_page(kPageSize, kPageSize);
}

int pack(const std::string& owner, const std::string& manifest, const fs::path& svg_dir,
         const fs::path& png_dir, const fs::path& out_dir) {
    const std::vector<Sprite> sprites = validate(manifest, svg_dir);
    if (g_errors) return 1;
    const std::string group = group_name(owner);

    std::vector<Item> items;
    std::string meta;
    for (const Sprite& s : sprites) {
        meta += format_meta(resolve(s.entry, owner, s.width, s.height)) + "\n";
        const auto files = frame_files(s.entry.name, s.entry.frames, ".png");
        for (int f = 0; f < s.entry.frames; ++f) {
            const fs::path p = png_dir / files[static_cast<size_t>(f)];
            SDL_Surface* raw = IMG_Load(p.string().c_str());
            if (!raw) {
                error(p.string(), std::string("cannot load: ") + IMG_GetError());
                continue;
            }
            SDL_Surface* conv = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(raw);
            if (!conv) {
                error(p.string(), "cannot convert to ARGB");
                continue;
            }
            if (conv->w != s.width || conv->h != s.height) {
                error(p.string(), "rasterised to " + std::to_string(conv->w) + "x" +
                                      std::to_string(conv->h) + ", the SVG says " +
                                      std::to_string(s.width) + "x" + std::to_string(s.height));
                SDL_FreeSurface(conv);
                continue;
            }
            Item it;
            it.name = s.entry.name;
            it.frame = f;
            it.src = conv;
            it.set = s.entry.pages;
            trim(it);
            items.push_back(it);
        }
    }
    if (g_errors) {
        for (Item& it : items) SDL_FreeSurface(it.src);
        return 1;
    }

    // Each set of pages is packed on its own, in the order the manifest names
    // them: a screen's sprites share pages with nothing it does not draw.
    std::vector<PageSet> sets;
    for (const Item& it : items)
        if (std::none_of(sets.begin(), sets.end(),
                         [&](const PageSet& ps) { return ps.name == it.set.name; }))
            sets.push_back(it.set);
    if (sets.empty()) sets.push_back({});
    std::vector<Page> pages;
    std::vector<Item> whites;
    for (const PageSet& set : sets) {
        std::vector<Item*> order;
        for (Item& it : items)
            if (it.set.name == set.name && it.w > 0) order.push_back(&it);
        const size_t first = pages.size();
        pack_pages(order, pages, whites, first, set);
    }
    std::error_code ec;
    fs::create_directories(out_dir / "atlas", ec);
    fs::create_directories(out_dir / "meta", ec);
    AtlasIndex index;
    for (size_t p = 0; p < pages.size(); ++p) {
        const int pw = non_power_of_two(std::max(4, pages[p].width));
        const int ph = non_power_of_two(std::max(4, pages[p].height));
        SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, pw, ph, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(page, nullptr, 0);
        for (Item& it : items) {
            if (it.page != static_cast<int>(p) || it.w == 0) continue;
            for (int y = 0; y < it.th; ++y) {
                const Uint8* src = static_cast<const Uint8*>(it.src->pixels) +
                                   (it.ty + y) * it.src->pitch + it.tx * 4;
                Uint8* dst = static_cast<Uint8*>(page->pixels) + (it.y + 1 + y) * page->pitch +
                             (it.x + 1) * 4;
                std::copy(src, src + it.tw * 4, dst);
            }
        }
        AtlasPage ap;
        for (Item& w : whites)
            if (w.page == static_cast<int>(p)) {
                SDL_Rect r{w.x, w.y, 4, 4};
                SDL_FillRect(page, &r, 0xFFFFFFFFu);
                ap.white_x = w.x + 2;
                ap.white_y = w.y + 2;
            }
        ap.index = static_cast<int>(p);
        ap.file = group + "_" + std::to_string(p) + ".qoi";
        ap.width = pw;
        ap.height = ph;
        ap.set = pages[p].set;
        const fs::path file = out_dir / "atlas" / ap.file;
        if (!write_qoi(page, file)) error(file.string(), "cannot write");
        SDL_FreeSurface(page);
        index.pages.push_back(ap);
    }
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return a.name != b.name ? a.name < b.name : a.frame < b.frame;
    });
    for (Item& it : items) {
        AtlasFrame f;
        f.name = it.name;
        f.frame = it.frame;
        f.page = std::max(0, it.page);
        f.x = it.x;
        f.y = it.y;
        f.w = it.w;
        f.h = it.h;
        f.ox = it.tx - 1;
        f.oy = it.ty - 1;
        index.frames.push_back(f);
        SDL_FreeSurface(it.src);
    }
    // Stale pages of an earlier, larger packing (or of the PNG pages of
    // earlier builds) would only waste disk.
    for (size_t p = 0; p < pages.size() + 64; ++p)
        for (const char* ext : {".qoi", ".png"}) {
            if (p < pages.size() && std::string(ext) == ".qoi") continue;
            fs::remove(out_dir / "atlas" / (group + "_" + std::to_string(p) + ext), ec);
        }
    if (!write_text(out_dir / "atlas" / (group + ".atlas"), format_atlas(index)))
        error((out_dir / "atlas").string(), "cannot write the atlas index");
    if (!write_text(out_dir / "meta" / (group + ".meta"), meta))
        error((out_dir / "meta").string(), "cannot write the metadata");
    return g_errors ? 1 : 0;
}

int combine(const std::string& out, const std::vector<std::string>& metas) {
    std::map<std::string, std::string> owner_of;
    std::string all = "# name owner frames width height xorigin yorigin shape...\n";
    for (const std::string& m : metas) {
        std::string text;
        if (!read_text(m, text)) {
            error(m, "cannot read");
            continue;
        }
        std::istringstream in(text);
        std::string line;
        while (std::getline(in, line)) {
            MetaEntry e;
            if (!parse_meta_line(line, e)) continue;
            auto [it, fresh] = owner_of.emplace(e.name, e.owner);
            if (!fresh) {
                error(m, e.name + " is defined by both assets/" + it->second + " and assets/" +
                             e.owner + ": sprite names must be unique");
                continue;
            }
            all += line + "\n";
        }
    }
    if (g_errors) return 1;
    if (!write_text(out, all)) {
        error(out, "cannot write");
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> a(argv + 1, argv + argc);
    if (a.size() == 4 && a[0] == "check") {
        validate(a[2], a[3]);
        return g_errors ? 1 : 0;
    }
    if (a.size() == 6 && a[0] == "pack") return pack(a[1], a[2], a[3], a[4], a[5]);
    if (a.size() >= 2 && a[0] == "combine")
        return combine(a[1], std::vector<std::string>(a.begin() + 2, a.end()));
    std::cerr << "usage: zr_spritepack check OWNER MANIFEST SVG_DIR\n"
                 "       zr_spritepack pack OWNER MANIFEST SVG_DIR PNG_DIR OUT_DIR\n"
                 "       zr_spritepack combine OUT_FILE META...\n";
    return 2;
}
