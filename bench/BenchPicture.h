#pragma once
// Generated pictures for the render benches, drawn the way the built-in pictures are: a dark back
// plate, then regions that never overlap, inset from their neighbours so the plate shows through as
// the line art. Regions mix curved blobs, rounded cells, rings around a disc (even-odd holes),
// even-odd stars and cells split by a wavy cut. The same seed gives the same document.
#include <string>
#include <vector>

#include "engine/render/Color.h"

namespace bench {

struct BenchPicture {
    struct Element {
        std::string d;  // path data in canvas units
        bool evenOdd = false;
        engine::Color fill;
    };
    double width = 0, height = 0;  // canvas units (the viewBox)
    std::vector<Element> elements;  // the plate first
    std::string svg;

    int Regions() const { return static_cast<int>(elements.size()) - 1; }
};

// About `regions` regions (a few more, never fewer) on a 9:16 canvas.
BenchPicture MakeBenchPicture(int regions, unsigned seed = 1);

// The picture's regions alone, all white, as the game's pictures are (the colouring scene draws its own
// plate).
std::string RegionsOnlySvg(const BenchPicture& p);

}  // namespace bench
