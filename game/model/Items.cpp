/*
 * Holds the saved progress and couples its changes to a write of the progress file. The
 * single-change setters go through Mutable, which creates the record on demand, let SavedData
 * alter it, then call SaveColoredData. The queries read through GetSavedData, so they give zero,
 * false or an empty list before anything is set. Loaded progress has to be handed over with
 * SetSavedData before any setter runs; otherwise the file is rewritten from a record holding
 * nothing but that one change.
 */
#include "game/model/Items.h"

#include <algorithm>

#include "game/model/SavedData.h"
#include "game/model/SavedDataFile.h"

namespace game::model {

namespace {
// One empty record serves every Items without data; being static, it outlives the call, so a
// reference to it can be returned.
const SavedData& EmptySavedData() {
    static const SavedData empty;
    return empty;
}

// Assignment as for a std::optional member: a held record is assigned in place (references to it
// stay valid), an empty side empties or fills; a moved-from source keeps its moved-from record.
void Assign(std::unique_ptr<SavedData>& to, const std::unique_ptr<SavedData>& from) {
    if (!from)
        to.reset();
    else if (to)
        *to = *from;
    else
        to = std::make_unique<SavedData>(*from);
}
// Moves the contents rather than the pointer, so HasSavedData still answers true on the source
// afterwards.
void Assign(std::unique_ptr<SavedData>& to, std::unique_ptr<SavedData>&& from) {
    if (!from)
        to.reset();
    else if (to)
        *to = std::move(*from);
    else
        to = std::make_unique<SavedData>(std::move(*from));
}
}  // namespace

Items::Items() = default;
Items::~Items() = default;
Items::Items(const Items& other) {
    // savedData_ is null at this point, so Assign either clones the other's record or leaves it
    // null.
    Assign(savedData_, other.savedData_);
}
Items& Items::operator=(const Items& other) {
    if (this != &other) Assign(savedData_, other.savedData_);
    return *this;
}
Items::Items(Items&& other) {
    Assign(savedData_, std::move(other.savedData_));
}
Items& Items::operator=(Items&& other) {
    // Without the check a self-move would move the record's vectors and string onto themselves,
    // which leaves their contents unspecified.
    if (this != &other) Assign(savedData_, std::move(other.savedData_));
    return *this;
}

// A reference taken before any progress is set refers to the shared empty record and does not see
// the one Mutable creates later.
const SavedData& Items::GetSavedData() const {
    return savedData_ ? *savedData_ : EmptySavedData();
}

SavedData& Items::Mutable() {
    if (!savedData_) savedData_ = std::make_unique<SavedData>();
    return *savedData_;
}

void Items::SetSavedData(SavedData data) {
    // Read before the assignment, since afterwards savedData_ is non-null in both cases. A setter
    // that ran earlier also counts as held data, because Mutable made the record.
    const bool hadData = savedData_ != nullptr;
    if (hadData)
        *savedData_ = std::move(data);
    else
        savedData_ = std::make_unique<SavedData>(std::move(data));
    if (hadData) SaveColoredData();
}

// Changes memory first, then writes the whole file, as the setters below do. A failed write is
// logged by SavedDataFile, and the new value stays in memory.
void Items::SetFreeModeProgressItem(int collectionId, const std::string& itemName, int freeModeProgress) {
    Mutable().SetFreeModeProgressItem(collectionId, itemName, freeModeProgress);
    SaveColoredData();
}

void Items::SetByNumbersModeProgressItem(int collectionId, const std::string& itemName,
                                         int byNumbersProgress) {
    Mutable().SetByNumbersModeProgressItem(collectionId, itemName, byNumbersProgress);
    SaveColoredData();
}

void Items::SetItemFreeModeUnlocked(int collectionId, const std::string& itemName) {
    Mutable().SetItemFreeModeUnlocked(collectionId, itemName);
    SaveColoredData();
}

void Items::SetItemWasFinished(int collectionId, const std::string& itemName) {
    Mutable().SetItemWasFinished(collectionId, itemName);
    SaveColoredData();
}

// The file is written even when the picture has no record and SavedData changed nothing.
void Items::RefreshColoredItem(int collectionId, const std::string& itemName) {
    Mutable().RefreshColoredItem(collectionId, itemName);
    SaveColoredData();
}

void Items::SetUnlockedItem(int collectionId, const std::string& itemName) {
    Mutable().SetUnlockedItem(collectionId, itemName);
    SaveColoredData();
}

void Items::SetReceivedData(const std::string& date) {
    Mutable().SetReceivedData(date);
    SaveColoredData();
}

// With no progress set yet this writes the shared empty record and does not create one.
bool Items::SaveColoredData() {
    return SavedDataFile::Write(GetSavedData());
}

int Items::GetFreeModeItemProgress(int collectionId, const std::string& itemName) const {
    const ColoredItem* item = GetSavedData().GetColoredItem(collectionId, itemName);
    return item ? item->freeModeProgress : 0;
}

// Looks at free mode progress alone: with records at 30 and 80, asking for 50 gives true and 81
// gives false. An empty list gives false for any value, even 0.
bool Items::HasColoredItemWithProgress(int progress) const {
    const auto& items = GetSavedData().coloredItems;
    return std::any_of(items.begin(), items.end(),
                       [&](const ColoredItem& item) { return item.freeModeProgress >= progress; });
}

bool Items::HasFreeMode(int collectionId, const std::string& itemName) const {
    const ColoredItem* item = GetSavedData().GetColoredItem(collectionId, itemName);
    return item && item->hasFreeMode;
}

bool Items::HasFinishedItem(int collectionId, const std::string& itemName) const {
    const ColoredItem* item = GetSavedData().GetColoredItem(collectionId, itemName);
    return item && item->wasFinished;
}

// Every stored record counts as started, including one made by just unlocking free mode or one
// reset by RefreshColoredItem.
int Items::GetStartedItemsCount() const {
    return static_cast<int>(GetSavedData().coloredItems.size());
}

int Items::GetFinishedItemsCount() const {
    return static_cast<int>(GetFinishedItems().size());
}

// Keeps the list's order, so the most recently changed finished picture comes last; being copies,
// the results survive later changes of the list.
std::vector<ColoredItem> Items::GetFinishedItems() const {
    std::vector<ColoredItem> result;
    for (const auto& item : GetSavedData().coloredItems)
        if (item.wasFinished) result.push_back(item);
    return result;
}

std::vector<ColoredItem> Items::GetStartedItems() const {
    return GetSavedData().coloredItems;
}

// A record alone is not enough here: a picture whose free mode was unlocked but which has zero
// by-numbers progress gives false.
bool Items::IsByNumbersModeItemWasStarted(int collectionId, const std::string& itemName) const {
    const ColoredItem* item = GetSavedData().GetColoredItem(collectionId, itemName);
    return item && item->byNumbersProgress > 0;
}

bool Items::IsFreeModeItemWasStarted(int collectionId, const std::string& itemName) const {
    const ColoredItem* item = GetSavedData().GetColoredItem(collectionId, itemName);
    return item && item->freeModeProgress > 0;
}

int Items::GetCompletedItemsCount(int collectionId) const {
    const auto& items = GetSavedData().coloredItems;
    return static_cast<int>(std::count_if(items.begin(), items.end(), [&](const ColoredItem& item) {
        return item.collectionId == collectionId && item.wasFinished;
    }));
}

}  // namespace game::model
