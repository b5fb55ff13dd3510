/*
 * Flattens CSS into a list of rules, one per selector, and later merges the ones that match an
 * element into its style. Matching looks at the element's own tag, id and classes and not at its
 * ancestors, so selectors with combinators are refused. Parse appends to the list, so it can be
 * called for several sheets, and among equally specific rules the later one wins.
 */
#include "engine/vector/SvgStyleSheet.h"

#include <algorithm>
#include <cctype>

#include "engine/vector/SvgNumberReader.h"

namespace engine {

namespace {

bool IsNameChar(char c) {
    // Bytes from 0x80 up belong to multi-byte UTF-8 characters, which CSS allows in names.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}

std::string StripComments(std::string_view css) {
    std::string out;
    out.reserve(css.size());
    size_t i = 0;
    while (i < css.size()) {
        if (css.compare(i, 2, "/*") == 0) {
            size_t end = css.find("*/", i + 2);
            // An unterminated comment swallows the rest of the sheet.
            if (end == std::string_view::npos) break;
            i = end + 2;
            // The space keeps the text on both sides of a comment from joining into one name.
            out += ' ';
        } else {
            out += css[i++];
        }
    }
    return out;
}

// Index just past the block opening at open ('{'), honouring nesting; npos when unbalanced.
size_t SkipBlock(std::string_view s, size_t open) {
    int depth = 0;
    for (size_t i = open; i < s.size(); ++i) {
        if (s[i] == '{')
            ++depth;
        else if (s[i] == '}' && --depth == 0)
            return i + 1;
    }
    return std::string_view::npos;
}

}  // namespace

// Reads an optional tag or '*' followed by class and id parts, adding up specificity on the way:
// "rect.a#b" scores 1 + 10 + 100 = 111. In "g rect" the space is taken as a part marker, matches
// neither '.' nor '#', and fails the selector.
bool SvgStyleSheet::ParseSelector(std::string_view text, Selector& out) {
    text = SvgNumberReader::Trim(text);
    if (text.empty()) return false;
    Selector sel;
    size_t i = 0;
    auto readName = [&]() {
        size_t start = i;
        while (i < text.size() && IsNameChar(text[i])) ++i;
        return std::string(text.substr(start, i - start));
    };
    if (text[0] == '*') {
        ++i;
    } else if (IsNameChar(text[0])) {
        sel.tag = readName();
        sel.specificity += 1;
    }
    while (i < text.size()) {
        char c = text[i++];
        std::string name = readName();
        if (name.empty()) return false;
        if (c == '.') {
            sel.classes.push_back(name);
            sel.specificity += 10;
        } else if (c == '#') {
            if (!sel.id.empty()) return false;
            sel.id = name;
            sel.specificity += 100;
        } else {
            return false;
        }
    }
    out = std::move(sel);
    return true;
}

void SvgStyleSheet::Parse(std::string_view cssIn) {
    std::string css = StripComments(cssIn);
    std::string_view s = css;
    size_t pos = 0;
    while (pos < s.size()) {
        size_t open = s.find_first_of("{;", pos);
        if (open == std::string_view::npos) break;
        std::string_view prelude = SvgNumberReader::Trim(s.substr(pos, open - pos));
        if (s[open] == ';') {  // "@import ...;" or stray text
            pos = open + 1;
            continue;
        }
        size_t end = SkipBlock(s, open);
        // An unclosed block ends parsing, but the rules added before it stay.
        if (end == std::string_view::npos) break;
        if (!prelude.empty() && prelude[0] == '@') {
            // Jumps over the whole at-rule, so rules nested in an "@media" block are not applied.
            pos = end;
            continue;
        }
        SvgStyle style;
        // end lies just past the closing brace, hence the 2: for "a{b:c}" open is 1 and end is 6,
        // which leaves the 3 characters "b:c".
        style.SetDeclarations(s.substr(open + 1, end - open - 2));
        while (!prelude.empty()) {
            size_t comma = prelude.find(',');
            Selector sel;
            // Each selector in a comma list stands alone, so a bad one is counted as skipped while
            // its neighbours still get the style.
            if (ParseSelector(prelude.substr(0, comma), sel))
                rules_.push_back({std::move(sel), rules_.size(), style});
            else
                ++skipped_;
            if (comma == std::string_view::npos) break;
            prelude.remove_prefix(comma + 1);
        }
        pos = end;
    }
}

void SvgStyleSheet::Apply(std::string_view tag, std::string_view id, std::string_view classAttr,
                          SvgStyle& out) const {
    if (rules_.empty()) return;
    std::vector<std::string_view> classes;
    for (size_t i = 0; i < classAttr.size();) {
        while (i < classAttr.size() && std::isspace(static_cast<unsigned char>(classAttr[i]))) ++i;
        size_t start = i;
        while (i < classAttr.size() && !std::isspace(static_cast<unsigned char>(classAttr[i]))) ++i;
        if (i > start) classes.push_back(classAttr.substr(start, i - start));
    }
    std::vector<const Rule*> matched;
    for (const Rule& rule : rules_) {
        const Selector& s = rule.selector;
        if (!s.tag.empty() && s.tag != tag) continue;
        if (!s.id.empty() && s.id != id) continue;
        // all_of is true for an empty list, so a selector without classes passes here, and "*"
        // matches every element.
        bool all = std::all_of(s.classes.begin(), s.classes.end(), [&](const std::string& c) {
            return std::find(classes.begin(), classes.end(), c) != classes.end();
        });
        if (all) matched.push_back(&rule);
    }
    // Weakest first, because each Merge overwrites the one before. The sort must be stable to keep
    // sheet order between equals: specificities 10, 1, 10 are applied as 1, first 10, second 10.
    std::stable_sort(matched.begin(), matched.end(), [](const Rule* a, const Rule* b) {
        return a->selector.specificity < b->selector.specificity;
    });
    for (const Rule* r : matched) out.Merge(r->style);
}

}  // namespace engine
