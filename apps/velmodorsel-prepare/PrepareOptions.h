#pragma once
// The preparation tool's command line: options anywhere, then a command and its arguments.
#include <optional>
#include <string>
#include <vector>

namespace prepare {

struct PrepareOptions {
    std::string picture;
    std::string numbers;  // default: next to the picture, "<asset>.numbers.json"
    std::string palette;  // default: next to the picture, "<asset>.palette.json"
    std::string prefs;    // default: the tool's own folder under the user's config folder
    bool help = false;
    bool recompute = false;
    // The importer's SVG pixels per world unit; 0 takes the game's (the placement thresholds are in
    // world units, so the two must agree).
    double ppu = 0;
    // The saves the tool makes when it closes (the numbers file) are left out.
    bool noSaveOnExit = false;
    // gui: no window, the frame size, and a script of steps to play.
    bool headless = false;
    int width = 1024, height = 768;
    std::string script;
    std::vector<std::string> command;  // "numbers", or "palette" with its words

    // Nothing (and error set) on an unknown option, a missing value or an unknown command.
    static std::optional<PrepareOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
    // The asset name: the picture's file name without its folders and last extension.
    std::string AssetName() const;
    // Fills the defaults of numbers, palette and prefs.
    void ResolvePaths();
};

// A whole decimal integer, nothing else.
bool ParseInt(const std::string& text, int& out);

}  // namespace prepare
