/*
 * Loads fonts through FreeType and hands out metrics, kerning and 8-bit coverage glyphs by pixel
 * size. Load shares one Font per path while somebody holds it; Default and Bold hold theirs until
 * the configured path changes. A face has one current size at a time, so each lookup that reads
 * from it goes through SetSize first. FreeType gives these distances in 1/64 pixel, hence the
 * divisions by 64.
 */
#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BITMAP_H

#include <algorithm>
#include <cstddef>
#include <map>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "engine/ui/UiSettings.h"

namespace engine::ui {

namespace {
// Rendered glyphs of all sizes; past this the cache starts over rather than grow without end.
constexpr size_t kMaxCachedGlyphs = 8192;

FT_Library Library() {
    // Started once, on first use; a failure is kept as null and not tried again.
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) {
            Log::Error("[Font] FreeType could not start");
            return static_cast<FT_Library>(nullptr);
        }
        return l;
    }();
    return lib;
}
}  // namespace

Font::~Font() {
    if (face_) FT_Done_Face(static_cast<FT_Face>(face_));
}

std::shared_ptr<Font> Font::Load(const std::string& assetPath) {
    // Weak entries let a font go when its last user drops it; the next load of that path replaces
    // the expired entry.
    static std::map<std::string, std::weak_ptr<Font>> cache;
    if (auto it = cache.find(assetPath); it != cache.end())
        if (auto f = it->second.lock()) return f;
    FT_Library lib = Library();
    if (!lib) return nullptr;
    auto bytes = Resources::LoadBytes(assetPath);
    if (!bytes || bytes->empty()) {
        Log::Error("[Font] Cannot read " + assetPath);
        return nullptr;
    }
    std::shared_ptr<Font> f(new Font());
    f->path_ = assetPath;
    // FreeType reads from this memory without copying it, so the bytes must stay in place as long
    // as the face. The destructor closes the face before the members are destroyed.
    f->bytes_ = std::move(*bytes);
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(lib, f->bytes_.data(), FT_Long(f->bytes_.size()), 0, &face) != 0) {
        Log::Error("[Font] Not a font: " + assetPath);
        return nullptr;
    }
    f->face_ = face;
    cache[assetPath] = f;
    return f;
}

namespace {
// Held for the process, and loaded again when the configured file changes (a failed load is not
// retried for the same file).
struct HeldFont {
    std::string path;
    bool tried = false;
    std::shared_ptr<Font> font;
};
std::shared_ptr<Font> Held(HeldFont& held, const std::string& path) {
    // One mutex serves both Default and Bold, so their loads run one at a time.
    static std::mutex m;
    std::lock_guard lock(m);
    // The flag tells a failed load from one not yet attempted, since both leave the font null.
    if (!held.tried || held.path != path) {
        held.path = path;
        held.tried = true;
        held.font = Font::Load(path);
    }
    return held.font;
}
}  // namespace

std::shared_ptr<Font> Font::Default() {
    static HeldFont held;
    return Held(held, UiSettings::Get().defaultFont);
}

std::shared_ptr<Font> Font::Bold() {
    static HeldFont held;
    return Held(held, UiSettings::Get().boldFont);
}

bool Font::SetSize(int px) {
    // The face keeps its size between calls, so a repeated size needs no work. The stored size
    // changes only on success.
    if (size_ == px) return true;
    if (FT_Set_Pixel_Sizes(static_cast<FT_Face>(face_), 0, FT_UInt(px)) != 0) return false;
    size_ = px;
    return true;
}

Font::Metrics Font::GetMetrics(int px) {
    px = ClampSize(px);
    if (auto it = metrics_.find(px); it != metrics_.end()) return it->second;
    Metrics m;
    if (SetSize(px)) {
        auto* face = static_cast<FT_Face>(face_);
        m.ascender = face->size->metrics.ascender / 64.0f;
        m.descender = face->size->metrics.descender / 64.0f;
        m.lineHeight = face->size->metrics.height / 64.0f;
    }
    // Cached even when the size could not be set, so a failing size is not retried.
    metrics_[px] = m;
    return m;
}

const Font::Glyph& Font::GetGlyph(char32_t cp, int px) {
    px = ClampSize(px);
    // Size in the upper 32 bits, code point in the lower: 'A' (0x41) at 32 pixels gives
    // 0x2000000041.
    uint64_t key = (uint64_t(px) << 32) | uint64_t(cp);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    // Clearing destroys every cached glyph, so a reference returned earlier must not be held
    // across another GetGlyph call.
    if (glyphs_.size() >= kMaxCachedGlyphs) glyphs_.clear();
    // The entry exists before rendering, so a glyph that fails below stays cached with its default
    // values.
    Glyph& g = glyphs_[key];
    if (!SetSize(px)) return g;
    auto* face = static_cast<FT_Face>(face_);
    FT_UInt index = FT_Get_Char_Index(face, FT_ULong(cp));
    // U+FFFD is the replacement character; if the font lacks it too, index 0 draws the font's
    // missing-glyph shape.
    if (index == 0 && cp != 0xFFFD) index = FT_Get_Char_Index(face, 0xFFFD);
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT) != 0) return g;
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return g;
    const FT_Bitmap* bm = &face->glyph->bitmap;
    // Bitmap fonts hand over 1-, 2- or 4-bit or colour glyphs; only 8-bit coverage is read below.
    FT_Bitmap converted;
    // Initialized up front so that FT_Bitmap_Done is valid whether or not a conversion takes
    // place.
    FT_Bitmap_Init(&converted);
    int scale = 1;
    if (bm->pixel_mode != FT_PIXEL_MODE_GRAY) {
        if (FT_Bitmap_Convert(Library(), bm, &converted, 1) != 0) {
            FT_Bitmap_Done(Library(), &converted);
            return g;
        }
        bm = &converted;
        // Stretches the converted levels to the full range: with 4 levels the factor is 85, so
        // level 3 becomes 255.
        scale = converted.num_grays > 1 ? 255 / (converted.num_grays - 1) : 1;
    }
    g.width = int(bm->width);
    g.height = int(bm->rows);
    g.left = face->glyph->bitmap_left;
    g.top = face->glyph->bitmap_top;
    g.advance = face->glyph->advance.x / 64.0f;
    g.coverage.resize(size_t(g.width) * g.height);
    // A negative pitch means the rows are stored bottom-up.
    const unsigned char* top =
        bm->pitch < 0 && g.height > 0 ? bm->buffer + ptrdiff_t(-bm->pitch) * (g.height - 1) : bm->buffer;
    for (int y = 0; y < g.height; ++y) {
        // With a pitch of -4 and 3 rows, top is buffer + 8 and the rows are read from offsets 8, 4
        // and 0.
        const unsigned char* row = top + ptrdiff_t(y) * bm->pitch;
        for (int x = 0; x < g.width; ++x)
            g.coverage[size_t(y) * g.width + x] = uint8_t(std::min(255, row[x] * scale));
    }
    FT_Bitmap_Done(Library(), &converted);
    return g;
}

float Font::Kerning(char32_t left, char32_t right, int px) {
    auto* face = static_cast<FT_Face>(face_);
    // No kerning data, or a size that cannot be set, counts as no adjustment.
    if (!FT_HAS_KERNING(face) || !SetSize(ClampSize(px))) return 0;
    FT_Vector k{};
    FT_Get_Kerning(face, FT_Get_Char_Index(face, FT_ULong(left)), FT_Get_Char_Index(face, FT_ULong(right)),
                   FT_KERNING_DEFAULT, &k);
    return k.x / 64.0f;
}

}  // namespace engine::ui
