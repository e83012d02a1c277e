#include "runtime/frontend_sdl.h"

#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <vector>

#include "runtime/atlas_pages.h"
#include "runtime/audio.h"
#include "runtime/audio_sdl.h"
#include "runtime/input_map.h"
#include "runtime/platform_desktop.h"
#include "runtime/render_sdl.h"
#include "runtime/runtime.h"
#include "runtime/signals.h"
#include "runtime/storage.h"

// Last: Xlib's header, which it pulls in, defines common words as macros.
#include <SDL_syswm.h>

namespace zr {

namespace {

constexpr int kCanvasW = 1280, kCanvasH = 720;

// ---- headless screenshots ------------------------------------------------------------

// Draws only the frame to be saved, with the software renderer onto a surface
// (byte-for-byte the same on every machine).
class ShotFrontend : public Frontend {
public:
    ShotFrontend(Runtime& rt, long shot_frame) : rt_(rt), shot_frame_(shot_frame) {
        surface_ =
            SDL_CreateRGBSurfaceWithFormat(0, kCanvasW, kCanvasH, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface_) sdl_ = SDL_CreateSoftwareRenderer(surface_);
        if (sdl_) renderer_ = std::make_unique<SdlRenderer>(sdl_);
    }
    ~ShotFrontend() override {
        rt_.set_renderer(nullptr);
        renderer_.reset();
        if (sdl_) SDL_DestroyRenderer(sdl_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    bool ok() const { return renderer_ != nullptr; }

    void poll(Runtime& rt) override {
        rt.set_renderer(rt.frame() == shot_frame_ ? renderer_.get() : nullptr);
    }
    void present(Runtime&) override {}
    bool screenshot(const std::string& path) override {
        return IMG_SavePNG(surface_, path.c_str()) == 0;
    }
    void pace(int) override {}

private:
    Runtime& rt_;
    long shot_frame_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
};

// ---- the window system's side -------------------------------------------------------------

// SDL reports the size it asked the window system for. Without a window manager
// (a bare X server, some kiosks) a fullscreen request is never honoured: the
// window keeps its size while SDL reports the display's. So on X11 the real size
// is read from the server. The window destroyed, or the client killed, on the X
// side ends the game as a normal close does: game end handlers and the closing
// save. Xlib is reached through the library SDL has already loaded, so the game
// does not link against it.
#if defined(SDL_VIDEO_DRIVER_X11)
namespace x11 {

using GetGeometryFn = int (*)(Display*, Window, Window*, int*, int*, unsigned*, unsigned*,
                              unsigned*, unsigned*);
using ErrorHandler = int (*)(Display*, XErrorEvent*);
using IoErrorHandler = int (*)(Display*);
using SetErrorHandlerFn = ErrorHandler (*)(ErrorHandler);
using SetIoErrorHandlerFn = IoErrorHandler (*)(IoErrorHandler);

GetGeometryFn get_geometry = nullptr;
ErrorHandler previous_error = nullptr;
Runtime* closing_runtime = nullptr;  // ended when the connection is lost
Window our_window = 0;
bool window_lost = false;

constexpr int kBadWindow = 3, kBadDrawable = 9;  // X protocol error codes

// Errors about our own window mean it is gone; every other error is handled as
// before.
int on_error(Display* d, XErrorEvent* e) {
    if (our_window != 0 && e->resourceid == our_window &&
        (e->error_code == kBadWindow || e->error_code == kBadDrawable)) {
        window_lost = true;
        return 0;
    }
    return previous_error ? previous_error(d, e) : 0;
}

// The connection is gone (the client killed by the server, the server shut
// down): Xlib ends the process when this returns, so the game ends here. No
// X call is made on the way.
[[noreturn]] int on_io_error(Display*) {
    if (closing_runtime && !closing_runtime->quit_requested()) closing_runtime->end_game();
    std::_Exit(0);
}

bool attach(SDL_Window* win, Runtime& rt, Display*& display, Window& window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(win, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    static void* lib = SDL_LoadObject("libX11.so.6");
    if (!lib) return false;
    get_geometry = reinterpret_cast<GetGeometryFn>(SDL_LoadFunction(lib, "XGetGeometry"));
    auto set_error = reinterpret_cast<SetErrorHandlerFn>(SDL_LoadFunction(lib, "XSetErrorHandler"));
    auto set_io_error =
        reinterpret_cast<SetIoErrorHandlerFn>(SDL_LoadFunction(lib, "XSetIOErrorHandler"));
    if (!get_geometry || !set_error || !set_io_error) return false;
    display = info.info.x11.display;
    window = info.info.x11.window;
    our_window = window;
    window_lost = false;
    closing_runtime = &rt;
    const ErrorHandler before = set_error(&on_error);
    if (before != &on_error) previous_error = before;
    set_io_error(&on_io_error);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);  // to hear of the window's destruction
    return true;
}

// The window's real size in pixels, as the X server has it.
bool real_size(Display* display, Window window, int& w, int& h) {
    if (!get_geometry || !display || window_lost) return false;
    Window root;
    int x = 0, y = 0;
    unsigned rw = 0, rh = 0, border = 0, depth = 0;
    if (!get_geometry(display, window, &root, &x, &y, &rw, &rh, &border, &depth)) return false;
    if (rw == 0 || rh == 0) return false;
    w = static_cast<int>(rw);
    h = static_cast<int>(rh);
    return true;
}

bool destroyed(const SDL_Event& e) {
    if (e.type != SDL_SYSWMEVENT || !e.syswm.msg || e.syswm.msg->subsystem != SDL_SYSWM_X11)
        return false;
    const XEvent& x = e.syswm.msg->msg.x11.event;
    return x.type == DestroyNotify && x.xdestroywindow.window == our_window;
}

}  // namespace x11
#endif

// ---- the window -------------------------------------------------------------------------

class WindowFrontend : public Frontend {
public:
    WindowFrontend(Runtime& rt) : rt_(rt) {}

    bool open(bool fullscreen, std::string& err) {
        // Atlas pages and their textures are megabytes each and come and go
        // with the rooms: served from mmap, so that a page let go is memory
        // given back. (glibc would otherwise raise its threshold after the
        // first such free and keep later pages in a heap it never shrinks.)
        mallopt(M_MMAP_THRESHOLD, 1 << 20);
        // The menu's pages decode on other cores while SDL makes the window
        // and its GL context, which takes most of the start.
        start_decoding_start_pages();
        // Sound is part of a window run; without a sound card it stays silent.
        // Opened first, so that its sounds render while the window is made.
        audio_ = make_audio_device(false);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
        SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            err = std::string("cannot start the video: ") + SDL_GetError();
            return false;
        }
        video_ = true;
        controllers_ok_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;

        // 1280 x 720, or the largest 16:9 that fits the desktop.
        int w = kCanvasW, h = kCanvasH;
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
            const double k =
                std::min({1.0, usable.w * 0.95 / kCanvasW, usable.h * 0.92 / kCanvasH});
            w = static_cast<int>(kCanvasW * k);
            h = static_cast<int>(kCanvasH * k);
        }
        fullscreen_ = fullscreen;
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (fullscreen_) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        win_ = SDL_CreateWindow("Zorbling", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                flags);
        if (!win_) {
            err = std::string("cannot open a window: ") + SDL_GetError();
            return false;
        }
        SDL_SetWindowMinimumSize(win_, 320, 180);
        sdl_ = SDL_CreateRenderer(win_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!sdl_) sdl_ = SDL_CreateRenderer(win_, -1, SDL_RENDERER_ACCELERATED);
        if (!sdl_) sdl_ = SDL_CreateRenderer(win_, -1, SDL_RENDERER_SOFTWARE);
        if (!sdl_) {
            err = std::string("cannot create a renderer: ") + SDL_GetError();
            return false;
        }
        renderer_ = std::make_unique<SdlRenderer>(sdl_);
        SDL_RendererInfo info;
        gl_ = SDL_GetRendererInfo(sdl_, &info) == 0 && info.name &&
              std::string(info.name).rfind("opengl", 0) == 0;
        if (gl_) {
            gl_flush_ = reinterpret_cast<GlFlush>(SDL_GL_GetProcAddress("glFlush"));
            if (SDL_GL_ExtensionSupported("GL_ARB_sync")) {
                fence_sync_ = reinterpret_cast<FenceSync>(SDL_GL_GetProcAddress("glFenceSync"));
                wait_sync_ = reinterpret_cast<WaitSync>(SDL_GL_GetProcAddress("glClientWaitSync"));
                delete_sync_ = reinterpret_cast<DeleteSync>(SDL_GL_GetProcAddress("glDeleteSync"));
                if (!fence_sync_ || !wait_sync_ || !delete_sync_) fence_sync_ = nullptr;
            }
        }
#if defined(SDL_VIDEO_DRIVER_X11)
        x11_ = x11::attach(win_, rt_, xdisplay_, xwindow_);
#endif
        update_view();
        configure_vsync();
        rt_.set_renderer(renderer_.get());
        set_platform_window(win_);
        rt_.set_audio_device(audio_.get());
        next_ = SDL_GetPerformanceCounter();
        return true;
    }

