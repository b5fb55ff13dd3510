/*
 * Decides whether ids, picture names and URLs have an accepted form, and encodes, redacts and
 * parses text for the service. The functions share no state and report bad input through false or
 * 0 instead of throwing an error of their own. IsPictureId hands the part after the category to
 * IsSafeId, and IsFetchableUrl relies on the loopback test for plain http.
 */
#include "game/community/CommunityChecks.h"

#include <cctype>
#include <charconv>
#include <climits>

namespace game::community {

namespace {

bool IsIdChar(char c) {
    // The cast matters: isalnum is undefined for negative values, which a plain char can hold for
    // bytes above 127.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-';
}

// Lowers only s, so prefix must be passed in lower case.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

bool IsLoopbackHost(std::string_view authority) {
    // Drop a port; "[::1]:8080" keeps its brackets.
    std::string_view host = authority;
    if (!host.empty() && host.front() == '[') {
        auto close = host.find(']');
        if (close == std::string_view::npos) return false;
        std::string_view rest = host.substr(close + 1);
        // After the closing bracket only a port may follow, so "[::1]x" is refused.
        if (!rest.empty() && rest.front() != ':') return false;
        host = host.substr(0, close + 1);
    } else if (auto colon = host.find(':'); colon != std::string_view::npos) {
        host = host.substr(0, colon);
    }
    // Compares the whole host, so "localhost.example" does not pass, and neither does "LOCALHOST".
    return host == "127.0.0.1" || host == "[::1]" || host == "localhost";
}

}  // namespace

bool CommunityChecks::IsSafeId(std::string_view id) {
    if (id.empty() || id.size() > 128 || id == "." || id == "..") return false;
    for (char c : id)
        if (!IsIdChar(c)) return false;
    return true;
}

bool CommunityChecks::IsPictureId(std::string_view id) {
    // Splits at the first underscore, and the name may hold more: "12_1_color" gives category "12"
    // and name "1_color". "_color" fails for its missing category and "12_" for its empty name.
    auto underscore = id.find('_');
    if (underscore == 0 || underscore == std::string_view::npos) return false;
    for (size_t i = 0; i < underscore; ++i)
        if (!std::isdigit(static_cast<unsigned char>(id[i]))) return false;
    return IsSafeId(id.substr(underscore + 1));
}

bool CommunityChecks::IsFetchableUrl(std::string_view url, bool allowLoopbackHttp) {
    if (url.size() > 2048) return false;
    for (char c : url) {
        auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f || c == '\\') return false;
    }
    std::string_view rest;
    bool plainHttp = false;
    if (StartsWithNoCase(url, "https://")) {
        rest = url.substr(8);
    } else if (StartsWithNoCase(url, "http://")) {
        rest = url.substr(7);
        plainHttp = true;
    } else {
        return false;
    }
    auto pathStart = rest.find_first_of("/?#");
    // The authority ends at the first slash, question mark or hash. When none is found, npos makes
    // substr take the whole rest.
    std::string_view authority = rest.substr(0, pathStart);
    // Text before an @ is user information and the real host follows it, so such an authority is
    // refused before the host is looked at.
    if (authority.empty() || authority.find('@') != std::string_view::npos) return false;
    if (plainHttp && !(allowLoopbackHttp && IsLoopbackHost(authority))) return false;
    if (pathStart == std::string_view::npos) return true;
    std::string_view path = rest.substr(pathStart);
    // Dots in the query or fragment are not path segments and stay out of the check below.
    path = path.substr(0, path.find_first_of("?#"));
    size_t start = 0;
    // For "/a/../b" the segments are "", "a" and "..", where it stops with false. The test is <=
    // so that an empty path or the empty piece after a last slash is still a valid start.
    while (start <= path.size()) {
        auto end = path.find('/', start);
        std::string_view segment = path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (segment == "." || segment == "..") return false;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return true;
}

std::string CommunityChecks::EncodeQueryValue(std::string_view value) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    for (char c : value) {
        auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += c;
        } else {
            out += '%';
            // The high four bits come first, then the low four: a space, 0x20, becomes "%20".
            out += hex[u >> 4];
            out += hex[u & 15];
        }
    }
    return out;
}

std::string CommunityChecks::RedactKeys(std::string_view url) {
    static constexpr std::string_view kKey = "secret_key=";
    std::string out;
    size_t pos = 0;
    while (true) {
        auto hit = url.find(kKey, pos);
        if (hit == std::string_view::npos) break;
        out.append(url.substr(pos, hit - pos + kKey.size()));
        out += "<redacted>";
        auto end = url.find_first_of("&#", hit + kKey.size());
        // Resumes at the & or # itself, so the delimiter is copied: "secret_key=abc&x=1" becomes
        // "secret_key=<redacted>&x=1".
        pos = end == std::string_view::npos ? url.size() : end;
    }
    out.append(url.substr(pos));
    return out;
}

int CommunityChecks::ParseCount(std::string_view text) {
    auto isBlank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    bool negative = false;
    // The sign is taken off by hand because from_chars does not accept a plus. The digit test that
    // follows then rejects a second sign, as in "+-5".
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front()))) return 0;
    long long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Requires the digits to reach the end, so "12abc" gives 0, as does a number too large for
    // long long.
    if (ec != std::errc() || end != text.data() + text.size()) return 0;
    if (negative) value = -value;
    // The range is tested after the sign is applied, which lets -2147483648 through although its
    // positive form does not fit an int.
    if (value < INT_MIN || value > INT_MAX) return 0;
    return static_cast<int>(value);
}

}  // namespace game::community
