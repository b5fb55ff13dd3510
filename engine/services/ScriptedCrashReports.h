/*
 * Appends messages and errors to separate lists and remembers the latest fatal setting for a test
 * to read back. Order is kept within each list, but not between a message and an error.
 */
#pragma once
// Crash reports kept in memory, for tests.
#include <string>
#include <vector>

#include "engine/services/CrashReports.h"

namespace engine {

class ScriptedCrashReports : public CrashReports {
public:
    void SetUncaughtExceptionsFatal(bool on) override { fatal_ = on; }
    void LogMessage(const std::string& message) override { messages_.push_back(message); }
    void RecordError(const std::string& message) override { errors_.push_back(message); }

    bool uncaughtExceptionsFatal() const { return fatal_; }
    const std::vector<std::string>& messages() const { return messages_; }
    const std::vector<std::string>& errors() const { return errors_; }

private:
    bool fatal_ = false;
    std::vector<std::string> messages_, errors_;
};

}  // namespace engine
