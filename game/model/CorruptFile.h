#pragma once
#include <string>

namespace game::model {

// Keeps a file that could not be read, so the next save cannot overwrite the only copy of old data.
class CorruptFile {
public:
    // Renames the file to "<path>.corrupt" (or "<path>.corrupt.N" when that is taken) and logs it
    // under tag; the new path, or "" when the move failed.
    static std::string MoveAside(const std::string& path, const std::string& tag);
};

}  // namespace game::model
