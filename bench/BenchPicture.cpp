/*
 * Builds a random but repeatable picture as SVG path data, for benches that need many regions of
 * mixed shape. The canvas is divided into a grid, and each cell visited gets one or two regions,
 * kept apart by a gap, until the wanted number is reached. The elements are kept as a list beside
 * the finished SVG text, so a bench can draw the same outlines by another route. The back plate is
 * always the first element, and the regions-only text depends on that.
 */
#include "BenchPicture.h"

#include <cmath>
#include <cstdio>
#include <random>

namespace bench {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Two decimals keep the path text short: 1777.7778 becomes 1777.78.
std::string Num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}
std::string Pt(double x, double y) {
    return Num(x) + " " + Num(y);
}

// A closed circle as two arcs, counter-clockwise or clockwise on the canvas.
std::string Circle(double cx, double cy, double r, bool sweep) {
    // The last flag is the SVG sweep flag, where 1 turns clockwise on a canvas with y pointing
    // down. Two half circles are needed because an arc that ends where it starts draws nothing.
    const std::string s = sweep ? " 0 0 1 " : " 0 0 0 ";
    return "M" + Pt(cx + r, cy) + " A" + Num(r) + " " + Num(r) + s + Pt(cx - r, cy) + " A" + Num(r) + " " +
           Num(r) + s + Pt(cx + r, cy) + "Z";
}

// Runs clockwise from the top left with absolute sides and relative corner arcs. The radius must
// not exceed half the shorter side, or the straight parts would run backwards.
std::string RoundedRect(double x0, double y0, double x1, double y1, double r) {
    const std::string a = " a" + Num(r) + " " + Num(r) + " 0 0 1 ";
    return "M" + Pt(x0 + r, y0) + " H" + Num(x1 - r) + a + Pt(r, r) + " V" + Num(y1 - r) + a + Pt(-r, r) +
           " H" + Num(x0 + r) + a + Pt(-r, -r) + " V" + Num(y0 + r) + a + Pt(r, -r) + "Z";
}

}  // namespace

