/*
 * Turns command-line words into an Options value, or into one error message. Parse walks the
 * arguments once from left to right, with a small helper that consumes an option's value, and
 * strict number parsers that refuse trailing characters. Limits that depend on two options are
 * checked after the walk.
 */
#include "engine/backend/Options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {
// The whole string must be a number: "12s" stops at 's' and fails. An overflowing value becomes
// infinite and is refused with "inf" and "nan".
bool ParseDouble(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return !s.empty() && end && *end == '\0' && std::isfinite(out);
}
// from_chars skips no blanks and takes no plus sign, so " 5" and "+5" fail, as does a number too
// large for 64 bits.
bool ParseInt(const std::string& s, int64_t& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}
}  // namespace

const char* Options::Usage() {
    return "usage: velmodorsel [--headless] [--data-dir DIR] [--config FILE] [--screen WxH] "
           "[--seconds S | --frames N] [--script FILE] [--log FILE] [--scene NAME]";
}

// A repeated option overwrites the earlier value. --help only sets a flag, so a bad option after
// it still makes the parse fail.
std::optional<Options> Options::Parse(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) {
                error = "option " + a + " needs a value";
                return false;
            }
            // Moving i past the value keeps the loop from reading it as an option. The word is
            // taken as it stands, even if it starts with dashes.
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
            // An empty name would quietly fall back to the player's real data folder.
            if (o.dataDir.empty()) {
                error = "--data-dir wants a folder";
                return std::nullopt;
            }
        } else if (a == "--config") {
            if (!value(o.configFile)) return std::nullopt;
        } else if (a == "--script") {
            if (!value(o.scriptFile)) return std::nullopt;
        } else if (a == "--log") {
            if (!value(o.logFile)) return std::nullopt;
            if (o.logFile.empty()) {
                error = "--log wants a file";
                return std::nullopt;
            }
        } else if (a == "--scene") {
            if (!value(o.scene)) return std::nullopt;
            if (o.scene.empty()) {
                error = "--scene wants a scene name";
                return std::nullopt;
            }
        } else if (a == "--screen") {
            if (!value(v)) return std::nullopt;
            size_t x = v.find('x');
            int64_t w = 0, h = 0;
            // Splits at the first 'x': "720x1280" gives 720 and 1280, while "720x12x8" fails
            // because "12x8" is not a whole number. The range is checked in 64 bits, so the casts
            // to int below cannot lose anything.
            if (x == std::string::npos || !ParseInt(v.substr(0, x), w) || !ParseInt(v.substr(x + 1), h) || w < 64 ||
                h < 64 || w > 8192 || h > 8192) {
                error = "--screen wants WxH with sides from 64 to 8192, got '" + v + "'";
                return std::nullopt;
            }
            o.width = static_cast<int>(w);
            o.height = static_cast<int>(h);
        } else if (a == "--seconds") {
            if (!value(v)) return std::nullopt;
            if (!ParseDouble(v, o.seconds) || o.seconds < 0) {
                error = "--seconds wants a number of seconds, got '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--frames") {
            if (!value(v)) return std::nullopt;
            if (!ParseInt(v, o.frames) || o.frames < 0) {
                error = "--frames wants a whole number, got '" + v + "'";
                return std::nullopt;
            }
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    // Negative still means "not given" here, since both options refuse negative values; an
    // explicit 0 counts as given.
    if (o.seconds >= 0 && o.frames >= 0) {
        error = "--seconds and --frames cannot be used together";
        return std::nullopt;
    }
    return o;
}

}  // namespace engine
