/*
 * Shows the game in an SDL window and turns SDL events into engine input. Open must succeed before
 * the other window calls, as they use the window and renderer it creates. The frame keeps its own
 * size whatever the window's is: Present stretches the picture to the window, and ToScreen maps
 * mouse positions back the other way. NextFrameSeconds paces the loop by sleeping and reports the
 * time that really passed.
 */
#include "engine/backend/SdlBackend.h"

#include <SDL2/SDL.h>

#include <thread>

#include "engine/backend/FrameBuffer.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"

namespace engine {

bool SdlBackend::DisplayAvailable() {
    // If video is already running, SDL's start count is not raised again, so repeated calls need
    // only one matching quit.
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    // Termination signals are the engine's own (Signals), for the window and headless alike.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The hint has to be set before this call, because SDL reads it while starting up.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    return true;
}

SdlBackend::~SdlBackend() {
    // A texture belongs to its renderer and a renderer to its window, so they are destroyed in the
    // reverse order of creation.
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlBackend::Open(const Options& o, std::string& error) {
    if (!DisplayAvailable()) {
        error = std::string("cannot open a display: ") + SDL_GetError();
        return false;
    }
    // Fit the window on the desktop while keeping the frame's size.
    int w = o.width, h = o.height;
    SDL_DisplayMode mode;
    // A window taller than nine tenths of the desktop shrinks with its proportions kept. On a
    // desktop 1080 high, a 720x1280 frame gets a window of roughly 546x972.
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.h > 0 && h > mode.h * 9 / 10) {
        float s = float(mode.h) * 0.9f / float(h);
        w = int(w * s);
        h = int(h * s);
    }
    window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error = std::string("cannot create the window: ") + SDL_GetError();
        return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    // Falls back to drawing on the CPU when no accelerated renderer can be had.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        return false;
    }
    // Asks for linear filtering when the frame is stretched. It affects only textures created
    // afterwards, so it comes before Present makes one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // Uses the requested size, not the shrunken window size, so layout and input coordinates do
    // not depend on the desktop.
    Screen::SetSize(o.width, o.height);
    return true;
}

// Scales each axis by itself. In a 360x640 window showing a 720x1280 screen, the point (90, 160)
// becomes (180, 320). The window size is read each time because the user can resize it.
Vec2 SdlBackend::ToScreen(int x, int y) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    return {float(x) * float(Screen::Width()) / float(ww), float(y) * float(Screen::Height()) / float(wh)};
}