    ~WindowFrontend() override {
        rt_.set_audio_device(nullptr);
        audio_.reset();
        set_platform_window(nullptr);
        rt_.set_renderer(nullptr);
        renderer_.reset();
        for (auto& [id, c] : controllers_) SDL_GameControllerClose(c);
        if (controllers_ok_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        // A window the window system destroyed is not touched again: every
        // call on it would be an error that ends the process.
        if (window_gone()) return;
        if (sdl_) SDL_DestroyRenderer(sdl_);
        if (win_) SDL_DestroyWindow(win_);
        if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    void poll(Runtime& rt) override {
        SDL_Event e;
        while (SDL_PollEvent(&e)) handle(rt, e);
        // Minimised (or sent to the background): the game waits, silent.
        while (minimised_ && !rt.quit_requested() && !window_gone() && !stop_signal()) {
            if (SDL_WaitEventTimeout(&e, 250)) handle(rt, e);
        }
        // Destroyed by the window system: the game ends as on a normal close.
        if (window_gone()) {
            if (!rt.quit_requested()) rt.end_game();
            return;
        }
        // The window system may change the size without a word to SDL (a
        // fullscreen request left unanswered): look now and then.
        if (x11_ && ++size_checks_ % kSizeCheckFrames == 0) {
            int w = 0, h = 0;
            if (real_size(w, h) && (w != view_.window_w || h != view_.window_h)) update_view();
        }
    }

    void present(Runtime&) override {
        const Uint64 t0 = SDL_GetPerformanceCounter();
        SDL_RenderPresent(sdl_);
        // A window without a screen of its own (SDL's offscreen driver, an
        // EGL pbuffer) is presented by doing nothing at all, and nothing
        // then hands the frame to the driver: llvmpipe went on binning
        // frame after frame into one scene, 30 MB of them, and drew them all
        // at once. A real window's swap has already flushed, so this costs
        // it nothing.
        if (gl_flush_) gl_flush_();
        const Uint64 t1 = SDL_GetPerformanceCounter();
        // Did the present wait for the display? Then it keeps the beat.
        present_waited_ = vsync_ && (t1 - t0) * fps_ * 4 > SDL_GetPerformanceFrequency();
        // At most two frames in the driver: the one before this must be
        // drawn first. On a busy machine llvmpipe otherwise queued frame
        // after frame, each holding its scene and the textures it draws
        // (a room's pages let go stayed until its last frame was drawn).
        if (fence_sync_) {
            constexpr unsigned kFlushCommands = 0x1;           // GL_SYNC_FLUSH_COMMANDS_BIT
            constexpr unsigned kGpuCommandsComplete = 0x9117;  // GL_SYNC_GPU_COMMANDS_COMPLETE
            constexpr uint64_t kMaxWaitNs = 100'000'000;       // never hang on a driver
            if (last_frame_) {
                wait_sync_(last_frame_, kFlushCommands, kMaxWaitNs);
                delete_sync_(last_frame_);
            }
            last_frame_ = fence_sync_(kGpuCommandsComplete, 0);
        }
    }

    bool screenshot(const std::string& path) override {
        SDL_Rect vp;
        SDL_RenderGetViewport(sdl_, &vp);
        const float k = scale_;
        const int pw = std::max(1, static_cast<int>(std::lround(vp.w * k)));
        const int ph = std::max(1, static_cast<int>(std::lround(vp.h * k)));
        SDL_Surface* full = SDL_CreateRGBSurfaceWithFormat(0, pw, ph, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!full) return false;
        bool ok = SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, full->pixels,
                                       full->pitch) == 0;
        SDL_Surface* out = full;
        if (ok && (pw != kCanvasW || ph != kCanvasH)) {
            out =
                SDL_CreateRGBSurfaceWithFormat(0, kCanvasW, kCanvasH, 32, SDL_PIXELFORMAT_ARGB8888);
            ok = out && SDL_BlitScaled(full, nullptr, out, nullptr) == 0;
        }
        ok = ok && IMG_SavePNG(out, path.c_str()) == 0;
        if (out != full && out) SDL_FreeSurface(out);
        SDL_FreeSurface(full);
        return ok;
    }

    // Sleeps until the next frame is due. Far behind (a stall, a debugger),
    // the schedule starts again from now instead of running a burst. With
    // vsync on (the display's rate is the game's) the display keeps the beat.
    void pace(int fps) override {
        fps = std::max(1, fps);
        if (fps != fps_) {
            fps_ = fps;
            configure_vsync();
        }
        const Uint64 freq = SDL_GetPerformanceFrequency();
        const Uint64 period = freq / static_cast<Uint64>(fps);
        const Uint64 now = SDL_GetPerformanceCounter();
        if (present_waited_) {
            next_ = now;
            return;
        }
        // A room's first frame comes at once (the player has waited for the
        // room already, and at start-up it is the menu's first frame); the
        // schedule goes on from it.
        if (rt_.room() != paced_room_) {
            paced_room_ = rt_.room();
            next_ = now;
            return;
        }
        next_ += period;
        if (now > next_ + 4 * period) {
            next_ = now;
            return;
        }
        if (now >= next_) return;
        const Uint64 wait_ms = (next_ - now) * 1000 / freq;
        if (wait_ms > 0) SDL_Delay(static_cast<Uint32>(wait_ms));
    }

private:
    void handle(Runtime& rt, const SDL_Event& event) {
        actions_.clear();
        SDL_Event e = event;
        switch (e.type) {
            case SDL_QUIT:
                if (!rt.quit_requested()) rt.end_game();
                return;
#if defined(SDL_VIDEO_DRIVER_X11)
            case SDL_SYSWMEVENT:
                if (x11::destroyed(e)) x11::window_lost = true;
                return;
#endif
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // SDL gives finger places as fractions of the size it believes in.
                int sw = view_.window_w, sh = view_.window_h;
                SDL_GetWindowSize(win_, &sw, &sh);
                e.tfinger.x *= static_cast<float>(sw) / static_cast<float>(view_.window_w);
                e.tfinger.y *= static_cast<float>(sh) / static_cast<float>(view_.window_h);
                break;
            }
            case SDL_APP_WILLENTERBACKGROUND:
                set_minimised(rt, true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                set_minimised(rt, false);
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_RESIZED:
                        update_view();
                        break;
                    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
                        configure_vsync();
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                        set_minimised(rt, true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_EXPOSED:
                        set_minimised(rt, false);
                        break;
                    default:
                        break;
                }
                break;
            case SDL_CONTROLLERDEVICEADDED:
                if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
                    const SDL_JoystickID id =
                        SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
                    if (controllers_.count(id))
                        SDL_GameControllerClose(c);  // already open
                    else
                        controllers_[id] = c;
                    mapper_.controller_added(id);
                }
                break;
            case SDL_CONTROLLERDEVICEREMOVED: {
                const SDL_JoystickID id = e.cdevice.which;
                mapper_.controller_removed(id, actions_);
                if (auto it = controllers_.find(id); it != controllers_.end()) {
                    SDL_GameControllerClose(it->second);
                    controllers_.erase(it);
                }
                // A controller still connected without a side takes the free one.
                for (auto& [cid, c] : controllers_) mapper_.controller_added(cid);
                break;
            }
            default:
                break;
        }
        mapper_.map(e, view_, actions_);
        for (const InputAction& a : actions_) {
            if (a.kind == InputAction::ToggleFullscreen)
                toggle_fullscreen();
            else
                InputMapper::apply(rt, a);
        }
    }

