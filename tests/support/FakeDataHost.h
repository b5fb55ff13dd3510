#pragma once
// A data host on 127.0.0.1 for tests and for trying the game by hand: the host probe ("/"), the
// picture catalogue with Last-Modified / If-Modified-Since, the content-pack catalogue and its
// files, fault switches (500, slow replies, garbage bodies) and a log of every request. It runs
// cpp-httplib in a background thread; all public methods are thread-safe.
//
// Further endpoints (e.g. the community service) plug in through Route(), also while running.
#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace support {

class FakeDataHost {
public:
    static constexpr const char* kProbePath = "/";
    static constexpr const char* kCataloguePath = "/data/my_data.xml";
    static constexpr const char* kPackCataloguePath = "/content/catalog.json";
    // Pack files are served below this prefix; catalogue entries name them relative to it.
    static constexpr const char* kPackFilesPrefix = "/content/";

    enum class Fault {
        None,
        Status500,  // answers 500 with a short text
        Slow,       // answers normally after the fault's delay
        Garbage,    // answers 200 with bytes that are neither XML, JSON nor PNG
    };

    struct Part {
        std::string name;
        std::string fileName;
        std::string contentType;
        std::string data;
        bool hasFileName = false;
    };

    struct RequestRecord {
        std::string method;
        std::string target;  // raw request target, query included, as sent
        std::string path;
        httplib::Headers headers;
        std::string body;         // empty for multipart bodies: see parts
        std::vector<Part> parts;  // multipart bodies, in wire order

        std::string Header(const std::string& name) const;
        bool HasHeader(const std::string& name) const { return headers.count(name) > 0; }
    };

    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    // rootDir: when set, GETs for paths not set in memory are served from files below it.
    explicit FakeDataHost(std::string rootDir = {});
    ~FakeDataHost();
    FakeDataHost(const FakeDataHost&) = delete;
    FakeDataHost& operator=(const FakeDataHost&) = delete;

    // port 0 takes a free one. False when the port cannot be bound.
    bool Start(int port = 0);
    void Stop();
    bool IsRunning() const { return running_; }
    int Port() const { return port_; }
    std::string HostName() const;  // "127.0.0.1:<port>"
    std::string Url() const;       // "http://127.0.0.1:<port>"
    std::string UrlOf(const std::string& path) const { return Url() + path; }

    // Any GET path. lastModified is an HTTP date ("Wed, 21 Oct 2015 07:28:00 GMT") or empty.
    void SetFile(const std::string& path, std::string body, std::string contentType = {},
                 std::string lastModified = {});
    void RemoveFile(const std::string& path);
    void SetCatalogue(std::string xml, std::string lastModified = {});

    // Content packs: publishes key -> file in the pack catalogue with its size and SHA-256.
    // file defaults to "files/" + key.
    void AddPackFile(const std::string& key, std::string bytes, std::string file = {});
    // Serves other bytes than the catalogue announces for key (same size, one byte changed).
    void CorruptPackFile(const std::string& key);
    void SetPackCatalogueVersion(std::string version);
    // Publishes every file below dir: "<c>/<n>.svg" as key "<c>/<n>.asset", others under their
    // relative path. Returns the number of files.
    size_t AddPackDirectory(const std::string& dir);
    std::string PackCatalogueJson() const;

    // Faults apply to paths starting with pathPrefix ("" for all); the longest prefix wins.
    void SetFault(const std::string& pathPrefix, Fault fault, int delayMs = 0);
    void ClearFaults();

    // Handled before the built-in routes; pattern is a regex over the path.
    void Route(const std::string& method, const std::string& pattern, Handler handler);

    std::vector<RequestRecord> Requests() const;
    std::vector<RequestRecord> RequestsTo(const std::string& path) const;
    size_t RequestCount(const std::string& path) const { return RequestsTo(path).size(); }
    void ClearRequests();

    static std::string Sha256Hex(const std::string& bytes);
    static std::string HttpDate(int64_t unixSeconds);

private:
    struct File {
        std::string body;
        std::string contentType;
        std::string lastModified;
    };
    struct PackFile {
        std::string key;
        std::string file;
        std::string bytes;
        std::string hash;
        bool corrupt = false;
    };
    struct FaultRule {
        Fault fault = Fault::None;
        int delayMs = 0;
    };
    struct CustomRoute {
        std::string method;
        std::regex pattern;
        Handler handler;
    };

    void Handle(const httplib::Request& req, httplib::Response& res, std::vector<Part> parts);
    bool ServeBuiltIn(const httplib::Request& req, httplib::Response& res);
    void ServeFile(const httplib::Request& req, httplib::Response& res, const File& file);
    FaultRule FaultFor(const std::string& path) const;
    // Waits up to ms, cut short by Stop().
    void Delay(int ms);

    std::string root_;
    httplib::Server server_;
    std::thread thread_;
    std::atomic<bool> running_{false};
    int port_ = 0;

    mutable std::mutex mutex_;
    std::condition_variable stopCv_;
    bool stopping_ = false;
    std::map<std::string, File> files_;
    std::vector<PackFile> packs_;
    std::string packVersion_ = "1";
    std::map<std::string, FaultRule> faults_;
    std::vector<CustomRoute> routes_;
    std::vector<RequestRecord> log_;
};

}  // namespace support
