#pragma once
// Files in the app's data folder and elsewhere. Every write is atomic: the bytes go to a temporary
// file in the target's folder, are flushed to disk and then renamed over the target, so a crash or
// a kill leaves either the old content or the new one, never a mix. Failures are logged with the
// "[Files]" tag and reported through the return value; nothing throws.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files {
public:
    // The data folder: $XDG_DATA_HOME/velmodorsel, else ~/.local/share/velmodorsel, unless set
    // (--data-dir). It is created on first use.
    static void SetDataFolder(const std::string& path);
    static const std::string& DataFolder();
    // DataFolder() + "/" + relative.
    static std::string InData(std::string_view relative);

    static std::optional<std::string> ReadText(const std::string& path);
    static std::optional<std::vector<uint8_t>> ReadBytes(const std::string& path);
    // Atomic replace; creates missing parent folders.
    static bool WriteText(const std::string& path, std::string_view text);
    static bool WriteBytes(const std::string& path, std::span<const uint8_t> bytes);
    static bool Copy(const std::string& from, const std::string& to);

    static bool Exists(const std::string& path);
    static bool IsFile(const std::string& path);
    static bool IsFolder(const std::string& path);
    static std::optional<uint64_t> Size(const std::string& path);
    // Creates the folder and its missing parents; true when it exists afterwards.
    static bool CreateFolder(const std::string& path);
    // Deletes a file; true when it is gone afterwards (also when it never existed).
    static bool Delete(const std::string& path);
    // Deletes a folder with everything in it; true when it is gone afterwards.
    static bool DeleteFolder(const std::string& path);
    // Renames a file or folder, replacing a file at the target.
    static bool Move(const std::string& from, const std::string& to);
    // Keeps a damaged file out of the way of the next save: renames it to "<path>.corrupt", or to
    // "<path>.corrupt.N" with the first free N, so earlier damaged copies are never replaced. The
    // new path, or nothing when the move failed.
    static std::optional<std::string> MoveAside(const std::string& path);
    // Full paths of the files in a folder (and its sub-folders when recursive), sorted. Left-over
    // temporary files of interrupted writes are not listed.
    static std::vector<std::string> List(const std::string& folder, bool recursive = false);
    // While one lives on this thread, failures are told by return value only, for callers that log
    // a repeated failure once themselves.
    class QuietErrors {
    public:
        QuietErrors();
        ~QuietErrors();
        QuietErrors(const QuietErrors&) = delete;
    };

    // Deletes the temporary files that writes interrupted by a kill left in a folder and its
    // sub-folders; the number removed. For the start of the game, before anything writes.
    static int RemoveLeftovers(const std::string& folder);
    // Full paths of the sub-folders directly in a folder, sorted.
    static std::vector<std::string> ListFolders(const std::string& folder);

    // Parent folder and last part of a path ("a/b/c.png" -> "a/b", "c.png").
    static std::string Parent(const std::string& path);
    static std::string FileName(const std::string& path);
    static std::string Join(std::string_view a, std::string_view b);

    // Test seam: called after every chunk an atomic write puts into its temporary file.
    static void SetWriteHook(std::function<void(size_t written, size_t total)> hook);
};

}  // namespace engine
