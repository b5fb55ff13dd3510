#pragma once
// The rules of <style> blocks, as drawing programs export them: simple selectors (".cls",
// "tag", "#id", "*", and compounds like "path.a.b"), comma lists, comments. Rules with
// combinators, attribute or pseudo selectors are skipped; so are at-rules.
#include <string>
#include <string_view>
#include <vector>

#include "engine/vector/SvgStyle.h"

namespace engine {

class SvgStyleSheet {
public:
    void Parse(std::string_view css);
    // Merges the matching rules into out, weakest first (specificity, then source order).
    void Apply(std::string_view tag, std::string_view id, std::string_view classAttr, SvgStyle& out) const;
    size_t RuleCount() const { return rules_.size(); }
    size_t SkippedSelectors() const { return skipped_; }

private:
    struct Selector {
        std::string tag;  // empty: any
        std::string id;
        std::vector<std::string> classes;
        int specificity = 0;
    };
    struct Rule {
        Selector selector;
        size_t order = 0;
        SvgStyle style;
    };
    static bool ParseSelector(std::string_view text, Selector& out);

    std::vector<Rule> rules_;
    size_t skipped_ = 0;
};

}  // namespace engine
