#include "runtime/render_sdl.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "runtime/assets.h"
#include "runtime/atlas_pages.h"
#include "runtime/runtime.h"
#include "runtime/sprite_format.h"
#include "runtime/sprites.h"

namespace zr {

namespace {

constexpr double kCanvasW = 1280, kCanvasH = 720;
// Every texture's format: the pages' bytes as decoded (R, G, B, A).
constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_RGBA32;
constexpr double kPi = 3.14159265358979323846;
// Atlas pages kept in video memory before some are let go even within a
// room: first those of earlier rooms, then the least recently drawn (a page
// comes back when it is drawn again). Leaving a room already lets go of the
// pages the next room does not draw, so this is only the ceiling for a room
// that draws a great deal.
constexpr size_t kPageBudgetBytes = size_t(80) << 20;
// Text textures not drawn for this many frames are dropped.
constexpr long kTextKeepFrames = 180;

struct FontSpec {
    const char* name;
    const char* file;
    int px;
};
constexpr FontSpec kFonts[] = {
    {"font0", "font0.otf", 64},
    {"fnt_name", "fnt_name.otf", 32},
};

SDL_Color rgba(uint32_t rgb, double alpha) {
    const double a = std::clamp(alpha, 0.0, 1.0);
    return SDL_Color{static_cast<Uint8>((rgb >> 16) & 0xFF), static_cast<Uint8>((rgb >> 8) & 0xFF),
                     static_cast<Uint8>(rgb & 0xFF), static_cast<Uint8>(std::lround(a * 255))};
}

}  // namespace

struct SdlRenderer::Impl {
    SDL_Renderer* ren;

    // ---- atlas catalogue ---------------------------------------------------------
    struct Page {
        std::string path;
        int w = 0, h = 0;
        float white_u = 0, white_v = 0;
        SDL_Texture* tex = nullptr;
        bool failed = false;
        int group = -1;
    };
    // The pages of one set: loaded and let go together.
    struct Group {
        std::vector<int> pages;
        bool keep = false;
        long last_used = -1;  // frame
        long last_room = -1;  // room visit
        size_t bytes = 0;
        std::string owner;  // the folder whose art it is ("kit", "games_game14")
    };
    struct Frame {
        int page = 0, x = 0, y = 0, w = 0, h = 0, ox = 0, oy = 0;
    };
    struct SpriteRef {
        int group = -1;
        std::vector<Frame> frames;
        const SpriteInfo* info = nullptr;
    };
    std::vector<Page> pages;
    std::vector<Group> groups;
    std::unordered_map<std::string, SpriteRef> sprites;
    size_t loaded_bytes = 0, peak_bytes = 0;  // the peak within the frame
    std::vector<uint8_t> file_buffer;         // the last page file read, reused
    std::vector<uint8_t> band;                // rows of a page on their way to its texture
    // Room visits: a new one starts when the room being drawn changes.
    std::string room;
    long room_no = 0, room_first_frame = -1;

    // ---- batch ---------------------------------------------------------------------
    std::vector<SDL_Vertex> verts;
    std::vector<int> idx;
    SDL_Texture* batch_tex = nullptr;
    float white_u = 0.5f, white_v = 0.5f;  // of batch_tex, when it has a white block
    bool batch_has_white = false;
    SDL_Texture* white_tex = nullptr;  // a 3 x 3 white texture of our own
    using GlFinish = void (*)();
    GlFinish gl_finish = nullptr;  // on a GL renderer
    long finished_frame = -1;
    Stats stats;

    // ---- layer transform: canvas = room * s + t ---------------------------------------
    bool gui = false;
    double sx = 1, sy = 1, tx = 0, ty = 0;
    long frame_no = 0;
    double out_scale = 1;

    // ---- text ------------------------------------------------------------------------
    struct TextTex {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
        long last_used = 0;
    };
    std::unordered_map<std::string, TextTex> texts;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts;
    bool ttf_ok = false;

