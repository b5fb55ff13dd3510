#pragma once
// Reads an SVG document into a VectorPicture: one layer per filled element, in document order,
// each holding one shape. World placement: the viewBox centre at the origin, y up, a fixed number
// of SVG user units per world unit. Strokes, text and images are not imported.
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/vector/SvgImportOptions.h"
#include "engine/vector/SvgStyleSheet.h"
#include "engine/vector/Tessellator.h"
#include "engine/vector/VectorPicture.h"

namespace engine {

class SvgImporter {
public:
    explicit SvgImporter(SvgImportOptions options = {});

    // False on a document that cannot be used (not XML, not SVG, no size, over a limit); the
    // reason is in Error() and in the log. out is left empty then.
    bool Import(std::string_view text, VectorPicture& out);
    bool ImportFile(const std::string& path, VectorPicture& out);
    const std::string& Error() const { return error_; }
    // Elements skipped or drawn only in part (bad path data, a failed tessellation).
    size_t WarningCount() const { return warnings_; }

private:
    struct State;
    bool Fail(std::string message);
    void Warn(const std::string& message);
    bool Walk(const pugi::xml_node& node, const State& parent, int depth);
    bool Shape(const pugi::xml_node& node, std::string_view tag, const State& state);
    bool ResolvePaint(const State& state, Color& out);
    bool GradientColor(const pugi::xml_node& gradient, int hops, Color& out);
    double Length(const pugi::xml_node& node, const char* name, int axis, double fallback) const;

    SvgImportOptions options_;
    Tessellator tessellator_;
    SvgStyleSheet styles_;
    std::unordered_map<std::string, pugi::xml_node> ids_;
    VectorPicture* out_ = nullptr;
    double viewW_ = 0, viewH_ = 0;
    size_t vertices_ = 0;
    size_t warnings_ = 0;
    std::string error_;
};

}  // namespace engine
