#pragma once
// Screens that tests render, written where a person can look at them: $VELMO_UI_SHOTS when set,
// else the test's temporary folder.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "engine/platform/ImageFile.h"

namespace testsupport {

inline std::string ShotPath(const std::string& name) {
    const char* dir = std::getenv("VELMO_UI_SHOTS");
    return (dir && *dir ? std::string(dir) + "/" : ::testing::TempDir()) + name;
}

inline bool SaveShot(const engine::Image& image, const std::string& name) {
    return engine::ImageFile::SavePng(image, ShotPath(name));
}

}  // namespace testsupport
