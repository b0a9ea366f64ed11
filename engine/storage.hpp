#pragma once
// The per-user data folder: where the save, checkpoint, settings and language
// files live. Writes are atomic (a crash or a full disk never leaves a half
// written file in place of a good one), reads tell a missing file apart from
// one that is there but cannot be read, and a damaged file can be moved aside
// under a name that says so instead of being overwritten or deleted.
#include <chrono>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rudoz {

class Storage {
public:
    // The folder for the game's files under the XDG rules: $XDG_DATA_HOME/rudoz
    // when that is set to an absolute path (an empty or relative value counts as
    // unset), else $HOME/.local/share/rudoz. `getenv` is injectable for tests.
    // Answers an empty path when no home can be found.
    static std::filesystem::path user_data_dir(
        const std::function<const char*(const char*)>& getenv = nullptr);

    // A store over `dir`; the folder is created on the first write.
    explicit Storage(std::filesystem::path dir);

    const std::filesystem::path& dir() const { return dir_; }
    // The full path of a file of the folder. Only plain file names are used:
    // a name with a folder separator or "." / ".." is refused by every operation.
    std::filesystem::path path_of(std::string_view name) const;

    bool exists(std::string_view name) const;

    // Unreadable: the file may be fine but the game may not open or read it
    // (permissions, a data folder path that is no folder, an I/O error).
    // Failed: what is there is no file of the game's (not a regular file, larger
    // than MAX_FILE_SIZE) or the name is refused.
    enum class ReadStatus { Ok, Missing, Unreadable, Failed };
    struct ReadResult {
        ReadStatus status = ReadStatus::Missing;
        std::string bytes;
        std::string error;  // what went wrong ("cannot be opened: ...")
    };
    // Reads a whole file without ever blocking on it. Nothing is logged: the
    // caller knows what the file was for and says so in one line.
    ReadResult read(std::string_view name) const;
    static constexpr uint64_t MAX_FILE_SIZE = 64ull << 20;

    // The names of the regular files of the folder, sorted; temporary files of
    // unfinished writes are left out.
    std::vector<std::string> list() const;

    // Replaces the file with `bytes` atomically: a temporary file in the same
    // folder is written, flushed and synced, renamed over the old one, and the
    // folder is synced. On any failure the old file stays as it was, the failure
    // is logged with the full path, and the answer is false.
    bool write_atomic(std::string_view name, std::string_view bytes) const;

    // Removes the temporary files of writes that never finished (the game was
    // killed mid-write) and are older than `older_than`; answers how many.
    size_t remove_stale_temporaries(std::chrono::seconds older_than = std::chrono::seconds(60)) const;

    // Moves a damaged file aside to "<name>.damaged-<UTC stamp>" (with "-2",
    // "-3", ... when that name is taken; an existing file is never replaced).
    // Answers the new name, or nothing when the file could not be moved.
    std::optional<std::string> move_aside_damaged(std::string_view name) const;

    // Test hook: called at each step of an atomic write; answering false stops
    // the write there as a crash would (the temporary file is left behind, the
    // target is untouched) and the write answers false.
    enum class WriteStep { TempWritten, BeforeRename };
    using WriteHook = std::function<bool(WriteStep)>;
    static void set_write_hook(WriteHook hook);

    // Test hook: the clock used for the stamp of damaged files.
    static void set_clock(std::function<std::time_t()> clock);

private:
    bool valid_name(std::string_view name) const;
    std::filesystem::path dir_;
};

// "YYYYMMDDTHHMMSSZ" of a UTC time.
std::string utc_file_stamp(std::time_t t);

}  // namespace rudoz
