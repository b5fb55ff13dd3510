/*
 * Turns a JSON document into four lists of palette pages and loads the PNG patterns they name.
 * Load resolves the path, reads the text and hands it with its folder to Parse, which calls
 * ReadPages once per list; ReadPages relies on ReadColor for plain colours and ReadTexture for
 * patterns. One set of pattern names runs through all four calls, so a repeated name is noticed
 * across lists as well as within one. A missing file or text that is not a JSON object gives empty
 * lists.
 */
#include "game/coloring/Palettes.h"

#include <nlohmann/json.hpp>
#include <set>
#include <span>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/Png.h"
#include "engine/platform/Resources.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace game::coloring {

namespace {

using nlohmann::json;

void Warn(const std::string& what) {
    engine::Log::Warning(std::string(Palettes::TAG) + what);
}

// [r, g, b, a] with every channel 0..255 (alpha may be left out).
bool ReadColor(const json& j, engine::Color32& out) {
    if (!j.is_array() || j.size() < 3 || j.size() > 4) return false;
    // Alpha starts at 255, so a colour with three numbers comes out opaque: [10, 20, 30] becomes
    // (10, 20, 30, 255).
    int c[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < j.size(); ++i) {
        // Whole numbers only: a channel written as 0.5 or 128.0 rejects the colour.
        if (!j[i].is_number_integer()) return false;
        long v = j[i].get<long>();
        if (v < 0 || v > 255) return false;
        c[i] = int(v);
    }
    // Written only after every channel has passed, so a failed read leaves the caller's colour
    // untouched.
    out = engine::Color32(uint8_t(c[0]), uint8_t(c[1]), uint8_t(c[2]), uint8_t(c[3]));
    return true;
}

// A texture file under dir; the relative path must stay inside it.
std::shared_ptr<engine::Texture> ReadTexture(const std::string& dir, const std::string& rel, const std::string& name) {
    // The test for ".." is a plain text search, so a file name such as "a..b.png" is refused too.
    if (rel.empty() || rel.find("..") != std::string::npos || rel.front() == '/') {
        Warn("Texture path refused for " + name + ": " + rel);
        return nullptr;
    }
    auto bytes = engine::Files::ReadBytes(dir + "/" + rel);
    if (!bytes) {
        engine::Log::Error(std::string(Palettes::TAG) + "No texture found for " + name + ": " + rel);
        return nullptr;
    }
    engine::PngImage png = engine::Png::Decode(std::span<const uint8_t>(bytes->data(), bytes->size()));
    engine::Image image;
    if (!png.Ok() || !image.LoadRGBA8(png.width, png.height, png.pixels.data(), png.pixels.size())) {
        engine::Log::Error(std::string(Palettes::TAG) + "Not a PNG texture for " + name + ": " + rel);
        return nullptr;
    }
    auto t = std::make_shared<engine::Texture>(std::move(image));
    t->SetName(name);
    return t;
}

// Reads one list in document order. A missing or non-array list is logged and gives no pages;
// names is both read and extended, so the order of the calls decides which use of a pattern name
// counts as the repeat.
std::vector<GradientPalette> ReadPages(const json& doc, const char* key, PaletteType expected, const std::string& dir,
                                       std::set<std::string>& names) {
    std::vector<GradientPalette> pages;
    auto it = doc.find(key);
    if (it == doc.end() || !it->is_array()) {
        Warn(std::string("No ") + key + " list.");
        return pages;
    }
    for (const json& p : *it) {
        if (!p.is_object()) continue;
        GradientPalette page;
        int type = p.value("type", 0);
        // Kinds 1 to 4 are kept; anything else, including 5 (MyColors), becomes None and so
        // differs from the expected kind below. The warning prints the number from the file, and
        // the page is still added with its colours.
        page.type = type >= 1 && type <= 4 ? PaletteType(type) : PaletteType::None;
        if (page.type != expected)
            Warn(std::string("A page of ") + key + " has kind " + std::to_string(type) + "; it is shown white.");
        page.name = p.value("name", std::string());
        // value() returns a copy, held in a local so that the references taken by the loop stay
        // valid.
        const json colors = p.value("colors", json::array());
        for (const json& c : colors) {
            if (!c.is_object()) continue;
            // The presence of "textureName" alone makes an entry a pattern; any "first" or
            // "second" beside it is not read.
            if (c.contains("textureName")) {
                const std::string name = c.value("textureName", std::string());
                if (name.empty()) {
                    Warn("A pattern without a name in " + page.name + " is skipped.");
                    continue;
                }
                GradientColor g = GradientColor::White();
                g.textureName = name;
                // insert reports whether the name is new. A repeat is only logged here: it is
                // still read and added to its page with its own texture.
                if (!names.insert(name).second) {
                    Warn("Pattern name used twice: " + name + " (the first one is kept for fills).");
                }
                g.texture = ReadTexture(dir, c.value("texture", std::string()), name);
                // Repeat makes the pattern tile where texture coordinates leave 0..1. A preview
                // loaded from its own file does not get this mode.
                if (g.texture) g.texture->SetWrapMode(engine::WrapMode::Repeat);
                // Without a "preview" key the pattern's own texture serves as its preview. If the
                // key is there but its file cannot be read, the pattern has no preview; it does
                // not fall back to the texture.
                std::shared_ptr<engine::Texture> preview = c.contains("preview")
                                                               ? ReadTexture(dir, c.value("preview", std::string()), name)
                                                               : g.texture;
                if (preview) {
                    auto sprite = std::make_shared<engine::Sprite>();
                    sprite->texture = preview;
                    g.texturePreview = sprite;
                }
                page.colors.push_back(std::move(g));
                continue;
            }
            engine::Color32 first, second;
            if (!c.contains("first") || !ReadColor(c["first"], first)) {
                Warn("A colour of " + page.name + " is not [r, g, b(, a)] in 0..255; skipped.");
                continue;
            }
            // A colour without "second" is flat, with both ends equal. A "second" that is present
            // but invalid drops the whole entry, even though "first" was good.
            second = first;
            if (c.contains("second") && !ReadColor(c["second"], second)) {
                Warn("A second colour of " + page.name + " is not [r, g, b(, a)] in 0..255; skipped.");
                continue;
            }
            page.colors.emplace_back(first, second);
        }
        pages.push_back(std::move(page));
    }
    return pages;
}

}  // namespace

