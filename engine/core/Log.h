#pragma once
// Log with levels and sinks. Messages carry their component's bracketed tag at the front
// ("[Xml Loader] ..."); the in-memory sink keeps recent lines for tests and scripts.
#include <cstdint>
#include <deque>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

const char* LogLevelName(LogLevel level);

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view line) = 0;
};

class StdoutLogSink : public LogSink {
public:
    void Write(LogLevel level, std::string_view line) override;
};

class FileLogSink : public LogSink {
public:
    explicit FileLogSink(const std::string& path);
    bool IsOpen() const { return out_.is_open(); }
    void Write(LogLevel level, std::string_view line) override;

private:
    std::ofstream out_;
};

// Keeps the most recent lines; every line also gets a running sequence number so a reader can ask
// for "lines since N" even after old ones were dropped.
class MemoryLogSink : public LogSink {
public:
    explicit MemoryLogSink(size_t capacity = 20000) : capacity_(capacity) {}
    void Write(LogLevel level, std::string_view line) override;

    struct Line {
        uint64_t seq;
        LogLevel level;
        std::string text;
    };
    std::vector<Line> Lines() const;
    std::vector<std::string> Texts() const;
    // True when a line with seq >= fromSeq contains text.
    bool Contains(std::string_view text, uint64_t fromSeq = 0) const;
    size_t Count(std::string_view text) const;
    uint64_t NextSeq() const;
    void Clear();

private:
    mutable std::mutex mutex_;
    size_t capacity_;
    uint64_t next_ = 0;
    std::deque<Line> lines_;
};

class Log {
public:
    // The message goes out as Clean(message, kMaxLineBytes).
    static void Write(LogLevel level, std::string_view message);
    // text with control characters as escapes ("\n", "\x1b"), cut to maxBytes (on a UTF-8
    // boundary) with a note of how much was cut.
    static std::string Clean(std::string_view text, size_t maxBytes);
    static constexpr size_t kMaxLineBytes = 4096;
    static void Debug(std::string_view m) { Write(LogLevel::Debug, m); }
    static void Info(std::string_view m) { Write(LogLevel::Info, m); }
    static void Warning(std::string_view m) { Write(LogLevel::Warning, m); }
    static void Error(std::string_view m) { Write(LogLevel::Error, m); }

    static void AddSink(std::shared_ptr<LogSink> sink);
    static void RemoveSink(const std::shared_ptr<LogSink>& sink);
    static void SetStdout(bool on);
    static void SetMinLevel(LogLevel level);
    static LogLevel MinLevel();
    // Always present: the in-memory sink used by tests and by scripts' until-log.
    static MemoryLogSink& Memory();
};

}  // namespace engine