    explicit Impl(SDL_Renderer* r) : ren(r) {
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(ren, &info) == 0 && info.name &&
            std::string(info.name).rfind("opengl", 0) == 0 && SDL_GL_GetCurrentContext())
            gl_finish = reinterpret_cast<GlFinish>(SDL_GL_GetProcAddress("glFinish"));
        load_catalogue();
        // The pages decoded while the window was being made (one that did
        // not decode is tried again when first drawn).
        for (PagePixels& px : take_start_pages()) {
            for (Page& p : pages)
                if (p.path == px.path && px.error.empty() && !p.tex && !p.failed) {
                    make_texture(p, px);
                    groups[static_cast<size_t>(p.group)].last_room = 0;
                }
            std::vector<uint8_t>().swap(px.rgba);  // in the texture now
        }
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 3, 32, kTextureFormat);
        SDL_FillRect(s, nullptr, 0xFFFFFFFFu);
        white_tex = SDL_CreateTextureFromSurface(ren, s);
        SDL_FreeSurface(s);
        SDL_SetTextureBlendMode(white_tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(white_tex, SDL_ScaleModeLinear);
        ttf_ok = TTF_WasInit() > 0 || TTF_Init() == 0;
    }

    ~Impl() {
        for (Page& p : pages)
            if (p.tex) SDL_DestroyTexture(p.tex);
        for (auto& [k, t] : texts) SDL_DestroyTexture(t.tex);
        for (auto& [k, f] : fonts) TTF_CloseFont(f);
        if (white_tex) SDL_DestroyTexture(white_tex);
    }

    void load_catalogue() {
        namespace fs = std::filesystem;
        for (const AtlasFile& f : atlas_catalogue()) {
            const fs::path dir = f.folder;
            const art::AtlasIndex& a = f.index;
            // Page numbers of this index to page ids; one group per set.
            std::map<int, int> page_id;
            std::map<std::string, int> group_of_set;
            for (const art::AtlasPage& p : a.pages) {
                Page pg;
                pg.path = (dir / p.file).string();
                pg.w = p.width;
                pg.h = p.height;
                pg.white_u =
                    static_cast<float>(p.white_x) / static_cast<float>(std::max(1, p.width));
                pg.white_v =
                    static_cast<float>(p.white_y) / static_cast<float>(std::max(1, p.height));
                auto [it, fresh] =
                    group_of_set.emplace(p.set.name, static_cast<int>(groups.size()));
                if (fresh) groups.push_back({});
                Group& g = groups[static_cast<size_t>(it->second)];
                g.owner = f.owner;
                g.keep = g.keep || p.set.keep;
                pg.group = it->second;
                page_id[p.index] = static_cast<int>(pages.size());
                g.pages.push_back(static_cast<int>(pages.size()));
                pages.push_back(std::move(pg));
            }
            for (const art::AtlasFrame& fr : a.frames) {
                SpriteRef& s = sprites[fr.name];
                auto id = page_id.find(fr.page);
                const int pid = id == page_id.end() ? -1 : id->second;
                if (pid >= 0 && s.group < 0) s.group = pages[static_cast<size_t>(pid)].group;
                if (static_cast<size_t>(fr.frame) >= s.frames.size())
                    s.frames.resize(static_cast<size_t>(fr.frame) + 1);
                s.frames[static_cast<size_t>(fr.frame)] = {pid,  fr.x,  fr.y, fr.w,
                                                           fr.h, fr.ox, fr.oy};
            }
        }
    }

    // The page's texture from decoded pixels.
    bool make_texture(Page& p, PagePixels& px) {
        if (!px.error.empty() || px.width != p.w || px.height != p.h) {
            if (!px.error.empty()) SDL_Log("zorbling: %s", px.error.c_str());
            p.failed = true;
            return false;
        }
        SDL_Texture* t = SDL_CreateTexture(ren, kTextureFormat, SDL_TEXTUREACCESS_STATIC, p.w, p.h);
        if (t && SDL_UpdateTexture(t, nullptr, px.rgba.data(), p.w * 4) != 0) {
            SDL_DestroyTexture(t);
            t = nullptr;
        }
        return adopt(p, t);
    }

