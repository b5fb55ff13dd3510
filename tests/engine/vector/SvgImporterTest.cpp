/*
 * Feeds SVG text to the importer and checks the triangulated picture that comes back: its
 * geometry, colours, layer names and errors. Documents are mostly built in memory with Svg and
 * imported through Load, which also checks whether the import succeeded. Geometry is compared with
 * values worked out by hand, after converting between SVG units, with y down, and world units,
 * with y up and the canvas centre at the origin. Later tests feed broken, cut-off and oversized
 * documents, and the last two check how import options are read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Config.h"
#include "engine/render/Color32.h"
#include "engine/vector/SvgImporter.h"

namespace engine {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kPpu = 100;  // the default placement

// The default viewBox of 1000 units makes a canvas 10 world units wide, centred on (500, 500).
// Bodies may quote their attributes with either kind of quote, as nothing is escaped here.
std::string Svg(const std::string& body, const std::string& viewBox = "0 0 1000 1000") {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" + viewBox + "\">" + body + "</svg>";
}

class SvgImporterTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetStdout(false); }
    void TearDown() override { Log::SetStdout(true); }
    // EXPECT is used because ASSERT cannot be used in a function that returns a value. A failed
    // import therefore still returns its picture, so check the layer count before indexing it.
    VectorPicture Load(const std::string& text, bool expectOk = true) {
        VectorPicture pic;
        bool ok = importer.Import(text, pic);
        EXPECT_EQ(ok, expectOk) << importer.Error();
        return pic;
    }
    // Area covered by all layers, back in SVG units squared.
    static double SvgArea(const VectorPicture& pic) {
        double sum = 0;
        for (const VectorLayer& l : pic.layers)
            for (const VectorShape& s : l.shapes) sum += s.Area();
        // Area scales with the square of the length: one square world unit is 100 x 100 = 10,000
        // square SVG units. Overlapping triangles would be counted twice, so the sum also exposes
        // double coverage.
        return sum * kPpu * kPpu;
    }
    static void ExpectCounterClockwise(const VectorPicture& pic) {
        for (const VectorLayer& l : pic.layers)
            for (const VectorShape& s : l.shapes)
                for (size_t i = 0; i < s.triangles.size(); i += 3) {
                    // Each three indices make one triangle. With y up, the cross product of two
                    // edges from the same corner is positive when the corners run
                    // counter-clockwise; zero is let through for triangles with no area.
                    Vec2 a = s.vertices[s.triangles[i]], b = s.vertices[s.triangles[i + 1]],
                         c = s.vertices[s.triangles[i + 2]];
                    ASSERT_GE(Vec2::Cross(b - a, c - a), 0.0f) << l.name << " triangle " << i / 3;
                }
    }
    // at() throws when the layer or shape is missing, which gtest reports as a failure of the
    // test. The colour of the first shape stands for the layer.
    static Color32 Fill(const VectorPicture& pic, size_t layer) {
        return Color32(pic.layers.at(layer).shapes.at(0).fill);
    }

    SvgImporter importer;
};

struct AreaCase {
    const char* name;
    std::string body;
    double area;  // exact area of the filled region, SVG units squared
};

// Every fixture's triangles must cover the region's area within 0.5%, wind counter-clockwise,
// and index only their own vertices.
TEST_F(SvgImporterTest, TrianglesCoverEachFixtureArea) {
    const double r = 300;
    // A five-pointed star with tips at radius 400 has its inner corners at 400 x 0.382 = 152.8.
    // Ten triangles between the centre, a tip and an inner corner make up its area, about 179,600;
    // the pentagon inside is five triangles, about 55,500.
    const double R = 400, ri = R * std::cos(72 * kPi / 180) / std::cos(36 * kPi / 180);
    const double star = 5 * R * ri * std::sin(36 * kPi / 180);
    const double pentagon = 2.5 * ri * ri * std::sin(72 * kPi / 180);
    std::string starPoints;
    for (int k = 0; k < 5; ++k) {
        // Steps of 144 degrees visit every second tip, so the outline crosses itself and winds
        // twice around the middle. Nonzero fills that pentagon, evenodd leaves it out.
        double a = (-90 + 144 * k) * kPi / 180;
        starPoints +=
            std::to_string(500 + R * std::cos(a)) + "," + std::to_string(500 + R * std::sin(a)) + " ";
    }
    // Chord of length r on a circle of radius r: a 60 degree segment.
    const double segment = r * r / 2 * (kPi / 3 - std::sin(kPi / 3));
    // The bow-tie is two triangles of base 1000 and height 500, 250,000 each, wound in opposite
    // directions, so they would cancel if areas were summed with their sign. Clamped radii of 100
    // and 50 turn the 200 x 100 rectangle into an ellipse. A transform multiplies area by the size
    // of its determinant: scale(2 3) makes 10,000 into 60,000, and rotation or skew changes
    // nothing.
    const AreaCase cases[] = {
        {"square with a hole (nonzero, hole reversed)",
         "<path d='M100 100 H900 V900 H100 Z M300 300 V700 H700 V300 Z'/>", 800.0 * 800 - 400.0 * 400},
        {"square with a hole (evenodd)",
         "<path fill-rule='evenodd' d='M100 100 H900 V900 H100 Z M300 300 H700 V700 H300 Z'/>",
         800.0 * 800 - 400.0 * 400},
        {"nested squares, nonzero fills the hole",
         "<path d='M100 100 H900 V900 H100 Z M300 300 H700 V700 H300 Z'/>", 800.0 * 800},
        {"self-intersecting bow-tie", "<path d='M0 0 L1000 1000 L1000 0 L0 1000 Z'/>", 500000},
        {"star, nonzero", "<polygon points='" + starPoints + "'/>", star},
        {"star, evenodd", "<polygon fill-rule='evenodd' points='" + starPoints + "'/>", star - pentagon},
        {"circle", "<circle cx='500' cy='500' r='300'/>", kPi * r * r},
        {"ellipse", "<ellipse cx='500' cy='500' rx='400' ry='100'/>", kPi * 400 * 100},
        {"circle from two arcs", "<path d='M200 500 A300 300 0 0 0 800 500 A300 300 0 0 0 200 500 Z'/>",
         kPi * r * r},
        {"small arc segment", "<path d='M200 500 A300 300 0 0 1 500 500 Z'/>", segment},
        {"large arc segment", "<path d='M200 500 A300 300 0 1 1 500 500 Z'/>", kPi * r * r - segment},
        {"radius too small grows to a half circle", "<path d='M200 500 A10 10 0 0 0 800 500 Z'/>",
         kPi * r * r / 2},
        {"rounded rect", "<rect x='100' y='100' width='600' height='400' rx='50'/>",
         600.0 * 400 - (4 - kPi) * 50 * 50},
        {"rounded rect, radii clamped", "<rect x='0' y='0' width='200' height='100' rx='500' ry='500'/>",
         kPi * 100 * 50},
        // Cubic through (0,0) (0,300) (300,300) (300,0), closed by the chord: area 3/5 * 300 * 300.
        {"cubic", "<path d='M100 500 C100 200 400 200 400 500 Z'/>", 0.6 * 300 * 300},
        // Quadratic with apex control at height 300 over a 300 base: area 2/3 * base * height/2.
        {"quadratic", "<path d='M100 500 Q250 200 400 500 Z'/>", 2.0 / 3 * 300 * 150},
        {"polyline fills closed", "<polyline points='0,0 400,0 400,400'/>", 80000},
        {"transformed rect",
         "<rect width='100' height='100' transform='translate(500 500) rotate(30) scale(2 3)'/>", 60000},
        {"group transform and skew keep area",
         "<g transform='scale(2)'><rect width='100' height='100' transform='skewX(30)'/></g>", 40000},
        {"mirrored rect still counter-clockwise",
         "<rect width='100' height='100' transform='matrix(-1 0 0 1 600 0)'/>", 10000},
    };
    for (const AreaCase& c : cases) {
        SCOPED_TRACE(c.name);
        VectorPicture pic = Load(Svg(c.body));
        ASSERT_EQ(pic.layers.size(), 1u);
        EXPECT_NEAR(SvgArea(pic), c.area, c.area * 0.005);
        ExpectCounterClockwise(pic);
        for (const VectorShape& s : pic.layers[0].shapes)
            for (uint32_t i : s.triangles) ASSERT_LT(i, s.vertices.size());
    }
}

TEST_F(SvgImporterTest, CurvesStayWithinTolerance) {
    const double tol = 0.002;  // world units, the default
    // Circle: every vertex on the circle, every chord's middle no further in than the tolerance.
    VectorPicture pic = Load(Svg("<circle cx='500' cy='500' r='400'/>"));
    ASSERT_EQ(pic.layers.size(), 1u);
    const auto& v = pic.layers[0].shapes[0].vertices;
    ASSERT_GT(v.size(), 16u);
    // The canvas centre is the world origin, so a vertex's length is its distance from the
    // circle's centre: 400 units is 4. A chord's middle falls short by 4 x (1 - cos(pi / n)),
    // which stays under 0.002 from about 100 evenly spaced vertices. The modulo brings in the
    // closing chord.
    for (size_t i = 0; i < v.size(); ++i) {
        EXPECT_NEAR(v[i].Length(), 4.0, 1e-5);
        Vec2 mid = (v[i] + v[(i + 1) % v.size()]) * 0.5f;
        EXPECT_LE(4.0 - mid.Length(), tol + 1e-6);
    }
    // Adaptive: a small circle gets fewer points than a large one.
    VectorPicture small = Load(Svg("<circle cx='500' cy='500' r='20'/>"));
    // The points needed grow with the square root of the radius. A radius 20 times smaller needs
    // about 4.5 times fewer, so a factor of 3 leaves room.
    EXPECT_LT(small.VertexCount() * 3, v.size());

    // A cubic under a group scale: the true curve stays within the tolerance of the polygon.
    VectorPicture cubic =
        Load(Svg("<g transform='scale(3)'><path d='M10 100 C10 10 200 10 200 100 Z'/></g>"));
    ASSERT_EQ(cubic.layers.size(), 1u);
    const auto& cv = cubic.layers[0].shapes[0].vertices;
    // Repeats the placement by hand: scale by the group's 3, centre on 500, divide by 100 and flip
    // y. The start (10, 100) becomes (-4.7, 2). The tolerance is in world units, so flattening to
    // it before the group scale is applied would make the error three times larger.
    auto toWorld = [](double x, double y) {
        return Vec2(float((3 * x - 500) / kPpu), float(-(3 * y - 500) / kPpu));
    };
    auto distToPolygon = [&](Vec2 p) {
        double best = 1e9;
        for (size_t i = 0; i < cv.size(); ++i) {
            Vec2 a = cv[i], b = cv[(i + 1) % cv.size()];
            Vec2 ab = b - a;
            // The clamp keeps the nearest point on the edge itself rather than on its extension;
            // the small floor avoids dividing by zero when two vertices coincide.
            float t = math::Clamp01(Vec2::Dot(p - a, ab) / std::max(ab.SqrLength(), 1e-12f));
            best = std::min<double>(best, Vec2::Distance(p, a + ab * t));
        }
        return best;
    };
    for (int i = 0; i <= 400; ++i) {
        double t = i / 400.0, u = 1 - t;
        double x = u * u * u * 10 + 3 * u * u * t * 10 + 3 * u * t * t * 200 + t * t * t * 200;
        double y = u * u * u * 100 + 3 * u * u * t * 10 + 3 * u * t * t * 10 + t * t * t * 100;
        ASSERT_LE(distToPolygon(toWorld(x, y)), tol + 1e-5) << "t=" << t;
    }
}

TEST_F(SvgImporterTest, SmoothCommandsReflectControlPoints) {
    VectorPicture s = Load(Svg("<path d='M0 500 C0 300 200 300 200 500 S400 700 400 500 Z'/>"));
    VectorPicture c = Load(Svg("<path d='M0 500 C0 300 200 300 200 500 C200 700 400 700 400 500 Z'/>"));
    VectorPicture t = Load(Svg("<path d='m0 500 q100 -200 200 0 t200 0 z'/>"));
    VectorPicture q = Load(Svg("<path d='M0 500 Q100 300 200 500 Q300 700 400 500 Z'/>"));
    ASSERT_EQ(s.layers.size(), 1u);
    ASSERT_EQ(t.layers.size(), 1u);
    // S mirrors the last control point (200, 300) about (200, 500) to give (200, 700), exactly the
    // point written out in the C version, so the vertices must be identical. T does the same for
    // (100, 300), giving (300, 700); that pair is compared by vertex count and area.
    EXPECT_EQ(s.layers[0].shapes[0].vertices, c.layers[0].shapes[0].vertices);
    EXPECT_EQ(t.layers[0].shapes[0].vertices.size(), q.layers[0].shapes[0].vertices.size());
    EXPECT_NEAR(SvgArea(t), SvgArea(q), 1e-3);
}

TEST_F(SvgImporterTest, PlacesCanvasCentredWithYUp) {
    VectorPicture pic = Load(Svg("<rect x='0' y='0' width='50' height='20'/>", "-100 0 400 200"));
    EXPECT_EQ(pic.canvas, Rect(-2, -1, 4, 2));
    ASSERT_EQ(pic.layers.size(), 1u);
    // viewBox centre (100, 100) is the origin; SVG y grows down, world y up.
    Rect b = pic.layers[0].shapes[0].bounds;
    EXPECT_NEAR(b.xMin(), -1.0, 1e-6);
    EXPECT_NEAR(b.xMax(), -0.5, 1e-6);
    EXPECT_NEAR(b.yMin(), 0.8, 1e-6);
    EXPECT_NEAR(b.yMax(), 1.0, 1e-6);

    // Without a viewBox, width and height give the user space; the scale is a setting.
    SvgImportOptions options;
    options.unitsPerWorldUnit = 10;
    SvgImporter tens(options);
    VectorPicture sized;
    ASSERT_TRUE(tens.Import("<svg width='200px' height='100'><rect width='10' height='10'/></svg>", sized));
    // At 10 units per world unit, 200 x 100 becomes 20 x 10, and the rectangle's top left corner
    // lands on (-10, 5).
    EXPECT_EQ(sized.canvas, Rect(-10, -5, 20, 10));
    EXPECT_NEAR(sized.layers[0].shapes[0].bounds.xMin(), -10, 1e-5);
    EXPECT_NEAR(sized.layers[0].shapes[0].bounds.yMax(), 5, 1e-5);
}

TEST_F(SvgImporterTest, TransformsCompose) {
    struct Case {
        const char* transform;
        Rect bounds;  // world bounds of the unit square at the origin, viewBox "0 0 100 100", ppu 100
    };
    // One unit is 0.01 in the world and (50, 50) is the origin. The last transform in a list acts
    // first: translate(50, 50) scale(10 20) grows the square to 10 x 20 and then moves it, giving
    // x from 0 to 0.1 and y from -0.2 to 0. Scaling after the move would put it at (500, 1000).
    // One bad entry drops the whole list.
    const Case cases[] = {
        {"translate(50)", Rect::MinMax(0, 0.49f, 0.01f, 0.5f)},
        {"translate(50, 50) scale(10 20)", Rect::MinMax(0, -0.2f, 0.1f, 0)},
        {"translate(50 50) rotate(90)", Rect::MinMax(-0.01f, -0.01f, 0, 0)},
        {"rotate(180 50 50)", Rect::MinMax(0.49f, -0.5f, 0.5f, -0.49f)},
        {"matrix(1 0 0 1 50 50)", Rect::MinMax(0, -0.01f, 0.01f, 0)},
        {"translate(50,50)skewX(45)", Rect::MinMax(0, -0.01f, 0.02f, 0)},
        {"translate(50 50) skewY(45)", Rect::MinMax(0, -0.02f, 0.01f, 0)},
        {"scale(1,1) bad(3)", Rect::MinMax(-0.5f, 0.49f, -0.49f, 0.5f)},  // invalid list: ignored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.transform);
        VectorPicture pic = Load(
            Svg(std::string("<rect width='1' height='1' transform='") + c.transform + "'/>", "0 0 100 100"));
        ASSERT_EQ(pic.layers.size(), 1u);
        Rect b = pic.layers[0].shapes[0].bounds;
        EXPECT_NEAR(b.xMin(), c.bounds.xMin(), 1e-5);
        EXPECT_NEAR(b.yMin(), c.bounds.yMin(), 1e-5);
        EXPECT_NEAR(b.xMax(), c.bounds.xMax(), 1e-5);
        EXPECT_NEAR(b.yMax(), c.bounds.yMax(), 1e-5);
    }
}

TEST_F(SvgImporterTest, StylesCascadeAndInherit) {
    // Some rules are there to be passed over: the one inside @media print would turn .red black,
    // and the one with a child combinator is expected not to apply. path.green needs both the tag
    // and the class, so a rect with that class stays black.
    const std::string body = R"svg(
      <style><![CDATA[
        /* exported by a drawing program */
        .red { fill: #f00 }
        .blue, .also-blue { fill: rgb(0, 0, 255); }
        path.green { fill: green }
        #special { fill: #123456 }
        .hidden { display: none }
        g > .ignored { fill: yellow }
        @media print { .red { fill: black } }
      ]]></style>
      <g fill="#00ff00" fill-opacity="0.5" opacity="0.5">
        <rect id="inherits" width="10" height="10"/>
        <rect id="own" width="10" height="10" fill="white" opacity="0.5"/>
        <g fill="none"><rect id="unfilled" width="10" height="10" stroke="black"/></g>
      </g>
      <rect id="cls" class="red" width="10" height="10" fill="blue"/>
      <rect id="list" class="also-blue" width="10" height="10"/>
      <path id="compound" class="green" d="M0 0 H10 V10 Z"/>
      <rect id="compound-other-tag" class="green" width="10" height="10"/>
      <rect id="special" class="red" width="10" height="10"/>
      <rect id="style-wins" class="red" style="fill:#abcdef ; fill-opacity:25%" width="10" height="10"/>
      <rect id="hidden" class="hidden" width="10" height="10"/>
      <g style="display:none"><rect id="hidden-child" width="10" height="10"/></g>
      <rect id="combinator-skipped" class="ignored" width="10" height="10"/>
      <rect id="default-black" width="10" height="10"/>
      <rect id="named" fill="CornflowerBlue" width="10" height="10"/>
      <rect id="current" color="#808000" fill="currentColor" width="10" height="10"/>
      <rect id="invalid-inherits" fill="notacolour" width="10" height="10"/>
      <linearGradient id="grad"><stop offset="0" stop-color="#102030" stop-opacity="0.5"/><stop offset="1" stop-color="#fff"/></linearGradient>
      <rect id="gradient" fill="url(#grad)" width="10" height="10"/>
      <rect id="missing-paint" fill="url(#nothing)" width="10" height="10"/>
      <rect id="fallback" fill="url(#nothing) red" width="10" height="10"/>
      <line id="line" x1="0" y1="0" x2="10" y2="10"/>
    )svg";
    VectorPicture pic = Load(Svg(body, "0 0 100 100"));
    struct Expect {
        const char* id;
        Color32 fill;
    };
    // Elements that paint nothing have no entry: those hidden by display, the one inheriting fill
    // none although it has a stroke, the one whose paint is missing with no fallback, and the
    // line. Alphas are products rounded to a byte: 0.5 x 0.5 x 255 = 63.75 gives 64, and a further
    // 0.5 gives 32. A gradient is expected as the flat colour and opacity of its first stop.
    const Expect expected[] = {
        {"inherits", {0, 255, 0, 64}},  // 0.5 fill-opacity x 0.5 group opacity
        {"own", {255, 255, 255, 32}},   // element opacity multiplies the group's
        {"cls", {255, 0, 0, 255}},      // class rule beats the presentation attribute
        {"list", {0, 0, 255, 255}},
        {"compound", {0, 128, 0, 255}},
        {"compound-other-tag", {0, 0, 0, 255}},
        {"special", {0x12, 0x34, 0x56, 255}},  // id beats class
        {"style-wins", {0xab, 0xcd, 0xef, 64}},
        {"combinator-skipped", {0, 0, 0, 255}},
        {"default-black", {0, 0, 0, 255}},
        {"named", {100, 149, 237, 255}},
        {"current", {128, 128, 0, 255}},
        {"invalid-inherits", {0, 0, 0, 255}},
        {"gradient", {0x10, 0x20, 0x30, 128}},
        {"fallback", {255, 0, 0, 255}},
    };
    ASSERT_EQ(pic.layers.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].id);
        EXPECT_EQ(pic.layers[i].name, expected[i].id);  // document order, one layer per filled element
        EXPECT_EQ(pic.layers[i].shapes.size(), 1u);
        EXPECT_EQ(Fill(pic, i), expected[i].fill);
    }
}

