#include "engine/core/Check.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace engine::check_detail {

namespace {
// The build may hand the compiler absolute or relative paths; the place reads from the repository root.
std::string_view Place(std::string_view file) {
    size_t best = std::string_view::npos;
    for (std::string_view root : {"engine/", "game/", "tests/", "apps/", "bench/"}) {
        if (file.substr(0, root.size()) == root) return file;
        size_t at = file.find("/" + std::string(root));
        if (at < best) best = at;
    }
    return best == std::string_view::npos ? file : file.substr(best + 1);
}
}  // namespace

void Fail(const char* tag, const std::string& message, const char* condition, const char* file, int line) {
    std::string text = std::string(tag) + " " + (message.empty() ? "Broken precondition" : message) + " (" +
                       condition + ") at " + std::string(Place(file)) + ":" + std::to_string(line);
    Log::Error(text);
#ifdef VELMO_CHECK_ABORT
    std::abort();
#endif
}

}  // namespace engine::check_detail