    // The page's texture straight from its file, decoded a band of rows at a
    // time: the pixels are never whole in memory besides the texture's own.
    bool load_texture(Page& p) {
        std::string why;
        QoiRows q;
        SDL_Texture* t = nullptr;
        bool ok = read_page_file(p.path, file_buffer, why) &&
                  q.open(file_buffer.data(), file_buffer.size(), why);
        if (ok && (q.width() != p.w || q.height() != p.h)) {
            why = "size differs from its atlas index";
            ok = false;
        }
        if (ok) {
            t = SDL_CreateTexture(ren, kTextureFormat, SDL_TEXTUREACCESS_STATIC, p.w, p.h);
            ok = t != nullptr;
        }
        constexpr int kBandRows = 64;
        band.resize(size_t(p.w) * kBandRows * 4);
        while (ok && q.rows_done() < p.h) {
            const SDL_Rect r{0, q.rows_done(), p.w, std::min(kBandRows, p.h - q.rows_done())};
            ok = q.next_rows(r.h, band.data(), why) &&
                 SDL_UpdateTexture(t, &r, band.data(), p.w * 4) == 0;
        }
        if (!ok) {
            if (!why.empty()) SDL_Log("zorbling: %s: %s", p.path.c_str(), why.c_str());
            if (t) SDL_DestroyTexture(t);
            t = nullptr;
        }
        return adopt(p, t);
    }

