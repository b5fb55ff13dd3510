#pragma once
// A fresh data folder with an empty preferences store for one test; Restart() saves the store and
// loads it back from its file the way a new process would.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"

class TempDataFolder {
public:
    TempDataFolder() {
        char tmpl[] = "/tmp/velmo-configs-XXXXXX";
        dir_ = mkdtemp(tmpl);
        engine::Files::SetDataFolder(dir_);
        Load();
    }
    ~TempDataFolder() {
        engine::Preferences::Reset();
        std::filesystem::remove_all(dir_);
    }
    void Restart() {
        ASSERT_TRUE(engine::Preferences::Save());
        Load();
    }
    const std::string& path() const { return dir_; }

private:
    void Load() {
        engine::Preferences::Reset();
        engine::Preferences::Load(dir_ + "/preferences.json");
    }
    std::string dir_;
};
