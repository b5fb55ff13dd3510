// fake-data-host [--port N] [--root DIR]
// Serves the data host on 127.0.0.1 until interrupted, so the game can be pointed at it with
// --config. With --root, files below DIR are served as they are (DIR/data/my_data.xml is the
// picture catalogue, else DIR/data/my_data_android.xml stands in) and DIR/content/ is published as
// the content pack. "fake-data-host --root assets" serves a checkout's built-in data.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "tests/support/FakeDataHost.h"

namespace {
volatile std::sig_atomic_t gStop = 0;
void OnSignal(int) { gStop = 1; }

int Usage() {
    std::fprintf(stderr, "usage: fake-data-host [--port N] [--root DIR]\n");
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    int port = 0;
    std::string root;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--port" && i + 1 < argc) {
            char* end = nullptr;
            long v = std::strtol(argv[++i], &end, 10);
            if (!end || *end || v < 0 || v > 65535) return Usage();
            port = static_cast<int>(v);
        } else if (a == "--root" && i + 1 < argc) {
            root = argv[++i];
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
    if (!host.Start(port)) {
        std::fprintf(stderr, "fake-data-host: cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::printf("%s\n", host.Url().c_str());
    std::printf("host name %s; catalogue %s; content packs %s (%zu files)\n", host.HostName().c_str(),
                support::FakeDataHost::kCataloguePath, support::FakeDataHost::kPackCataloguePath, packed);
    std::fflush(stdout);
    while (!gStop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    host.Stop();
    return 0;
}