    bool adopt(Page& p, SDL_Texture* t) {
        p.tex = t;
        if (!p.tex) {
            p.failed = true;
            return false;
        }
        SDL_SetTextureBlendMode(p.tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(p.tex, SDL_ScaleModeLinear);
        const size_t bytes = size_t(p.w) * size_t(p.h) * 4;
        groups[static_cast<size_t>(p.group)].bytes += bytes;
        loaded_bytes += bytes;
        peak_bytes = std::max(peak_bytes, loaded_bytes);
        return true;
    }

    // The page's texture, loading it (and letting others go) when needed.
    Page* page(int pid) {
        if (pid < 0 || static_cast<size_t>(pid) >= pages.size()) return nullptr;
        Page& p = pages[static_cast<size_t>(pid)];
        Group& g = groups[static_cast<size_t>(p.group)];
        g.last_used = frame_no;
        g.last_room = room_no;
        if (p.tex) return &p;
        if (p.failed) return nullptr;
        release_earlier_rooms_of_other_owners(g.owner);
        if (!load_texture(p)) return nullptr;
        evict(p.group);
        return &p;
    }

    void release(Group& g) {
        flush();
        // The driver frees a texture only once the frames that drew it are
        // drawn: wait for them first, so that pages let go are gone before
        // the pages that replace them come (llvmpipe drawing the last frame
        // of a room held its pages beside the next room's). A room change
        // waits once.
        if (gl_finish && finished_frame != frame_no) {
            gl_finish();
            finished_frame = frame_no;
        }
        for (int pid : g.pages) {
            Page& p = pages[static_cast<size_t>(pid)];
            if (!p.tex) continue;
            if (p.tex == batch_tex) batch_tex = nullptr;
            SDL_DestroyTexture(p.tex);
            p.tex = nullptr;
        }
        loaded_bytes -= g.bytes;
        g.bytes = 0;
    }

    // Over the budget: lets go of sets not drawn in this frame, those of
    // earlier rooms first, kept sets last, the least recently drawn first.
    void evict(int keep) {
        while (loaded_bytes > kPageBudgetBytes) {
            int victim = -1;
            auto rank = [this](const Group& g) {
                return std::make_tuple(g.keep, g.last_room == room_no, g.last_used);
            };
            for (size_t i = 0; i < groups.size(); ++i) {
                const Group& g = groups[i];
                if (static_cast<int>(i) == keep || g.bytes == 0 || g.last_used >= frame_no)
                    continue;
                if (victim < 0 || rank(g) < rank(groups[static_cast<size_t>(victim)]))
                    victim = static_cast<int>(i);
            }
            if (victim < 0) return;  // everything loaded is in use this frame
            release(groups[static_cast<size_t>(victim)]);
        }
    }

    // A room that loads art of one owner has no more use for the art of other
    // owners that only earlier rooms drew: it goes before the new pages come,
    // so the two rooms' pages are not held together. (A room drawing another
    // owner's art later in its first frame loads it again.)
    void release_earlier_rooms_of_other_owners(const std::string& owner) {
        for (Group& g : groups)
            if (!g.keep && g.bytes > 0 && g.last_room < room_no && g.owner != owner) release(g);
    }

    // At the end of a room's first frame: the pages of earlier rooms that it
    // did not draw go (kept sets stay).
    void release_earlier_rooms() {
        for (Group& g : groups)
            if (!g.keep && g.bytes > 0 && g.last_room < room_no) release(g);
    }

    SpriteRef* find_sprite(const std::string& name) {
        auto it = sprites.find(name);
        if (it == sprites.end()) return nullptr;
        if (!it->second.info) it->second.info = Sprites::get().find(name);
        return it->second.info ? &it->second : nullptr;
    }

    // ---- batching ------------------------------------------------------------------

    void flush() {
        if (!idx.empty() && batch_tex) {
            SDL_RenderGeometry(ren, batch_tex, verts.data(), static_cast<int>(verts.size()),
                               idx.data(), static_cast<int>(idx.size()));
            ++stats.draw_calls;
        }
        verts.clear();
        idx.clear();
    }

    void use_texture(SDL_Texture* t, bool has_white, float wu, float wv) {
        if (t == batch_tex) return;
        flush();
        batch_tex = t;
        batch_has_white = has_white;
        white_u = wu;
        white_v = wv;
        ++stats.texture_switches;
    }

    // Solid shapes draw with the white block of the current atlas page.
    void use_white() {
        if (batch_tex && batch_has_white) return;
        use_texture(white_tex, true, 0.5f, 0.5f);
    }

    SDL_FPoint to_canvas(double x, double y) const {
        return {static_cast<float>(x * sx + tx), static_cast<float>(y * sy + ty)};
    }

    // A quad: four room points (in order around it) and their texture coordinates.
    void quad(const double (&p)[4][2], const float (&uv)[4][2], SDL_Color c) {
        const int base = static_cast<int>(verts.size());
        for (int i = 0; i < 4; ++i)
            verts.push_back({to_canvas(p[i][0], p[i][1]), c, {uv[i][0], uv[i][1]}});
        for (int i : {0, 1, 2, 0, 2, 3}) idx.push_back(base + i);
    }

    void solid_quad(const double (&p)[4][2], SDL_Color c) {
        use_white();
        const float uv[4][2] = {
            {white_u, white_v}, {white_u, white_v}, {white_u, white_v}, {white_u, white_v}};
        quad(p, uv, c);
    }

    // ---- sprites -------------------------------------------------------------------

    // The sub-image's atlas rectangle, bound for drawing; nullptr when there
    // is nothing to draw.
    const Frame* bind_frame(SpriteRef& s, int sub, Page** out) {
        if (s.frames.empty()) return nullptr;
        const int n = static_cast<int>(s.frames.size());
        const Frame& f = s.frames[static_cast<size_t>(((sub % n) + n) % n)];
        if (f.w <= 0 || f.h <= 0) return nullptr;
        Page* p = page(f.page);
        if (!p) return nullptr;
        use_texture(p->tex, true, p->white_u, p->white_v);
        *out = p;
        return &f;
    }

    // Local rectangle (sprite pixels, relative to the sub-image's top-left)
    // placed by `place(lx, ly) -> room point`.
    template <class Place>
    void draw_rect_of(const Frame& f, const Page& pg, double l, double t, double r, double b,
                      Place place, SDL_Color c) {
        const double iw = 1.0 / pg.w, ih = 1.0 / pg.h;
        const float u0 = static_cast<float>((f.x + (l - f.ox)) * iw);
        const float u1 = static_cast<float>((f.x + (r - f.ox)) * iw);
        const float v0 = static_cast<float>((f.y + (t - f.oy)) * ih);
        const float v1 = static_cast<float>((f.y + (b - f.oy)) * ih);
        double p[4][2];
        place(l, t, p[0]);
        place(r, t, p[1]);
        place(r, b, p[2]);
        place(l, b, p[3]);
        const float uv[4][2] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
        quad(p, uv, c);
    }

    // ---- text ------------------------------------------------------------------------

    TTF_Font* font(const std::string& name, int px) {
        auto key = std::make_pair(name, px);
        auto it = fonts.find(key);
        if (it != fonts.end()) return it->second;
        TTF_Font* f = nullptr;
        for (const FontSpec& fs : kFonts)
            if (name == fs.name)
                f = TTF_OpenFont((game_data_dir() + "/fonts/" + fs.file).c_str(), px);
        if (f) TTF_SetFontWrappedAlign(f, TTF_WRAPPED_ALIGN_CENTER);
        fonts[key] = f;
        return f;
    }

    static int base_px(const std::string& name) {
        for (const FontSpec& fs : kFonts)
            if (name == fs.name) return fs.px;
        return kFonts[0].px;
    }

    // The cached white texture of a text at `px` pixels.
    TextTex* text_tex(const std::string& s, const std::string& fname, int px, HAlign align) {
        const std::string key = fname + '\x1f' + std::to_string(px) + '\x1f' +
                                std::to_string(static_cast<int>(align)) + '\x1f' + s;
        auto it = texts.find(key);
        if (it != texts.end()) {
            it->second.last_used = frame_no;
            return &it->second;
        }
        if (!ttf_ok) return nullptr;
        TTF_Font* f = font(fname, px);
        if (!f) f = font("font0", px);
        if (!f) return nullptr;
        TTF_SetFontWrappedAlign(f, align == HAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                   : align == HAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                            : TTF_WRAPPED_ALIGN_CENTER);
        SDL_Surface* surf =
            TTF_RenderUTF8_Blended_Wrapped(f, s.c_str(), SDL_Color{255, 255, 255, 255}, 0);
        if (!surf) return nullptr;
        TextTex t;
        // The same kind of texture as the pages (format and sides that are
        // no power of two): each kind is one more set of shaders for the
        // software driver to make. A side padded by a transparent pixel.
        SDL_Surface* same = SDL_CreateRGBSurfaceWithFormat(
            0, art::non_power_of_two(surf->w), art::non_power_of_two(surf->h), 32, kTextureFormat);
        if (same) {
            SDL_FillRect(same, nullptr, 0);
            SDL_SetSurfaceBlendMode(surf, SDL_BLENDMODE_NONE);
            SDL_BlitSurface(surf, nullptr, same, nullptr);
        }
        SDL_FreeSurface(surf);
        surf = same;
        if (!surf) return nullptr;
        t.tex = SDL_CreateTextureFromSurface(ren, surf);
        t.w = surf->w;
        t.h = surf->h;
        t.last_used = frame_no;
        SDL_FreeSurface(surf);
        if (!t.tex) return nullptr;
        SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t.tex, SDL_ScaleModeLinear);
        return &texts.emplace(key, t).first->second;
    }