BenchPicture MakeBenchPicture(int regions, unsigned seed) {
    BenchPicture pic;
    pic.width = 1000;
    pic.height = 1000 * 16.0 / 9.0;
    // Shapes and colours all draw from this one generator, so adding or removing a draw changes
    // every cell after it.
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> unit(0, 1);
    auto colour = [&] {
        // Channels lie between 0.35 and 1, which keeps each region lighter than the 0.137 plate.
        return engine::Color(static_cast<float>(0.35 + 0.65 * unit(rng)), static_cast<float>(0.35 + 0.65 * unit(rng)),
                             static_cast<float>(0.35 + 0.65 * unit(rng)), 1);
    };
    pic.elements.push_back({"M0 0 H" + Num(pic.width) + " V" + Num(pic.height) + " H0Z", false,
                            engine::Color(0.137f, 0.137f, 0.137f, 1)});

    // Cells hold 1.25 regions on average (rings and cut cells hold two).
    const int cells = std::max(1, static_cast<int>(std::ceil(regions / 1.25)));
    // Picks columns so that cells come out nearly square. For 2000 regions there are 1600 cells,
    // 1600 * 1000 / 1777.78 is 900, so 30 columns and 54 rows of about 33.3 by 32.9 units.
    const int cols = std::max(1, static_cast<int>(std::round(std::sqrt(cells * pic.width / pic.height))));
    const int rows = (cells + cols - 1) / cols;
    const double cw = pic.width / cols, ch = pic.height / rows;
    // Each cell gives up half the gap on every side, so neighbours stand a full gap apart.
    const double gap = std::max(1.5, std::min(cw, ch) * 0.1);
    int made = 0;
    // Both loops stop once enough regions are made; a last cell that holds two can go one over.
    for (int r = 0; r < rows && made < regions; ++r) {
        for (int c = 0; c < cols && made < regions; ++c) {
            const double x0 = c * cw + gap / 2, y0 = r * ch + gap / 2;
            const double x1 = (c + 1) * cw - gap / 2, y1 = (r + 1) * ch - gap / 2;
            const double mx = (x0 + x1) / 2, my = (y0 + y1) / 2, hw = (x1 - x0) / 2, hh = (y1 - y0) / 2;
            // Eight equal chances: three for a blob, two for a rounded cell, one each for ring,
            // star and cut cell. Ring and cut cell make two regions, hence (6 * 1 + 2 * 2) / 8 =
            // 1.25 a cell.
            const int kind = static_cast<int>(unit(rng) * 8);
            if (kind <= 2) {  // curved blob: four cubic segments bulging out and in
                std::string d = "M" + Pt(mx + hw * 0.8, my);
                for (int q = 1; q <= 4; ++q) {
                    const double a0 = (q - 1) * kPi / 2, a1 = q * kPi / 2;
                    // These factors, from 0.55 to 0.9, only change the length of the handles.
                    // Their direction stays on the tangent, so segments join without a corner.
                    const double k0 = 0.55 + 0.35 * unit(rng), k1 = 0.55 + 0.35 * unit(rng);
                    const double e = 0.8, t = 0.55;
                    auto px = [&](double a, double k) { return mx + hw * k * std::cos(a); };
                    auto py = [&](double a, double k) { return my + hh * k * std::sin(a); };
                    // The handles leave each end along the ellipse's tangent. In the first quarter
                    // the curve goes from 0.8 hw right of the centre to 0.8 hh below it, and since
                    // its control points stay within those bounds, the blob cannot leave its cell.
                    d += " C" + Pt(px(a0, e) - t * hw * e * std::sin(a0) * k0, py(a0, e) + t * hh * e * std::cos(a0) * k0) +
                         " " + Pt(px(a1, e) + t * hw * e * std::sin(a1) * k1, py(a1, e) - t * hh * e * std::cos(a1) * k1) +
                         " " + Pt(px(a1, e), py(a1, e));
                }
                pic.elements.push_back({d + "Z", false, colour()});
                ++made;
            } else if (kind <= 4) {  // rounded cell
                pic.elements.push_back({RoundedRect(x0, y0, x1, y1, std::min(hw, hh) * 0.35), false, colour()});
                ++made;
            } else if (kind == 5) {  // ring with a disc in its hole
                const double ro = std::min(hw, hh), ri = ro * 0.55;
                pic.elements.push_back({RoundedRect(x0, y0, x1, y1, ro * 0.2) + " " + Circle(mx, my, ri, true), true,
                                        colour()});
                // The disc is a gap smaller than the hole, so the plate shows between them; the
                // floor of 0.5 keeps the radius positive in tiny cells.
                pic.elements.push_back({Circle(mx, my, std::max(0.5, ri - gap), false), false, colour()});
                made += 2;
            } else if (kind == 6) {  // five-pointed star, its centre a hole under the even-odd rule
                std::string d;
                const double ro = std::min(hw, hh);
                for (int k = 0; k < 5; ++k) {
                    // Steps of 144 degrees visit every second corner, so the lines cross and
                    // enclose the centre twice. The first point is straight up.
                    const double a = -kPi / 2 + k * 4 * kPi / 5;
                    d += (k ? " L" : "M") + Pt(mx + ro * std::cos(a), my + ro * std::sin(a));
                }
                pic.elements.push_back({d + "Z", true, colour()});
                ++made;
            } else {  // a cell cut in two by a wavy line, the halves a gap apart
                // Both edges bend by the same w, which keeps the gap even. A quadratic curve moves
                // only half as far as its control point, so at most 0.075 hh.
                const double w = hh * 0.3 * (unit(rng) - 0.5);
                const double cut = my - gap / 2, cut2 = my + gap / 2;
                pic.elements.push_back({"M" + Pt(x0, y0) + " H" + Num(x1) + " V" + Num(cut) + " Q" +
                                            Pt(mx, cut + w) + " " + Pt(x0, cut) + "Z",
                                        false, colour()});
                pic.elements.push_back({"M" + Pt(x0, cut2) + " Q" + Pt(mx, cut2 + w) + " " + Pt(x1, cut2) + " V" +
                                            Num(y1) + " H" + Num(x0) + "Z",
                                        false, colour()});
                made += 2;
            }
        }
    }

    pic.svg = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 " + Num(pic.width) + " " + Num(pic.height) + "'>";
    for (const BenchPicture::Element& e : pic.elements) {
        char fill[8];
        // Adding 0.5 rounds to the nearest byte: 0.137 gives 35, so the plate is #232323. The text
        // with its closing zero fills all eight bytes.
        std::snprintf(fill, sizeof fill, "#%02x%02x%02x", static_cast<int>(e.fill.r * 255 + 0.5f),
                      static_cast<int>(e.fill.g * 255 + 0.5f), static_cast<int>(e.fill.b * 255 + 0.5f));
        pic.svg += std::string("<path fill='") + fill + "'" + (e.evenOdd ? " fill-rule='evenodd'" : "") + " d='" +
                   e.d + "'/>";
    }
    pic.svg += "</svg>";
    return pic;
}

std::string RegionsOnlySvg(const BenchPicture& p) {
    std::string s = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 " + std::to_string(p.width) + " " +
                    std::to_string(p.height) + "'>";
    // Starts at 1 to leave out the plate.
    for (size_t i = 1; i < p.elements.size(); ++i)
        s += std::string("<path fill='#ffffff'") + (p.elements[i].evenOdd ? " fill-rule='evenodd'" : "") + " d='" +
             p.elements[i].d + "'/>";
    return s + "</svg>";
}

}  // namespace bench
