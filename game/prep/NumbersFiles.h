#pragma once
// Reading and writing the numbers file and the palette file. Writes are atomic and refuse an empty
// path; a read tells a missing file from one that does not parse, so a caller never overwrites a
// file it could not read.
#include <string>

#include "game/prep/NumbersData.h"

namespace game::prep {

enum class ReadStatus { Ok, Missing, Invalid };

class NumbersFiles {
public:
    // error gets the file and the parser's message for Invalid.
    static ReadStatus ReadNumbers(const std::string& path, NumbersData& out, std::string& error);
    static ReadStatus ReadPalette(const std::string& path, ByNumbersPaletteColors& out, std::string& error);
    static bool WriteNumbers(const std::string& path, const NumbersData& data);
    static bool WritePalette(const std::string& path, const ByNumbersPaletteColors& info);
};

}  // namespace game::prep
