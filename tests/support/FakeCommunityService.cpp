/*
 * Stands in for the community picture service: it stores uploaded PNG files with their likes and
 * dislikes in an SQLite table and serves listings, counts and images over HTTP. Mount registers
 * the routes on either kind of host, and the handlers check the key digest and the names before
 * they reach the table. Query and the writing methods lock mutex_ around the database, which
 * handler threads share with the test. The Listing, Image and upload reply settings change what a
 * valid request gets back, so that tests can feed a client broken or slow answers.
 */
#include "tests/support/FakeCommunityService.h"

#include <sqlite3.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <regex>
#include <thread>

#include "engine/platform/Md5.h"
#include "tests/support/FakeDataHost.h"

namespace support {

namespace {

// One path segment as a capture group; without a slash in its set, a folder cannot span two
// segments.
const char* kFolder = "([A-Za-z0-9._-]+)";
// Digits, an underscore and a name, as in 12_1_color.
const std::regex kPictureId("^[0-9]+_[A-Za-z0-9._-]{1,128}$");
const std::regex kUserId("^[A-Za-z0-9._-]{1,128}$");
// Narrower than kUserId, with no dots or underscores before the ending, since an upload's file
// name becomes the user id.
const std::regex kImageFileName("^[A-Za-z0-9-]{1,64}\\.png$");
// 8 << 20 is 8,388,608 bytes; an image of exactly that size is still accepted.
constexpr size_t kMaxUpload = 8u << 20;

void Answer(httplib::Response& res, int status, const std::string& text) {
    res.status = status;
    res.set_content(text, "text/plain");
}

// The value of a multipart text field, or nullopt.
std::optional<std::string> Field(const httplib::Request& req, const std::string& name) {
    auto it = req.files.find(name);
    if (it == req.files.end()) return std::nullopt;
    return it->second.content;
}

// Owns one prepared statement for a scope. The users declare it after the lock, so it is finalized
// before the mutex is released.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    Statement(sqlite3* db, const std::string& sql) { sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr); }
    ~Statement() { sqlite3_finalize(stmt); }
    // Indexes start at 1. SQLITE_TRANSIENT makes SQLite copy the text, so v may go away before the
    // statement runs.
    void Text(int i, const std::string& v) { sqlite3_bind_text(stmt, i, v.c_str(), static_cast<int>(v.size()), SQLITE_TRANSIENT); }
};

}  // namespace

std::string FakeCommunityService::Md5Hex(const std::string& text) { return engine::Md5::Hex(text); }

