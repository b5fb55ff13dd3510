#pragma once
// The desktop's crash reports: one JSON line per report in the data folder, and in the log. With
// uncaught exceptions fatal, std::terminate first writes a crash note with the exception's text.
#include <string>

#include "engine/services/CrashReports.h"
#include "engine/services/ServicesSettings.h"

namespace engine {

class DesktopCrashReports : public CrashReports {
public:
    explicit DesktopCrashReports(const ServicesSettings& settings);
    ~DesktopCrashReports() override;
    void SetUncaughtExceptionsFatal(bool on) override;
    void LogMessage(const std::string& message) override;
    void RecordError(const std::string& message) override;
    std::string filePath() const;

    // The note the terminate handler writes; public so it can be tested without dying.
    void WriteCrash(const std::string& what);

private:
    void Write(const char* kind, const std::string& message);
    std::string file_;
    bool installed_ = false;
};

}  // namespace engine
