/*
 * Turns SavedData into JSON text and back, and moves that text to and from disk. Load checks that
 * the file exists, reads it and hands the text to FromJson; a failure in either of the last two
 * steps is logged and the file moved aside. The overloads without a path use the one from Pathes.
 */
#include "game/model/SavedDataFile.h"

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "game/model/CorruptFile.h"
#include "game/model/ModelFields.h"
#include "game/utils/Pathes.h"

namespace game::model {

namespace {
const char* const kTag = "[Saved Data] ";
}

std::string SavedDataFile::ToJson(const SavedData& data) {
    return engine::Json::Write(data);
}

bool SavedDataFile::FromJson(const std::string& text, SavedData& data, std::string* error) {
    // Parsing goes into a separate record, so a read that fails halfway leaves nothing in data.
    SavedData fresh;
    if (!engine::Json::Read(text, fresh, error)) return false;
    data = std::move(fresh);
    return true;
}

bool SavedDataFile::Write(const SavedData& data) {
    return Write(data, game::utils::Pathes::PathToColoredData());
}

bool SavedDataFile::Write(const SavedData& data, const std::string& path) {
    if (engine::Files::WriteText(path, ToJson(data))) return true;
    engine::Log::Error(std::string(kTag) + "Failed to write " + path);
    return false;
}

SavedData SavedDataFile::Load() {
    return Load(game::utils::Pathes::PathToColoredData());
}

SavedData SavedDataFile::Load(const std::string& path) {
    SavedData data;
    // A missing file is not an error: it returns before the logging and the move.
    if (!engine::Files::Exists(path)) return data;
    std::string error;
    auto text = engine::Files::ReadText(path);
    if (!text)
        error = "cannot read " + path;
    else if (FromJson(*text, data, &error))
        return data;
    engine::Log::Error("Error parse saved data json. " + error);
    CorruptFile::MoveAside(path, kTag);
    return SavedData{};
}

}  // namespace game::model
