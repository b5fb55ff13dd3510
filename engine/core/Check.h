#pragma once
// Checked preconditions at the engine's public entry points. A broken one (an index out of range, a
// node used after its scene went) is logged with the caller's tag and its file:line, then the caller's
// failure path runs instead of undefined behaviour:
//
//   VELMO_CHECK(i < children_.size(), "[Node]", return nullptr);
//   VELMO_CHECK_MSG(i < n, "[Mesh]", name_ + ": index out of range", return false);  // message built on failure only
//
// A build with VELMO_CHECK_ABORT=ON aborts at the first broken check instead, for a debugger.
#include <string>

namespace engine::check_detail {
[[gnu::cold]] void Fail(const char* tag, const std::string& message, const char* condition, const char* file,
                        int line);
}

#define VELMO_CHECK_MSG(condition, tag, message, onFailure)                               \
    do {                                                                                  \
        if (!(condition)) [[unlikely]] {                                                  \
            ::engine::check_detail::Fail(tag, message, #condition, __FILE__, __LINE__);   \
            onFailure;                                                                    \
        }                                                                                 \
    } while (0)
#define VELMO_CHECK(condition, tag, onFailure) VELMO_CHECK_MSG(condition, tag, std::string(), onFailure)
