#pragma once
// The preparation tool's controller over one picture: loads or computes a number label for every
// layer, keeps the palette file (written at once when missing), builds the by-numbers model, and
// edits the palette. Files are parsed before anything is replaced, a file that failed to parse is
// never written over, and nothing is saved before a successful Init.
#include <memory>
#include <optional>
#include <string>

#include "engine/vector/VectorPicture.h"
#include "game/prep/ByNumbersData.h"
#include "game/prep/NumbersData.h"

namespace engine {
class Node;
}
namespace game::geometry {
class SVGLayersColorsModifier;
}

namespace game::prep {

class ByNumbersFrontMeshesManager;
class ByNumbersUiManager;
class NumbersManager;
class PreprocessingPreviewManager;
class PreprocessingSurroundManager;

enum class PrepResult { Ok, InvalidInput, WriteFailed };

class PreprocessingManager {
public:
    PreprocessingManager(engine::VectorPicture picture, std::string assetName, std::string pathToNumbers,
                         std::string pathToInfo);

    // Loads the numbers file (its labels sorted onto the layers), or computes every label when there
    // is none or recompute is set; then the palette file. Nothing changes on a failure.
    PrepResult InitNumbersData(bool recompute = false);
    // Builds the model from the loaded data and places anew the labels that came out tiny; with a
    // view attached, also its fronts and labels, and selects colour 0.
    void Init();
    // The scene's fronts and labels (either may be absent, headless).
    void AttachView(ByNumbersFrontMeshesManager* fronts, NumbersManager* numbers);
    // The palette strip (absent headless): Init builds its buttons, a click selects one.
    void AttachStrip(ByNumbersUiManager* strip) { strip_ = strip; }
    // The palette strip's click: colour id becomes current, its layers and labels are highlighted.
    void OnPaletteButtonCLick(int id);
    // The same for colour 0, without the random colours.
    void SetInitValues();
    void ToggleRandomize();
    bool randomizeHighlight = true;
    // Writes the labels and the palette in use; refused before Init and for an empty path.
    bool SaveNumbersData(const std::string& path);
    bool SaveNumbers() { return SaveNumbersData(_pathToNumbers); }
    // Reads the files again and rebuilds; the current state stays when they do not parse.
    PrepResult Refresh();

    // Palette edits, numbers 1-based. The numbers file is saved first, the palette file read, edited,
    // written and the tool refreshed. refused is set when the numbers did not name entries.
    PrepResult SwapColors(int from, int to, bool& refused);
    PrepResult ChangeColor(int number, bool& refused);

    // The rest of the scene: the picture's colours, the preview rig, the surround and the fronts'
    // root (each may be absent). Init then frames the preview camera on the picture and sizes the
    // back plate.
    void AttachScene(geometry::SVGLayersColorsModifier* colors, PreprocessingPreviewManager* preview,
                     PreprocessingSurroundManager* surround, engine::Node* frontsRoot);
    // Where MakePreview writes; "" refuses the write.
    std::string previewPath;
    const std::string& GetPathToPreview() const { return previewPath; }
    // Renders the preview camera without the highlight and writes it as an RGB PNG.
    bool MakePreview();
    // No highlight, every layer opaque white.
    void PrepareForPreview();
    void ToggleFront();
    bool showFront = true;
    engine::Vec2 imageSize() const { return {picture_.canvas.width, picture_.canvas.height}; }

    // The distinct first-shape fills of the layers, all four channels compared.
    static int GetUniqueColorsCount(const std::vector<engine::VectorLayer>& layers);

    const std::string& assetName() const { return assetName_; }
    const std::string& numbersPath() const { return _pathToNumbers; }
    const std::string& palettePath() const { return PathToInfo; }
    const engine::VectorPicture& picture() const { return picture_; }
    const NumbersData& numbersData() const { return _numbersData; }
    const ByNumbersData* Data() const { return data_.get(); }
    bool initialised() const { return data_ != nullptr; }

private:
    PrepResult InitColorsInfo(ByNumbersPaletteColors& out);
    PrepResult EditPalette(bool (*edit)(ByNumbersPaletteColors&, int, int, int), int a, int b, bool& refused);

    engine::VectorPicture picture_;
    std::string assetName_;
    std::string _pathToNumbers;
    std::string PathToInfo;
    NumbersData _numbersData;
    std::unique_ptr<ByNumbersData> data_;
    ByNumbersFrontMeshesManager* fronts_ = nullptr;
    NumbersManager* numbers_ = nullptr;
    ByNumbersUiManager* strip_ = nullptr;
    void InitScene();
    geometry::SVGLayersColorsModifier* colors_ = nullptr;
    PreprocessingPreviewManager* preview_ = nullptr;
    PreprocessingSurroundManager* surround_ = nullptr;
    engine::Node* frontsRoot_ = nullptr;
};

}  // namespace game::prep
