#pragma once
// The community service of the fake data host: listings by kind, the picture upload, the like
// service and the stored image files, kept in an SQLite database so a standalone host keeps its
// publications and likes across restarts. Every request is checked as the real service would:
// a wrong or missing secret_key digest answers 403, an unknown get_by or a malformed picture id or
// file 400, a picture that is not stored 404.
//
// Routes, below any data folder F ([A-Za-z0-9._-]+):
//   GET  /F/uploader/?get_by=random|cross_hub|picture_id|single|top_list&...&secret_key=<get digest>
//   POST /F/uploader/                 multipart: image file "<userId>.png", secret_key, picture_id
//   GET  /F/uploader/liker.php?pic_id=&file_name=&secret_key=   ->  "<likes>|<dislikes>"
//   POST /F/uploader/liker.php        multipart: likeimage|dislikeimage file named <userId>, secret_key, picture_id
//   GET  /F/uploader/files/<pictureId>/<userId>.png
// Thread-safe; handlers run on the server's threads.
#include <httplib.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace support {

class FakeDataHost;

class FakeCommunityService {
public:
    // What listing GETs answer instead of the stored pictures (fault switches).
    enum class Listing {
        Stored,
        MalformedJson,  // not JSON at all
        NoFiles,        // {}
        Empty,          // {"files":[]}
        LikesAsNumbers, // the stored pictures with numeric counts
        Hostile,        // file://, "..", NUL, empty and malformed ids, a non-string url
        Huge,           // a valid listing of several megabytes
        StalledBody,    // a few bytes, then nothing for a long while
    };

    // dbPath: the SQLite file (":memory:" keeps nothing). getKey / postKey: the raw service keys;
    // requests must carry their lowercase hex MD5 digests. publicBase: "scheme://host:port" that
    // stored image URLs start with.
    FakeCommunityService(std::string dbPath, std::string getKey, std::string postKey,
                         std::function<std::string()> publicBase);
    ~FakeCommunityService();
    FakeCommunityService(const FakeCommunityService&) = delete;
    FakeCommunityService& operator=(const FakeCommunityService&) = delete;

    bool Ok() const { return db_ != nullptr; }
    const std::string& Error() const { return error_; }

    void MountOn(FakeDataHost& host);
    void MountOn(httplib::Server& server);

    // Stores a publication as an upload would (replacing the same folder, picture and user).
    void AddPicture(const std::string& folder, const std::string& pictureId, const std::string& userId,
                    const std::string& png, int likes = 0, int dislikes = 0);
    std::string StoredUrl(const std::string& folder, const std::string& pictureId, const std::string& userId) const;
    size_t Count(const std::string& folder) const;
    // Likes and dislikes of one picture; nullopt when it is not stored.
    std::optional<std::pair<int, int>> Counts(const std::string& folder, const std::string& pictureId,
                                              const std::string& userId) const;

    // What image GETs answer instead of the stored PNG (fault switches).
    enum class Image {
        Stored,
        NotPng,     // 200 with an HTML page
        Truncated,  // the first half of the stored PNG
    };

    void SetListing(Listing listing);
    void SetImage(Image image);
    // The upload answers 200 with this body instead of the stored URL (nullopt: normal).
    void SetUploadReply(std::optional<std::string> body);
    // Ends stalled replies at once (the host is stopping).
    void Release();

    static std::string Md5Hex(const std::string& text);

private:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;
    void Mount(const std::function<void(const std::string& method, const std::string& pattern, Handler)>& route);

    void GetListing(const httplib::Request& req, httplib::Response& res, const std::string& folder);
    void Upload(const httplib::Request& req, httplib::Response& res, const std::string& folder);
    void GetCounts(const httplib::Request& req, httplib::Response& res, const std::string& folder);
    void Rate(const httplib::Request& req, httplib::Response& res, const std::string& folder);
    void GetImage(const httplib::Request& req, httplib::Response& res, const std::string& folder,
                  const std::string& pictureId, const std::string& userId);

    struct Row {
        std::string pictureId;
        std::string userId;
        int likes = 0;
        int dislikes = 0;
    };
    std::vector<Row> Query(const std::string& sql, const std::vector<std::string>& binds) const;
    std::string ListingJson(const std::string& folder, const std::vector<Row>& rows, bool numericCounts) const;

    mutable std::mutex mutex_;
    sqlite3* db_ = nullptr;
    std::string error_;
    std::string getDigest_;
    std::string postDigest_;
    std::function<std::string()> publicBase_;
    Listing listing_ = Listing::Stored;
    Image image_ = Image::Stored;
    std::optional<std::string> uploadReply_;
    std::atomic<bool> released_{false};
};

}  // namespace support
