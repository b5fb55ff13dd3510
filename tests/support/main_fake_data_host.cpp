// fake-data-host [--port N] [--root DIR] [--community-db FILE] [--get-key KEY] [--post-key KEY]
// Serves the data host on 127.0.0.1 until interrupted, so the game can be pointed at it with
// --config. With --root, files below DIR are served as they are (DIR/data/my_data.xml is the
// picture catalogue, else DIR/data/my_data_android.xml stands in) and DIR/content/ is published as
// the content pack. "fake-data-host --root assets" serves a checkout's built-in data.
//
// The community service keeps its publications and likes in DIR/community.sqlite (or the
// --community-db file; in memory without either), so they survive restarts. Its keys are the
// game's: DIR/config/CommunityConfig.json's getKey and postKey unless given.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "tests/support/FakeCommunityService.h"
#include "tests/support/FakeDataHost.h"

namespace {
volatile std::sig_atomic_t gStop = 0;
void OnSignal(int) { gStop = 1; }

int Usage() {
    std::fprintf(stderr,
                 "usage: fake-data-host [--port N] [--root DIR] [--community-db FILE] [--get-key KEY] [--post-key KEY]\n");
    return 2;
}

// getKey and postKey of a CommunityConfig asset, when there is one.
void ReadKeys(const std::filesystem::path& file, std::string& getKey, std::string& postKey) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return;
    auto j = nlohmann::json::parse(in, nullptr, false);
    if (!j.is_object()) return;
    if (getKey.empty() && j.value("getKey", nlohmann::json()).is_string()) getKey = j["getKey"];
    if (postKey.empty() && j.value("postKey", nlohmann::json()).is_string()) postKey = j["postKey"];
}
}  // namespace

int main(int argc, char** argv) {
    int port = 0;
    std::string root, communityDb, getKey, postKey;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--port" && i + 1 < argc) {
            char* end = nullptr;
            long v = std::strtol(argv[++i], &end, 10);
            if (!end || *end || v < 0 || v > 65535) return Usage();
            port = static_cast<int>(v);
        } else if (a == "--root" && i + 1 < argc) {
            root = argv[++i];
        } else if (a == "--community-db" && i + 1 < argc) {
            communityDb = argv[++i];
        } else if (a == "--get-key" && i + 1 < argc) {
            getKey = argv[++i];
        } else if (a == "--post-key" && i + 1 < argc) {
            postKey = argv[++i];
        } else {
            return Usage();
        }
    }
    if (!root.empty() && !std::filesystem::is_directory(root)) {
        std::fprintf(stderr, "fake-data-host: no such folder: %s\n", root.c_str());
        return 1;
    }

    support::FakeDataHost host(root);
    size_t packed = 0;
    if (!root.empty() && std::filesystem::is_directory(std::filesystem::path(root) / "content"))
        packed = host.AddPackDirectory((std::filesystem::path(root) / "content").string());
    // Without a catalogue of its own, the built-in one stands in, so a checkout's assets/ serves as is.
    namespace fs = std::filesystem;
    if (!root.empty() && !fs::exists(fs::path(root) / "data/my_data.xml") &&
        fs::is_regular_file(fs::path(root) / "data/my_data_android.xml")) {
        std::ifstream in(fs::path(root) / "data/my_data_android.xml", std::ios::binary);
        std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto modified = std::chrono::file_clock::to_sys(fs::last_write_time(fs::path(root) / "data/my_data_android.xml"));
        host.SetCatalogue(std::move(xml), support::FakeDataHost::HttpDate(
                                              std::chrono::duration_cast<std::chrono::seconds>(modified.time_since_epoch()).count()));
    }
    if (!root.empty()) ReadKeys(fs::path(root) / "config/CommunityConfig.json", getKey, postKey);
    if (communityDb.empty()) communityDb = root.empty() ? ":memory:" : (fs::path(root) / "community.sqlite").string();
    support::FakeCommunityService community(communityDb, getKey, postKey, [&host] { return host.Url(); });
    if (!community.Ok()) {
        std::fprintf(stderr, "fake-data-host: community store %s: %s\n", communityDb.c_str(), community.Error().c_str());
        return 1;
    }
    community.MountOn(host);
    if (!host.Start(port)) {
        std::fprintf(stderr, "fake-data-host: cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::printf("%s\n", host.Url().c_str());
    std::printf("host name %s; catalogue %s; content packs %s (%zu files)\n", host.HostName().c_str(),
                support::FakeDataHost::kCataloguePath, support::FakeDataHost::kPackCataloguePath, packed);
    std::printf("community service below /<folder>/uploader/, %zu pictures in the own folder, store %s\n",
                community.Count("classic-coloring-velmo-dorsel-data"), communityDb.c_str());
    std::fflush(stdout);
    while (!gStop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    community.Release();
    host.Stop();
    return 0;
}
