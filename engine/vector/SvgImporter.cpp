/*
 * Turns SVG text into a picture of filled triangle layers in world units. Import parses the XML,
 * makes one flat pass that counts elements and gathers ids and style sheets, finds the view size,
 * then lets Walk descend the tree with a State copied for each drawn element. Shape resolves the
 * paint, flattens and triangulates the outline and appends a layer. These steps share the id
 * table, styles, view size, vertex count and output pointer as members, so an importer handles one
 * document at a time. Exceeded limits end the import, while a bad transform, path or outline gives
 * a warning.
 */
#include "engine/vector/SvgImporter.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <pugixml.hpp>
#include <vector>

#include "engine/core/Log.h"
#include "engine/vector/PathFlattener.h"
#include "engine/vector/SvgNumberReader.h"
#include "engine/vector/SvgPathParser.h"
#include "engine/vector/SvgTransform.h"

namespace engine {

namespace {

constexpr const char* kTag = "[Svg Importer] ";

// Element name without a namespace prefix ("svg:path" -> "path").
std::string_view LocalName(const pugi::xml_node& n) {
    // The returned view points into the node's own name, so it lasts no longer than the document.
    std::string_view name = n.name();
    size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// Walk descends into these elements only. Other non-shapes, such as defs, are skipped with all
// their content, though ids inside them can still be found through ids_.
bool IsContainer(std::string_view tag) {
    return tag == "g" || tag == "svg" || tag == "a" || tag == "switch";
}

bool IsShape(std::string_view tag) {
    return tag == "path" || tag == "rect" || tag == "circle" || tag == "ellipse" || tag == "polygon" ||
           tag == "polyline";
}

// Absolute lengths in user units (CSS pixels).
bool ParseLength(std::string_view text, double reference, double& out) {
    SvgNumberReader r(text);
    r.SkipSpaces();
    double v;
    if (!r.ReadNumber(v)) return false;
    // The unit is read before the percent sign is tried: "50%" has an empty unit and, with a
    // reference of 200, gives 100. "12pt" gives 16.
    std::string_view unit = r.ReadIdent();
    double scale = 1;
    if (unit.empty() && r.Consume('%'))
        scale = reference / 100.0;
    else if (unit.empty() || unit == "px")
        scale = 1;
    else if (unit == "pt")
        scale = 4.0 / 3.0;
    else if (unit == "pc")
        scale = 16;
    else if (unit == "mm")
        scale = 96 / 25.4;
    else if (unit == "cm")
        scale = 96 / 2.54;
    else if (unit == "in")
        scale = 96;
    else
        return false;
    r.SkipSpaces();
    // Anything left after the unit makes the whole length invalid.
    if (!r.AtEnd()) return false;
    out = v * scale;
    // A product that overflows is reported as a failure, so callers must go by the return value
    // and not by out.
    return std::isfinite(out);
}

// Visits every element in document order without recursion, so a deeply nested file cannot
// exhaust the stack before the limits are checked.
template <typename Fn>
bool ForEachElement(const pugi::xml_node& root, Fn fn) {
    pugi::xml_node n = root;
    while (n) {
        // A false from fn ends the whole visit, which is how the element limit stops it early.
        if (n.type() == pugi::node_element && !fn(n)) return false;
        if (n.first_child()) {
            n = n.first_child();
            continue;
        }
        while (n && n != root && !n.next_sibling()) n = n.parent();
        // The climb ends at a node with a next sibling or at the root. Stopping there keeps the
        // visit inside the root's subtree.
        if (!n || n == root) break;
        n = n.next_sibling();
    }
    return true;
}

}  // namespace

// The inherited context of an element. Walk copies it from the parent and changes the copy, so
// siblings do not affect each other. A fillOpacity replaces the inherited one, while opacity
// multiplies down the tree.
struct SvgImporter::State {
    SvgTransform ctm;
    SvgPaint fill;  // initial value: black
    float fillOpacity = 1;
    float opacity = 1;  // product of the element's and its ancestors' opacity
    FillRule fillRule = FillRule::NonZero;
    Color color;
};

SvgImporter::SvgImporter(SvgImportOptions options) : options_(options) {}

// Returns false so that callers can record, log and leave in one statement.
bool SvgImporter::Fail(std::string message) {
    error_ = std::move(message);
    Log::Error(kTag + error_);
    return false;
}

// Counts the warning and lets the import go on.
void SvgImporter::Warn(const std::string& message) {
    ++warnings_;
    Log::Warning(kTag + message);
}

bool SvgImporter::ImportFile(const std::string& path, VectorPicture& out) {
    out = {};
    std::ifstream in(path, std::ios::binary);
    if (!in) return Fail("cannot open \"" + path + "\"");
    in.seekg(0, std::ios::end);
    // The size is checked before the buffer is allocated, so a huge file costs no memory. tellg
    // gives -1 on failure.
    std::streamoff size = in.tellg();
    if (size < 0) return Fail("cannot read \"" + path + "\"");
    if (static_cast<uint64_t>(size) > options_.maxFileBytes)
        return Fail("file \"" + path + "\" is too large (" + std::to_string(size) + " bytes, limit " +
                    std::to_string(options_.maxFileBytes) + ")");
    in.seekg(0);
    std::string text(static_cast<size_t>(size), '\0');
    if (!in.read(text.data(), size)) return Fail("cannot read \"" + path + "\"");
    if (!Import(text, out)) {
        // The path is added afterwards because Import clears error_ when it starts; the line
        // already logged does not have it.
        error_ = path + ": " + error_;
        return false;
    }
    return true;
}

bool SvgImporter::Import(std::string_view text, VectorPicture& out) {
    // Everything a former import left behind is reset, so one importer can be used again.
    out = {};
    error_.clear();
    warnings_ = 0;
    vertices_ = 0;
    ids_.clear();
    styles_ = {};
    if (text.size() > options_.maxFileBytes)
        return Fail("document is too large (" + std::to_string(text.size()) + " bytes, limit " +
                    std::to_string(options_.maxFileBytes) + ")");

    // The entries of ids_ are handles into this document and are valid only while it lives.
    pugi::xml_document doc;
    // Default parsing expands no custom entities, so entity bombs stay small.
    pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    if (!parsed)
        return Fail(std::string("malformed XML: ") + parsed.description() + " at offset " +
                    std::to_string(parsed.offset));
    pugi::xml_node root = doc.document_element();
    if (!root || LocalName(root) != "svg") return Fail("the root element is not <svg>");

    // Limits first, then the id table and the style sheets, which may sit anywhere.
    size_t elements = 0;
    bool withinLimit = ForEachElement(root, [&](const pugi::xml_node& n) {
        if (++elements > options_.maxElements) return false;
        if (const char* id = n.attribute("id").value(); *id) ids_.emplace(id, n);
        if (LocalName(n) == "style") {
            // Comments or CDATA sections can split the text of a style element, so its pieces are
            // joined before parsing.
            std::string css;
            for (pugi::xml_node t = n.first_child(); t; t = t.next_sibling())
                if (t.type() == pugi::node_pcdata || t.type() == pugi::node_cdata) css += t.value();
            styles_.Parse(css);
        }
        return true;
    });
    if (!withinLimit) return Fail("too many elements (limit " + std::to_string(options_.maxElements) + ")");

    double vx = 0, vy = 0, vw = 0, vh = 0;
    if (const char* vb = root.attribute("viewBox").value(); *vb) {
        SvgNumberReader r(vb);
        double v[4];
        bool ok = true;
        for (double& d : v) {
            r.SkipSeparators();
            ok = ok && r.ReadNumber(d);
        }
        // After the first unreadable number the rest of v is never filled, so ok has to be tested
        // before the sizes.
        if (!ok || v[2] <= 0 || v[3] <= 0) return Fail(std::string("invalid viewBox \"") + vb + "\"");
        vx = v[0], vy = v[1], vw = v[2], vh = v[3];
    } else {
        // A percentage has nothing to refer to at this point: "100%" comes out as 0 and the
        // document is refused.
        double w = 0, h = 0;
        if (!ParseLength(root.attribute("width").value(), 0, w) ||
            !ParseLength(root.attribute("height").value(), 0, h) || w <= 0 || h <= 0)
            return Fail("the document has neither a viewBox nor a width and height");
        vw = w, vh = h;
    }
    // Length needs the view size for percentages, so it is set before Walk.
    viewW_ = vw;
    viewH_ = vh;

    const double ppu = options_.unitsPerWorldUnit;
    // A viewBox of "0 0 200 100" at 100 units per world unit gives a canvas at (-1, -0.5) of size
    // 2 x 1. The matrix below takes user point (0, 0) to (-1, 0.5), the top left corner.
    out.canvas = Rect(static_cast<float>(-vw / 2 / ppu), static_cast<float>(-vh / 2 / ppu),
                      static_cast<float>(vw / ppu), static_cast<float>(vh / ppu));
    State state;
    state.fill.kind = SvgPaint::Kind::Color;
    // User space to world: centre the viewBox on the origin and flip y up.
    state.ctm = SvgTransform::Matrix(1 / ppu, 0, 0, -1 / ppu, -(vx + vw / 2) / ppu, (vy + vh / 2) / ppu);

    // The output pointer is set only for the duration of Walk; Shape appends through it.
    out_ = &out;
    bool ok = Walk(root, state, 0);
    out_ = nullptr;
    ids_.clear();
    if (!ok) {
        // Layers added before the failure are dropped, so the caller never gets half a picture.
        out = {};
        return false;
    }
    return true;
}

// False means that the import has failed. Skipped and hidden elements return true, so their
// siblings are still drawn. The depth check also bounds the recursion.
bool SvgImporter::Walk(const pugi::xml_node& node, const State& parent, int depth) {
    if (depth > options_.maxDepth)
        return Fail("elements are nested too deeply (limit " + std::to_string(options_.maxDepth) + ")");
    std::string_view tag = LocalName(node);
    const bool container = IsContainer(tag);
    if (!container && !IsShape(tag)) return true;  // defs, gradients, text, images, ...

    // The order is the cascade: presentation attributes first, then style sheets, then the inline
    // style, so a later source can override an earlier one.
    SvgStyle spec;
    for (const char* name : {"fill", "fill-opacity", "opacity", "fill-rule", "display", "color"})
        if (pugi::xml_attribute a = node.attribute(name)) spec.Set(name, a.value());
    styles_.Apply(tag, node.attribute("id").value(), node.attribute("class").value(), spec);
    if (pugi::xml_attribute a = node.attribute("style")) spec.SetDeclarations(a.value());
    // Returning here drops the whole subtree.
    if (spec.displayNone.value_or(false)) return true;

    // Properties the element does not set keep the parent's value.
    State state = parent;
    if (spec.fill) state.fill = *spec.fill;
    if (spec.fillOpacity) state.fillOpacity = *spec.fillOpacity;
    if (spec.fillRule) state.fillRule = *spec.fillRule;
    if (spec.color) state.color = *spec.color;
    // A shape of opacity 0.5 in a group of opacity 0.5 ends up with 0.25.
    state.opacity *= spec.opacity.value_or(1.0f);

    // The element's matrix is multiplied on the right, so points pass through it first and through
    // the ancestors' matrices after. An invalid one is left out and the element still drawn.
    if (pugi::xml_attribute a = node.attribute("transform")) {
        SvgTransform t;
        if (SvgTransform::Parse(a.value(), t))
            state.ctm = state.ctm * t;
        else
            Warn(std::string("ignoring the invalid transform \"") + a.value() + "\"");
    }
    // A nested svg is moved by its x and y. The root is excluded, as its placement is already in
    // the starting matrix.
    if (tag == "svg" && depth > 0)
        state.ctm = state.ctm * SvgTransform::Translate(Length(node, "x", 0, 0), Length(node, "y", 1, 0));

    if (!container) return Shape(node, tag, state);
    // Children are visited in document order, which gives the layers their order.
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element && !Walk(child, state, depth + 1)) return false;
    return true;
}

// Axis 0 takes percentages of the view's width, 1 of its height, any other of the diagonal divided
// by the root of 2: for a 300 x 400 view, 10% is about 35.4. Missing and unreadable attributes
// both give the fallback.
double SvgImporter::Length(const pugi::xml_node& node, const char* name, int axis, double fallback) const {
    pugi::xml_attribute a = node.attribute(name);
    if (!a) return fallback;
    double reference = axis == 0   ? viewW_
                       : axis == 1 ? viewH_
                                   : std::sqrt((viewW_ * viewW_ + viewH_ * viewH_) / 2);
    double v;
    return ParseLength(a.value(), reference, v) ? v : fallback;
}

bool SvgImporter::GradientColor(const pugi::xml_node& gradient, int hops, Color& out) {
    // The first stop decides the colour; the loop returns on it and later stops are not looked at.
    for (pugi::xml_node stop : gradient.children()) {
        if (LocalName(stop) != "stop") continue;
        SvgStyle s;
        for (const char* name : {"stop-color", "stop-opacity"})
            if (pugi::xml_attribute a = stop.attribute(name)) s.Set(name, a.value());
        styles_.Apply("stop", stop.attribute("id").value(), stop.attribute("class").value(), s);
        if (pugi::xml_attribute a = stop.attribute("style")) s.SetDeclarations(a.value());
        out = s.stopColor.value_or(Color{0, 0, 0, 1});
        out.a *= s.stopOpacity.value_or(1.0f);
        return true;
    }
    // A gradient without stops borrows them from the one it references.
    const char* href = gradient.attribute("href").value();
    if (!*href) href = gradient.attribute("xlink:href").value();
    // The hop limit ends reference cycles: a gradient without stops that refers to itself is tried
    // nine times and then gives no colour.
    if (hops < 8 && href[0] == '#') {
        auto it = ids_.find(href + 1);
        if (it != ids_.end()) return GradientColor(it->second, hops + 1, out);
    }
    return false;
}

// False means there is nothing to paint, and Shape then adds no layer. The opacities are not
// applied here.
bool SvgImporter::ResolvePaint(const State& state, Color& out) {
    const SvgPaint& p = state.fill;
    switch (p.kind) {
        case SvgPaint::Kind::None:
            return false;
        case SvgPaint::Kind::Color:
            out = p.color;
            return true;
        case SvgPaint::Kind::CurrentColor:
            out = state.color;
            return true;
        case SvgPaint::Kind::Url: {
            auto it = ids_.find(p.url);
            if (it != ids_.end()) {
                std::string_view tag = LocalName(it->second);
                // Gradients become their first stop's colour.
                if ((tag == "linearGradient" || tag == "radialGradient") && GradientColor(it->second, 0, out))
                    return true;
            }
            // The fallback colour applies both to a missing target and to one that gave no colour,
            // so it is tried before those two cases are told apart.
            if (p.hasFallback) {
                out = p.color;
                return true;
            }
            if (it == ids_.end()) return false;  // a missing paint server paints nothing
            out = {0, 0, 0, 1};                  // an unsupported paint server still marks a filled region
            return true;
        }
    }
    return false;
}

// True also covers shapes that draw nothing; false is returned only after Fail.
bool SvgImporter::Shape(const pugi::xml_node& node, std::string_view tag, const State& state) {
    Color fill;
    if (!ResolvePaint(state, fill)) return true;
    // An alpha of 0 still produces a layer, unlike a fill of none.
    fill.a *= state.fillOpacity * state.opacity;

    // The flattener gets only what the earlier shapes left of the limit: 1000 used out of 4000000
    // leaves 3999000. The min keeps the unsigned subtraction from wrapping.
    const size_t budget = options_.maxVertices - std::min(vertices_, options_.maxVertices);
    PathFlattener path(state.ctm, options_.flattenTolerance, budget);
    const std::string id = node.attribute("id").value();
    const std::string what = "<" + std::string(tag) + (id.empty() ? "" : " id=\"" + id + "\"") + ">";

    if (tag == "path") {
        std::string_view d = node.attribute("d").value();
        if (d.size() > options_.maxPathData)
            return Fail("path data of " + what + " is too long (" + std::to_string(d.size()) +
                        " characters, limit " + std::to_string(options_.maxPathData) + ")");
        size_t at = 0;
        // An overflow also stops the parser, but it is reported as a failure further down and not
        // as bad data.
        if (!SvgPathParser::Parse(d, path, &at) && !path.Overflowed())
            Warn("bad path data in " + what + " at offset " + std::to_string(at) + "; drawing up to it");
    } else if (tag == "rect") {
        double x = Length(node, "x", 0, 0), y = Length(node, "y", 1, 0);
        double w = Length(node, "width", 0, 0), h = Length(node, "height", 1, 0);
        if (w <= 0 || h <= 0) return true;
        // The fallback -1 marks a missing radius. One missing radius takes the value of the other;
        // with both missing, the clamp turns -1 into 0 and the corners are square.
        double rx = Length(node, "rx", 0, -1), ry = Length(node, "ry", 1, -1);
        if (rx < 0) rx = ry;
        if (ry < 0) ry = rx;
        // A radius is at most half the side: 8 on a rectangle 10 wide becomes 5.
        rx = std::clamp(rx, 0.0, w / 2);
        ry = std::clamp(ry, 0.0, h / 2);
        if (rx == 0 || ry == 0) {
            path.MoveTo(x, y);
            path.LineTo(x + w, y);
            path.LineTo(x + w, y + h);
            path.LineTo(x, y + h);
        } else {
            // The outline runs from the top edge through the right, bottom and left ones, each
            // corner turning by a quarter. An arc on an open contour emits only the points after
            // its start, so the LineTo before it has to end exactly where the arc begins.
            const double q = M_PI / 2;
            path.MoveTo(x + rx, y);
            path.LineTo(x + w - rx, y);
            path.EllipseArc(x + w - rx, y + ry, rx, ry, 0, -q, q);
            path.LineTo(x + w, y + h - ry);
            path.EllipseArc(x + w - rx, y + h - ry, rx, ry, 0, 0, q);
            path.LineTo(x + rx, y + h);
            path.EllipseArc(x + rx, y + h - ry, rx, ry, 0, q, q);
            path.LineTo(x, y + ry);
            path.EllipseArc(x + rx, y + ry, rx, ry, 0, 2 * q, q);
        }
        path.Close();
    } else if (tag == "circle" || tag == "ellipse") {
        double cx = Length(node, "cx", 0, 0), cy = Length(node, "cy", 1, 0);
        double rx, ry;
        if (tag == "circle") {
            rx = ry = Length(node, "r", 2, 0);
        } else {
            rx = Length(node, "rx", 0, -1);
            ry = Length(node, "ry", 1, -1);
            if (rx < 0) rx = ry;
            if (ry < 0) ry = rx;
        }
        if (rx <= 0 || ry <= 0) return true;
        // No MoveTo is needed, as an arc without an open contour starts its own.
        path.EllipseArc(cx, cy, rx, ry, 0, 0, 2 * M_PI);
        path.Close();
    } else {  // polygon, polyline: both fill as closed outlines
        std::string_view pts = node.attribute("points").value();
        if (pts.size() > options_.maxPathData)
            return Fail("points of " + what + " are too long (" + std::to_string(pts.size()) +
                        " characters, limit " + std::to_string(options_.maxPathData) + ")");
        SvgNumberReader r(pts);
        bool first = true;
        r.SkipSpaces();
        while (!r.AtEnd() && !path.Overflowed()) {
            double x, y;
            if (!r.ReadNumber(x)) break;
            r.SkipSeparators();
            // An x without a y ends the loop, so half a pair adds no point.
            if (!r.ReadNumber(y)) break;
            r.SkipSeparators();
            if (first)
                path.MoveTo(x, y);
            else
                path.LineTo(x, y);
            first = false;
        }
        if (!r.AtEnd() && !path.Overflowed()) Warn("bad points in " + what + "; drawing up to the fault");
        path.Close();
    }
    // One check serves all the branches above; a cut-off outline must not reach the tessellator.
    if (path.Overflowed())
        return Fail("too many vertices at " + what + " (limit " + std::to_string(options_.maxVertices) + ")");

    Tessellator::Result tess;
    if (!tessellator_.Tessellate(path.Contours(), state.fillRule, tess)) {
        // One shape that cannot be triangulated is left out and the rest of the picture goes on.
        Warn("cannot triangulate " + what + ": " + tessellator_.Error());
        return true;
    }
    if (tess.triangles.empty()) return true;  // no area to fill
    // The count is of tessellated vertices, which need not equal the flattened points, so the
    // limit is tested again. It is taken before the vertices are moved out below.
    vertices_ += tess.vertices.size();
    if (vertices_ > options_.maxVertices)
        return Fail("too many vertices at " + what + " (limit " + std::to_string(options_.maxVertices) + ")");

    VectorLayer layer;
    layer.name = id;
    VectorShape& shape = layer.shapes.emplace_back();
    shape.vertices = std::move(tess.vertices);
    shape.triangles = std::move(tess.triangles);
    shape.fill = fill;
    // The bounds come after the vertices have been moved into the shape.
    shape.UpdateBounds();
    out_->layers.push_back(std::move(layer));
    return true;
}

}  // namespace engine
