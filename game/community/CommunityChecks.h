#pragma once
// Checks and encodings for what crosses the community service's wire. Ids and URLs come from other
// players through the service, so each is checked before it is sent, fetched or becomes a path.
#include <string>
#include <string_view>

namespace game::community {

class CommunityChecks {
public:
    // 1 to 128 of A-Z a-z 0-9 . _ -, and neither "." nor "..": a user id, a file name, a folder.
    static bool IsSafeId(std::string_view id);
    // "<category digits>_<picture name>", the name a safe id ("12_1_color").
    static bool IsPictureId(std::string_view id);
    // An absolute https URL (or http to 127.0.0.1, ::1 or localhost when allowed) without control
    // characters, spaces, backslashes or "." / ".." path segments.
    static bool IsFetchableUrl(std::string_view url, bool allowLoopbackHttp);

    // Percent-encoding of a query value: RFC 3986 unreserved characters stay, every other byte is
    // %XX. Well-formed ids encode to themselves.
    static std::string EncodeQueryValue(std::string_view value);
    // The URL with the value of every "secret_key=" replaced, for log lines.
    static std::string RedactKeys(std::string_view url);

    // A count as the service sends it: optional blanks and sign, decimal digits, in int range;
    // anything else is 0.
    static int ParseCount(std::string_view text);
};

}  // namespace game::community
