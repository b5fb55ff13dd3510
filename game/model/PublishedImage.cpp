/*
 * Derives names from an upload address by splitting it at slashes and searching the segments from
 * last to first.
 */
#include "game/model/PublishedImage.h"

#include <vector>

namespace game::model {

namespace {

// Empty parts are kept: "a//b" gives three parts, and an empty text gives one empty part.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return parts;
}

std::string LastSegmentWith(const std::string& url, const std::string& needle) {
    auto parts = Split(url, '/');
    for (auto it = parts.rbegin(); it != parts.rend(); ++it)
        if (it->find(needle) != std::string::npos) return *it;
    return "";
}

}  // namespace

std::string PublishedImage::GetPictureId() const {
    return LastSegmentWith(url, "_color");
}

std::string PublishedImage::GetFileName() const {
    std::string segment = LastSegmentWith(url, ".png");
    // "pic.v2.png" gives "pic"; an empty segment has no dot, so substr takes all of it and stays
    // empty.
    return segment.substr(0, segment.find('.'));
}

}  // namespace game::model