TEST_F(SvgImporterTest, ColourSyntaxes) {
    struct Case {
        const char* fill;
        Color32 expected;
    };
    // Short hex digits are doubled, so #fff8 has alpha 0x88. Percentages are rounded, 50% being
    // 127.5 and giving 128, and channels out of range are clamped: 300 becomes 255 and -5 becomes
    // 0. Names ignore case and surrounding spaces.
    const Case cases[] = {
        {"#abc", {0xaa, 0xbb, 0xcc, 255}},
        {"#AbCdEf", {0xab, 0xcd, 0xef, 255}},
        {"#11223380", {0x11, 0x22, 0x33, 0x80}},
        {"#fff8", {255, 255, 255, 0x88}},
        {"rgb(10,20,30)", {10, 20, 30, 255}},
        {"RGB( 10 , 20 , 30 )", {10, 20, 30, 255}},
        {"rgb(100%, 50%, 0%)", {255, 128, 0, 255}},
        {"rgba(10,20,30,0.5)", {10, 20, 30, 128}},
        {"rgb(300,-5,20)", {255, 0, 20, 255}},
        {"rebeccapurple", {0x66, 0x33, 0x99, 255}},
        {"  Navy ", {0, 0, 128, 255}},
        {"transparent", {0, 0, 0, 0}},
        // Unusable values are ignored and the inherited black applies.
        {"#12", {0, 0, 0, 255}},
        {"rgb(1,2)", {0, 0, 0, 255}},
        {"notacolour", {0, 0, 0, 255}},
        {"#ggg", {0, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fill);
        VectorPicture pic = Load(Svg(std::string("<rect width='10' height='10' fill='") + c.fill + "'/>"));
        // Even a transparent fill yields a layer, unlike a fill of none.
        ASSERT_EQ(pic.layers.size(), 1u);
        EXPECT_EQ(Fill(pic, 0), c.expected);
    }
}

TEST_F(SvgImporterTest, PathDataSyntax) {
    struct Case {
        const char* d;
        double area;
    };
    // A number ends where the next character can no longer belong to it: H1e2V.1e3H-0 holds 100,
    // 100 and 0. Arc flags are one digit each, so 11-600 reads as 1, 1 and -600. After Z the pen
    // is back at (0, 0), so l-50 0 l0 -50 draws a second triangle of 1,250 like the first.
    const Case cases[] = {
        {"M0 0 L100 0 L100 100 L0 100 Z", 10000},
        {"M0,0 100,0 100,100 0,100z", 10000},  // implicit line-tos after a move
        {"m0 0 h100 v100 h-100 z", 10000},
        {"M0-0H1e2V.1e3H-0Z", 10000},                   // packed numbers
        {"M0 0 L50 0 L50 50 Z l-50 0 l0 -50 z", 2500},  // after z, relative to the sub-path start
        {"M0 0 a300 300 0 1 1 600 0 a300 300 0 1 1 -600 0", kPi * 90000},
        {"M0 0a300,300 0 1,1 600,0a300 300 0 11-600 0z", kPi * 90000},  // compact arc flags
        {"M0 0 H100 V100 H0 Z L 10", 10000},                            // bad tail: drawn up to it
        {"M0 0 A0 50 0 0 1 100 0 L100 100 Z", 5000},                    // zero radius: a line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        VectorPicture pic = Load(Svg(std::string("<path d='") + c.d + "'/>"));
        ASSERT_EQ(pic.layers.size(), 1u);
        EXPECT_NEAR(SvgArea(pic), c.area, c.area * 0.005);
    }
    // Data that does not start with a move draws nothing and is only a warning.
    for (const char* d : {"L0 0 10 10 0 10", "junk", "M", "M 1e999 0 L 0 0 L 5 5"}) {
        // Load still expects success here. 1e999 is beyond the range of a double, so that move is
        // unusable and the lines after it have no start.
        VectorPicture pic = Load(Svg(std::string("<path d='") + d + "'/>"));
        EXPECT_TRUE(pic.layers.empty()) << d;
    }
}

TEST_F(SvgImporterTest, MalformedDocumentsFail) {
    const char* docs[] = {
        "",
        "not xml at all",
        "<svg viewBox='0 0 10 10'><rect width='1' height='1'>",
        "<html><body/></html>",
        "<svg><rect width='1' height='1'/></svg>",
        "<svg viewBox='0 0 0 10'/>",
        "<svg viewBox='0 0 10'/>",
        "<svg width='100%' height='50%'/>",
    };
    for (const char* doc : docs) {
        SCOPED_TRACE(doc);
        // Only log lines from this import on are searched, so a message from an earlier document
        // cannot satisfy the check.
        uint64_t from = Log::Memory().NextSeq();
        VectorPicture pic;
        // The picture starts with a layer, to show that a failed import empties it rather than
        // leaving old content.
        pic.layers.emplace_back();
        EXPECT_FALSE(importer.Import(doc, pic));
        EXPECT_FALSE(importer.Error().empty());
        EXPECT_TRUE(pic.layers.empty());
        EXPECT_TRUE(Log::Memory().Contains("[Svg Importer] ", from));
    }
    EXPECT_FALSE(importer.ImportFile("/nonexistent/picture.svg", *std::make_unique<VectorPicture>()));
}

TEST_F(SvgImporterTest, TruncatedDocumentsNeverCrash) {
    const std::string doc = Svg(R"svg(<style>.a{fill:#f00}</style><g transform="rotate(10 5 5)" class="a">
        <path d="M10 10 C 20 0 40 0 50 10 S 80 20 90 10 A 30 20 15 1 0 10 10 Z M30 30 h10 v10 h-10 z"/>
        <rect x="5" y="5" width="40" height="30" rx="4"/><circle cx="50" cy="50" r="20"/>
        <polygon points="0,0 40,10 30,40 5 30"/></g>)svg",
                                "0 0 100 100");
    // Cuts the document at every byte, so input ends inside tags, numbers and style rules. The
    // view has no terminator at its end, where the rest of the document follows, so the importer
    // has to go by the length. The result is ignored, as only returning matters.
    for (size_t n = 0; n < doc.size(); ++n) {
        VectorPicture pic;
        importer.Import(std::string_view(doc).substr(0, n), pic);
    }
    VectorPicture full = Load(doc);
    EXPECT_EQ(full.layers.size(), 4u);
}

