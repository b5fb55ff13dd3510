/*
 * Loads the picture catalogue, attaches the saved progress and keeps the records of rated and
 * published community images. A first load goes from the tags to the catalogue to the saved data,
 * then raises its event and sets the session flag; an update re-enters at the catalogue step and
 * reloads neither tags nor saved data. Files that cannot be read or parsed are logged and replaced
 * by a fallback or by empty data, so loading goes on. The review and publication rules keep their
 * state in the preferences.
 */
#include "game/core/GameManagerData.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Xml.h"
#include "game/configs/GameConfig.h"
#include "game/core/GameSessionData.h"
#include "game/model/Categories.h"
#include "game/model/CorruptFile.h"
#include "game/model/Data.h"
#include "game/model/ModelFields.h"
#include "game/model/NextItems.h"
#include "game/model/SavedDataFile.h"
#include "game/utils/CommonStrings.h"
#include "game/utils/Pathes.h"

namespace game::core {

using engine::Files;
using engine::Log;
using engine::Preferences;
using game::utils::CommonStrings;
using game::utils::Pathes;

namespace {

const char* const kCatalogueTag = "[Catalogue] ";
const char* const kCommunityTag = "[Community] ";
const char* const kReviewTag = "[In-App-Review] ";

// Parses into a fresh object and moves it over only on success, so a file that breaks halfway
// leaves the caller's record as it was. A missing file is no error and returns without a log.
template <class T>
void LoadRecordFile(const std::string& path, T& record) {
    if (!Files::Exists(path)) return;
    std::string error = "cannot read the file";
    T fresh;
    auto text = Files::ReadText(path);
    if (text && engine::Json::Read(*text, fresh, &error)) {
        record = std::move(fresh);
        return;
    }
    // Starting empty beats failing every start on the same bad file; the file goes aside so the
    // next added record cannot overwrite the only copy of the earlier ones.
    Log::Error(std::string(kCommunityTag) + "Failed to load " + path + ": " + error);
    model::CorruptFile::MoveAside(path, kCommunityTag);
}

// Rewrites the whole file from the record in memory. A failed write is only logged; the entry
// stays in memory, so the next add writes it again.
template <class T>
void WriteRecordFile(const std::string& path, const T& record) {
    if (!Files::WriteText(path, engine::Json::Write(record)))
        Log::Error(std::string(kCommunityTag) + "Failed to write " + path);
}

}  // namespace

// Keeps the pointer without owning it, so the config must outlive this object.
GameManagerData::GameManagerData(const configs::GameConfig* config) : config_(config) {}

std::string GameManagerData::CachedCatalogPath() const {
    return cachedCatalogPath_.empty() ? Files::InData("my_data.xml") : cachedCatalogPath_;
}

bool GameManagerData::UseTestStruct() const {
    return config_ && config_->useTestStruct;
}

// Starts from a new Categories object, so nothing of an earlier catalogue carries over. A list
// that fails to read counts as empty and loading continues, so start-up still reaches the
// deserialized event.
void GameManagerData::DeserializationTags() {
    itemsData = std::make_shared<model::Categories>();
    model::Tags::Tags tags;
    const char* name = UseTestStruct() ? "my_tags_test" : "my_tags";
    auto text = engine::Resources::LoadText(name);
    std::string error = "resource not found";
    if (!text || !engine::Xml::Read(*text, tags, &error)) {
        Log::Error(std::string(kCatalogueTag) + "Failed to read the category list " + name + ": " + error);
        tags = {};
    }
    Log::Info("DeserializationTags: Categories count - " + std::to_string(tags.tag.size()));
    // The categories come first because DeserializationData places the items in this same object
    // and gives up when it is null.
    itemsData->BuildCategories(std::move(tags));
    DeserializationData(false);
}

// Tries the cached copy, then the built-in one. True means that data should replace the current
// structure: a first load gets true even with empty data, while an update gets it only if the
// cached copy parsed.
bool GameManagerData::ReadCatalog(model::Data& data, bool isUpdate) {
    const bool offline = config_ && config_->useOfflineData;
    const std::string cached = CachedCatalogPath();
    if (!offline && Files::Exists(cached)) {
        std::string error = "cannot read the file";
        auto text = Files::ReadText(cached);
        if (text && engine::Xml::Read(*text, data, &error)) return true;
        // A bad copy would win over the built-in one at every start, and its stored Last-Modified
        // would keep the server answering "not modified"; move it aside and drop the date so the
        // next download replaces it.
        Log::Error(std::string(kCatalogueTag) + "Cached catalogue unreadable, moved aside: " + error);
        model::CorruptFile::MoveAside(cached, kCatalogueTag);
        Preferences::DeleteKey(CommonStrings::LastModifiedDataXmlKey);
        data = {};
    }
    // An update does not fall back to the built-in catalogue, which would replace the structure
    // already in use; returning false keeps that one.
    if (isUpdate) return false;
    const char* name = UseTestStruct() ? "my_data_test" : "my_data_android";
    auto text = engine::Resources::LoadText(name);
    std::string error = "resource not found";
    if (!text || !engine::Xml::Read(*text, data, &error)) {
        Log::Error(std::string(kCatalogueTag) + "Failed to read the built-in catalogue " + name + ": " +
                   error);
        data = {};
    }
    return true;
}

void GameManagerData::DeserializationData(bool isUpdate) {
    // There are no categories to place items in yet. Unless offline mode is on, the first load
    // looks at the cached copy itself, so a download that came early is still picked up.
    if (!itemsData) {
        Log::Warning(std::string(kCatalogueTag) + "Catalogue update before the first load, ignored.");
        return;
    }
    model::Data data;
    if (ReadCatalog(data, isUpdate)) itemsData->structure = std::move(data);
    itemsData->PlaceItems(isUpdate);
    // What the menu gets, refused pictures left out.
    Log::Info("DeserializationData: Items count - " + std::to_string(itemsData->allItems.size()));
    if (isUpdate) {
        onDataUpdated.Invoke();
        return;
    }
    // The progress is loaded before the event so that listeners find it in itemsData, and the
    // session flag is set last.
    LoadSavedData();
    onDataDeserialized.Invoke();
    GameSessionData::wasDataDeserialised = true;
}

void GameManagerData::LoadSavedData() {
    if (!itemsData) return;
    itemsData->SetSavedData(model::SavedDataFile::Load());
}

void GameManagerData::LoadRatedImagesData() {
    LoadRecordFile(Pathes::PathToRatedImagesData(), ratedImagesData);
}

void GameManagerData::LoadPublishedImagesData() {
    LoadRecordFile(Pathes::PathToPublishedImagesData(), publishedImagesData);
}

// The file is written even if the image was already recorded, which gives an earlier failed write
// another chance.
void GameManagerData::AddRatedImageToData(const std::string& pictureId,
                                          const std::string& fileNameWithOutExtension, bool isOstrel3DImage,
                                          bool isQuabel3DImage) {
    if (!WasCommunityImageRatedBefore(pictureId, fileNameWithOutExtension, isOstrel3DImage, isQuabel3DImage))
        ratedImagesData.images.push_back(
            {pictureId, fileNameWithOutExtension, isOstrel3DImage, isQuabel3DImage});
    WriteRecordFile(Pathes::PathToRatedImagesData(), ratedImagesData);
}

bool GameManagerData::WasCommunityImageRatedBefore(const std::string& pictureId,
                                                   const std::string& fileNameWithOutExtension,
                                                   bool isOstrel3DImage, bool isQuabel3DImage) const {
    const model::RatedImage wanted{pictureId, fileNameWithOutExtension, isOstrel3DImage, isQuabel3DImage};
    const auto& images = ratedImagesData.images;
    return std::find(images.begin(), images.end(), wanted) != images.end();
}

void GameManagerData::AddPublishedImageToData(const std::string& url) {
    model::PublishedImage image{url};
    // Duplicates are judged by the picture id derived from the url, so a second url that yields
    // the same id is not added.
    if (!WasImagePublishedBefore(image.GetPictureId())) publishedImagesData.files.push_back(image);
    WriteRecordFile(Pathes::PathToPublishedImagesData(), publishedImagesData);
}

bool GameManagerData::WasImagePublishedBefore(const std::string& pictureId) const {
    const auto& files = publishedImagesData.files;
    return std::any_of(files.begin(), files.end(),
                       [&](const model::PublishedImage& file) { return file.GetPictureId() == pictureId; });
}

// The joined text has to equal what GetPictureId returns for the stored image: category 12 with
// the name cat is looked up as 12_cat.
bool GameManagerData::WasImagePublishedBefore(int categoryId, const std::string& picName) const {
    return WasImagePublishedBefore(std::to_string(categoryId) + "_" + picName);
}

std::vector<model::ItemToSave> GameManagerData::GetNextItems(int currentCollectionId,
                                                             const std::string& currentItemName) {
    // Before the first load there is nothing to choose from, so the caller must cope with an empty
    // list.
    if (!itemsData) return {};
    std::function<float()> keys = random ? random : [] { return engine::Random::Value(); };
    return model::NextItems::Pick(itemsData->allItems, itemsData->GetSavedData(), currentCollectionId,
                                  currentItemName, config_ && config_->isTablet, keys);
}

// The stored session id is what limits the request to one per session: after a request in session
// 5, further calls in session 5 stop at the first check, while session 6 passes it.
void GameManagerData::TryShowInAppReview() {
    // Without a config the session counts as 0, which differs from the -1 read when nothing is
    // stored, so the first request is not blocked.
    const int sessionId = config_ ? config_->sessionId : 0;
    if (Preferences::GetInt(CommonStrings::InAppReviewSessionKey, -1) == sessionId) {
        Log::Info(std::string(kReviewTag) + "Can't show - Already shown in the current session (" +
                  std::to_string(sessionId) + ").");
        return;
    }
    // Nothing is stored on this path, so a later call in the same session can still succeed once a
    // picture reaches the limit.
    if (!itemsData || !itemsData->HasColoredItemWithProgress(ReviewProgress)) {
        Log::Info(std::string(kReviewTag) + "Can't show - No picture with a progress of 70 or above.");
        return;
    }
    Log::Info(std::string(kReviewTag) + "Show Request.");
    // Stored before the call, so the session is used up whatever becomes of the request, even with
    // an empty hook.
    Preferences::SetInt(CommonStrings::InAppReviewSessionKey, sessionId);
    if (requestReview) requestReview();
}

// The first call only hands out the starting allowance. Later calls add one when today differs
// from the stored day: with 14 stored, another call on day 14 adds nothing and one on day 15 adds
// a single publication, as does a return after several days.
void GameManagerData::AddPublicationsIfCan() {
    if (!Preferences::HasKey(CommonStrings::PublishesCountKey)) {
        Preferences::SetInt(CommonStrings::PublishesCountKey, DefaultPublishesCount);
        return;
    }
    const int today = engine::Clock::Get().LocalNow().day;
    if (today != Preferences::GetInt(CommonStrings::LastDayKey, 0)) AddPublication();
    Preferences::SetInt(CommonStrings::LastDayKey, today);
}

// A missing count is read as the default, so the first addition then stores 3.
void GameManagerData::AddPublication() {
    Preferences::SetInt(CommonStrings::PublishesCountKey,
                        Preferences::GetInt(CommonStrings::PublishesCountKey, DefaultPublishesCount) + 1);
}

}  // namespace game::core
