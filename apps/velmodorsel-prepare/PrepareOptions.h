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
    // The catalogue entry: the collection "ID NAME" and the file it goes into.
    std::string collection;
    std::string itemsType = "categories";  // or "collections"
    std::string itemsFile;                 // without extension (".xml" or ".json" is added)
    std::string itemsFolder;
    bool autoNaming = false;
    bool keepFlags = false;
    // The preview: where it goes, its size, framing and background, and what it shows.
    std::string previewOut;  // default: <picture folder>/Previews/<ID>/<asset>.png
    int previewWidth = 0, previewHeight = 0;
    bool hasCenter = false;
    float centerX = 0, centerY = 0;
    float ortho = 0;  // 0: half the picture's smaller side
    std::string background;
    bool white = false, noFronts = false, withNumbers = false;
    std::vector<std::string> command;  // "numbers", "palette" with its words, "preview", "catalogue", "prepare", "gui"
    // The importer's SVG pixels per world unit; 0 takes the game's (the placement thresholds are in
    // world units, so the two must agree).
    double ppu = 0;
    // The saves the tool makes when it closes (the numbers file) are left out.
    bool noSaveOnExit = false;
    // gui: no window, the frame size, and a script of steps to play.
    bool headless = false;
    int width = 1024, height = 768;
    std::string script;

    // Nothing (and error set) on an unknown option, a missing value or an unknown command.
    static std::optional<PrepareOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
    // The asset name: the picture's file name without its folders and last extension.
    std::string AssetName() const;
    // The collection's id: the first word of collection as a whole number, else 0.
    int CollectionId() const;
    // Fills the defaults of numbers, palette, prefs and the preview's path.
    void ResolvePaths();
};

// A whole decimal integer, nothing else.
bool ParseInt(const std::string& text, int& out);
// A whole finite decimal number, nothing else.
bool ParseFloat(const std::string& text, float& out);

}  // namespace prepare