// The pointer leads into this object, so it is valid only while the object lives. Null means the
// kind has no list here, while a known kind without pages gives an empty list; callers have to
// handle both.
const std::vector<GradientPalette>* Palettes::PagesOf(PaletteType type) const {
    switch (type) {
        case PaletteType::Base: return &basePalettes;
        case PaletteType::Gradient: return &gradientPalettes;
        case PaletteType::Art: return &artPalettes;
        case PaletteType::Texture: return &texturePalettes;
        default: return nullptr;
    }
}

// The search stops at the first match even if that pattern's texture failed to load, so null can
// mean an unknown name or an unreadable file.
std::shared_ptr<engine::Texture> Palettes::GetColorTextureByName(const std::string& name) const {
    if (name.empty()) return nullptr;
    for (const auto& page : texturePalettes)
        for (const auto& c : page.colors)
            if (c.textureName == name) return c.texture;
    return nullptr;
}

Palettes Palettes::Parse(const std::string& text, const std::string& dir) {
    Palettes out;
    // The last argument turns parse exceptions off; broken text yields a discarded value, which
    // the next test catches.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::Log::Error(std::string(TAG) + "The palette file is not a JSON object; no palettes.");
        return out;
    }
    std::set<std::string> names;
    out.basePalettes = ReadPages(doc, "basePalettes", PaletteType::Base, dir, names);
    out.gradientPalettes = ReadPages(doc, "gradientPalettes", PaletteType::Gradient, dir, names);
    out.artPalettes = ReadPages(doc, "artPalettes", PaletteType::Art, dir, names);
    out.texturePalettes = ReadPages(doc, "texturePalettes", PaletteType::Texture, dir, names);
    return out;
}

Palettes Palettes::Load(const std::string& file) {
    const bool absolute = !file.empty() && file.front() == '/';
    const std::string path = absolute ? file : engine::Resources::Path(file);
    // An empty path skips the read and is then reported like a missing file.
    auto text = path.empty() ? std::nullopt : engine::Files::ReadText(path);
    if (!text) {
        engine::Log::Error(std::string(TAG) + file + " not found; no palettes.");
        return {};
    }
    const size_t slash = path.find_last_of('/');
    // Texture paths start in the file's own folder: "/data/set/pal.json" gives "/data/set", and a
    // bare "pal.json" gives ".".
    return Parse(*text, slash == std::string::npos ? std::string(".") : path.substr(0, slash));
}

// The relative path doubles as the texture's name, so it also appears in the log messages.
std::shared_ptr<engine::Texture> Palettes::LoadAssetTexture(const std::string& relative) {
    return ReadTexture(engine::Resources::Path("palettes"), relative, relative);
}

}  // namespace game::coloring
