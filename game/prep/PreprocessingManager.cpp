/*
 * Prepares one by-numbers picture: gathers label positions and palette from files or computes
 * them, builds the view, and applies and saves edits. InitNumbersData must run before Init,
 * because Init builds the colour data and the view from _numbersData; Refresh runs the two in that
 * order. Palette edits go through the files: EditPalette saves the labels, changes the palette
 * file, refreshes from it and saves again. The attached view and scene objects are optional and
 * checked before use, so the data work also runs without them.
 */
#include "game/prep/PreprocessingManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/platform/Files.h"
#include "engine/platform/ImageFile.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "game/geometry/ColoringConsts.h"
#include "game/geometry/SVGLayersColorsModifier.h"
#include "game/geometry/SvgUtils.h"
#include "game/prep/ByNumbersFrontMeshesManager.h"
#include "game/prep/ByNumbersUiManager.h"
#include "game/prep/ChangePaletteColorManager.h"
#include "game/prep/NewPositionsFinder.h"
#include "game/prep/NumbersFiles.h"
#include "game/prep/NumbersManager.h"
#include "game/prep/NumbersSwapManager.h"
#include "game/prep/PreprocessingPreviewManager.h"
#include "game/prep/PreprocessingSurroundManager.h"

namespace game::prep {

namespace {

using geometry::SvgUtils;

// Gives the label finder the layer-and-index form that InitNumbersData calls and that Init passes
// to FindSmallAreas.
geometry::NData Place(const engine::VectorLayer& layer, int index) {
    return NewPositionsFinder::FindLayerCenterStraight(layer.name, layer.shapes, index);
}

}  // namespace

PreprocessingManager::PreprocessingManager(engine::VectorPicture picture, std::string assetName,
                                           std::string pathToNumbers, std::string pathToInfo)
    : picture_(std::move(picture)),
      assetName_(std::move(assetName)),
      _pathToNumbers(std::move(pathToNumbers)),
      PathToInfo(std::move(pathToInfo)) {}

// Counts the distinct fills of the active layers only. Fills red, blue, red on three active layers
// give 2, the length SwapLayers demands of the palette.
int PreprocessingManager::GetUniqueColorsCount(const std::vector<engine::VectorLayer>& layers) {
    const auto colors = SvgUtils::GetColors32(layers);
    const auto n = static_cast<size_t>(SvgUtils::GetActiveLayersCount(layers));
    std::vector<engine::Color32> distinct;
    // The smaller of the two counts bounds the loop, so the index stays inside colors.
    for (size_t i = 0; i < std::min(n, colors.size()); ++i)
        if (std::find(distinct.begin(), distinct.end(), colors[i]) == distinct.end()) distinct.push_back(colors[i]);
    return static_cast<int>(distinct.size());
}

PrepResult PreprocessingManager::InitColorsInfo(ByNumbersPaletteColors& out) {
    std::string error;
    switch (NumbersFiles::ReadPalette(PathToInfo, out, error)) {
        case ReadStatus::Ok:
            return PrepResult::Ok;
        case ReadStatus::Invalid:
            engine::Log::Error("[Prepare] " + error);
            // Stopping here leaves an unreadable palette file untouched; only a missing one is
            // replaced by a default.
            return PrepResult::InvalidInput;
        case ReadStatus::Missing:
            break;
    }
    // Three distinct colours give ids 0, 1 and 2, shown as palette numbers 1, 2 and 3, none of
    // them black.
    out = ByNumbersPaletteColors(GetUniqueColorsCount(picture_.layers));
    return NumbersFiles::WritePalette(PathToInfo, out) ? PrepResult::Ok : PrepResult::WriteFailed;
}

// Collects everything in fresh and assigns _numbersData only at the end, so a failure keeps the
// previous numbers in memory. With recompute the numbers file is not read and every label is
// placed anew, but the palette still comes from its own file.
PrepResult PreprocessingManager::InitNumbersData(bool recompute) {
    const auto& layers = picture_.layers;
    NumbersData fresh;
    bool loaded = false;
    if (!recompute) {
        std::string error;
        NumbersData stored;
        switch (NumbersFiles::ReadNumbers(_pathToNumbers, stored, error)) {
            case ReadStatus::Ok:
                fresh.data = SvgUtils::SortNumbers(layers, stored.data);
                fresh.info = stored.info;
                loaded = true;
                break;
            case ReadStatus::Invalid:
                engine::Log::Error("[Prepare] " + error);
                return PrepResult::InvalidInput;
            case ReadStatus::Missing:
                break;
        }
    }
    if (!loaded) {
        fresh = NumbersData(static_cast<int>(layers.size()));
        // Entry i belongs to layer i, the index by which the labels look it up.
        for (size_t i = 0; i < layers.size(); ++i) fresh.data[i] = Place(layers[i], static_cast<int>(i));
    }
    // The palette file wins over the copy inside the numbers file.
    if (const PrepResult r = InitColorsInfo(fresh.info); r != PrepResult::Ok) return r;
    _numbersData = std::move(fresh);
    return PrepResult::Ok;
}

// Runs again on every Refresh, so it has to replace the earlier view rather than add to it. data_
// is built first because the labels and the palette strip are filled from it.
void PreprocessingManager::Init() {
    data_ = std::make_unique<ByNumbersData>(picture_.layers, _numbersData.info, -1, std::nullopt);
    // One entry per layer: a shorter table is padded with default entries and a longer one is cut.
    _numbersData.data.resize(picture_.layers.size());
    if (fronts_) {
        // Meshes of an earlier Init are removed before new ones are built.
        fronts_->RemoveAllMeshes();
        fronts_->Init(picture_, std::nullopt);
    }
    if (numbers_) numbers_->Init(_numbersData, *data_);
    // The callback captures this, so the manager must outlive any click the strip passes on.
    if (strip_) strip_->Init(*data_, _numbersData.info, [this](int id) { OnPaletteButtonCLick(id); });
    InitScene();
    SetInitValues();
    // When this returns true the labels no longer match the numbers table, so they are rebuilt
    // from it.
    if (SvgUtils::FindSmallAreas(picture_.layers, _numbersData.data, Place) && numbers_) {
        numbers_->RemoveAllNumbers();
        numbers_->Init(_numbersData, *data_);
        // Rebuilt labels start in the default colour, so the highlight set by SetInitValues has to
        // be applied again.
        numbers_->HighlightNumbers(data_->GetCurrentLayersById(data_->currentColor()));
    }
}

void PreprocessingManager::AttachView(ByNumbersFrontMeshesManager* fronts, NumbersManager* numbers) {
    fronts_ = fronts;
    numbers_ = numbers;
}

void PreprocessingManager::OnPaletteButtonCLick(int id) {
    if (!data_) return;
    // The current colour comes first: GetCurrentLayers and SetProgress below take no id and depend
    // on it.
    data_->SetColorById(id);
    if (fronts_) fronts_->HighlightLayers(data_->GetCurrentLayers());
    if (numbers_) numbers_->HighlightNumbers(data_->GetCurrentLayersById(id));
    if (strip_) {
        strip_->SetProgress(*data_);
        strip_->SelectPaletteButton(id);
    }
    // Applied last, so the random highlight goes over the plain one set above.
    if (randomizeHighlight && fronts_) fronts_->HighlightLayersRandom(data_->GetCurrentLayers());
}

// Starts on id 0, which is palette number 1, and brings fronts, labels and strip into line with
// it.
void PreprocessingManager::SetInitValues() {
    if (!data_) return;
    data_->SetColorById(0);
    if (fronts_) fronts_->HighlightLayers(data_->GetCurrentLayers());
    if (numbers_) numbers_->HighlightNumbers(data_->GetCurrentLayersById(0));
    if (strip_) {
        strip_->SetProgress(*data_);
        strip_->SelectPaletteButton(0);
    }
}

void PreprocessingManager::ToggleRandomize() {
    const bool wasOn = randomizeHighlight;
    // The flag flips even without a picture or fronts, and then takes effect at a later palette
    // click.
    randomizeHighlight = !randomizeHighlight;
    if (!data_ || !fronts_) return;
    if (wasOn)
        fronts_->HighlightLayersAsGray(data_->GetCurrentLayers());
    else
        fronts_->HighlightLayersRandom(data_->GetCurrentLayers());
}

bool PreprocessingManager::SaveNumbersData(const std::string& path) {
    if (!data_) {
        engine::Log::Warning("[Prepare] Numbers not saved: the picture was not set up");
        return false;
    }
    // With labels on screen they are what the author sees; one entry per layer slot either way.
    if (numbers_) {
        // Labels hold only position and size as data, so the palette is taken from _numbersData.
        NumbersData fromLabels;
        fromLabels.data = numbers_->ToNumbers();
        fromLabels.info = _numbersData.info;
        return NumbersFiles::WriteNumbers(path, fromLabels);
    }
    return NumbersFiles::WriteNumbers(path, _numbersData);
}

PrepResult PreprocessingManager::Refresh() {
    // On failure the existing view stays as it was, since nothing has been rebuilt yet.
    if (const PrepResult r = InitNumbersData(); r != PrepResult::Ok) return r;
    // Init fills the strip anew, so the scroll position is remembered before it and restored after
    // it.
    if (strip_) strip_->RememberScroll();
    Init();
    if (strip_) strip_->RestoreScroll();
    return PrepResult::Ok;
}

// Shared path of both palette edits. An edit that returns false sets refused and yields Ok, with
// the palette file unchanged; the other results report file trouble. Callers therefore have to
// look at both.
PrepResult PreprocessingManager::EditPalette(bool (*edit)(ByNumbersPaletteColors&, int, int, int), int a, int b,
                                             bool& refused) {
    refused = false;
    // Saved first because the refresh below rebuilds the labels; if this fails, the palette file
    // has not been touched.
    if (!SaveNumbers()) return PrepResult::WriteFailed;
    ByNumbersPaletteColors info;
    std::string error;
    switch (NumbersFiles::ReadPalette(PathToInfo, info, error)) {
        case ReadStatus::Ok:
            break;
        case ReadStatus::Invalid:
            engine::Log::Error("[Prepare] " + error);
            return PrepResult::InvalidInput;
        case ReadStatus::Missing:
            // Unlike InitColorsInfo, no default palette is made here: an edit needs the existing
            // list.
            engine::Log::Error("[Prepare] " + PathToInfo + ": the palette file is missing");
            return PrepResult::InvalidInput;
    }
    if (!edit(info, a, b, GetUniqueColorsCount(picture_.layers))) {
        refused = true;
        return PrepResult::Ok;
    }
    if (!NumbersFiles::WritePalette(PathToInfo, info)) return PrepResult::WriteFailed;
    if (const PrepResult r = Refresh(); r != PrepResult::Ok) return r;
    // The second save puts the edited palette into the copy inside the numbers file.
    return SaveNumbers() ? PrepResult::Ok : PrepResult::WriteFailed;
}

PrepResult PreprocessingManager::SwapColors(int from, int to, bool& refused) {
    // The lambda captures nothing, which lets it convert to the plain function pointer EditPalette
    // takes.
    return EditPalette([](ByNumbersPaletteColors& info, int f, int t, int distinct) {
        return NumbersSwapManager::SwapLayers(info, f, t, distinct);
    }, from, to, refused);
}

PrepResult PreprocessingManager::ChangeColor(int number, bool& refused) {
    // This edit needs one number only, so the second argument is a filler 0 and the distinct
    // colour count is ignored.
    return EditPalette([](ByNumbersPaletteColors& info, int n, int, int) {
        return ChangePaletteColorManager::ChangeColor(info, n);
    }, number, 0, refused);
}

void PreprocessingManager::AttachScene(geometry::SVGLayersColorsModifier* colors, PreprocessingPreviewManager* preview,
                                       PreprocessingSurroundManager* surround, engine::Node* frontsRoot) {
    colors_ = colors;
    preview_ = preview;
    surround_ = surround;
    frontsRoot_ = frontsRoot;
}

void PreprocessingManager::InitScene() {
    // Every layer white underneath; the fronts carry each layer's own colour over it.
    if (colors_) {
        colors_->InitColors();
        colors_->SetEnabled(true);
    }
    if (fronts_) {
        const auto fills = SvgUtils::GetColors32(picture_.layers);
        // Stops at the shorter list, and a front without a material is skipped.
        for (size_t i = 0; i < fronts_->FrontMeshes.size() && i < fills.size(); ++i)
            if (auto& m = fronts_->FrontMeshes[i].Material) {
                // Both gradient colours get the same fill, so the front shows a single colour.
                m->SetColor(coloring::FrontMeshesManager::GradientColor1Id(), fills[i].ToColor());
                m->SetColor(coloring::FrontMeshesManager::GradientColor2Id(), fills[i].ToColor());
            }
    }
    const engine::Vec2 size = imageSize();
    if (preview_) preview_->InitCamera(size.x, size.y, 0);
    if (surround_) surround_->SetSize(size);
    // Reapplies the stored choice, so hidden fronts stay hidden after a refresh.
    if (frontsRoot_) frontsRoot_->SetActive(showFront);
}

bool PreprocessingManager::MakePreview() {
    engine::Log::Info("Making preview");
    if (previewPath.empty()) {
        engine::Log::Error("[Prepare] Preview not written: no preview path given");
        return false;
    }
    // Checked before the highlight is touched, because the image is later saved from previewRT.
    if (!preview_ || !preview_->previewRT) {
        engine::Log::Error("[Prepare] Preview not written: the scene has no preview camera");
        return false;
    }
    // The highlight must be off while rendering, or it would appear in the saved picture.
    if (fronts_) fronts_->RemoveCurrentHighlight();
    const bool rendered = preview_->MakePreview();
    // Restored before the result is examined, so a failed render also leaves the current colour
    // highlighted.
    if (data_ && fronts_) fronts_->HighlightLayers(data_->GetCurrentLayers());
    if (!rendered) return false;
    // A bare file name has no parent folder, so there is nothing to create.
    if (const std::string folder = engine::Files::Parent(previewPath); !folder.empty())
        engine::Files::CreateFolder(folder);
    std::string error;
    if (!engine::ImageFile::SavePng(preview_->previewRT->Target(), previewPath, false, false, &error)) {
        engine::Log::Error("[Prepare] Preview not written: " + error);
        return false;
    }
    return true;
}

// Gives each layer white and clears the highlight; the fronts keep their own colours and their
// visibility, which ToggleFront controls.
void PreprocessingManager::PrepareForPreview() {
    if (fronts_) fronts_->RemoveCurrentHighlight();
    if (colors_)
        colors_->SetColors32AndUpdate(
            std::vector<engine::Color32>(picture_.layers.size(), geometry::ColoringConsts::WhiteColor32));
}

void PreprocessingManager::ToggleFront() {
    // The choice is kept even without a fronts node, and InitScene applies it once one is
    // attached.
    showFront = !showFront;
    if (frontsRoot_) frontsRoot_->SetActive(showFront);
}

}  // namespace game::prep
