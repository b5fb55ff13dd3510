/*
 * Sends all reports through one private writer, then logs them at a level that matches their kind.
 * The terminate handler is a plain function without an object, so it finds its reporter and the
 * handler it replaced through two file-level pointers.
 */
#include "engine/services/DesktopCrashReports.h"

#include <cstdlib>
#include <exception>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/services/JsonLines.h"

namespace engine {

namespace {
DesktopCrashReports* g_reporter = nullptr;
std::terminate_handler g_previous = nullptr;

void OnTerminate() {
    std::string what = "unknown";
    // Null when std::terminate was called with no exception being handled; the text then stays
    // "unknown".
    if (auto e = std::current_exception()) {
        try {
            // Rethrowing is how the stored exception's type and text are reached.
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            what = ex.what();
        } catch (...) {
            what = "non-standard exception";
        }
    }
    if (g_reporter) g_reporter->WriteCrash(what);
    if (g_previous) g_previous();
    // Reached when there was no previous handler or it returned; a terminate handler must not
    // return.
    std::abort();
}
}  // namespace

DesktopCrashReports::DesktopCrashReports(const ServicesSettings& s) : file_(s.crashFile) {}

DesktopCrashReports::~DesktopCrashReports() {
    if (installed_ && g_reporter == this) {
        std::set_terminate(g_previous);
        g_reporter = nullptr;
    }
}

std::string DesktopCrashReports::filePath() const { return JsonLines::PathOf(file_); }

void DesktopCrashReports::SetUncaughtExceptionsFatal(bool on) {
    // A second "on" for the same object must not install again: g_previous would become
    // OnTerminate itself, and the handler would call itself without end.
    if (on && !installed_) {
        g_reporter = this;
        g_previous = std::set_terminate(OnTerminate);
        installed_ = true;
    } else if (!on && installed_) {
        std::set_terminate(g_previous);
        if (g_reporter == this) g_reporter = nullptr;
        installed_ = false;
    }
    Log::Info(std::string("[Crash Reports] Uncaught exceptions fatal: ") + (on ? "True" : "False"));
}

void DesktopCrashReports::Write(const char* kind, const std::string& message) {
    OrderedJson record;
    record["time"] = Clock::Get().UtcNow().ToString();
    record["kind"] = kind;
    record["message"] = message;
    JsonLines::Append(file_, record);
}

void DesktopCrashReports::LogMessage(const std::string& message) {
    Write("log", message);
    Log::Info("[Crash Reports] " + message);
}

void DesktopCrashReports::RecordError(const std::string& message) {
    Write("error", message);
    Log::Warning("[Crash Reports] Non-fatal: " + message);
}

void DesktopCrashReports::WriteCrash(const std::string& what) {
    Write("fatal", what);
    Log::Error("[Crash Reports] Fatal: " + what);
}

}  // namespace engine
