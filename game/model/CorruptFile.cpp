/*
 * Moves a file out of the way through engine::Files and logs the outcome: an error when the move
 * fails, a warning with the new path otherwise.
 */
#include "game/model/CorruptFile.h"

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace game::model {

std::string CorruptFile::MoveAside(const std::string& path, const std::string& tag) {
    auto target = engine::Files::MoveAside(path);
    if (!target) {
        engine::Log::Error(tag + "Failed to move aside " + path);
        return "";
    }
    engine::Log::Warning(tag + "Unreadable file kept as " + *target);
    return *target;
}

}  // namespace game::model
