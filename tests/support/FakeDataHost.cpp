#include "tests/support/FakeDataHost.h"

#include <sys/stat.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/platform/ContentPackHash.h"

namespace support {

namespace fs = std::filesystem;

namespace {

const char* kGarbage = "\x89\x01garbage\x00<<not {xml\xff\xfe";
// The length is given explicitly because the text holds a NUL byte, at which a plain C-string
// conversion would stop.
const size_t kGarbageSize = 20;

// Accepts just the form that HttpDate writes; trailing text after GMT gives nullopt. timegm reads
// the fields as UTC, whereas mktime would shift them by the local zone.
std::optional<int64_t> ParseHttpDate(const std::string& text) {
    std::tm tm{};
    const char* end = strptime(text.c_str(), "%a, %d %b %Y %H:%M:%S GMT", &tm);
    if (!end || *end != '\0') return std::nullopt;
    return static_cast<int64_t>(timegm(&tm));
}

// A file that cannot be opened yields an empty string, the same as an empty file.
std::string ReadWhole(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string GuessType(const std::string& path) {
    auto ext = fs::path(path).extension().string();
    if (ext == ".xml") return "application/xml";
    if (ext == ".json") return "application/json";
    if (ext == ".png") return "image/png";
    if (ext == ".svg") return "image/svg+xml";
    return "application/octet-stream";
}

}  // namespace

std::string FakeDataHost::RequestRecord::Header(const std::string& name) const {
    auto it = headers.find(name);
    return it == headers.end() ? std::string() : it->second;
}

FakeDataHost::FakeDataHost(std::string rootDir) : root_(std::move(rootDir)) {
    // One request per connection: a kept-alive connection would hold Stop() for the keep-alive time.
    server_.set_keep_alive_max_count(1);
    auto handler = [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res, {}); };
    // Bodies are read here so multipart parts keep their wire order (Request::files is keyed by name).
    auto withBody = [this](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& read) {
        httplib::Request full = req;
        std::vector<Part> parts;
        if (req.is_multipart_form_data()) {
            read(
                [&](const httplib::MultipartFormData& header) {
                    // The header callback opens a part and the data callback may then run several
                    // times for it, so data is appended to the last part.
                    parts.push_back(Part{header.name, header.filename, header.content_type, {}, !header.filename.empty()});
                    return true;
                },
                [&](const char* data, size_t size) {
                    if (!parts.empty()) parts.back().data.append(data, size);
                    return true;
                });
            // Custom route handlers look parts up by name in the request, so the map is filled
            // from copies before the ordered list is moved into Handle.
            for (const auto& p : parts)
                full.files.emplace(p.name, httplib::MultipartFormData{p.name, p.data, p.fileName, p.contentType});
        } else {
            read([&](const char* data, size_t size) {
                full.body.append(data, size);
                return true;
            });
        }
        Handle(full, res, std::move(parts));
    };
    server_.Get(".*", handler);
    server_.Delete(".*", handler);
    server_.Post(".*", withBody);
    server_.Put(".*", withBody);
    server_.Patch(".*", withBody);
}

FakeDataHost::~FakeDataHost() { Stop(); }

// Port 0 lets the system pick a free port, which HostName and Url then report. Calling it while
// running returns true and ignores the port argument.
bool FakeDataHost::Start(int port) {
    if (running_) return true;
    if (port == 0) {
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) return false;
    } else {
        if (!server_.bind_to_port("127.0.0.1", port)) return false;
        port_ = port;
    }
    {
        std::lock_guard lock(mutex_);
        // Cleared before the thread starts; left set from an earlier Stop, it would make each
        // Delay return at once.
        stopping_ = false;
    }
    running_ = true;
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() before the accept loop runs would be lost and leave the thread listening for ever.
    while (!server_.is_running()) std::this_thread::yield();
    return true;
}

void FakeDataHost::Stop() {
    if (!running_) return;
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex so that a thread in Delay cannot check the flag, miss the notify and
        // sleep on. Waking sleepers comes before the join, which otherwise would wait for the slow
        // replies to finish.
        stopping_ = true;
    }
    stopCv_.notify_all();
    server_.stop();
    if (thread_.joinable()) thread_.join();
    running_ = false;
}

std::string FakeDataHost::HostName() const { return "127.0.0.1:" + std::to_string(port_); }
std::string FakeDataHost::Url() const { return "http://" + HostName(); }

void FakeDataHost::SetFile(const std::string& path, std::string body, std::string contentType,
                           std::string lastModified) {
    std::lock_guard lock(mutex_);
    // The type is guessed from the extension only when none was given. An empty lastModified turns
    // off the date header and 304 replies for this file.
    if (contentType.empty()) contentType = GuessType(path);
    files_[path] = File{std::move(body), std::move(contentType), std::move(lastModified)};
}

void FakeDataHost::RemoveFile(const std::string& path) {
    std::lock_guard lock(mutex_);
    files_.erase(path);
}

void FakeDataHost::SetCatalogue(std::string xml, std::string lastModified) {
    SetFile(kCataloguePath, std::move(xml), "application/xml", std::move(lastModified));
}

