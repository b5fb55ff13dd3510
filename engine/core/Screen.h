#pragma once
// The screen the frame is drawn for: size in pixels and the safe area (pixels, top-left origin).
// Backends set it; cameras and canvases read it.
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {

class Screen {
public:
    static int Width() { return width_; }
    static int Height() { return height_; }
    static float Dpi() { return dpi_; }
    // Defaults to the whole screen.
    static Rect SafeArea() { return hasSafeArea_ ? safeArea_ : Rect(0, 0, float(width_), float(height_)); }
    static void SetSize(int width, int height) {
        if (width == width_ && height == height_) return;
        width_ = width;
        height_ = height;
        resized.Invoke(width, height);
    }
    static void SetSafeArea(Rect r) {
        safeArea_ = r;
        hasSafeArea_ = true;
    }
    static void ClearSafeArea() { hasSafeArea_ = false; }
    static void SetDpi(float dpi) { dpi_ = dpi; }
    // Keeps the display from dimming or sleeping while the game runs; the window backend applies it.
    static bool keepAwake() { return keepAwake_; }
    static void SetKeepAwake(bool on) { keepAwake_ = on; }
    static inline Event<int, int> resized;

    // Back to the default portrait screen, no safe area, no listeners (a fresh process).
    static void Reset() {
        width_ = 720;
        height_ = 1280;
        dpi_ = 160;
        safeArea_ = {};
        hasSafeArea_ = false;
        keepAwake_ = false;
        resized.RemoveAll();
    }

private:
    static inline int width_ = 720, height_ = 1280;
    static inline float dpi_ = 160;
    static inline Rect safeArea_{};
    static inline bool hasSafeArea_ = false;
    static inline bool keepAwake_ = false;
};

}  // namespace engine