    void drop_old_texts() {
        for (auto it = texts.begin(); it != texts.end();) {
            if (frame_no - it->second.last_used > kTextKeepFrames) {
                if (it->second.tex == batch_tex) flush(), batch_tex = nullptr;
                SDL_DestroyTexture(it->second.tex);
                it = texts.erase(it);
            } else {
                ++it;
            }
        }
    }
};

SdlRenderer::SdlRenderer(SDL_Renderer* r) : impl_(std::make_unique<Impl>(r)) {}
SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::set_output_scale(double s) {
    impl_->out_scale = s > 0 ? s : 1;
}

int SdlRenderer::loaded_pages() const {
    int n = 0;
    for (const auto& p : impl_->pages) n += p.tex != nullptr;
    return n;
}

size_t SdlRenderer::loaded_page_bytes() const {
    return impl_->loaded_bytes;
}

void SdlRenderer::begin_frame(uint32_t clear_rgb) {
    Impl& m = *impl_;
    ++m.frame_no;
    m.stats = {};
    std::string room;
    try {
        room = Runtime::get().room();
    } catch (...) {
    }
    if (room != m.room) {
        m.room = room;
        ++m.room_no;
        m.room_first_frame = m.frame_no;
    }
    m.batch_tex = nullptr;
    SDL_SetRenderDrawColor(m.ren, 0, 0, 0, 255);
    SDL_RenderClear(m.ren);  // the letterbox bars stay black
    m.gui = true;            // the clear covers the canvas whatever the camera
    m.sx = m.sy = 1;
    m.tx = m.ty = 0;
    const double p[4][2] = {{0, 0}, {kCanvasW, 0}, {kCanvasW, kCanvasH}, {0, kCanvasH}};
    m.solid_quad(p, rgba(clear_rgb, 1));
    set_gui_layer(false);
}