void FakeDataHost::AddPackFile(const std::string& key, std::string bytes, std::string file) {
    if (file.empty()) file = "files/" + key;
    std::string hash = Sha256Hex(bytes);
    std::lock_guard lock(mutex_);
    for (auto& p : packs_) {
        if (p.key == key) {
            // Replacing in place keeps the entry's position in the catalogue and clears an earlier
            // corruption mark.
            p = PackFile{key, file, std::move(bytes), hash, false};
            return;
        }
    }
    packs_.push_back(PackFile{key, file, std::move(bytes), hash, false});
}

// Sets a mark only: the catalogue goes on listing the size and hash of the intact bytes while the
// download differs. An unknown key changes nothing.
void FakeDataHost::CorruptPackFile(const std::string& key) {
    std::lock_guard lock(mutex_);
    for (auto& p : packs_)
        if (p.key == key) p.corrupt = true;
}

void FakeDataHost::SetPackCatalogueVersion(std::string version) {
    std::lock_guard lock(mutex_);
    packVersion_ = std::move(version);
}

size_t FakeDataHost::AddPackDirectory(const std::string& dir) {
    size_t n = 0;
    std::error_code ec;
    std::vector<fs::path> found;
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (it->is_regular_file()) found.push_back(it->path());
    }
    // Directory iteration order is unspecified, so sorting makes the catalogue order repeatable.
    std::sort(found.begin(), found.end());
    for (const auto& p : found) {
        std::string rel = fs::relative(p, dir).generic_string();
        std::string key = rel;
        // For example, icons/a.svg gets the key icons/a.asset but is still downloaded as
        // files/icons/a.svg. If icons/a.asset exists too, the later-sorted svg replaces it under
        // the shared key, and both are counted in the result.
        if (p.extension() == ".svg") key = rel.substr(0, rel.size() - 4) + ".asset";
        AddPackFile(key, ReadWhole(p), "files/" + rel);
        ++n;
    }
    return n;
}

// Takes the mutex itself, so ServeBuiltIn calls it without holding the lock.
std::string FakeDataHost::PackCatalogueJson() const {
    std::lock_guard lock(mutex_);
    nlohmann::ordered_json j;
    j["version"] = packVersion_;
    j["entries"] = nlohmann::ordered_json::array();
    for (const auto& p : packs_) {
        j["entries"].push_back(
            {{"key", p.key}, {"file", p.file}, {"size", p.bytes.size()}, {"hash", p.hash}});
    }
    return j.dump();
}

void FakeDataHost::SetFault(const std::string& pathPrefix, Fault fault, int delayMs) {
    std::lock_guard lock(mutex_);
    // None removes the rule with exactly this prefix; it cannot exempt a subpath from a shorter
    // prefix that still has a rule.
    if (fault == Fault::None)
        faults_.erase(pathPrefix);
    else
        faults_[pathPrefix] = FaultRule{fault, delayMs};
}

void FakeDataHost::ClearFaults() {
    std::lock_guard lock(mutex_);
    faults_.clear();
}

void FakeDataHost::Route(const std::string& method, const std::string& pattern, Handler handler) {
    std::lock_guard lock(mutex_);
    // The pattern must match the whole path, and the earliest added match wins. A malformed
    // pattern throws from std::regex before anything is stored.
    routes_.push_back(CustomRoute{method, std::regex(pattern), std::move(handler)});
}

std::vector<FakeDataHost::RequestRecord> FakeDataHost::Requests() const {
    std::lock_guard lock(mutex_);
    return log_;
}

std::vector<FakeDataHost::RequestRecord> FakeDataHost::RequestsTo(const std::string& path) const {
    std::lock_guard lock(mutex_);
    std::vector<RequestRecord> out;
    for (const auto& r : log_)
        if (r.path == path) out.push_back(r);
    return out;
}

void FakeDataHost::ClearRequests() {
    std::lock_guard lock(mutex_);
    log_.clear();
}

// The caller must hold mutex_. The longest matching prefix wins: with rules for /a and /a/b, the
// path /a/b/c gets the second. Matching is by characters, so /a also covers /abc.
FakeDataHost::FaultRule FakeDataHost::FaultFor(const std::string& path) const {
    FaultRule best;
    size_t bestLen = 0;
    bool any = false;
    for (const auto& [prefix, rule] : faults_) {
        if (path.compare(0, prefix.size(), prefix) == 0 && (!any || prefix.size() >= bestLen)) {
            best = rule;
            bestLen = prefix.size();
            any = true;
        }
    }
    return best;
}

void FakeDataHost::Delay(int ms) {
    std::unique_lock lock(mutex_);
    // The wait releases the mutex, so other requests proceed during the delay, and Stop ends it
    // early.
    stopCv_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping_; });
}

