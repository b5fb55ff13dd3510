/*
 * Sends each log line through one cleaning step and then to a set of sinks that share a single
 * process-wide state. A line reaches the memory sink first, whatever its level; the minimum level
 * then decides whether the added sinks and the console get it. The sink list and console switch
 * are guarded by the state's mutex, while the memory sink has a lock of its own.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace engine {

namespace {
struct LogState {
    std::mutex mutex;
    std::vector<std::shared_ptr<LogSink>> sinks;
    // Kept apart from sinks so SetStdout can switch it without touching the list.
    std::shared_ptr<StdoutLogSink> stdoutSink = std::make_shared<StdoutLogSink>();
    bool stdoutOn = true;
    // Atomic, so Write can test the level without taking the mutex.
    std::atomic<int> minLevel{static_cast<int>(LogLevel::Info)};
    MemoryLogSink memory;
};
LogState& State() {
    // Built on first use, so logging also works from other files' static initialisers.
    static LogState s;
    return s;
}
}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    // Reached only by a value cast from outside the enum.
    return "?";
}

void StdoutLogSink::Write(LogLevel level, std::string_view line) {
    // Relies on the enum's order: Warning and Error go to stderr.
    FILE* f = level >= LogLevel::Warning ? stderr : stdout;
    std::fwrite(line.data(), 1, line.size(), f);
    std::fputc('\n', f);
    std::fflush(f);
}

// Append mode keeps what the file already holds. If opening fails, the stream stays in its failed
// state and Write does nothing.
FileLogSink::FileLogSink(const std::string& path) : out_(path, std::ios::app) {}

void FileLogSink::Write(LogLevel level, std::string_view line) {
    if (!out_) return;
    out_ << LogLevelName(level) << ": " << line << '\n';
    out_.flush();
}

void MemoryLogSink::Write(LogLevel level, std::string_view line) {
    std::lock_guard lock(mutex_);
    // The number is taken under the lock, so the deque stays sorted by seq.
    lines_.push_back({next_++, level, std::string(line)});
    while (lines_.size() > capacity_) lines_.pop_front();
}

std::vector<MemoryLogSink::Line> MemoryLogSink::Lines() const {
    std::lock_guard lock(mutex_);
    return {lines_.begin(), lines_.end()};
}

std::vector<std::string> MemoryLogSink::Texts() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    out.reserve(lines_.size());
    for (auto& l : lines_) out.push_back(l.text);
    return out;
}

// Empty text matches any line in range.
bool MemoryLogSink::Contains(std::string_view text, uint64_t fromSeq) const {
    std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(), [&](const Line& l) {
        return l.seq >= fromSeq && l.text.find(text) != std::string::npos;
    });
}

// Counts lines, not occurrences: a line holding text twice counts once.
size_t MemoryLogSink::Count(std::string_view text) const {
    std::lock_guard lock(mutex_);
    return std::count_if(lines_.begin(), lines_.end(),
                         [&](const Line& l) { return l.text.find(text) != std::string::npos; });
}

// Take this before an action and pass it to Contains as fromSeq to look only at later lines.
uint64_t MemoryLogSink::NextSeq() const {
    std::lock_guard lock(mutex_);
    return next_;
}

void MemoryLogSink::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

std::string Log::Clean(std::string_view text, size_t maxBytes) {
    std::string out;
    out.reserve(std::min(text.size(), maxBytes) + 16);
    size_t i = 0;
    // The limit is tested before each input byte, so an escape may pass it slightly: at 4095 of
    // 4096, a four-byte escape ends at 4099. The closing note comes on top.
    for (; i < text.size() && out.size() < maxBytes; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // Bytes from 0x80 up are copied as they are, which keeps UTF-8 text readable.
        if (c >= 0x20 && c != 0x7f) {
            out += char(c);
            continue;
        }
        static const char* hex = "0123456789abcdef";
        switch (c) {
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                out += "\\x";
                // High half first: 0x7f gives 7 and 15, so "\x7f".
                out += hex[c >> 4];
                out += hex[c & 15];
        }
    }
    if (i < text.size()) {
        // Never end inside a UTF-8 sequence.
        while (!out.empty() && (static_cast<unsigned char>(out.back()) & 0xc0) == 0x80) {
            // Bytes removed here were copied one to one, so stepping i back keeps the count right.
            // "aéb" cut at 3 bytes drops both bytes of é, even though it was complete, and ends as
            // "a... (3 more bytes)".
            out.pop_back();
            --i;
        }
        if (!out.empty() && static_cast<unsigned char>(out.back()) >= 0xc0) {
            out.pop_back();
            --i;
        }
        out += "... (" + std::to_string(text.size() - i) + " more bytes)";
    }
    return out;
}

void Log::Write(LogLevel level, std::string_view raw) {
    auto& s = State();
    // Lines carry outside text (names from downloads, file contents): control characters are
    // shown as escapes so no text can start a line of its own, and a line has a sane length.
    const std::string cleaned = Clean(raw, kMaxLineBytes);
    const std::string_view message = cleaned;
    // The memory sink records everything, debug included, so tests can see it.
    s.memory.Write(level, message);
    if (static_cast<int>(level) < s.minLevel.load()) return;
    std::vector<std::shared_ptr<LogSink>> sinks;
    {
        std::lock_guard lock(s.mutex);
        // Copied so the sinks run without the mutex: a sink may then call AddSink or Write itself,
        // and one removed meanwhile stays alive until its line is done.
        sinks = s.sinks;
        if (s.stdoutOn) sinks.push_back(s.stdoutSink);
    }
    for (auto& sink : sinks) sink->Write(level, message);
}

void Log::AddSink(std::shared_ptr<LogSink> sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.sinks.push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<LogSink>& sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Drops every entry for this sink if it was added more than once; an unknown sink changes
    // nothing.
    s.sinks.erase(std::remove(s.sinks.begin(), s.sinks.end(), sink), s.sinks.end());
}

void Log::SetStdout(bool on) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.stdoutOn = on;
}

void Log::SetMinLevel(LogLevel level) { State().minLevel = static_cast<int>(level); }
LogLevel Log::MinLevel() { return static_cast<LogLevel>(State().minLevel.load()); }
MemoryLogSink& Log::Memory() { return State().memory; }

}  // namespace engine
