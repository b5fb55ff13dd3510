#pragma once
// Editor values of the community service ("CommunityConfig"): the data folders of this edition and
// its siblings, which sibling lists join the menu gallery, the two service keys, time-outs and caps.
// The host and scheme are the data host's (HostsConfig).
#include <cstdint>
#include <string>

namespace game::community {

struct CommunityConfig {
    // Whole seconds: the listing requests, the like service, the upload.
    int timeout = 4;
    int likerTimeout = 5;
    int uploadTimeout = 6;
    // Every request: seconds to connect, and the stall limit (below 1 byte a second for that long).
    int connectTimeout = 4;
    int lowSpeedSeconds = 8;

    bool useCrossHubQuabel = false;
    bool useCrossHubDorsel = false;
    bool useCrossHubNimra = false;
    bool useCrossHubTavrin = false;
    bool useCrossHubWendrit = false;
    bool useCrossHubTorvik = false;
    bool useCrossHubOstrel3D = false;
    bool useCrossHubVelmoQuabel3D = false;

    std::string dataVelmoQuabel = "classic-coloring-velmo-quabel-data";
    std::string dataVelmoDorsel = "classic-coloring-velmo-dorsel-data";
    std::string dataVelmoNimra = "velmo-nimra-data";
    std::string dataVelmoTavrin = "classic-coloring-velmo-tavrin-data";
    std::string dataVelmoWendrit = "classic-coloring-velmo-wendrit-data";
    std::string dataVelmoTorvik = "classic-coloring-velmo-torvik-data";
    std::string dataOstrel3D = "ostrel-3d-coloring-book-data";
    std::string dataVelmoQuabel3D = "velmo-quabel-3d-coloring-room-data";

    // 10 ASCII letters and digits each; the wire carries only their MD5 digests.
    std::string getKey;
    std::string postKey;

    // Listed image URLs must be https; this also lets http through when the host is loopback
    // (tests and a local community on the fake host).
    bool allowLoopbackHttp = false;

    // Caps on what the service may send: a listing or a like reply, an image, its decoded size.
    uint64_t maxListingBytes = 1u << 20;
    uint64_t maxImageBytes = 8u << 20;
    uint64_t maxImagePixels = 4096u * 4096u;

    // The request lines an editor build logs (URLs with the key redacted, reply bodies).
    bool debugLog = false;

    static inline auto Fields();  // in game/community/CommunityConfig.cpp
};

}  // namespace game::community
