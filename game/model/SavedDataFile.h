#pragma once
#include <string>

#include "game/model/SavedData.h"

namespace game::model {

// The progress file "cdata.cd": the JSON of SavedData, written whole and atomically.
class SavedDataFile {
public:
    static std::string ToJson(const SavedData& data);
    // False with the reason in error on malformed text; data is left untouched then.
    static bool FromJson(const std::string& text, SavedData& data, std::string* error = nullptr);

    static bool Write(const SavedData& data);
    static bool Write(const SavedData& data, const std::string& path);

    // The stored progress, or empty progress when there is none. A file that cannot be read is moved
    // aside first (CorruptFile), so the next save cannot overwrite the only copy of the old data.
    static SavedData Load();
    static SavedData Load(const std::string& path);
};

}  // namespace game::model
