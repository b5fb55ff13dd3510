/*
 * Reads, writes, lists and moves files on a POSIX file system. The write calls and Copy end in
 * AtomicWrite, which fills a hidden temporary file beside the target, flushes it and renames it
 * into place; the read calls share ReadWhole. The listing and clean-up code recognise those
 * temporary files by their name alone. The data folder and the write hook sit in one state behind
 * a mutex, while the muting of error logs is counted per thread.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

// AtomicWrite puts this suffix on its temporary files, and List and RemoveLeftovers look for it.
// After a change, files left by earlier runs under the old suffix would be listed as ordinary
// ones.
constexpr std::string_view kTempSuffix = ".velmotmp";
constexpr size_t kChunk = 64 * 1024;

// The mutex guards the other three fields.
struct FilesState {
    std::mutex mutex;
    std::string dataFolder;
    bool dataFolderReady = false;
    std::function<void(size_t, size_t)> writeHook;
};

// Built on first use, so it also works when called while other static objects are still being
// constructed.
FilesState& State() {
    static FilesState s;
    return s;
}

// An empty variable counts as unset. With neither variable set, the folder is relative to the
// current working directory.
std::string DefaultDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return std::string(xdg) + "/velmodorsel";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.local/share/velmodorsel";
    return ".velmodorsel";
}

// Matches the shape AtomicWrite builds: for "save.json" a leading dot, the name, six random
// characters and the suffix. A file called just ".velmotmp" does not match, as its 9 characters
// are not more than the suffix's 9.
bool IsTempName(const std::string& name) {
    return name.size() > kTempSuffix.size() && name.front() == '.' &&
           name.compare(name.size() - kTempSuffix.size(), kTempSuffix.size(), kTempSuffix) == 0;
}

// A depth rather than a flag, so nested QuietErrors objects work: logging resumes when the
// outermost one ends.
thread_local int quietDepth = 0;

void Report(const std::string& line) {
    if (quietDepth == 0) Log::Error(line);
}

// Reads errno, so call it straight after the failed call, before a close or unlink can overwrite
// the value.
void LogErrno(const char* what, const std::string& path) {
    Report(std::string("[Files] ") + what + " " + path + ": " + std::strerror(errno));
}

// Writes in steps of at most kChunk: 150000 bytes go out as 65536, 65536 and 18928 if no write
// falls short. A short write just moves done forward by what was taken. On false, errno still
// holds the cause for the caller.
bool WriteAll(int fd, const uint8_t* data, size_t size) {
    std::function<void(size_t, size_t)> hook;
    {
        // The hook is copied under the lock and called without it, so a hook that uses Files
        // itself does not deadlock.
        std::lock_guard lock(State().mutex);
        hook = State().writeHook;
    }
    size_t done = 0;
    while (done < size) {
        size_t n = std::min(kChunk, size - done);
        ssize_t w = ::write(fd, data + done, n);
        if (w < 0) {
            // A signal arrived before anything was written; the same range is tried again.
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(w);
        if (hook) hook(done, size);
    }
    return true;
}

// A rename is an entry in the folder, and flushing the file does not flush that entry. Failure is
// ignored because the new content is already in place under its name.
void SyncFolder(const std::string& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool AtomicWrite(const std::string& path, const uint8_t* data, size_t size) {
    if (path.empty()) {
        Report("[Files] Write with an empty path");
        return false;
    }
    // The temporary file goes into the target's own folder because rename cannot cross file
    // systems.
    std::string folder = Files::Parent(path);
    if (!folder.empty() && !Files::CreateFolder(folder)) return false;
    std::string tmpl =
        Files::Join(folder, "." + Files::FileName(path) + ".XXXXXX" + std::string(kTempSuffix));
    // mkstemps overwrites the X characters in place, so it needs a writable, null-terminated
    // buffer; the suffix length tells it where they end.
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    int fd = ::mkstemps(name.data(), static_cast<int>(kTempSuffix.size()));
    if (fd < 0) {
        LogErrno("Cannot create a temporary file for", path);
        return false;
    }
    // The buffer now holds the real name. mkstemps creates a file only its owner can open, so the
    // mode is set before the file takes the target's name.
    std::string tmp(name.data());
    ::fchmod(fd, 0644);
    bool ok = WriteAll(fd, data, size);
    if (!ok) LogErrno("Cannot write", path);
    // The flush has to come before the rename; otherwise a power loss could leave the new name
    // pointing at data that never reached the disk.
    if (ok && ::fsync(fd) != 0) {
        LogErrno("Cannot flush", path);
        ok = false;
    }
    // The close stands first in the condition so that it runs after a failure too, while only the
    // first error is logged.
    if (::close(fd) != 0 && ok) {
        LogErrno("Cannot close", path);
        ok = false;
    }
    if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) {
        LogErrno("Cannot replace", path);
        ok = false;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

// A missing file gives nothing without a log line, since callers may ask for files that do not
// exist yet; other failures are logged. An empty file gives an empty value, not nothing.
template <class Out>
std::optional<Out> ReadWhole(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) LogErrno("Cannot open", path);
        return std::nullopt;
    }
    struct stat st {};
    // Opening a folder read-only succeeds, so it has to be told apart here.
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        Report("[Files] Cannot read a folder as a file: " + path);
        return std::nullopt;
    }
    Out out;
    // The size is only a hint for the allocation. The loop reads until the end, so a file that
    // grows or reports size 0 is still read whole.
    if (st.st_size > 0) out.reserve(static_cast<size_t>(st.st_size));
    char buf[kChunk];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            LogErrno("Cannot read", path);
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        out.insert(out.end(), buf, buf + n);
    }
    ::close(fd);
    return out;
}

}  // namespace

// Trailing slashes go, but a lone "/" stays: "/data//" becomes "/data". An empty path brings the
// default back at the next DataFolder call.
void Files::SetDataFolder(const std::string& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.dataFolder = path;
    while (s.dataFolder.size() > 1 && s.dataFolder.back() == '/') s.dataFolder.pop_back();
    s.dataFolderReady = false;
}

const std::string& Files::DataFolder() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.dataFolder.empty()) s.dataFolder = DefaultDataFolder();
    if (!s.dataFolderReady) {
        std::error_code ec;
        fs::create_directories(s.dataFolder, ec);
        if (ec) Report("[Files] Cannot create the data folder " + s.dataFolder + ": " + ec.message());
        // After a failure the flag stays false, so the next call tries to create the folder again.
        // The path is returned either way.
        s.dataFolderReady = !ec;
    }
    return s.dataFolder;
}

std::string Files::InData(std::string_view relative) {
    return Join(DataFolder(), relative);
}

std::optional<std::string> Files::ReadText(const std::string& path) {
    return ReadWhole<std::string>(path);
}

std::optional<std::vector<uint8_t>> Files::ReadBytes(const std::string& path) {
    return ReadWhole<std::vector<uint8_t>>(path);
}

bool Files::WriteText(const std::string& path, std::string_view text) {
    return AtomicWrite(path, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

bool Files::WriteBytes(const std::string& path, std::span<const uint8_t> bytes) {
    return AtomicWrite(path, bytes.data(), bytes.size());
}

// Holds the whole file in memory, then writes it atomically, so a failed copy leaves the target as
// it was.
bool Files::Copy(const std::string& from, const std::string& to) {
    auto bytes = ReadBytes(from);
    if (!bytes) {
        Report("[Files] Cannot copy missing or unreadable " + from);
        return false;
    }
    return WriteBytes(to, *bytes);
}

bool Files::Exists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::exists(path, ec);
}

bool Files::IsFile(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

bool Files::IsFolder(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

std::optional<uint64_t> Files::Size(const std::string& path) {
    std::error_code ec;
    auto n = fs::file_size(path, ec);
    if (ec) return std::nullopt;
    return static_cast<uint64_t>(n);
}

bool Files::CreateFolder(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    fs::create_directories(path, ec);
    if (fs::is_directory(path)) return true;
    Report("[Files] Cannot create folder " + path + (ec ? ": " + ec.message() : ""));
    return false;
}

bool Files::Delete(const std::string& path) {
    if (path.empty()) return false;
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    LogErrno("Cannot delete", path);
    return false;
}

// A folder that does not exist is no error for remove_all and counts as deleted.
bool Files::DeleteFolder(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    fs::remove_all(path, ec);
    if (ec) {
        Report("[Files] Cannot delete folder " + path + ": " + ec.message());
        return false;
    }
    return true;
}

bool Files::Move(const std::string& from, const std::string& to) {
    std::string folder = Parent(to);
    if (!folder.empty() && !CreateFolder(folder)) return false;
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    // Only a file gets this fallback. If the copy works but the source cannot be deleted, the
    // result is false and both files exist.
    if (errno == EXDEV && IsFile(from)) {
        // Another file system: copy (atomically) then drop the source.
        return Copy(from, to) && Delete(from);
    }
    LogErrno("Cannot move", from + " to " + to);
    return false;
}

std::optional<std::string> Files::MoveAside(const std::string& path) {
    std::string target = path + ".corrupt";
    // With ".corrupt" and ".corrupt.1" taken, the loop stops at ".corrupt.2". The search is needed
    // because Move replaces a file at its target.
    for (int n = 1; Exists(target); ++n) target = path + ".corrupt." + std::to_string(n);
    if (!Move(path, target)) return std::nullopt;
    return target;
}

Files::QuietErrors::QuietErrors() { ++quietDepth; }
Files::QuietErrors::~QuietErrors() { --quietDepth; }

// Collects first and deletes afterwards, so the folders do not change under the iterator. The name
// cannot tell an interrupted write from a running one, whose rename would then fail.
int Files::RemoveLeftovers(const std::string& folder) {
    std::vector<fs::path> leftovers;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code fec;
        if (it->is_regular_file(fec) && IsTempName(it->path().filename().string())) leftovers.push_back(it->path());
    }
    int removed = 0;
    for (const auto& p : leftovers) {
        std::error_code rec;
        if (fs::remove(p, rec)) ++removed;
    }
    if (removed > 0)
        Log::Info("[Files] Removed " + std::to_string(removed) + " left-over temporary file" +
                  (removed == 1 ? "" : "s") + " of interrupted writes");
    return removed;
}

std::vector<std::string> Files::List(const std::string& folder, bool recursive) {
    std::vector<std::string> out;
    std::error_code ec;
    auto add = [&](const fs::directory_entry& e) {
        std::error_code fec;
        if (e.is_regular_file(fec) && !IsTempName(e.path().filename().string()))
            out.push_back(e.path().string());
    };
    if (recursive) {
        for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
            add(*it);
    } else {
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) add(*it);
    }
    // A missing folder is simply an empty list, without a warning.
    if (ec && ec != std::errc::no_such_file_or_directory)
        Log::Warning("[Files] Cannot list " + folder + ": " + ec.message());
    // The file system returns entries in no fixed order.
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> Files::ListFolders(const std::string& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code fec;
        if (it->is_directory(fec)) out.push_back(it->path().string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

// "/a" gives "/", "a/" gives "a", and a bare name gives an empty string, which AtomicWrite and
// Move take as no folder to create.
std::string Files::Parent(const std::string& path) {
    auto pos = path.find_last_of('/');
    if (pos == std::string::npos) return "";
    if (pos == 0) return "/";
    return path.substr(0, pos);
}

std::string Files::FileName(const std::string& path) {
    auto pos = path.find_last_of('/');
    return pos == std::string::npos ? path : path.substr(pos + 1);
}

// Puts exactly one slash at the seam: "a/" and "/b" give "a/b". An absolute second part therefore
// lands below the first instead of replacing it. If either part is empty, the other comes back
// unchanged.
std::string Files::Join(std::string_view a, std::string_view b) {
    if (a.empty()) return std::string(b);
    if (b.empty()) return std::string(a);
    std::string out(a);
    if (out.back() != '/') out += '/';
    while (!b.empty() && b.front() == '/') b.remove_prefix(1);
    out += b;
    return out;
}

// An empty function turns the hook off. A write already under way keeps the copy it took.
void Files::SetWriteHook(std::function<void(size_t, size_t)> hook) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.writeHook = std::move(hook);
}

}  // namespace engine