void SdlBackend::PumpEvents(App& app) {
    // Comparing with SDL's current state means it is called only when the wish to stay awake has
    // changed.
    const bool saverOn = SDL_IsScreenSaverEnabled() == SDL_TRUE;
    if (Screen::keepAwake() && saverOn) SDL_DisableScreenSaver();
    if (!Screen::keepAwake() && !saverOn) SDL_EnableScreenSaver();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: app.Quit(); break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                    app.SetPaused(true);
                else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_RESTORED)
                    app.SetPaused(false);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                MouseButton b = e.button.button == SDL_BUTTON_LEFT     ? MouseButton::Left
                                : e.button.button == SDL_BUTTON_RIGHT  ? MouseButton::Right
                                : e.button.button == SDL_BUTTON_MIDDLE ? MouseButton::Middle
                                                                       : MouseButton::Count;
                // Count stands for a button the engine does not use, such as a side button, and is
                // ignored.
                if (b == MouseButton::Count) break;
                Vec2 p = ToScreen(e.button.x, e.button.y);
                if (e.type == SDL_MOUSEBUTTONDOWN)
                    Input::MouseDown(b, p, (SDL_GetModState() & KMOD_CTRL) != 0);
                else
                    Input::MouseUp(b, p);
                break;
            }
            case SDL_MOUSEMOTION: Input::MouseMove(ToScreen(e.motion.x, e.motion.y)); break;
            case SDL_MOUSEWHEEL: {
#if SDL_VERSION_ATLEAST(2, 0, 18)
                // Holds fractions of a notch from smooth wheels and touchpads, which the
                // whole-number field used with older SDL cannot.
                float notches = e.wheel.preciseY;
#else
                float notches = float(e.wheel.y);
#endif
                // With the system's reversed scrolling SDL reports the opposite sign; turning it
                // back gives one meaning to both settings.
                if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
                Input::MouseWheel(notches);
                break;
            }
            case SDL_TEXTINPUT: Input::Text(e.text.text); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                bool down = e.type == SDL_KEYDOWN;
                // Repeats of a held key are dropped, so the game sees one press until the key is
                // released.
                if (down && e.key.repeat) break;
                Key k = Key::Count;
                switch (e.key.keysym.sym) {
                    case SDLK_BACKSPACE:
                        // Backspace edits a focused text field, and is the back key everywhere else.
                        if (ui::EventSystem::selected() && ui::EventSystem::selected()->GetComponent<ui::InputField>()) {
                            // k stays Count on this path, so neither the press nor the release
                            // also acts as the back key.
                            if (down) Input::Text("\b");
                            break;
                        }
                        k = Key::Back;
                        break;
                    case SDLK_ESCAPE:
                    case SDLK_AC_BACK: k = Key::Back; break;
                    case SDLK_F12: k = Key::F12; break;
                    case SDLK_RETURN: k = Key::Enter; break;
                    case SDLK_SPACE: k = Key::Space; break;
                    case SDLK_LEFT: k = Key::Left; break;
                    case SDLK_RIGHT: k = Key::Right; break;
                    case SDLK_UP: k = Key::Up; break;
                    case SDLK_DOWN: k = Key::Down; break;
                    case SDLK_0:
                    case SDLK_KP_0: k = Key::Digit0; break;
                    case SDLK_PLUS:
                    case SDLK_EQUALS:  // + without shift on most layouts
                    case SDLK_KP_PLUS: k = Key::Plus; break;
                    case SDLK_MINUS:
                    case SDLK_KP_MINUS: k = Key::Minus; break;
                    default:
                        // SDL's letter codes follow ASCII without gaps, so the distance from
                        // SDLK_a picks the letter.
                        if (e.key.keysym.sym >= SDLK_a && e.key.keysym.sym <= SDLK_z)
                            k = Input::Letter(static_cast<char>('a' + (e.key.keysym.sym - SDLK_a)));
                        break;
                }
                // Letters, digits and signs typed into a focused text field are text, not shortcuts.
                if (k >= Key::A && k != Key::Count && ui::EventSystem::selected() &&
                    ui::EventSystem::selected()->GetComponent<ui::InputField>())
                    break;
                // Reached by keys with no mapping and by a backspace that went to a text field.
                if (k == Key::Count) break;
                if (down) Input::KeyDown(k); else Input::KeyUp(k);
                if (down && k == Key::F12) {
                    // The counter rises before the save, so a failed attempt uses up its number
                    // too.
                    std::string path = Files::InData("screenshot-" + std::to_string(++screenshotCount_) + ".png");
                    std::string err;
                    if (FrameBuffer::SavePng(path, err))
                        Log::Info("[Window] screenshot saved to " + path);
                    else
                        Log::Error("[Window] screenshot failed: " + err);
                }
                break;
            }
            default: break;
        }
    }
}

double SdlBackend::NextFrameSeconds(App& app) {
    using clock = std::chrono::steady_clock;
    auto target = std::chrono::duration<double>(1.0 / app.targetFrameRate());
    auto now = clock::now();
    // The first call has no earlier frame to measure from, so it returns the nominal length
    // without sleeping.
    if (!started_) {
        started_ = true;
        last_ = now;
        return 1.0 / app.targetFrameRate();
    }
    auto elapsed = now - last_;
    if (elapsed < target) {
        // At 60 frames a second, a frame done in 10 ms sleeps for about 6.7 ms. The clock is read
        // again afterwards because a sleep can last longer than asked.
        std::this_thread::sleep_for(target - elapsed);
        now = clock::now();
    }
    // A slow frame is reported at its full length, with no upper limit applied here.
    double dt = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    return dt;
}

void SdlBackend::Present() {
    Image& frame = FrameBuffer::Screen();
    if (frame.empty()) return;
    // The texture is kept between frames and made anew only when the frame's size changes, or when
    // there is none yet.
    if (!texture_ || texW_ != frame.width() || texH_ != frame.height()) {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, frame.width(),
                                     frame.height());
        texW_ = frame.width();
        texH_ = frame.height();
    }
    if (!texture_) return;
    // The last argument is the length of a row in bytes, at four bytes per RGBA pixel.
    SDL_UpdateTexture(texture_, nullptr, frame.data(), frame.width() * 4);
    SDL_RenderClear(renderer_);
    // Null rectangles copy the whole texture over the whole window, which matches the separate
    // scaling of each axis in ToScreen.
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

}  // namespace engine
