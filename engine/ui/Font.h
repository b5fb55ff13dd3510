#pragma once
// A TrueType font through FreeType, with rendered glyphs cached per pixel size.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::ui {

class Font {
public:
    struct Glyph {
        int width = 0, height = 0;
        int left = 0, top = 0;  // bitmap offset from the pen: right, and up from the baseline
        float advance = 0;
        std::vector<uint8_t> coverage;  // width x height, rows top-down
    };
    struct Metrics {
        float ascender = 0, descender = 0, lineHeight = 0;
    };

    ~Font();
    Font(const Font&) = delete;

    // Loads an assets-relative font file once; null (logged) when it cannot be read.
    static std::shared_ptr<Font> Load(const std::string& assetPath);
    // The configured regular and bold fonts.
    static std::shared_ptr<Font> Default();
    static std::shared_ptr<Font> Bold();

    // Pixel sizes are clamped to a sane range.
    const Glyph& GetGlyph(char32_t cp, int pixelSize);
    Metrics GetMetrics(int pixelSize);
    float Kerning(char32_t left, char32_t right, int pixelSize);
    const std::string& path() const { return path_; }

    static int ClampSize(int px) { return px < 1 ? 1 : (px > 512 ? 512 : px); }

private:
    Font() = default;
    bool SetSize(int px);

    std::string path_;
    std::vector<uint8_t> bytes_;  // FreeType reads the face from here
    void* face_ = nullptr;
    int size_ = 0;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    std::unordered_map<int, Metrics> metrics_;
};

}  // namespace engine::ui