void FakeDataHost::Handle(const httplib::Request& req, httplib::Response& res, std::vector<Part> parts) {
    RequestRecord rec;
    rec.method = req.method;
    rec.target = req.target;
    rec.path = req.path;
    rec.headers = req.headers;
    rec.body = req.body;
    rec.parts = std::move(parts);

    FaultRule fault;
    std::vector<CustomRoute> routes;
    {
        std::lock_guard lock(mutex_);
        // Logged before faults and routing, so requests answered with an error are recorded too.
        log_.push_back(std::move(rec));
        fault = FaultFor(req.path);
        // Routes are copied so that handlers run without the lock and may call back into the host.
        routes = routes_;
    }

    switch (fault.fault) {
        case Fault::Status500:
            res.status = 500;
            res.set_content("Internal Server Error", "text/plain");
            return;
        case Fault::Garbage:
            res.status = 200;
            // Status and content type look like a normal reply, so a client can notice the damage
            // only from the body.
            res.set_content(std::string(kGarbage, kGarbageSize), GuessType(req.path));
            return;
        case Fault::Slow:
            // After the wait the request is served normally.
            Delay(fault.delayMs);
            break;
        case Fault::None:
            break;
    }

    for (const auto& r : routes) {
        if (r.method == req.method && std::regex_match(req.path, r.pattern)) {
            r.handler(req, res);
            return;
        }
    }
    if (!ServeBuiltIn(req, res)) {
        res.status = 404;
        res.set_content("Not Found", "text/plain");
    }
}

bool FakeDataHost::ServeBuiltIn(const httplib::Request& req, httplib::Response& res) {
    if (req.method != "GET" && req.method != "HEAD") return false;
    std::optional<File> file;
    {
        std::lock_guard lock(mutex_);
        // Checked first, so a file set in memory overrides the probe, the pack catalogue and the
        // disk.
        if (auto it = files_.find(req.path); it != files_.end()) file = it->second;
    }
    if (file) {
        ServeFile(req, res, *file);
        return true;
    }
    if (req.path == kProbePath) {
        res.status = 200;
        res.set_content("OK", "text/plain");
        return true;
    }
    if (req.path == kPackCataloguePath) {
        // With a catalogue on disk the generated one is skipped, and the request falls through to
        // the directory lookup below.
        bool haveRootCatalogue = !root_.empty() && fs::is_regular_file(fs::path(root_) / "content/catalog.json");
        if (!haveRootCatalogue) {
            res.status = 200;
            res.set_content(PackCatalogueJson(), "application/json");
            return true;
        }
    }
    {
        std::string prefix = kPackFilesPrefix;
        std::lock_guard lock(mutex_);
        if (req.path.compare(0, prefix.size(), prefix) == 0) {
            std::string rel = req.path.substr(prefix.size());
            for (const auto& p : packs_) {
                if (p.file != rel) continue;
                std::string bytes = p.bytes;
                // Flips bits of one middle byte in the copy, index 2 of 5 for instance, so the
                // size still matches the catalogue but the hash does not. An empty file has no
                // byte to change and becomes one byte long instead.
                if (p.corrupt && !bytes.empty()) bytes[bytes.size() / 2] ^= 0x5a;
                if (p.corrupt && bytes.empty()) bytes = "x";
                res.status = 200;
                res.set_content(bytes, GuessType(p.file));
                return true;
            }
        }
    }
    if (!root_.empty()) {
        std::error_code ec;
        fs::path base = fs::weakly_canonical(root_, ec);
        // relative_path drops the leading slash; joining an absolute path would discard base. With
        // base /srv/d, the path /../x resolves to /srv/x, whose relative form ../x is refused
        // below.
        fs::path target = fs::weakly_canonical(base / fs::path(req.path).relative_path(), ec);
        auto rel = target.lexically_relative(base).generic_string();
        if (!ec && !rel.empty() && rel.rfind("..", 0) != 0 && fs::is_regular_file(target)) {
            struct stat st {};
            std::string lastModified;
            if (stat(target.c_str(), &st) == 0) lastModified = HttpDate(st.st_mtime);
            ServeFile(req, res, File{ReadWhole(target), GuessType(target.string()), lastModified});
            return true;
        }
    }
    return false;
}

void FakeDataHost::ServeFile(const httplib::Request& req, httplib::Response& res, const File& file) {
    if (!file.lastModified.empty()) {
        res.set_header("Last-Modified", file.lastModified);
        auto since = req.get_header_value("If-Modified-Since");
        if (!since.empty()) {
            auto a = ParseHttpDate(since);
            auto b = ParseHttpDate(file.lastModified);
            // A file dated no later than the client's copy gives 304: file time 100 against 100
            // matches, against 99 the body is sent. If either date fails to parse, only identical
            // text counts as unchanged.
            bool notModified = (a && b) ? *b <= *a : since == file.lastModified;
            if (notModified) {
                res.status = 304;
                return;
            }
        }
    }
    res.status = 200;
    res.set_content(file.body, file.contentType);
}

std::string FakeDataHost::Sha256Hex(const std::string& bytes) {
    return engine::ContentPackHash::Sha256Hex(
        std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

// Formats in UTC, so 0 becomes Thu, 01 Jan 1970 00:00:00 GMT. The format must stay in step with
// ParseHttpDate, or comparisons drop to plain text equality.
std::string FakeDataHost::HttpDate(int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[64];
    std::strftime(buf, sizeof buf, "%a, %d %b %Y %H:%M:%S GMT", &tm);
    return buf;
}

}  // namespace support
