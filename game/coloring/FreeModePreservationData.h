#pragma once
// The saved state of a picture in free mode and its undo history, as the progress file holds it.
//
// taps is the undo history, oldest first (undone taps are removed, there is no redo); userActions
// lists every fill, stroke and undo in the order they happened, for the replay. colors and
// textures hold one entry per layer: its current fill and the name of its current stroke texture
// ("" for none).
#include <optional>
#include <string>
#include <vector>

#include "game/coloring/FreeModeTap.h"
#include "game/coloring/GradientColor.h"
#include "game/coloring/UserAction.h"

namespace game::coloring {

struct FreeModePreservationData {
    int currentTapId = -1;
    std::vector<FreeModeTap> taps;
    std::vector<UserAction> userActions;
    std::vector<GradientColor> colors;
    std::vector<std::string> textures;

    FreeModePreservationData() = default;
    // A fresh record: no history, every layer white without texture.
    explicit FreeModePreservationData(int layersCount);

    bool UndoReady() const { return currentTapId >= 0; }

    void PreserveTapOnFloodFill(const GradientColor& color, int layerId, engine::Vec2 position);
    void PreserveTapOnPaint(int layerId, const std::string& textureName);
    // Only while UndoReady(). lastTap is the undone tap, previousTap what the layer shows now: the
    // newest remaining tap on it, or a white fill of it.
    void DoUndo(FreeModeTap& lastTap, FreeModeTap& previousTap);
    // The newest fill on the layer at or before currentTapId, or a white fill of it.
    FreeModeTap GetLastFillTapInLayer(int layerId) const;
    void AddUserAction(const FreeModeTap& tap, bool isReverse);
    // Drops the strokes (and their replay steps) whose texture is no longer any layer's current one:
    // their files are deleted when the picture is left.
    void RemovePreviousPaintTaps();

    // The progress file's JSON: keys in declaration order, no whitespace.
    std::string ToJson() const;
    // False with a message when the text is not such a record; out is then unchanged. Unknown keys
    // are ignored, missing fields keep their defaults (a missing "textures" reads as empty).
    static bool FromJson(const std::string& text, FreeModePreservationData& out,
                         std::string* error = nullptr);

    // nullopt when there is no file. A file that cannot be read is moved aside ("<path>.corrupt")
    // and logged, and also gives nullopt, so the picture starts fresh.
    static std::optional<FreeModePreservationData> Load(const std::string& path);
    // Atomic replace; false (logged) when the file could not be written.
    bool Save(const std::string& path) const;

private:
    void RemoveTapsAfterCurrent();
    static FreeModeTap WhiteFill(int layerId);
};

}  // namespace game::coloring
