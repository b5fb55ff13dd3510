#pragma once
// Crash reporting: uncaught exceptions reported as fatal, and messages and non-fatal reports.
#include <string>

namespace engine {

class CrashReports {
public:
    virtual ~CrashReports() = default;
    virtual void SetUncaughtExceptionsFatal(bool on) = 0;
    virtual void LogMessage(const std::string& message) = 0;
    virtual void RecordError(const std::string& message) = 0;
};

}  // namespace engine
