#pragma once
// Screenshots of the composited frame, as RGB PNG files.
#include <string>

namespace engine {

class Screenshot {
public:
    // Writes the last composited frame atomically; false with a message when encoding or writing fails.
    static bool Save(const std::string& path, std::string& error);
};

}  // namespace engine
