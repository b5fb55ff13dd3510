/*
 * Makes a uniquely named directory and deletes it with its contents on destruction, so copying is
 * disabled: two owners would delete one path.
 */
#pragma once
// A fresh folder under /tmp for one test, removed afterwards.
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace testing_support {

class TempFolder {
public:
    TempFolder() {
        // A writable array, because mkdtemp replaces the X characters in place and returns this
        // same buffer.
        char tmpl[] = "/tmp/velmo-platform-XXXXXX";
        const char* made = ::mkdtemp(tmpl);
        path_ = made ? made : "/tmp/velmo-platform-fallback";
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& rel) const { return path_ + "/" + rel; }

private:
    std::string path_;
};

}  // namespace testing_support