// Only the digests of the keys are kept, so requests must send the MD5 hex text and not the key
// itself. publicBase is called each time a URL is built, so its result may change after
// construction. After a failure db_ is null and error_ holds the reason.
FakeCommunityService::FakeCommunityService(std::string dbPath, std::string getKey, std::string postKey,
                                           std::function<std::string()> publicBase)
    : getDigest_(Md5Hex(getKey)), postDigest_(Md5Hex(postKey)), publicBase_(std::move(publicBase)) {
    if (sqlite3_open_v2(dbPath.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails; its message must be read
        // before the handle is closed.
        error_ = db_ ? sqlite3_errmsg(db_) : "cannot open " + dbPath;
        sqlite3_close(db_);
        db_ = nullptr;
        return;
    }
    char* err = nullptr;
    // The three-column primary key gives one picture per user and is what the ON CONFLICT clause
    // in AddPicture relies on. Rows of an existing database file are kept.
    const char* schema =
        "CREATE TABLE IF NOT EXISTS pictures ("
        " folder TEXT NOT NULL, picture_id TEXT NOT NULL, user_id TEXT NOT NULL, png BLOB NOT NULL,"
        " likes INTEGER NOT NULL DEFAULT 0, dislikes INTEGER NOT NULL DEFAULT 0,"
        " PRIMARY KEY (folder, picture_id, user_id));";
    if (sqlite3_exec(db_, schema, nullptr, nullptr, &err) != SQLITE_OK) {
        // The message belongs to SQLite, so it is copied before it is freed.
        error_ = err ? err : "cannot create the table";
        sqlite3_free(err);
        sqlite3_close(db_);
        db_ = nullptr;
    }
}

FakeCommunityService::~FakeCommunityService() {
    // Ends a stalled listing body, which polls the flag, before the database closes.
    Release();
    if (db_) sqlite3_close(db_);
}

void FakeCommunityService::Release() { released_ = true; }

void FakeCommunityService::MountOn(FakeDataHost& host) {
    Mount([&host](const std::string& method, const std::string& pattern, Handler h) { host.Route(method, pattern, std::move(h)); });
    // The database may sit in the host's root folder; it is not one of the served files.
    host.Route("GET", "/[^/]*\\.sqlite.*", [](const httplib::Request&, httplib::Response& res) { Answer(res, 404, "Not Found"); });
}

void FakeCommunityService::MountOn(httplib::Server& server) {
    // Mount registers only GET and POST, so whatever is not GET goes to Post.
    Mount([&server](const std::string& method, const std::string& pattern, Handler h) {
        if (method == "GET")
            server.Get(pattern, std::move(h));
        else
            server.Post(pattern, std::move(h));
    });
}

// Registers the five routes through the callback, which hides the kind of server. The handlers
// keep this, so the service has to outlive the serving of requests.
void FakeCommunityService::Mount(
    const std::function<void(const std::string& method, const std::string& pattern, Handler)>& route) {
    const std::string uploader = std::string("/") + kFolder + "/uploader/";
    // Cuts out the first segment: for "/pics/uploader/" the second slash is at 5, and substr(1, 4)
    // gives "pics". The route patterns guarantee that slash.
    auto folderOf = [](const std::string& path) { return path.substr(1, path.find('/', 1) - 1); };
    route("GET", uploader, [this, folderOf](const httplib::Request& q, httplib::Response& r) { GetListing(q, r, folderOf(q.path)); });
    route("POST", uploader, [this, folderOf](const httplib::Request& q, httplib::Response& r) { Upload(q, r, folderOf(q.path)); });
    route("GET", uploader + "liker\\.php", [this, folderOf](const httplib::Request& q, httplib::Response& r) { GetCounts(q, r, folderOf(q.path)); });
    route("POST", uploader + "liker\\.php", [this, folderOf](const httplib::Request& q, httplib::Response& r) { Rate(q, r, folderOf(q.path)); });
    route("GET", uploader + "files/[^/]+/[^/]+\\.png", [this](const httplib::Request& q, httplib::Response& r) {
        // The route only selects the request; this second match captures the folder, the picture
        // id and the user id. It also applies kFolder's character set again and is compiled once.
        static const std::regex image(std::string("^/") + kFolder + "/uploader/files/([^/]+)/([^/]+)\\.png$");
        std::smatch m;
        if (!std::regex_match(q.path, m, image)) return Answer(r, 404, "Not Found");
        GetImage(q, r, m[1], m[2], m[3]);
    });
}

// Gives the address under which the image route finds the row, for example base +
// "/pics/uploader/files/12_1_color/u1.png".
std::string FakeCommunityService::StoredUrl(const std::string& folder, const std::string& pictureId,
                                            const std::string& userId) const {
    return publicBase_() + "/" + folder + "/uploader/files/" + pictureId + "/" + userId + ".png";
}

void FakeCommunityService::AddPicture(const std::string& folder, const std::string& pictureId,
                                      const std::string& userId, const std::string& png, int likes, int dislikes) {
    std::lock_guard lock(mutex_);
    if (!db_) return;
    // On a repeated key only the image is replaced. The votes stay, so likes and dislikes passed
    // in count only for a new row.
    Statement s(db_,
                "INSERT INTO pictures (folder, picture_id, user_id, png, likes, dislikes) VALUES (?1, ?2, ?3, ?4, ?5, ?6)"
                " ON CONFLICT (folder, picture_id, user_id) DO UPDATE SET png = excluded.png");
    s.Text(1, folder);
    s.Text(2, pictureId);
    s.Text(3, userId);
    // The bytes are copied by SQLite, as the text values are.
    sqlite3_bind_blob(s.stmt, 4, png.data(), static_cast<int>(png.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(s.stmt, 5, likes);
    sqlite3_bind_int(s.stmt, 6, dislikes);
    sqlite3_step(s.stmt);
}

// The statement must select picture_id, user_id, likes and dislikes in this order, because columns
// are read by position. It locks mutex_ itself, so callers do not hold it; Rate runs Counts before
// taking its own lock. The result is empty when the database did not open.
std::vector<FakeCommunityService::Row> FakeCommunityService::Query(const std::string& sql,
                                                                   const std::vector<std::string>& binds) const {
    std::lock_guard lock(mutex_);
    std::vector<Row> rows;
    if (!db_) return rows;
    Statement s(db_, sql);
    for (size_t i = 0; i < binds.size(); ++i) s.Text(static_cast<int>(i + 1), binds[i]);
    while (sqlite3_step(s.stmt) == SQLITE_ROW) {
        rows.push_back(Row{reinterpret_cast<const char*>(sqlite3_column_text(s.stmt, 0)),
                           reinterpret_cast<const char*>(sqlite3_column_text(s.stmt, 1)), sqlite3_column_int(s.stmt, 2),
                           sqlite3_column_int(s.stmt, 3)});
    }
    return rows;
}

size_t FakeCommunityService::Count(const std::string& folder) const {
    return Query("SELECT picture_id, user_id, likes, dislikes FROM pictures WHERE folder = ?1", {folder}).size();
}

// An empty result means that there is no such picture, which differs from a stored one with 0 and
// 0 votes. The primary key allows one row at most.
std::optional<std::pair<int, int>> FakeCommunityService::Counts(const std::string& folder, const std::string& pictureId,
                                                                const std::string& userId) const {
    auto rows = Query("SELECT picture_id, user_id, likes, dislikes FROM pictures WHERE folder = ?1 AND picture_id = ?2 AND user_id = ?3",
                      {folder, pictureId, userId});
    if (rows.empty()) return std::nullopt;
    return std::pair{rows[0].likes, rows[0].dislikes};
}

void FakeCommunityService::SetListing(Listing listing) {
    // Handler threads read the mode while a test changes it, hence the lock.
    std::lock_guard lock(mutex_);
    listing_ = listing;
}

void FakeCommunityService::SetImage(Image image) {
    std::lock_guard lock(mutex_);
    image_ = image;
}

// A null optional brings back the normal reply, the stored URL.
void FakeCommunityService::SetUploadReply(std::optional<std::string> body) {
    std::lock_guard lock(mutex_);
    uploadReply_ = std::move(body);
}

std::string FakeCommunityService::ListingJson(const std::string& folder, const std::vector<Row>& rows,
                                              bool numericCounts) const {
    nlohmann::ordered_json files = nlohmann::ordered_json::array();
    for (const auto& r : rows) {
        nlohmann::ordered_json f;
        f["url"] = StoredUrl(folder, r.pictureId, r.userId);
        // Votes are normally written as JSON strings, "3"; the numeric mode writes 3 instead.
        if (numericCounts) {
            f["likes"] = r.likes;
            f["dislikes"] = r.dislikes;
        } else {
            f["likes"] = std::to_string(r.likes);
            f["dislikes"] = std::to_string(r.dislikes);
        }
        files.push_back(std::move(f));
    }
    nlohmann::ordered_json doc;
    doc["files"] = std::move(files);
    return doc.dump();
}

void FakeCommunityService::GetListing(const httplib::Request& req, httplib::Response& res, const std::string& folder) {
    // The digest is checked before any other parameter, so a wrong key gets 403 whatever else the
    // request holds.
    if (req.get_param_value("secret_key") != getDigest_) return Answer(res, 403, "Forbidden");
    const std::string getBy = req.get_param_value("get_by");
    const std::string pictureId = req.get_param_value("pic_id");
    // Request values enter the SQL only as bound parameters. The column order is the one Query
    // reads.
    const std::string columns = "SELECT picture_id, user_id, likes, dislikes FROM pictures WHERE folder = ?1";
    std::vector<Row> rows;
    if (getBy == "random" || getBy == "cross_hub") {
        rows = Query(columns + " ORDER BY random() LIMIT 60", {folder});
    } else if (getBy == "top_list") {
        rows = Query(columns + " ORDER BY likes DESC LIMIT 60", {folder});
    } else if (getBy == "picture_id") {
        if (!std::regex_match(pictureId, kPictureId)) return Answer(res, 400, "Bad picture id");
        rows = Query(columns + " AND picture_id = ?2 ORDER BY random() LIMIT 10", {folder, pictureId});
    } else if (getBy == "single") {
        const std::string fileName = req.get_param_value("file_name");
        if (!std::regex_match(pictureId, kPictureId) || !std::regex_match(fileName, kUserId))
            return Answer(res, 400, "Bad picture id or file name");
        // All three key columns are given, so this lists one picture or none.
        rows = Query(columns + " AND picture_id = ?2 AND user_id = ?3", {folder, pictureId, fileName});
    } else {
        // An absent get_by reads as empty text and ends here too.
        return Answer(res, 400, "Unknown get_by");
    }

    // The mode is copied under the lock, which is then released, so building a large reply blocks
    // no other request.
    Listing mode;
    {
        std::lock_guard lock(mutex_);
        mode = listing_;
    }
    const std::string base = publicBase_() + "/" + folder + "/uploader/files/";
    res.status = 200;
    // Modes change only the body: the status stays 200 and the request checks above hold for each
    // of them.
    switch (mode) {
        case Listing::Stored: return res.set_content(ListingJson(folder, rows, false), "application/json");
        case Listing::LikesAsNumbers: return res.set_content(ListingJson(folder, rows, true), "application/json");
        case Listing::MalformedJson: return res.set_content("{\"files\": [ {\"url\": ", "application/json");
        case Listing::NoFiles: return res.set_content("{}", "application/json");
        case Listing::Empty: return res.set_content("{\"files\":[]}", "application/json");
        case Listing::Hostile: {
            nlohmann::ordered_json files = nlohmann::ordered_json::array();
            // Foreign schemes, parent folders, a zero byte, empty names and a picture id without
            // digits come first, then an entry with a number as its URL and one without a URL. The
            // stored rows follow, without dislikes, so a reader that gives up at the first bad
            // entry never reaches them.
            for (std::string url : {std::string("file:///etc/passwd"), base + "../../12_1_color/evil.png",
                                    base + "12_1_color/..", base + "12_1_color/u" + std::string(1, '\0') + ".png",
                                    base + "/.png", base + "abc_1_color/u.png", base + "12_1_color/.png",
                                    std::string("ftp://127.0.0.1/12_1_color/u.png")})
                files.push_back({{"url", url}, {"likes", "1"}, {"dislikes", "0"}});
            files.push_back({{"url", 42}});
            files.push_back({{"likes", "3"}});
            for (const auto& r : rows) files.push_back({{"url", StoredUrl(folder, r.pictureId, r.userId)}, {"likes", std::to_string(r.likes)}});
            return res.set_content(nlohmann::ordered_json{{"files", files}}.dump(), "application/json");
        }
        case Listing::Huge: {
            std::string body = "{\"files\":[";
            // Each entry ends in a comma. The loop stops once the body has 3,145,728 bytes or
            // more, and the last comma then becomes the closing bracket, so the result is valid
            // JSON that is merely long.
            const std::string entry = "{\"url\":\"" + base + "12_1_color/" + std::string(80, 'a') + ".png\",\"likes\":\"1\"},";
            while (body.size() < (3u << 20)) body += entry;
            body.back() = ']';
            return res.set_content(body + "}", "application/json");
        }
        case Listing::StalledBody: {
            res.set_chunked_content_provider("application/json", [this](size_t offset, httplib::DataSink& sink) {
                // The first call sends the 10 bytes that open the list. The next call has a
                // non-zero offset and waits up to 200 x 100 ms, after which the body ends with its
                // JSON unfinished.
                if (offset == 0) return sink.write("{\"files\":[", 10);
                // Up to 20 s without a byte, unless the host stops or the client hangs up.
                for (int i = 0; i < 200 && !released_ && sink.is_writable(); ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                sink.done();
                return true;
            });
            return;
        }
    }
}

void FakeCommunityService::Upload(const httplib::Request& req, httplib::Response& res, const std::string& folder) {
    // Uploads and votes use the digest of the post key, sent as a form field; an absent field
    // counts as empty text.
    if (Field(req, "secret_key").value_or("") != postDigest_) return Answer(res, 403, "Forbidden");
    const std::string pictureId = Field(req, "picture_id").value_or("");
    if (!std::regex_match(pictureId, kPictureId)) return Answer(res, 400, "Bad picture id");
    const httplib::MultipartFormData* image = nullptr;
    // Text fields have no file name, so the part with one is the image; if there are several, the
    // last one is used.
    for (const auto& [name, part] : req.files)
        if (!part.filename.empty()) image = &part;
    if (!image || !std::regex_match(image->filename, kImageFileName)) return Answer(res, 400, "Bad image file name");
    if (image->content.size() > kMaxUpload) return Answer(res, 413, "Too large");
    // The eight bytes of the PNG signature. Content shorter than that compares unequal and is
    // refused too.
    if (image->content.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return Answer(res, 400, "Not a PNG");
    // The pattern above guarantees the ending, so four characters can be cut: "u1.png" gives "u1".
    const std::string userId = image->filename.substr(0, image->filename.size() - 4);
    AddPicture(folder, pictureId, userId, image->content);
    std::optional<std::string> reply;
    {
        std::lock_guard lock(mutex_);
        reply = uploadReply_;
    }
    // The test is for the presence of a reply, so an empty text set by a test is sent as an empty
    // body.
    Answer(res, 200, reply ? *reply : StoredUrl(folder, pictureId, userId));
}

void FakeCommunityService::GetCounts(const httplib::Request& req, httplib::Response& res, const std::string& folder) {
    if (req.get_param_value("secret_key") != getDigest_) return Answer(res, 403, "Forbidden");
    const std::string pictureId = req.get_param_value("pic_id");
    const std::string userId = req.get_param_value("file_name");
    if (!std::regex_match(pictureId, kPictureId) || !std::regex_match(userId, kUserId))
        return Answer(res, 400, "Bad picture id or file name");
    auto counts = Counts(folder, pictureId, userId);
    if (!counts) return Answer(res, 404, "Not Found");
    // Likes come first: 3 likes and 1 dislike give "3|1".
    Answer(res, 200, std::to_string(counts->first) + "|" + std::to_string(counts->second));
}

void FakeCommunityService::Rate(const httplib::Request& req, httplib::Response& res, const std::string& folder) {
    if (Field(req, "secret_key").value_or("") != postDigest_) return Answer(res, 403, "Forbidden");
    const std::string pictureId = Field(req, "picture_id").value_or("");
    auto like = req.files.find("likeimage");
    auto dislike = req.files.find("dislikeimage");
    // Equal results mean that both parts are present or both are missing; exactly one has to be
    // there.
    if ((like == req.files.end()) == (dislike == req.files.end())) return Answer(res, 400, "One of likeimage, dislikeimage");
    // The rated user's id travels as the file name of the vote part, and its content is not read.
    const std::string userId = (like != req.files.end() ? like : dislike)->second.filename;
    if (!std::regex_match(pictureId, kPictureId) || !std::regex_match(userId, kUserId))
        return Answer(res, 400, "Bad picture id or file name");
    // Runs before the lock because Counts locks by itself. It also finds nothing when the database
    // is closed, so the update below has an open one.
    if (!Counts(folder, pictureId, userId)) return Answer(res, 404, "Not Found");
    std::lock_guard lock(mutex_);
    // The count is raised inside SQL under the lock, so two votes at once both count.
    Statement s(db_, like != req.files.end()
                         ? "UPDATE pictures SET likes = likes + 1 WHERE folder = ?1 AND picture_id = ?2 AND user_id = ?3"
                         : "UPDATE pictures SET dislikes = dislikes + 1 WHERE folder = ?1 AND picture_id = ?2 AND user_id = ?3");
    s.Text(1, folder);
    s.Text(2, pictureId);
    s.Text(3, userId);
    sqlite3_step(s.stmt);
    Answer(res, 200, "OK");
}

void FakeCommunityService::GetImage(const httplib::Request&, httplib::Response& res, const std::string& folder,
                                    const std::string& pictureId, const std::string& userId) {
    // Held to the end, since both the database and image_ are read below.
    std::lock_guard lock(mutex_);
    if (!db_) return Answer(res, 404, "Not Found");
    Statement s(db_, "SELECT png FROM pictures WHERE folder = ?1 AND picture_id = ?2 AND user_id = ?3");
    s.Text(1, folder);
    s.Text(2, pictureId);
    s.Text(3, userId);
    if (sqlite3_step(s.stmt) != SQLITE_ROW) return Answer(res, 404, "Not Found");
    // The blob pointer is valid only while the statement stays on this row, so the bytes are
    // copied. An empty blob comes back as null with size 0, hence the fallback text.
    const auto* data = static_cast<const char*>(sqlite3_column_blob(s.stmt, 0));
    std::string png(data ? data : "", static_cast<size_t>(sqlite3_column_bytes(s.stmt, 0)));
    // Both damaged forms still go out with status 200 and the PNG content type, so a client can
    // notice only from the bytes.
    if (image_ == Image::NotPng) png = "<html><body>Not here</body></html>";
    if (image_ == Image::Truncated) png.resize(png.size() / 2);
    res.status = 200;
    res.set_content(png, "image/png");
}

}  // namespace support
