#pragma once
// A community listing and the two orders the client puts it in: the menu mix of own and sibling
// pictures (SortFilesByHubs) and the likes-ranked order of the community dialogs (SortFilesBy3).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/community/UploadedFile.h"

namespace game::community {

struct UploadedData {
    std::vector<UploadedFile> files;

    // A uniform int in [lo, hi); engine::Random when empty.
    using Range = std::function<int(int lo, int hi)>;

    // Shuffles, then takes rounds of four own pictures with sibling pictures between them while at
    // least four own ones are left; the rest is dropped. Pictures flagged as this edition's own
    // folder seen through a sibling list never join.
    void SortFilesByHubs(const Range& range = {});
    // Most liked first, cut into thirds, each third shuffled, then read top, middle, bottom in turn.
    void SortFilesBy3(const Range& range = {});

    struct ParseRules {
        bool allowLoopbackHttp = false;
    };
    // A listing reply: a JSON object whose "files" is an array. Entries without a string "url", or
    // whose URL is not fetchable or carries no well-formed picture id and "<id>.png" file name,
    // are dropped (counted in dropped). likes and dislikes may be strings or numbers. Null (with
    // the reason in error) for anything that is not such an object.
    static std::shared_ptr<UploadedData> Parse(const std::string& body, const ParseRules& rules,
                                               std::string* error = nullptr, size_t* dropped = nullptr);
    // The checks Parse applies to one entry's URL.
    static bool IsUsableFileUrl(const std::string& url, bool allowLoopbackHttp);
};

}  // namespace game::community
