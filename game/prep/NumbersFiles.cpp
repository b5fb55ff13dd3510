#include "game/prep/NumbersFiles.h"

#include "engine/core/Log.h"
#include "engine/platform/Fields.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"

namespace game::geometry {

// The numbers files are where positions are written, so the list of NData lives here too.
VELMO_FIELDS_OF(NData, position, scale)

}  // namespace game::geometry

namespace game::prep {

// The field lists, defined beside their only reader so that the record headers do without them.
VELMO_FIELDS_OF(ColorInfoByNumber, id, isBlack)
VELMO_FIELDS_OF(ByNumbersPaletteColors, colors)
VELMO_FIELDS_OF(NumbersData, data, info)

namespace {

template <class T>
ReadStatus ReadRecord(const std::string& path, T& out, std::string& error) {
    if (path.empty() || !engine::Files::IsFile(path)) return ReadStatus::Missing;
    const auto text = engine::Files::ReadText(path);
    if (!text) {
        error = path + ": cannot be read";
        return ReadStatus::Invalid;
    }
    T fresh;
    std::string message;
    if (!engine::Json::Read(*text, fresh, &message)) {
        error = path + ": " + message;
        return ReadStatus::Invalid;
    }
    out = std::move(fresh);
    return ReadStatus::Ok;
}

template <class T>
bool WriteRecord(const std::string& path, const T& record) {
    if (path.empty()) {
        engine::Log::Error("[Numbers Files] Refused to write to an empty path");
        return false;
    }
    return engine::Files::WriteText(path, engine::Json::Write(record));
}

}  // namespace

ReadStatus NumbersFiles::ReadNumbers(const std::string& path, NumbersData& out, std::string& error) {
    return ReadRecord(path, out, error);
}

ReadStatus NumbersFiles::ReadPalette(const std::string& path, ByNumbersPaletteColors& out, std::string& error) {
    return ReadRecord(path, out, error);
}

bool NumbersFiles::WriteNumbers(const std::string& path, const NumbersData& data) { return WriteRecord(path, data); }

bool NumbersFiles::WritePalette(const std::string& path, const ByNumbersPaletteColors& info) {
    return WriteRecord(path, info);
}

}  // namespace game::prep
