#pragma once
// A text in its rectangle: font, size, colour, alignment, wrapping, right-to-left, "{0}" arguments,
// and optionally bound to a localisation term, in which case it follows language changes.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
public:
    VELMO_CLONEABLE(Text)
    Text();
    Text(const Text& o);
    ~Text() override;

    // What is shown (the term's text when bound, with the arguments put in).
    const std::string& text() const { return shown_; }
    // Plain text; unbinds any term.
    void SetText(std::string s);
    // Binds a localisation term; the shown text follows the current language.
    void SetTerm(std::string term, std::vector<std::string> args = {});
    const std::string& term() const { return term_; }
    // "{0}", "{1}"... in the text or the term's text are replaced by these.
    void SetFormatArgs(std::vector<std::string> args);

    std::shared_ptr<Font> font() const { return font_; }
    void SetFont(std::shared_ptr<Font> f) { font_ = std::move(f); }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int s) { fontSize_ = s < 1 ? 1 : s; }
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;                // horizontal overflow wraps; otherwise lines run on
    bool truncateVertically = true;  // lines that do not fit the height are dropped
    float lineSpacing = 1;
    // An outline of this width (UI units) and colour around every glyph, fading with the text; 0 draws none.
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 1};
    bool rightToLeft() const;
    // Forces right-to-left; a term-bound text is also right-to-left in a right-to-left language.
    void SetRightToLeft(bool on) { rightToLeft_ = on; }

    // Layout sizes in UI units: one unwrapped line, and the wrapped height at the current width.
    float PreferredWidth();
    float PreferredHeight();

    void Draw(UiDrawContext& ctx) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    const TextLayout& LayoutFor(int px, float maxWidth);

    std::string raw_;
    std::string term_;
    std::vector<std::string> args_;
    std::string shown_;
    std::u32string decoded_;
    std::shared_ptr<Font> font_;
    int fontSize_ = 14;
    bool rightToLeft_ = false;
    EventHandlerId languageHandler_ = 0;

    // The last layout, reused while nothing it depends on changes.
    TextLayout layout_;
    int layoutPx_ = -1;
    float layoutWidth_ = -2;
    bool layoutRtl_ = false;
    float layoutSpacing_ = 0;
    const Font* layoutFont_ = nullptr;
    uint64_t layoutVersion_ = 0;
    uint64_t version_ = 1;
};

}  // namespace engine::ui
