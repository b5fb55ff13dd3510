#pragma once
// The key-value preferences store: ints, floats and strings under text keys, kept in memory and
// saved as one JSON object ("preferences.json" in the data folder), written atomically. The app
// saves at frame end when something changed and on pause and quit. A file that does not parse is
// moved aside (to "<file>.corrupt") and logged, and the store starts empty.
#include <string>
#include <string_view>

namespace engine {

class Preferences {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the store to its file; false (and logged) when the write failed.
    static bool Save();
    static bool SaveIfDirty();
    static bool IsDirty();

    // Uses the file at path from now on and loads it (a missing file is an empty store). Without a
    // call, the first use loads "preferences.json" from the data folder.
    static void Load(const std::string& path);
    static const std::string& Path();
    // Forgets everything in memory, unsaved changes included; the next use loads again. For tests.
    static void Reset();
};

}  // namespace engine