    // Vsync only when the display runs at the game's frame rate: two clocks
    // of nearly the same rate would beat against each other and drop frames.
    void configure_vsync() {
        SDL_DisplayMode mode;
        const int hz = SDL_GetWindowDisplayMode(win_, &mode) == 0 ? mode.refresh_rate : 0;
        vsync_ = hz > 0 && std::abs(hz - fps_) <= 1;
        SDL_RenderSetVSync(sdl_, vsync_ ? 1 : 0);
        present_waited_ = false;
    }

    void set_minimised(Runtime& rt, bool m) {
        if (m == minimised_) return;
        minimised_ = m;
        if (AudioDevice* a = rt.audio_device()) a->pause_all(m);
        if (!m) next_ = SDL_GetPerformanceCounter();  // no catching up after the pause
    }

    void toggle_fullscreen() {
        fullscreen_ = !fullscreen_;
        SDL_SetWindowFullscreen(win_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        remember_fullscreen(fullscreen_);
        update_view();
        configure_vsync();
    }

    bool window_gone() const {
#if defined(SDL_VIDEO_DRIVER_X11)
        return x11_ && x11::window_lost;
#else
        return false;
#endif
    }

    // The real size of the window in pixels, where the window system tells it.
    bool real_size(int& w, int& h) const {
#if defined(SDL_VIDEO_DRIVER_X11)
        return x11_ && x11::real_size(xdisplay_, xwindow_, w, h);
#else
        (void)w, (void)h;
        return false;
#endif
    }

    // The canvas letterboxed in the window's real output: the viewport in
    // output pixels (hi-DPI aware) and the scale from canvas to output pixels.
    // Done again on every size change.
    void update_view() {
        int ww = kCanvasW, wh = kCanvasH, ow = kCanvasW, oh = kCanvasH;
        SDL_GetWindowSize(win_, &ww, &wh);
        if (SDL_GetRendererOutputSize(sdl_, &ow, &oh) != 0) ow = ww, oh = wh;
        // What SDL believes, unless the window system says otherwise (on X11
        // window coordinates are pixels).
        int rw = ww, rh = wh, pw = ow, ph = oh;
        if (real_size(rw, rh)) pw = rw, ph = rh;
        view_ = CanvasView::letterbox(rw, rh);
        const CanvasView px = CanvasView::letterbox(pw, ph);
        scale_ = static_cast<float>(px.w / kCanvasW);
        SDL_RenderSetScale(sdl_, 1, 1);
        // OpenGL counts the viewport up from the bottom of the output SDL
        // believes in: shift it onto the real one.
        const int shift = gl_ ? oh - ph : 0;
        const SDL_Rect vp{static_cast<int>(std::lround(px.x)),
                          static_cast<int>(std::lround(px.y)) + shift,
                          static_cast<int>(std::lround(px.w)), static_cast<int>(std::lround(px.h))};
        SDL_RenderSetViewport(sdl_, &vp);
        SDL_RenderSetScale(sdl_, scale_, scale_);
        renderer_->set_output_scale(scale_);
    }

    static constexpr int kSizeCheckFrames = 15;

    Runtime& rt_;
    bool video_ = false, controllers_ok_ = false;
    bool gl_ = false, x11_ = false;
    using GlFlush = void (*)();
    using FenceSync = void* (*)(unsigned, unsigned);
    using WaitSync = unsigned (*)(void*, unsigned, uint64_t);
    using DeleteSync = void (*)(void*);
    GlFlush gl_flush_ = nullptr;
    FenceSync fence_sync_ = nullptr;
    WaitSync wait_sync_ = nullptr;
    DeleteSync delete_sync_ = nullptr;
    void* last_frame_ = nullptr;  // the fence after the last frame presented
    int size_checks_ = 0;
#if defined(SDL_VIDEO_DRIVER_X11)
    Display* xdisplay_ = nullptr;
    Window xwindow_ = 0;
#endif
    SDL_Window* win_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<AudioDevice> audio_;
    CanvasView view_;
    float scale_ = 1;
    bool fullscreen_ = false, minimised_ = false;
    InputMapper mapper_;
    std::vector<InputAction> actions_;
    std::map<SDL_JoystickID, SDL_GameController*> controllers_;
    Uint64 next_ = 0;
    std::string paced_room_;
    int fps_ = 60;
    bool vsync_ = false, present_waited_ = false;
};

}  // namespace

bool remembered_fullscreen() {
    IniFile f("display.ini");
    return f.read("display", "fullscreen", 0) != 0;
}

void remember_fullscreen(bool on) {
    IniFile f("display.ini");
    f.write("display", "fullscreen", on ? 1 : 0);
    f.close();
}

std::unique_ptr<Frontend> make_sdl_frontend(const Options& o, Runtime& rt, std::string& err) {
    if (o.headless) {
        if (o.screenshot.empty()) return nullptr;
        auto f = std::make_unique<ShotFrontend>(rt, o.shot_frame);
        if (!f->ok()) {
            err = std::string("cannot create the screenshot renderer: ") + SDL_GetError();
            return nullptr;
        }
        return f;
    }
    auto w = std::make_unique<WindowFrontend>(rt);
    if (!w->open(o.fullscreen.value_or(remembered_fullscreen()), err)) return nullptr;
    return w;
}

void register_sdl_frontend() {
    set_frontend_factory(&make_sdl_frontend);
}

}  // namespace zr