void SdlRenderer::set_gui_layer(bool gui) {
    Impl& m = *impl_;
    m.gui = gui;
    const Camera* cam = nullptr;
    try {
        cam = &Runtime::get().camera();
    } catch (...) {
        cam = nullptr;
    }
    if (gui || !cam || !cam->enabled || cam->w <= 0 || cam->h <= 0) {
        m.sx = m.sy = 1;
        m.tx = m.ty = 0;
    } else {
        m.sx = kCanvasW / cam->w;
        m.sy = kCanvasH / cam->h;
        m.tx = -cam->x * m.sx;
        m.ty = -cam->y * m.sy;
    }
}

void SdlRenderer::sprite(const std::string& name, int sub, double x, double y, double xs, double ys,
                         double angle, uint32_t blend, double alpha) {
    Impl& m = *impl_;
    if (alpha <= 0 || xs == 0 || ys == 0) return;
    Impl::SpriteRef* s = m.find_sprite(name);
    if (!s) return;
    Impl::Page* pg = nullptr;
    const Impl::Frame* f = m.bind_frame(*s, sub, &pg);
    if (!f) return;
    const double xo = s->info->xorigin, yo = s->info->yorigin;
    const double a = angle * kPi / 180.0;
    const double c = std::cos(a), sn = std::sin(a);
    // Counterclockwise on screen with y down, about the origin.
    auto place = [&](double lx, double ly, double* out) {
        const double px = (lx - xo) * xs, py = (ly - yo) * ys;
        out[0] = x + px * c + py * sn;
        out[1] = y - px * sn + py * c;
    };
    m.draw_rect_of(*f, *pg, f->ox, f->oy, f->ox + f->w, f->oy + f->h, place, rgba(blend, alpha));
}

void SdlRenderer::sprite_stretched(const std::string& name, int sub, double x, double y, double w,
                                   double h, uint32_t blend, double alpha) {
    Impl& m = *impl_;
    if (alpha <= 0) return;
    Impl::SpriteRef* s = m.find_sprite(name);
    if (!s) return;
    Impl::Page* pg = nullptr;
    const Impl::Frame* f = m.bind_frame(*s, sub, &pg);
    if (!f) return;
    const double kx = w / s->info->width, ky = h / s->info->height;
    auto place = [&](double lx, double ly, double* out) {
        out[0] = x + lx * kx;
        out[1] = y + ly * ky;
    };
    m.draw_rect_of(*f, *pg, f->ox, f->oy, f->ox + f->w, f->oy + f->h, place, rgba(blend, alpha));
}

