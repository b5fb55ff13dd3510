/*
 * Builds the list URLs of the community service, sends them and hands the parsed listings to
 * callbacks. ApplyConfig fills the folders, switches and key digests that the rest reads, so it
 * has to run before the first request, directly or through Awake. The list downloads pass a
 * ListUrl result to DownloadImagesData, whose routine sends it and answers with a listing or null;
 * the gallery load merges several such answers into one. The record methods at the side read and
 * write one store, either the injected one or the GameManager's.
 */
#include "game/community/CommunityImagesLoader.h"

#include <cctype>

#include "engine/core/Log.h"
#include "engine/platform/Config.h"
#include "engine/platform/Http.h"
#include "engine/platform/Md5.h"
#include "game/community/CommunityChecks.h"
#include "game/configs/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/core/GameManagerData.h"
#include "game/core/GameSessionData.h"

namespace game::community {

using engine::Log;

namespace {

// Serves only the warnings in Start: a key that does not match is still digested and sent. The
// cast matters because isalnum is undefined for negative char values, which non-ASCII bytes can
// give.
bool IsServiceKey(const std::string& key) {
    if (key.size() != 10) return false;
    for (char c : key)
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

// The order is part of the behaviour: HubOfFolder returns the first match, and
// DownloadRandomImages pairs these entries with its switches by index. Own is left out because it
// is the answer when nothing matches.
const Hub kHubs[] = {Hub::Quabel, Hub::Dorsel, Hub::Nimra, Hub::Tavrin, Hub::Wendrit, Hub::Torvik, Hub::Ostrel3D, Hub::Quabel3D};

}  // namespace

// Gives the folders, switches and digests the values of a default CommunityConfig, so the object
// is in a consistent state before any configuration is read.
CommunityImagesLoader::CommunityImagesLoader() {
    ApplyConfig({}, CommunityConfig{});
    configured_ = false;  // Awake still reads the configuration unless the owner applies one first
}

// Replaces the whole configuration at once and may be called again. The digests are computed only
// here, so a new key takes effect only through another call. URLs built earlier keep their old
// folder and digest.
void CommunityImagesLoader::ApplyConfig(const configs::HostsConfig& hosts, const CommunityConfig& config) {
    config_ = config;
    configured_ = true;
    scheme_ = hosts.scheme;
    defaultHost_ = hosts.defaultHost;
    timeout = config.timeout;
    useCrossHubQuabel = config.useCrossHubQuabel;
    useCrossHubDorsel = config.useCrossHubDorsel;
    useCrossHubNimra = config.useCrossHubNimra;
    useCrossHubTavrin = config.useCrossHubTavrin;
    useCrossHubWendrit = config.useCrossHubWendrit;
    useCrossHubTorvik = config.useCrossHubTorvik;
    useCrossHubOstrel3D = config.useCrossHubOstrel3D;
    useCrossHubVelmoQuabel3D = config.useCrossHubVelmoQuabel3D;
    DATA_VELMO_QUABEL = config.dataVelmoQuabel;
    DATA_VELMO_DORSEL = config.dataVelmoDorsel;
    DATA_VELMO_NIMRA = config.dataVelmoNimra;
    DATA_VELMO_TAVRIN = config.dataVelmoTavrin;
    DATA_VELMO_WENDRIT = config.dataVelmoWendrit;
    DATA_VELMO_TORVIK = config.dataVelmoTorvik;
    DATA_OSTREL_3D = config.dataOstrel3D;
    DATA_VELMO_QUABEL_3D = config.dataVelmoQuabel3D;
    getDigest_ = CreateMD5Key(config.getKey);
    postDigest_ = CreateMD5Key(config.postKey);
}

// A configuration applied before Awake wins. Otherwise the hosts are taken from the running
// GameManager, and "HostsConfig" is read only when there is no GameManager.
void CommunityImagesLoader::Awake() {
    if (configured_) return;
    CommunityConfig community;
    engine::Config::Read("CommunityConfig", community);
    configs::HostsConfig hosts;
    if (auto* gm = core::GameManager::Instance.get())
        hosts = gm->config.hosts;
    else
        engine::Config::Read("HostsConfig", hosts);
    ApplyConfig(hosts, community);
}

void CommunityImagesLoader::Start() {
    if (DATA_VELMO_DORSEL.empty()) Log::Error("Data is empty!");
    // The keys themselves are never logged; only that they do not look like service keys.
    if (!IsServiceKey(config_.getKey)) Log::Warning(std::string(TAG) + "The GET key is not 10 ASCII letters and digits.");
    if (!IsServiceKey(config_.postKey)) Log::Warning(std::string(TAG) + "The POST key is not 10 ASCII letters and digits.");
}

std::string CommunityImagesLoader::CreateMD5Key(std::string_view key) { return engine::Md5::Hex(key); }

// Own and Dorsel name the same folder, so both leave the switch for the shared return. The result
// refers to a member, so its text changes with the next ApplyConfig; copy it to keep it across
// frames.
const std::string& CommunityImagesLoader::FolderOf(Hub hub) const {
    switch (hub) {
        case Hub::Quabel: return DATA_VELMO_QUABEL;
        case Hub::Nimra: return DATA_VELMO_NIMRA;
        case Hub::Tavrin: return DATA_VELMO_TAVRIN;
        case Hub::Wendrit: return DATA_VELMO_WENDRIT;
        case Hub::Torvik: return DATA_VELMO_TORVIK;
        case Hub::Ostrel3D: return DATA_OSTREL_3D;
        case Hub::Quabel3D: return DATA_VELMO_QUABEL_3D;
        case Hub::Own:
        case Hub::Dorsel: break;
    }
    return DATA_VELMO_DORSEL;
}

// The own folder comes back as Dorsel, not Own, because FolderOf gives both the same string and
// only Dorsel is in the list. If two editions are configured with one folder, the earlier entry
// wins.
Hub CommunityImagesLoader::HubOfFolder(const std::string& folder) const {
    for (Hub hub : kHubs)
        if (FolderOf(hub) == folder) return hub;
    return Hub::Own;
}

// The host is read from the session on each call, so a URL built before an override is switched on
// still points to the default host. Build URLs just before sending them.
std::string CommunityImagesLoader::ServiceUrl(const std::string& folder, const std::string& script) const {
    const std::string& host = core::GameSessionData::needOverrideHost ? core::GameSessionData::overrideHost : defaultHost_;
    return scheme_ + host + "/" + (folder.empty() ? DATA_VELMO_DORSEL : folder) + "/uploader/" + script;
}

// The kind of list decides which ids count: "single" needs both, "picture_id" only the picture id,
// and other kinds ignore them. A "single" query therefore runs get_by, pic_id, file_name,
// secret_key. The empty string for a bad id is a signal that DownloadRoutine turns into a null
// answer.
std::string CommunityImagesLoader::ListUrl(const std::string& folder, const std::string& getBy,
                                           const std::string& pictureId, const std::string& fileName) const {
    using C = CommunityChecks;
    std::string query = "?get_by=" + C::EncodeQueryValue(getBy);
    if (getBy == "picture_id" || getBy == "single") {
        if (!C::IsPictureId(pictureId)) return "";
        query += "&pic_id=" + C::EncodeQueryValue(pictureId);
    }
    if (getBy == "single") {
        if (!C::IsSafeId(fileName)) return "";
        query += "&file_name=" + C::EncodeQueryValue(fileName);
    }
    query += "&secret_key=" + C::EncodeQueryValue(getDigest_);
    return ServiceUrl(folder) + query;
}

engine::HttpOptions CommunityImagesLoader::ServiceOptions(int timeoutSeconds) const {
    engine::HttpOptions o;
    o.timeoutSeconds = timeoutSeconds;
    o.connectTimeoutSeconds = config_.connectTimeout;
    o.lowSpeedSeconds = config_.lowSpeedSeconds;
    o.maxBodyBytes = config_.maxListingBytes;
    // Plain http only where the data host itself is configured so (a local or test host).
    o.httpsOnly = scheme_.rfind("http://", 0) != 0;
    return o;
}

// Two caps work together: maxBodyBytes limits the bytes received, maxImagePixels the decoded size,
// since a small compressed file can unpack to a very large picture. The https rule follows
// allowLoopbackHttp and not the service's scheme, because these URLs come from listings.
engine::HttpOptions CommunityImagesLoader::ImageOptions() const {
    engine::HttpOptions o;
    o.connectTimeoutSeconds = config_.connectTimeout;
    o.lowSpeedSeconds = config_.lowSpeedSeconds;
    o.maxBodyBytes = config_.maxImageBytes;
    o.maxImagePixels = config_.maxImagePixels;
    o.httpsOnly = !config_.allowLoopbackHttp;
    return o;
}

// Injected records take precedence over the GameManager's. With neither, the publication is only
// logged as a warning and not kept.
void CommunityImagesLoader::RecordPublished(const std::string& url) {
    if (records)
        records->AddPublishedImageToData(url);
    else if (auto* gm = core::GameManager::Instance.get())
        gm->AddPublishedImageToData(url);
    else
        Log::Warning(std::string(TAG) + "No records to keep the publication in.");
}

void CommunityImagesLoader::RecordRated(const std::string& pictureId, const std::string& fileName, bool isOstrel3D,
                                        bool isQuabel3D) {
    if (records)
        records->AddRatedImageToData(pictureId, fileName, isOstrel3D, isQuabel3D);
    else if (auto* gm = core::GameManager::Instance.get())
        gm->AddRatedImageToData(pictureId, fileName, isOstrel3D, isQuabel3D);
    else
        Log::Warning(std::string(TAG) + "No records to keep the rating in.");
}

// Looks up the store in the same order as RecordRated, so a rating is read from where it was
// written. Without a store the picture counts as not rated.
bool CommunityImagesLoader::WasRatedBefore(const std::string& pictureId, const std::string& fileName,
                                           bool isOstrel3D, bool isQuabel3D) const {
    if (records) return records->WasCommunityImageRatedBefore(pictureId, fileName, isOstrel3D, isQuabel3D);
    if (auto* gm = core::GameManager::Instance.get())
        return gm->WasCommunityImageRatedBefore(pictureId, fileName, isOstrel3D, isQuabel3D);
    return false;
}

// Category 12 and name "cat" give the id "12_cat", the same form the downloads by category and
// name use.
bool CommunityImagesLoader::WasPublishedBefore(int categoryId, const std::string& picName) const {
    const std::string id = std::to_string(categoryId) + "_" + picName;
    if (records) return records->WasImagePublishedBefore(id);
    if (auto* gm = core::GameManager::Instance.get()) return gm->WasImagePublishedBefore(id);
    return false;
}

void CommunityImagesLoader::DownloadImagesData(const std::string& url, OnListing onComplete) {
    StartRoutine(DownloadRoutine(url, std::move(onComplete)));
}

// The url is taken by value because the routine continues after the caller has returned, when a
// reference could dangle.
engine::Routine CommunityImagesLoader::DownloadRoutine(std::string url, OnListing onComplete) {
    if (url.empty()) {
        // Answer on a later frame, as a request would, so callers never see a call-back inside their call.
        co_await engine::Wait::Frame();
        Log::Error(std::string(TAG) + "Error download community images: the request's ids are not well formed.");
        if (onComplete) onComplete(nullptr);
        co_return;
    }
    if (config_.debugLog) Log::Debug(std::string(TAG) + "Load Community Images from url - " + CommunityChecks::RedactKeys(url));
    auto request = engine::Http::Get(url, ServiceOptions(timeout));
    co_await request->Wait();

    // Stays null when the request or the parsing fails. Both cases run on to the single callback
    // at the end, so the caller gets one answer either way.
    Listing listing;
    if (request->IsSuccess()) {
        std::string error;
        size_t dropped = 0;
        listing = UploadedData::Parse(request->Body(), {config_.allowLoopbackHttp}, &error, &dropped);
        if (!listing) {
            Log::Error(std::string(TAG) + "Error download community images: " + error);
        } else {
            if (config_.debugLog) Log::Debug(std::string(TAG) + "Success download community images Data. json - " + request->Body());
            if (dropped > 0)
                Log::Warning(std::string(TAG) + "Skipped " + std::to_string(dropped) + " listed pictures with unusable URLs.");
            Log::Info(std::string(TAG) + "Success download community images; Count - " + std::to_string(listing->files.size()));
        }
    } else {
        Log::Error(std::string(TAG) + "Error download community images: " + request->Error());
    }
    // Gives up this hold on the request, and with it the reply body, before the callback runs,
    // which may take a while or start further downloads.
    request.reset();
    if (onComplete) onComplete(listing);
}

void CommunityImagesLoader::DownloadRandomImages(OnListing onComplete) {
    Log::Info(std::string(TAG) + "Download random 60 images into Menu Community category.");
    // Shared by the copies of the answer callback, one per request, which count down the same
    // pending number and fill the same result. A second gallery load gets its own Load, so the two
    // cannot mix.
    struct Load {
        int pending = 0;
        std::shared_ptr<UploadedData> result = std::make_shared<UploadedData>();
        OnListing onComplete;
    };
    auto load = std::make_shared<Load>();
    load->onComplete = std::move(onComplete);

    // Must list the switches in the order of kHubs, since the loop at the end uses one index for
    // both. A swapped pair would request the wrong edition's folder.
    const bool switches[] = {useCrossHubQuabel, useCrossHubDorsel,  useCrossHubNimra,    useCrossHubTavrin,
                             useCrossHubWendrit, useCrossHubTorvik, useCrossHubOstrel3D, useCrossHubVelmoQuabel3D};
    // One for the own list plus one per switch that is on: with two switches on, pending is 3 and
    // the third answer finishes the load. The full count is set before the first request, so no
    // early answer can end the load.
    load->pending = 1;
    for (bool on : switches) load->pending += on ? 1 : 0;
    activeRequests += load->pending;

    engine::Ref<CommunityImagesLoader> self(this);
    auto answer = [self, load](Listing listing) {
        // Only the counter needs the component; the load itself is held by the callback and can
        // finish without it.
        if (auto* me = self.get()) --me->activeRequests;
        // A failed list arrives as null and adds no pictures, but still counts as an answer below,
        // so one failing edition does not hold up the others.
        if (listing)
            for (auto& f : listing->files) load->result->files.push_back(std::move(f));
        if (--load->pending > 0) return;
        load->result->SortFilesByHubs();
        // Moved out before the call, so the callback and whatever it captured are released
        // afterwards even if copies of answer still hold the load.
        auto done = std::move(load->onComplete);
        if (done) done(load->result);
    };
    DownloadImagesData(ListUrl(DATA_VELMO_DORSEL, "random"), answer);
    // The Dorsel switch asks the own folder a second time, for its "cross_hub" list, besides the
    // "random" list requested above.
    for (size_t i = 0; i < std::size(kHubs); ++i)
        if (switches[i]) DownloadCrossHubRandomImagesByData(FolderOf(kHubs[i]), answer);
}

void CommunityImagesLoader::DownloadCrossHubRandomImagesByData(const std::string& folder, OnListing onComplete) {
    Log::Info(std::string(TAG) + "Download random cross Hub images - " + folder);
    engine::Ref<CommunityImagesLoader> self(this);
    // The edition is looked up when the answer arrives, from a copy of the folder name, and is set
    // before the callback so that the gallery's sort sees it. If the component is gone by then,
    // the listing is passed on unflagged.
    DownloadImagesData(ListUrl(folder, "cross_hub"), [self, folder, onComplete](Listing listing) {
        auto* me = self.get();
        if (listing && me) {
            Hub hub = me->HubOfFolder(folder);
            for (auto& f : listing->files) f.SetHub(hub);
            Log::Info(std::string(TAG) + "Succesfully loaded cross Hub random images - " + folder +
                      " | count = " + std::to_string(listing->files.size()));
        }
        if (onComplete) onComplete(listing);
    });
}

void CommunityImagesLoader::DownloadRandomImagesByPictureId(int categoryId, const std::string& pictureName,
                                                            OnListing onComplete) {
    DownloadRandomImagesByPictureId(std::to_string(categoryId) + "_" + pictureName, std::move(onComplete));
}

void CommunityImagesLoader::DownloadRandomImagesByPictureId(const std::string& pictureId, OnListing onComplete) {
    Log::Info(std::string(TAG) + "Download random 10 images by picture id: " + pictureId);
    DownloadImagesData(ListUrl(DATA_VELMO_DORSEL, "picture_id", pictureId), std::move(onComplete));
}

// An empty folder does not fail: ServiceUrl replaces it with the own folder, so an edition without
// a configured folder returns the own edition's pictures.
void CommunityImagesLoader::DownloadCrossHubRandomImagesByPictureId(const std::string& folder,
                                                                    const std::string& pictureId,
                                                                    OnListing onComplete) {
    Log::Info(std::string(TAG) + "Download cross Hub random 10 images by picture id: " + pictureId +
              " | Data: " + folder);
    DownloadImagesData(ListUrl(folder, "picture_id", pictureId), [folder, onComplete](Listing listing) {
        if (listing) Log::Info(std::string(TAG) + "Succesfully loaded cross Hub random 10 images - " + folder);
        if (onComplete) onComplete(listing);
    });
}

// This call and the seven after it differ only in the folder. The id is the full picture id,
// category included, and a malformed one gives a null listing.
void CommunityImagesLoader::LoadRandomImagesVelmoQuabelById(const std::string& id, OnListing cb) {
    DownloadCrossHubRandomImagesByPictureId(DATA_VELMO_QUABEL, id, std::move(cb));
}
void CommunityImagesLoader::LoadRandomImagesVelmoTorvikById(const std::string& id, OnListing cb) {
    DownloadCrossHubRandomImagesByPictureId(DATA_VELMO_TORVIK, id, std::move(cb));
}
// Sends the same request as DownloadRandomImagesByPictureId, because the Dorsel folder is the own
// folder.
void CommunityImagesLoader::LoadRandomImagesVelmoDorselById(const std::string& id, OnListing cb) {
    DownloadCrossHubRandomImagesByPictureId(DATA_VELMO_DORSEL, id, std::move(cb));
}
void CommunityImagesLoader::LoadRandomImagesVelmoNimraById(const std::string& id, OnListing cb) {
    DownloadCrossHubRandomImagesByPictureId(DATA_VELMO_NIMRA, id, std::move(cb));
}
void CommunityImagesLoader::LoadRandomImagesVelmoTavrinById(const std::string& id, OnListing cb) {
    DownloadCrossHubRandomImagesByPictureId(DATA_VELMO_TAVRIN, id, std::move(cb));
}
void CommunityImagesLoader::LoadRandomImagesVelmoWendritById(const std::string& id, OnListing cb) {
    DownloadCrossHubRandomImagesByPictureId(DATA_VELMO_WENDRIT, id, std::move(cb));
}
void CommunityImagesLoader::LoadRandomImagesOstrel3DById(const std::string& id, OnListing cb) {
    DownloadCrossHubRandomImagesByPictureId(DATA_OSTREL_3D, id, std::move(cb));
}
void CommunityImagesLoader::LoadRandomImagesVelmoQuabel3DById(const std::string& id, OnListing cb) {
    DownloadCrossHubRandomImagesByPictureId(DATA_VELMO_QUABEL_3D, id, std::move(cb));
}

// Splits the single nullable answer into two callbacks, of which at most one runs. The test is on
// the pointer, not on the number of files, so a listing without pictures still goes to onLoaded.
// Either callback may be left empty.
void CommunityImagesLoader::DownloadListing(const std::string& url, std::function<void(Listing)> onLoaded,
                                            std::function<void()> onError) {
    DownloadImagesData(url, [onLoaded, onError](Listing listing) {
        if (listing) {
            if (onLoaded) onLoaded(listing);
        } else if (onError) {
            onError();
        }
    });
}

// Both ids are checked in ListUrl; if either is malformed, nothing is sent and onError runs on a
// later frame.
void CommunityImagesLoader::DownloadSingleImage(const std::string& pictureId, const std::string& fileName,
                                                std::function<void(Listing)> onLoaded, std::function<void()> onError) {
    Log::Info(std::string(TAG) + "Download single image: " + pictureId);
    DownloadListing(ListUrl(DATA_VELMO_DORSEL, "single", pictureId, fileName), std::move(onLoaded), std::move(onError));
}

// This kind of list takes no ids, so its URL is never empty, and onError here means a failed
// request or a reply that did not parse.
void CommunityImagesLoader::DownloadTopListImages(std::function<void(Listing)> onLoaded, std::function<void()> onError) {
    Log::Info(std::string(TAG) + "Download top list images.");
    DownloadListing(ListUrl(DATA_VELMO_DORSEL, "top_list"), std::move(onLoaded), std::move(onError));
}

}  // namespace game::community
