#pragma once
// The records of the tool's two files. The numbers file holds one label per layer (index = layer
// index) and a copy of the palette; the palette file holds the palette alone: entry k is palette
// number k + 1, its id an index into the picture's distinct fill colours in first-seen order.
#include <vector>

#include "game/geometry/NData.h"

namespace game::prep {

using geometry::NData;

struct ColorInfoByNumber {
    int id = -1;
    bool isBlack = false;
    static inline auto Fields();  // in game/prep/NumbersFiles.cpp
    bool operator==(const ColorInfoByNumber&) const = default;
};

struct ByNumbersPaletteColors {
    std::vector<ColorInfoByNumber> colors;
    static inline auto Fields();  // in game/prep/NumbersFiles.cpp

    ByNumbersPaletteColors() = default;
    // ids 0 to n - 1, none black.
    explicit ByNumbersPaletteColors(int n);
    bool operator==(const ByNumbersPaletteColors&) const = default;
};

struct NumbersData {
    std::vector<NData> data;
    ByNumbersPaletteColors info;
    static inline auto Fields();  // in game/prep/NumbersFiles.cpp

    NumbersData() = default;
    explicit NumbersData(int n) : data(static_cast<size_t>(n > 0 ? n : 0)) {}
};

}  // namespace game::prep