void SdlRenderer::sprite_part(const std::string& name, int sub, double left, double top, double w,
                              double h, double x, double y, double xs, double ys, uint32_t blend,
                              double alpha) {
    Impl& m = *impl_;
    if (alpha <= 0 || w <= 0 || h <= 0) return;
    Impl::SpriteRef* s = m.find_sprite(name);
    if (!s) return;
    Impl::Page* pg = nullptr;
    const Impl::Frame* f = m.bind_frame(*s, sub, &pg);
    if (!f) return;
    // The part, clipped to the sprite and to the packed rectangle.
    const double l = std::max({left, 0.0, double(f->ox)});
    const double t = std::max({top, 0.0, double(f->oy)});
    const double r = std::min({left + w, double(s->info->width), double(f->ox + f->w)});
    const double b = std::min({top + h, double(s->info->height), double(f->oy + f->h)});
    if (r <= l || b <= t) return;
    auto place = [&](double lx, double ly, double* out) {
        out[0] = x + (lx - left) * xs;
        out[1] = y + (ly - top) * ys;
    };
    m.draw_rect_of(*f, *pg, l, t, r, b, place, rgba(blend, alpha));
}

void SdlRenderer::line(double x1, double y1, double x2, double y2, double width, uint32_t color,
                       double alpha) {
    Impl& m = *impl_;
    if (alpha <= 0) return;
    const double dx = x2 - x1, dy = y2 - y1;
    const double len = std::hypot(dx, dy);
    if (len <= 0) return;
    const double hw = std::max(width, 1.0) / 2;
    const double nx = -dy / len * hw, ny = dx / len * hw;
    const double p[4][2] = {
        {x1 + nx, y1 + ny}, {x2 + nx, y2 + ny}, {x2 - nx, y2 - ny}, {x1 - nx, y1 - ny}};
    m.solid_quad(p, rgba(color, alpha));
}

void SdlRenderer::rect(double x1, double y1, double x2, double y2, uint32_t color, double alpha,
                       bool outline) {
    Impl& m = *impl_;
    if (alpha <= 0) return;
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    const SDL_Color c = rgba(color, alpha);
    auto box = [&](double l, double t, double r, double b) {
        const double p[4][2] = {{l, t}, {r, t}, {r, b}, {l, b}};
        m.solid_quad(p, c);
    };
    if (!outline) {
        box(x1, y1, x2, y2);
        return;
    }
    const double k = 2;  // outline width
    box(x1, y1, x2, y1 + k);
    box(x1, y2 - k, x2, y2);
    box(x1, y1 + k, x1 + k, y2 - k);
    box(x2 - k, y1 + k, x2, y2 - k);
}

void SdlRenderer::circle(double x, double y, double r, uint32_t color, double alpha, bool outline) {
    Impl& m = *impl_;
    if (alpha <= 0 || r <= 0) return;
    m.use_white();
    const SDL_Color c = rgba(color, alpha);
    const double on_screen = r * std::max(m.sx, m.sy);
    const int n = std::clamp(static_cast<int>(on_screen * 0.7), 16, 160);
    const SDL_FPoint uv{m.white_u, m.white_v};
    const int base = static_cast<int>(m.verts.size());
    if (!outline) {
        m.verts.push_back({m.to_canvas(x, y), c, uv});
        for (int i = 0; i < n; ++i) {
            const double a = 2 * kPi * i / n;
            m.verts.push_back({m.to_canvas(x + r * std::cos(a), y + r * std::sin(a)), c, uv});
        }
        for (int i = 0; i < n; ++i) {
            m.idx.push_back(base);
            m.idx.push_back(base + 1 + i);
            m.idx.push_back(base + 1 + (i + 1) % n);
        }
        return;
    }
    ring(x, y, r, 2, color, alpha);
}

