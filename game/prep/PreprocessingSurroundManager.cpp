/*
 * Works out which catalogue entry belongs to the picture and writes it back into the loaded
 * catalogue data. Init parses the collection text, looks the picture up and fills item_; SaveItem
 * later turns item_ into an entry of the list that matches the data's type and has the data object
 * save it. itemsData has to be set before Init for the lookup to find anything, and Init has to
 * run before a save is accepted.
 */
#include "game/prep/PreprocessingSurroundManager.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace game::prep {

namespace {

using engine::Log;

// Locale-independent: only ASCII letters change, so the result is the same on every machine.
std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string UpperFirst(std::string s) {
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = static_cast<char>(s[0] - 'a' + 'A');
    return s;
}

}  // namespace

// Splits at blanks, then reads the first word as the id. "12 Wild Cats " gives the words "12",
// "Wild", "Cats" and "", so id becomes 12 and name "Wild Cats" once the trailing blank is trimmed.
void PreprocessingSurroundManager::ParseCollectionName(const std::string& full, int& id, std::string& name) {
    std::vector<std::string> words;
    // Blanks only separate words; several in a row leave empty words, as a plain split does.
    size_t start = 0;
    // The loop runs one step past the last character so that the final word is pushed too. The
    // size test comes first, which keeps full[i] within the text, and an empty text still yields
    // one empty word.
    for (size_t i = 0; i <= full.size(); ++i)
        if (i == full.size() || full[i] == ' ') {
            words.push_back(full.substr(start, i - start));
            start = i + 1;
        }
    id = 0;
    if (!words.empty()) {
        const std::string& w = words[0];
        auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), id);
        // from_chars stops quietly at the first character that is no digit, so "12a" would pass as
        // 12 without the end test. A number too large for int reports an error and also ends as 0.
        if (w.empty() || ec != std::errc() || end != w.data() + w.size()) id = 0;
    }
    name.clear();
    // Empty words still add their blank, so a double blank inside the name survives: "3 a  b"
    // gives "a  b".
    for (size_t i = 1; i < words.size(); ++i) name += (i > 1 ? " " : "") + words[i];
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.pop_back();
}

void PreprocessingSurroundManager::Init(const std::string& fullCollectionName, const std::string& assetName,
                                        PreprocessingManager* controller) {
    controller_ = controller;
    int id = 0;
    std::string name;
    ParseCollectionName(fullCollectionName, id, name);
    // Starts as a plain item with just the name, so a picture that is not listed yet takes its
    // category and type from that item's defaults.
    model::Item found(assetName);
    if (itemsData) {
        if (itemsData->itemsDataType == ItemsDataType::Categories) {
            for (const auto& p : itemsData->catalogue.pictures)
                if (p.categoryId == id && p.itemName == assetName) {
                    found = p;
                    break;
                }
        } else if (auto record = itemsData->collections.FindItem(id, assetName)) {
            found = *record;
        }
    }
    item_ = {};
    item_.itemName = assetName;
    item_.categoryId = found.categoryId;
    item_.type = found.type;
    // The parsed id is kept apart from categoryId, which comes from the record found.
    // SaveCategories files the entry under the parsed id, while SaveCollections uses it to pick
    // the collection and writes categoryId into the record.
    item_.collectionId = id;
    item_.collectionName = Lower(name);
    initialised_ = true;
}

void PreprocessingSurroundManager::SetSize(engine::Vec2 size) {
    ClearSurrounds();
    SetBack(size.x, size.y, nullptr);
}

PrepResult PreprocessingSurroundManager::SaveCategories(PreprocessingItemsData& data) const {
    auto& pictures = data.catalogue.pictures;
    model::XmlItem entry(item_.itemName);
    entry.categoryId = item_.collectionId;
    bool found = false;
    // Every old copy goes, so a catalogue never lists the picture twice.
    for (auto it = pictures.begin(); it != pictures.end();) {
        if (it->itemName != item_.itemName || it->categoryId != item_.collectionId) {
            ++it;
            continue;
        }
        // The first copy from the top supplies the tags, and the flags if kept. Saves insert at
        // the top, so that copy is the one saved last; further copies are just erased.
        if (!found) {
            entry.tags = it->tags;
            if (keepFlags) {
                entry.type = it->type;
                entry.isOffline = it->isOffline;
                entry.isNew = it->isNew;
            }
        }
        found = true;
        // erase returns the element after the removed one, so the loop must not advance the
        // iterator itself.
        it = pictures.erase(it);
    }
    // A new picture gets two starting tags: for the collection "Wild Cats" they are "all" and
    // "wild cats".
    if (!found) entry.tags.tag = {model::DataTag("all", 0), model::DataTag(item_.collectionName, 0)};
    pictures.insert(pictures.begin(), std::move(entry));
    return data.Save(item_.itemName);
}

PrepResult PreprocessingSurroundManager::SaveCollections(PreprocessingItemsData& data) const {
    auto& list = data.collections.collections;
    model::Collection* collection = data.collections.GetCollectionById(item_.collectionId);
    if (!collection) {
        model::Collection fresh;
        fresh.collectionId = item_.collectionId;
        // item_ holds the name in lower case, so "Wild Cats" is stored in a new collection as
        // "Wild cats".
        fresh.collectionName = UpperFirst(item_.collectionName);
        list.push_back(std::move(fresh));
        // The address is taken after push_back, which may move the whole list in memory.
        collection = &list.back();
    }
    model::Item record(item_.itemName);
    record.categoryId = item_.categoryId;
    record.type = model::ItemType::Free;
    record.isOffline = true;
    // With the names A, B, A and a save of A, the first A is replaced where it stands and the last
    // one removed, leaving A, B.
    auto& items = collection->items;
    auto same = std::find_if(items.begin(), items.end(),
                             [&](const model::Item& i) { return i.itemName == record.itemName; });
    if (same == items.end()) {
        items.push_back(std::move(record));
    } else {
        *same = record;
        // Later copies of the same name go, so the picture is listed once.
        items.erase(std::remove_if(std::next(same), items.end(),
                                   [&](const model::Item& i) { return i.itemName == item_.itemName; }),
                    items.end());
    }
    return data.Save(item_.itemName);
}

// Both refusals come before any change to the lists, so a catalogue that was not read is neither
// edited nor saved over.
PrepResult PreprocessingSurroundManager::SaveItem() {
    if (!initialised_ || !itemsData) {
        Log::Error(std::string(TAG) + "Entry not saved: the picture was not set up");
        return PrepResult::WriteFailed;
    }
    PreprocessingItemsData& data = *itemsData;
    if (!data.usable()) {
        Log::Error(std::string(TAG) + "Entry not saved: the catalogue " +
                   data.PathWithExtension(item_.itemName) + " was not read");
        return PrepResult::InvalidInput;
    }
    if (data.itemsDataType == ItemsDataType::Collections) return SaveCollections(data);
    return SaveCategories(data);
}

void PreprocessingSurroundManager::OnDisable() {
    // The initialised_ test keeps a surround that was never set up from logging a save error
    // whenever it is disabled.
    if (saveOnDisable && initialised_) SaveItem();
    if (auto* plate = backBlack.get())
        if (auto* r = plate->GetComponent<engine::MeshRenderer>())
            r->material()->SetColor(ColorProperty, engine::Color{0, 0, 0, 1});
}

}  // namespace game::prep
