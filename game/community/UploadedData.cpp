/*
 * Turns a listing reply into a list of files and arranges that list in one of two orders. Parse
 * keeps the entries whose URL passes IsUsableFileUrl, and the sort methods then rearrange files in
 * place. Both sorts draw their random numbers through a Range, so a caller that supplies its own
 * can make the order repeatable. SortFilesByHubs also shortens the list, while SortFilesBy3 keeps
 * every entry.
 */
#include "game/community/UploadedData.h"

#include <algorithm>
#include <deque>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "game/community/CommunityChecks.h"
#include "game/utils/ListExtensions.h"

namespace game::community {

namespace {

UploadedData::Range OrDefault(const UploadedData::Range& range) {
    if (range) return range;
    return [](int lo, int hi) { return engine::Random::Range(lo, hi); };
}

// Forward Fisher-Yates: element i swaps with one drawn from i..count-1.
void ShuffleFiles(std::vector<UploadedFile>& files, const UploadedData::Range& range) {
    const int count = static_cast<int>(files.size());
    // The upper bound is exclusive, so count lets the last element be drawn, and i itself may be
    // drawn, which leaves it in place. Lists of zero or one element draw nothing.
    for (int i = 0; i < count - 1; ++i) std::swap(files[i], files[range(i, count)]);
}

// Fractions are cut off, so 3.9 becomes "3". The bounds keep the cast from double defined, and NaN
// fails both comparisons; such values, like any other JSON type, give an empty text.
std::string CountText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return std::to_string(value.get<long long>());
    if (value.is_number_float()) {
        double v = value.get<double>();
        if (v > -2e9 && v < 2e9) return std::to_string(static_cast<long long>(v));
    }
    return "";
}

}  // namespace

// With 9 Own, 2 Quabel3D and 1 Quabel, the single round gives 4 Own, 2 Quabel3D, 4 Own, 1 Quabel,
// and the ninth Own is dropped. With fewer than four Own the list ends up empty.
void UploadedData::SortFilesByHubs(const Range& rangeIn) {
    const Range range = OrDefault(rangeIn);
    utils::ListExtensions::Shuffle(files, range);

    std::map<Hub, std::deque<UploadedFile>> queues;
    for (auto& f : files) {
        Hub hub = f.HubOf();
        if (hub != Hub::Dorsel) queues[hub].push_back(std::move(f));
    }
    std::vector<UploadedFile> result;
    auto size = [&](Hub h) { return queues[h].size(); };
    // Takes up to n and stops at an empty queue, so a hub that has run out shortens the round
    // without ending it.
    auto take = [&](Hub h, size_t n) {
        auto& q = queues[h];
        for (; n > 0 && !q.empty(); --n) {
            result.push_back(std::move(q.front()));
            q.pop_front();
        }
    };
    auto takeOwnIfFour = [&] {
        if (size(Hub::Own) >= 4) take(Hub::Own, 4);
    };
    // The loop ends because each pass uses up at least four Own: if neither optional block above
    // it ran, the first unconditional takeOwnIfFour still finds four.
    while (size(Hub::Own) >= 4) {
        if (size(Hub::Quabel3D) >= 2) {
            take(Hub::Own, 4);
            take(Hub::Quabel3D, 2);
        }
        if (size(Hub::Torvik) >= 1 && size(Hub::Ostrel3D) >= 1) {
            takeOwnIfFour();
            take(Hub::Ostrel3D, 1);
            take(Hub::Torvik, 1);
        }
        takeOwnIfFour();
        take(Hub::Quabel, 1);
        take(Hub::Nimra, 1);
        takeOwnIfFour();
        take(Hub::Tavrin, 1);
        take(Hub::Wendrit, 1);
    }
    files = std::move(result);
}