void SdlRenderer::ring(double x, double y, double r, double width, uint32_t color, double alpha) {
    Impl& m = *impl_;
    if (alpha <= 0 || r <= 0 || width <= 0) return;
    m.use_white();
    const SDL_Color c = rgba(color, alpha);
    const int n = std::clamp(static_cast<int>(r * std::max(m.sx, m.sy) * 0.7), 16, 160);
    const SDL_FPoint uv{m.white_u, m.white_v};
    const int base = static_cast<int>(m.verts.size());
    const double ri = std::max(0.0, r - width);
    for (int i = 0; i < n; ++i) {
        const double a = 2 * kPi * i / n;
        m.verts.push_back({m.to_canvas(x + r * std::cos(a), y + r * std::sin(a)), c, uv});
        m.verts.push_back({m.to_canvas(x + ri * std::cos(a), y + ri * std::sin(a)), c, uv});
    }
    for (int i = 0; i < n; ++i) {
        const int o0 = base + 2 * i, i0 = o0 + 1;
        const int o1 = base + 2 * ((i + 1) % n), i1 = o1 + 1;
        for (int v : {o0, o1, i1, o0, i1, i0}) m.idx.push_back(v);
    }
}

bool SdlRenderer::text_size(const std::string& s, const TextStyle& st, double& w, double& h) {
    Impl& m = *impl_;
    w = h = 0;
    if (s.empty()) return true;
    const double want = Impl::base_px(st.font) * st.scale;  // canvas pixels
    const int px = std::clamp(static_cast<int>(std::lround(want * m.out_scale)), 4, 512);
    Impl::TextTex* t = m.text_tex(s, st.font, px, st.halign);
    if (!t) return false;
    const double k = want / px;
    w = t->w * k;
    h = t->h * k;
    return true;
}

void SdlRenderer::text(const std::string& s, double x, double y, const TextStyle& st) {
    Impl& m = *impl_;
    if (s.empty() || st.alpha <= 0 || st.scale <= 0) return;
    // The size on the canvas (through the camera's zoom), rendered at the
    // output's resolution.
    const double zoom = std::max(m.sx, m.sy);
    const double want = Impl::base_px(st.font) * st.scale * zoom;
    const int px = std::clamp(static_cast<int>(std::lround(want * m.out_scale)), 4, 512);
    Impl::TextTex* t = m.text_tex(s, st.font, px, st.halign);
    if (!t) return;
    const double k = want / px;
    const double w = t->w * k, h = t->h * k;
    const SDL_FPoint at = m.to_canvas(x, y);
    double l = at.x, top = at.y;
    if (st.halign == HAlign::Center) l -= w / 2;
    if (st.halign == HAlign::Right) l -= w;
    if (st.valign == VAlign::Middle) top -= h / 2;
    if (st.valign == VAlign::Bottom) top -= h;
    m.use_texture(t->tex, false, 0, 0);
    // Already in canvas pixels: draw without the layer transform.
    const double sx = m.sx, sy = m.sy, tx = m.tx, ty = m.ty;
    m.sx = m.sy = 1;
    m.tx = m.ty = 0;
    const double p[4][2] = {{l, top}, {l + w, top}, {l + w, top + h}, {l, top + h}};
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    m.quad(p, uv, rgba(st.color, st.alpha));
    m.sx = sx, m.sy = sy, m.tx = tx, m.ty = ty;
}

void SdlRenderer::end_frame() {
    Impl& m = *impl_;
    m.flush();
    if (m.frame_no == m.room_first_frame) m.release_earlier_rooms();
    last_peak_bytes_ = m.peak_bytes;
    m.peak_bytes = m.loaded_bytes;
    m.drop_old_texts();
    last_stats_ = m.stats;
}

}  // namespace zr
