#pragma once
// The preparation tool's surround: the back plate scaled to the picture, and the picture's entry in
// the catalogue file. Init takes the collection ("<id> <name words>") and the asset name; the entry
// is written when the surround is disabled (or by SaveItem), after which the plate turns opaque black.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "game/coloring/ColoringSurroundManager.h"
#include "game/model/LibraryItem.h"
#include "game/prep/PreprocessingItemsData.h"

namespace game::prep {

class PreprocessingManager;

class PreprocessingSurroundManager : public coloring::ColoringSurroundManager {
public:
    static constexpr const char* TAG = "[Surround] ";

    std::shared_ptr<PreprocessingItemsData> itemsData;
    // Off for a run that saves by hand (or not at all).
    bool saveOnDisable = true;
    // A re-saved Categories entry keeps its type, offline and new flags instead of Free/false/false.
    bool keepFlags = false;

    using coloring::ColoringSurroundManager::Init;
    void Init(const std::string& fullCollectionName, const std::string& assetName,
              PreprocessingManager* controller);
    // The plate covers the picture's canvas (world units).
    void SetSize(engine::Vec2 size);

    // The first word as an integer (0 when it is not one), the rest joined by blanks, trailing
    // blanks trimmed.
    static void ParseCollectionName(const std::string& full, int& id, std::string& name);

    // Writes the entry: Categories at the top of the XML (an old entry of the same name and
    // collection gives way, its tags kept), Collections in its collection (replaced in place).
    PrepResult SaveItem();
    const model::LibraryItem& item() const { return item_; }
    bool initialised() const { return initialised_; }

    void OnDisable() override;

private:
    PrepResult SaveCategories(PreprocessingItemsData& data) const;
    PrepResult SaveCollections(PreprocessingItemsData& data) const;

    model::LibraryItem item_;
    PreprocessingManager* controller_ = nullptr;
    bool initialised_ = false;
};

}  // namespace game::prep