void UploadedData::SortFilesBy3(const Range& rangeIn) {
    const Range range = OrDefault(rangeIn);
    std::stable_sort(files.begin(), files.end(),
                     [](const UploadedFile& a, const UploadedFile& b) { return a.GetLikes() > b.GetLikes(); });
    const size_t n = files.size();
    // The remainder goes to the top third first, then to the middle: 7 files split into 3, 2, 2
    // and 8 into 3, 3, 2.
    const size_t topCount = n / 3 + (n % 3 > 0 ? 1 : 0);
    const size_t middleCount = n / 3 + (n % 3 == 2 ? 1 : 0);
    std::vector<UploadedFile> top(files.begin(), files.begin() + topCount);
    std::vector<UploadedFile> middle(files.begin() + topCount, files.begin() + topCount + middleCount);
    std::vector<UploadedFile> bottom(files.begin() + topCount + middleCount, files.end());
    // The order of the three shuffles decides which draws each third gets, so swapping them
    // changes the result for a repeatable range.
    ShuffleFiles(bottom, range);
    ShuffleFiles(middle, range);
    ShuffleFiles(top, range);
    std::vector<UploadedFile>* thirds[3] = {&top, &middle, &bottom};
    size_t next[3] = {0, 0, 0};
    // The split sizes match this reading exactly: with 8 files, top serves positions 0, 3, 6,
    // middle 1, 4, 7 and bottom 2, 5, so no index runs past its third.
    for (size_t i = 0; i < n; ++i) {
        size_t t = i % 3;
        files[i] = std::move((*thirds[t])[next[t]++]);
    }
}

bool UploadedData::IsUsableFileUrl(const std::string& url, bool allowLoopbackHttp) {
    if (!CommunityChecks::IsFetchableUrl(url, allowLoopbackHttp)) return false;
    // A temporary UploadedFile is used so that the ids are cut from the URL by the same accessors
    // that later users of the entry call.
    UploadedFile f;
    f.url = url;
    std::string fileName = f.GetFileName(false);
    return CommunityChecks::IsPictureId(f.GetPictureId()) && CommunityChecks::IsSafeId(fileName) &&
           fileName.size() > 4 && fileName.compare(fileName.size() - 4, 4, ".png") == 0 &&
           CommunityChecks::IsSafeId(f.GetFileName(true));
}

std::shared_ptr<UploadedData> UploadedData::Parse(const std::string& body, const ParseRules& rules,
                                                  std::string* error, size_t* dropped) {
    auto fail = [&](std::string why) -> std::shared_ptr<UploadedData> {
        if (error) *error = std::move(why);
        return nullptr;
    };
    if (dropped) *dropped = 0;
    // With exceptions turned off, malformed text yields a discarded value, which the next line
    // tests.
    nlohmann::json doc = nlohmann::json::parse(body, nullptr, false);
    if (doc.is_discarded()) return fail("the reply is not JSON");
    if (!doc.is_object()) return fail("the reply is not a JSON object");
    auto it = doc.find("files");
    if (it == doc.end() || !it->is_array()) return fail("the reply has no \"files\" list");

    auto data = std::make_shared<UploadedData>();
    for (const auto& entry : *it) {
        // The contains test must precede the lookup, since operator[] on a const JSON object
        // requires the key to exist.
        const nlohmann::json* url = entry.is_object() && entry.contains("url") ? &entry["url"] : nullptr;
        if (!url || !url->is_string() || !IsUsableFileUrl(url->get<std::string>(), rules.allowLoopbackHttp)) {
            if (dropped) ++*dropped;
            continue;
        }
        UploadedFile f;
        f.url = url->get<std::string>();
        if (entry.contains("likes")) f.likes = CountText(entry["likes"]);
        if (entry.contains("dislikes")) f.dislikes = CountText(entry["dislikes"]);
        data->files.push_back(std::move(f));
    }
    // A valid reply with no usable entries gives a non-null object with an empty list. error is
    // written on failure alone, so the returned pointer is what tells success.
    return data;
}

}  // namespace game::community
