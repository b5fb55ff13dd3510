/*
 * Works out facts about a published picture from its stored record. The id and file name are cut
 * from the URL path on each call, so a changed url shows at once. The edition is kept as a row of
 * flags, which SetHub writes and HubOf turns back into one value.
 */
#include "game/community/UploadedFile.h"

#include <string_view>

#include "game/community/CommunityChecks.h"

namespace game::community {

namespace {

// Walks the path from its end: in "a/12_1_color/77.png" a search for "_color" passes "77.png" and
// returns "12_1_color". The test for end == 0 matters when url starts with "/", since end - 1
// would wrap round and the search would start over without end.
std::string LastSegmentWith(const std::string& url, std::string_view needle) {
    size_t end = url.size();
    while (true) {
        size_t slash = end == 0 ? std::string::npos : url.rfind('/', end - 1);
        size_t start = slash == std::string::npos ? 0 : slash + 1;
        std::string segment = url.substr(start, end - start);
        if (segment.find(needle) != std::string::npos) return segment;
        if (slash == std::string::npos) return "";
        end = slash;
    }
}

}  // namespace

int UploadedFile::GetLikes() const { return CommunityChecks::ParseCount(likes); }

Hub UploadedFile::HubOf() const {
    if (isCrossHubVelmoDorsel) return Hub::Dorsel;
    if (isCrossHubVelmoNimra) return Hub::Nimra;
    if (isCrossHubVelmoQuabel) return Hub::Quabel;
    if (isCrossHubVelmoTavrin) return Hub::Tavrin;
    if (isCrossHubVelmoWendrit) return Hub::Wendrit;
    if (isCrossHubVelmoTorvik) return Hub::Torvik;
    if (isCrossHubOstrel3D) return Hub::Ostrel3D;
    if (isCrossHubVelmoQuabel3D) return Hub::Quabel3D;
    return Hub::Own;
}

// Writes all eight flags, so at most one stays set and Hub::Own clears them all.
void UploadedFile::SetHub(Hub hub) {
    isCrossHubVelmoDorsel = hub == Hub::Dorsel;
    isCrossHubVelmoNimra = hub == Hub::Nimra;
    isCrossHubVelmoQuabel = hub == Hub::Quabel;
    isCrossHubVelmoTavrin = hub == Hub::Tavrin;
    isCrossHubVelmoWendrit = hub == Hub::Wendrit;
    isCrossHubVelmoTorvik = hub == Hub::Torvik;
    isCrossHubOstrel3D = hub == Hub::Ostrel3D;
    isCrossHubVelmoQuabel3D = hub == Hub::Quabel3D;
}

std::string UploadedFile::GetPictureId() const {
    if (url.empty()) return "";
    return LastSegmentWith(url, "_color");
}

std::string UploadedFile::GetFileName(bool removeExtension) const {
    if (url.empty()) return "";
    std::string name = LastSegmentWith(url, ".png");
    if (removeExtension) {
        auto dot = name.rfind('.');
        if (dot != std::string::npos) name.erase(dot);
    }
    return name;
}

}  // namespace game::community
