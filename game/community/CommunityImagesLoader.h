#pragma once
// Client of the community image service: lists of published player pictures, delivered as
// UploadedData on the main thread through the given callbacks (null when the request failed or the
// reply was not a listing). It lives on the GameManager's node for the whole process and also holds
// what the uploader and the liker share: the host, the folders, the key digests and the records.
//
// Every request goes to scheme + host + "/" + folder + "/uploader/..." with the query keys in the
// service's order. Query values are percent-encoded, ids from outside data are checked before they
// are sent (a bad one takes the error path on a later frame), keys appear on the wire only as MD5
// digests and never in a log line. Each menu-gallery load counts its own requests, so overlapping
// loads each call back once, with their own pictures.
//
// Owner wires: ApplyConfig (else Awake reads "CommunityConfig" and the GameManager's hosts) and
// records (else the running GameManager's).
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/platform/HttpOptions.h"
#include "game/community/CommunityConfig.h"
#include "game/community/Hub.h"
#include "game/community/UploadedData.h"
#include "game/configs/HostsConfig.h"

namespace game::core {
class GameManagerData;
}

namespace game::community {

class CommunityImagesLoader : public engine::Component {
public:
    static constexpr const char* TAG = "[Community] ";
    using Listing = std::shared_ptr<UploadedData>;
    using OnListing = std::function<void(Listing)>;

    // Whole seconds for every list request.
    int timeout = 4;
    bool useCrossHubQuabel = false;
    bool useCrossHubDorsel = false;
    bool useCrossHubNimra = false;
    bool useCrossHubTavrin = false;
    bool useCrossHubWendrit = false;
    bool useCrossHubTorvik = false;
    bool useCrossHubOstrel3D = false;
    bool useCrossHubVelmoQuabel3D = false;
    std::string DATA_VELMO_QUABEL;
    std::string DATA_VELMO_DORSEL;
    std::string DATA_VELMO_NIMRA;
    std::string DATA_VELMO_TAVRIN;
    std::string DATA_VELMO_WENDRIT;
    std::string DATA_VELMO_TORVIK;
    std::string DATA_OSTREL_3D;
    std::string DATA_VELMO_QUABEL_3D;
    // Menu-gallery requests not answered yet, over all running loads.
    int activeRequests = 0;

    // Where uploads and likes are recorded; the running GameManager's records when null.
    core::GameManagerData* records = nullptr;

    CommunityImagesLoader();

    void ApplyConfig(const configs::HostsConfig& hosts, const CommunityConfig& config);
    const CommunityConfig& config() const { return config_; }

    const std::string& Data() const { return DATA_VELMO_DORSEL; }
    const std::string& DataVelmoQuabel() const { return DATA_VELMO_QUABEL; }
    const std::string& DataVelmoDorsel() const { return DATA_VELMO_DORSEL; }
    const std::string& DataVelmoNimra() const { return DATA_VELMO_NIMRA; }
    const std::string& DataVelmoTavrin() const { return DATA_VELMO_TAVRIN; }
    const std::string& DataVelmoWendrit() const { return DATA_VELMO_WENDRIT; }
    const std::string& DataVelmoTorvik() const { return DATA_VELMO_TORVIK; }
    const std::string& DataOstrel3D() const { return DATA_OSTREL_3D; }
    const std::string& DataVelmoQuabel3D() const { return DATA_VELMO_QUABEL_3D; }
    // The folder of an edition (Own is this edition's).
    const std::string& FolderOf(Hub hub) const;
    // The first edition whose folder is this one, in the order quabel, dorsel, nimra, tavrin,
    // wendrit, torvik, ostrel 3D, quabel 3D; Own when none is.
    Hub HubOfFolder(const std::string& folder) const;

    // The menu gallery: the own "random" list and one "cross_hub" list per switch that is on,
    // mixed by SortFilesByHubs once all have answered (empty when all failed).
    void DownloadRandomImages(OnListing onComplete);
    // A sibling folder's "cross_hub" list, every picture flagged with that folder's edition.
    void DownloadCrossHubRandomImagesByData(const std::string& folder, OnListing onComplete);
    // One picture's versions in the own folder; the id is "<categoryId>_<pictureName>".
    void DownloadRandomImagesByPictureId(int categoryId, const std::string& pictureName, OnListing onComplete);
    void DownloadRandomImagesByPictureId(const std::string& pictureId, OnListing onComplete);
    // One picture's versions in a sibling folder (not flagged).
    void DownloadCrossHubRandomImagesByPictureId(const std::string& folder, const std::string& pictureId,
                                                 OnListing onComplete);
    void LoadRandomImagesVelmoQuabelById(const std::string& pictureId, OnListing onComplete);
    void LoadRandomImagesVelmoTorvikById(const std::string& pictureId, OnListing onComplete);
    void LoadRandomImagesVelmoDorselById(const std::string& pictureId, OnListing onComplete);
    void LoadRandomImagesVelmoNimraById(const std::string& pictureId, OnListing onComplete);
    void LoadRandomImagesVelmoTavrinById(const std::string& pictureId, OnListing onComplete);
    void LoadRandomImagesVelmoWendritById(const std::string& pictureId, OnListing onComplete);
    void LoadRandomImagesOstrel3DById(const std::string& pictureId, OnListing onComplete);
    void LoadRandomImagesVelmoQuabel3DById(const std::string& pictureId, OnListing onComplete);
    // The server record of one of the player's publications; onLoaded also for an empty list.
    void DownloadSingleImage(const std::string& pictureId, const std::string& fileName,
                             std::function<void(Listing)> onLoaded, std::function<void()> onError);
    void DownloadTopListImages(std::function<void(Listing)> onLoaded, std::function<void()> onError);
    // The request behind all of them; an empty url fails (on a later frame).
    void DownloadImagesData(const std::string& url, OnListing onComplete);

    // The list URLs; empty when an id is not well formed.
    std::string ListUrl(const std::string& folder, const std::string& getBy, const std::string& pictureId = {},
                        const std::string& fileName = {}) const;
    // scheme + host + "/" + folder (own when empty) + "/uploader/" + script; the host is the host
    // check's choice at the time of the call.
    std::string ServiceUrl(const std::string& folder, const std::string& script = {}) const;
    // Options for a request to the service (caps and time-outs; https only unless the data host's
    // scheme says otherwise).
    engine::HttpOptions ServiceOptions(int timeoutSeconds) const;
    // Options for fetching a listed image URL.
    engine::HttpOptions ImageOptions() const;

    const std::string& GetKeyDigest() const { return getDigest_; }
    const std::string& PostKeyDigest() const { return postDigest_; }
    // Lowercase hex MD5 of the key's bytes.
    static std::string CreateMD5Key(std::string_view key);

    void RecordPublished(const std::string& url);
    void RecordRated(const std::string& pictureId, const std::string& fileName, bool isOstrel3D, bool isQuabel3D);
    // What the records hold (false without records).
    bool WasRatedBefore(const std::string& pictureId, const std::string& fileName, bool isOstrel3D,
                        bool isQuabel3D) const;
    bool WasPublishedBefore(int categoryId, const std::string& picName) const;

    void Awake() override;
    void Start() override;

private:
    engine::Routine DownloadRoutine(std::string url, OnListing onComplete);
    void DownloadListing(const std::string& url, std::function<void(Listing)> onLoaded,
                         std::function<void()> onError);

    CommunityConfig config_;
    std::string scheme_ = "https://";
    std::string defaultHost_;
    std::string getDigest_;
    std::string postDigest_;
    bool configured_ = false;
};

}  // namespace game::community