TEST_F(SvgImporterTest, SizeLimitsGiveClearErrors) {
    struct Case {
        const char* name;
        SvgImportOptions options;
        std::string doc;
        const char* error;
    };
    // Each set lowers one limit and keeps the other defaults, so the error can be tied to that
    // limit.
    SvgImportOptions fileCap, elementCap, pathCap, vertexCap, depthCap, arcCap;
    fileCap.maxFileBytes = 100;
    elementCap.maxElements = 10;
    pathCap.maxPathData = 50;
    vertexCap.maxVertices = 100;
    depthCap.maxDepth = 20;
    arcCap.maxVertices = 1000;
    std::string manyRects, nested, longPath = "M0 0", ring;
    // The inputs exceed the lowered limits by count: 20 rectangles against 10 elements, 30 groups
    // against a depth of 20, and 120 points against 100 vertices.
    for (int i = 0; i < 20; ++i) manyRects += "<rect width='1' height='1'/>";
    for (int i = 0; i < 30; ++i) nested += "<g>";
    nested += "<rect width='1' height='1'/>";
    for (int i = 0; i < 30; ++i) nested += "</g>";
    for (int i = 0; i < 20; ++i) longPath += " L" + std::to_string(i) + " 5";
    for (int i = 0; i < 120; ++i) ring += std::to_string(i) + "," + std::to_string(i % 2 * 10) + " ";
    const Case cases[] = {
        {"file", fileCap, Svg(manyRects), "too large"},
        {"elements", elementCap, Svg(manyRects), "too many elements"},
        {"path data", pathCap, Svg("<path d='" + longPath + "'/>"), "too long"},
        {"points", pathCap, Svg("<polygon points='" + ring + "'/>"), "too long"},
        {"vertices", vertexCap, Svg("<polygon points='" + ring + "'/>"), "too many vertices"},
        {"huge arc", arcCap, Svg("<circle cx='0' cy='0' r='1e30'/>"), "too many vertices"},
        {"depth", depthCap, Svg(nested), "nested too deeply"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SvgImporter limited(c.options);
        VectorPicture pic;
        EXPECT_FALSE(limited.Import(c.doc, pic));
        EXPECT_NE(limited.Error().find(c.error), std::string::npos) << limited.Error();
        EXPECT_TRUE(pic.layers.empty());
    }
    // The same inputs pass under the defaults.
    for (const Case& c : cases) {
        if (std::string(c.name) == "huge arc") continue;
        VectorPicture pic;
        EXPECT_TRUE(importer.Import(c.doc, pic)) << c.name << ": " << importer.Error();
    }
}

TEST(SvgImportOptions, ReadsSettingsAndKeepsDefaultsForBadOnes) {
    // Options fall back one by one: the text and the negative number keep their defaults, while
    // the valid 50 beside them is still taken.
    SvgImportOptions o = SvgImportOptions::FromJson(nlohmann::ordered_json::parse(
        R"({"svgUnitsPerWorldUnit": 50, "flattenTolerance": "fine", "maxVertices": -5})"));
    EXPECT_EQ(o.unitsPerWorldUnit, 50);
    EXPECT_EQ(o.flattenTolerance, SvgImportOptions{}.flattenTolerance);
    EXPECT_EQ(o.maxVertices, SvgImportOptions{}.maxVertices);
}

// The defaults exist both in the struct and in the shipped config, so a change to one must be made
// to the other.
TEST(SvgImportOptions, ShippedConfigMatchesTheDefaults) {
    ASSERT_TRUE(Config::Load());
    const SvgImportOptions shipped = SvgImportOptions::FromConfig(), defaults;
    EXPECT_EQ(shipped.unitsPerWorldUnit, defaults.unitsPerWorldUnit);
    EXPECT_EQ(shipped.flattenTolerance, defaults.flattenTolerance);
    EXPECT_EQ(shipped.maxFileBytes, defaults.maxFileBytes);
    EXPECT_EQ(shipped.maxElements, defaults.maxElements);
    EXPECT_EQ(shipped.maxPathData, defaults.maxPathData);
    EXPECT_EQ(shipped.maxVertices, defaults.maxVertices);
    EXPECT_EQ(shipped.maxDepth, defaults.maxDepth);
}

}  // namespace
}  // namespace engine
