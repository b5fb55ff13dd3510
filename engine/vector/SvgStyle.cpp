/*
 * Turns property text into optional fields, where an empty field means not specified.
 * SetDeclarations splits a block and passes each pair to Set, which picks the field by lower-cased
 * name and leaves it as it was if the value doesn't parse. Precedence comes purely from call
 * order: a later Set or Merge replaces what an earlier one stored, so callers must apply the
 * weakest source first.
 */
#include "engine/vector/SvgStyle.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Math.h"
#include "engine/vector/SvgColors.h"
#include "engine/vector/SvgNumberReader.h"

namespace engine {

namespace {

std::string Lower(std::string_view s) {
    std::string r(s);
    std::transform(r.begin(), r.end(), r.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return r;
}

// "!important" carries no weight here; dropping it keeps the value usable.
std::string_view StripImportant(std::string_view v) {
    size_t bang = v.find('!');
    return bang == std::string_view::npos ? v : SvgNumberReader::Trim(v.substr(0, bang));
}

}  // namespace

// Builds the result in a local and copies it at the end, so out is untouched on failure. Keywords
// are matched on the lower-cased copy, while the url is cut from the original text because element
// ids are case-sensitive.
bool SvgStyle::ParsePaint(std::string_view text, SvgPaint& out) {
    text = SvgNumberReader::Trim(text);
    std::string lower = Lower(text);
    SvgPaint p;
    if (lower == "none") {
        p.kind = SvgPaint::Kind::None;
    } else if (lower == "currentcolor") {
        p.kind = SvgPaint::Kind::CurrentColor;
    } else if (lower.rfind("url(", 0) == 0) {
        size_t close = text.find(')');
        if (close == std::string_view::npos) return false;
        // For "url('#a') red" this gives "'#a'"; the quotes and '#' then come off to leave the id
        // "a", and "red" becomes the fallback.
        std::string_view ref = SvgNumberReader::Trim(text.substr(4, close - 4));
        if (ref.size() >= 2 && (ref.front() == '\'' || ref.front() == '"'))
            ref = ref.substr(1, ref.size() - 2);
        // Only references into the same document are accepted.
        if (ref.empty() || ref.front() != '#') return false;
        p.kind = SvgPaint::Kind::Url;
        p.url = std::string(ref.substr(1));
        std::string_view rest = SvgNumberReader::Trim(text.substr(close + 1));
        // A fallback that doesn't parse is dropped without rejecting the reference; "none" is kept
        // as a fully transparent colour.
        if (!rest.empty()) {
            std::string restLower = Lower(rest);
            if (restLower == "none") {
                p.hasFallback = true;
                p.color = {0, 0, 0, 0};
            } else if (SvgColors::Parse(rest, p.color)) {
                p.hasFallback = true;
            }
        }
    } else if (!SvgColors::Parse(text, p.color)) {
        return false;
    }
    out = p;
    return true;
}

bool SvgStyle::ParseAlpha(std::string_view text, float& out) {
    text = SvgNumberReader::Trim(text);
    SvgNumberReader r(text);
    double v;
    if (!r.ReadNumber(v)) return false;
    // "50%" gives 0.5 and "150%" is clamped to 1, but "50 %" fails because the space stops the
    // percent sign from being consumed.
    if (r.Consume('%')) v /= 100.0;
    if (!r.AtEnd()) return false;
    out = math::Clamp01(static_cast<float>(v));
    return true;
}

void SvgStyle::Set(std::string_view name, std::string_view value) {
    name = SvgNumberReader::Trim(name);
    value = StripImportant(SvgNumberReader::Trim(value));
    std::string n = Lower(name);
    std::string lv = Lower(value);
    // "inherit" on an inherited property is the same as leaving it unset.
    if (lv == "inherit") return;
    if (n == "fill") {
        SvgPaint p;
        if (ParsePaint(value, p)) fill = p;
    } else if (n == "fill-opacity") {
        float a;
        if (ParseAlpha(value, a)) fillOpacity = a;
    } else if (n == "opacity") {
        float a;
        if (ParseAlpha(value, a)) opacity = a;
    } else if (n == "fill-rule") {
        if (lv == "evenodd")
            fillRule = FillRule::EvenOdd;
        else if (lv == "nonzero")
            fillRule = FillRule::NonZero;
    } else if (n == "display") {
        // Any value other than "none" stores false and not just nothing, so a stronger "display:
        // inline" can undo a weaker "none".
        if (!lv.empty()) displayNone = lv == "none";
    } else if (n == "color") {
        Color c;
        if (SvgColors::Parse(value, c)) color = c;
    } else if (n == "stop-color") {
        Color c;
        if (SvgColors::Parse(value, c)) stopColor = c;
    } else if (n == "stop-opacity") {
        float a;
        if (ParseAlpha(value, a)) stopOpacity = a;
    }
}

void SvgStyle::SetDeclarations(std::string_view block) {
    while (!block.empty()) {
        size_t semi = block.find(';');
        // Without a semicolon semi is npos and substr takes the rest, so the last declaration
        // needs no terminator.
        std::string_view decl = block.substr(0, semi);
        size_t colon = decl.find(':');
        if (colon != std::string_view::npos) Set(decl.substr(0, colon), decl.substr(colon + 1));
        if (semi == std::string_view::npos) break;
        block.remove_prefix(semi + 1);
    }
}

void SvgStyle::Merge(const SvgStyle& o) {
    // Tests whether a value is present, not what it is, so an opacity of 0 or a displayNone of
    // false still replaces ours.
    if (o.fill) fill = o.fill;
    if (o.fillOpacity) fillOpacity = o.fillOpacity;
    if (o.opacity) opacity = o.opacity;
    if (o.fillRule) fillRule = o.fillRule;
    if (o.displayNone) displayNone = o.displayNone;
    if (o.color) color = o.color;
    if (o.stopColor) stopColor = o.stopColor;
    if (o.stopOpacity) stopOpacity = o.stopOpacity;
}

}  // namespace engine
