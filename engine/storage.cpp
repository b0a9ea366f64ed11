/*
 * Keeps whole files in one folder and reports trouble through return values and the log.
 * Operations that take a file name pass it through valid_name() before they touch the disk. A
 * write goes to a temporary file, is synced and closed, and only then renamed over the target, so
 * the target name leads to either the old content or the new. Temporary names follow one pattern,
 * which list() and remove_stale_temporaries() recognise through is_temp_name(). The write hook,
 * the clock and the temporary counter are shared by all Storage objects of the process.
 */
#include "engine/storage.hpp"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/log.hpp"

namespace fs = std::filesystem;

namespace rudoz {

namespace {

Storage::WriteHook g_write_hook;
std::function<std::time_t()> g_clock;
// Atomic, so that writes on different threads draw different numbers for their temporary names.
std::atomic<unsigned> g_temp_counter{0};

std::string err_text(int err) { return std::strerror(err); }

bool is_temp_name(const std::string& name) {
    // Must match the names built in write_atomic(): "save" becomes ".save.tmp-4711-0" for process
    // 4711. A real file named like this would be left out of list() and could be deleted as stale.
    return !name.empty() && name[0] == '.' && name.find(".tmp-") != std::string::npos;
}

// Writes all of `bytes` to `fd`, retrying short writes and interrupts.
bool write_all(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            // An interrupted call wrote nothing, so p and left still hold and the same bytes are
            // tried again. On other errors errno is left for the caller to report.
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= size_t(n);
    }
    return true;
}

// Answers 0 or the error of syncing the folder itself.
int sync_folder(const fs::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    // errno is saved before close(), which may overwrite it.
    int err = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return err == EINVAL ? 0 : err;  // some file systems cannot sync folders
}

// Renames without ever replacing an existing file.
bool rename_no_replace(const fs::path& from, const fs::path& to, int& err) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    err = errno;
    // These two errors say that the flag or the call is not supported. Any other, EEXIST among
    // them, is a real answer about the files and goes back to the caller.
    if (err != EINVAL && err != ENOSYS) return false;
    // The file system cannot do it in one step: a hard link fails when the
    // name is taken, and only then is the old name removed.
    if (::link(from.c_str(), to.c_str()) != 0) {
        // EEXIST from link() means the same as from renameat2(), so the caller can treat both ways
        // alike.
        err = errno;
        return false;
    }
    ::unlink(from.c_str());
    return true;
}

}  // namespace

// The result has a fixed width for four-digit years, so stamps sort by time as plain text, and it
// holds no character that a file name could not carry. Time 0 gives "19700101T000000Z".
std::string utc_file_stamp(std::time_t t) {
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

fs::path Storage::user_data_dir(const std::function<const char*(const char*)>& getenv) {
    auto env = [&](const char* name) -> std::string {
        const char* v = getenv ? getenv(name) : std::getenv(name);
        // An unset variable and an empty one both come out as an empty string, so the checks below
        // treat them alike.
        return v ? std::string(v) : std::string();
    };
    std::string xdg = env("XDG_DATA_HOME");
    if (!xdg.empty() && xdg[0] == '/') return fs::path(xdg) / "rudoz";
    std::string home = env("HOME");
    // The account database is asked only when the real environment is in use. With an injected
    // getenv the result depends on that function alone.
    if (home.empty() && !getenv) {
        if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) home = pw->pw_dir;
    }
    if (home.empty() || home[0] != '/') {
        log_error("no home folder found for the game's data; use --data-dir");
        // A Storage made with this empty path refuses every name in valid_name().
        return {};
    }
    return fs::path(home) / ".local" / "share" / "rudoz";
}

Storage::Storage(fs::path dir) : dir_(std::move(dir)) {}

// Joins without checking. An absolute name would replace dir_ altogether, which is why the
// operations call valid_name() first.
fs::path Storage::path_of(std::string_view name) const { return dir_ / fs::path(std::string(name)); }

bool Storage::valid_name(std::string_view name) const {
    // With an empty dir_ the joined path would be relative and land in the current working
    // directory.
    if (dir_.empty()) {
        log_error("no data folder for the file \"" + std::string(name) + "\"");
        return false;
    }
    // A zero byte is refused because the system calls take c_str() and would stop there: "save\0x"
    // would open "save".
    bool ok = !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
              name.find('\0') == std::string_view::npos;
    if (!ok) log_error("refused file name \"" + std::string(name) + "\" in the data folder " + dir_.string());
    return ok;
}

bool Storage::exists(std::string_view name) const {
    if (!valid_name(name)) return false;
    std::error_code ec;
    // The error_code form does not throw; a file whose state cannot be determined counts as not
    // existing.
    return fs::is_regular_file(path_of(name), ec);
}

Storage::ReadResult Storage::read(std::string_view name) const {
    ReadResult r;
    if (!valid_name(name)) {
        r.status = ReadStatus::Failed;
        r.error = "refused file name \"" + std::string(name) + "\"";
        return r;
    }
    fs::path path = path_of(name);
    // Clears the bytes gathered so far, so a failed read does not hand out part of a file.
    auto failed = [&](const std::string& what, ReadStatus status = ReadStatus::Failed) {
        r.status = status;
        r.bytes.clear();
        r.error = what;
        return r;
    };
    // Non-blocking, so that a FIFO or device named like the file cannot hang
    // the game; anything but a regular file is refused below.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        int err = errno;
        // r still has its initial status, Missing, and an empty error text: a file that is not
        // there is an ordinary result.
        if (err == ENOENT) return r;
        return failed("cannot be opened: " + err_text(err), ReadStatus::Unreadable);
    }
    struct stat st{};
    // The open descriptor is examined rather than the path, so the file checked is the file read
    // even if the name is replaced in between.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return failed("is not a readable file");
    }
    // Checked before reserve(), so an oversized file does not cause a huge allocation. A file of
    // exactly MAX_FILE_SIZE passes.
    if (uint64_t(st.st_size) > MAX_FILE_SIZE) {
        ::close(fd);
        return failed("is too large to be one of the game's files (" + std::to_string(st.st_size) + " bytes)");
    }
    r.bytes.reserve(size_t(st.st_size));
    char buf[1 << 16];
    // Reads until end of file instead of trusting st_size, since the file may grow or shrink
    // meanwhile.
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            return failed("cannot be read: " + err_text(err), ReadStatus::Unreadable);
        }
        if (n == 0) break;
        if (r.bytes.size() + size_t(n) > MAX_FILE_SIZE) {  // grew while being read
            ::close(fd);
            return failed("is too large to be one of the game's files");
        }
        r.bytes.append(buf, size_t(n));
    }
    ::close(fd);
    r.status = ReadStatus::Ok;
    return r;
}

std::vector<std::string> Storage::list() const {
    std::vector<std::string> names;
    std::error_code ec;
    // A missing or unreadable folder sets ec and gives an empty list. increment(ec) is used
    // because ++ would throw on an error.
    for (fs::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code ec2;
        if (!it->is_regular_file(ec2)) continue;
        std::string name = it->path().filename().string();
        if (!is_temp_name(name)) names.push_back(std::move(name));
    }
    // Directory order is unspecified. The sort compares characters, so "a-10" comes before "a-2".
    std::sort(names.begin(), names.end());
    return names;
}

bool Storage::write_atomic(std::string_view name, std::string_view bytes) const {
    if (!valid_name(name)) return false;
    fs::path target = path_of(name);
    auto fail = [&](const std::string& what, int err) {
        log_error("cannot write " + target.string() + ": " + what + (err ? ": " + err_text(err) : ""));
        return false;
    };

    std::error_code ec;
    // A folder that already exists is no error here.
    fs::create_directories(dir_, ec);
    if (ec) return fail("the folder cannot be created", ec.value());

    // A name left by an earlier process with the same id (a killed game in a
    // container) is skipped for the next one.
    fs::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        std::string temp_name = ".";
        // The temporary file sits in the target's own folder because rename() cannot cross file
        // systems.
        temp_name.append(name).append(".tmp-").append(std::to_string(::getpid())).append("-");
        temp_name.append(std::to_string(g_temp_counter++));
        temp = dir_ / temp_name;
        // O_EXCL makes the open fail on an existing name, so another write's temporary file is not
        // reused or truncated.
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        // Only a taken name is worth another attempt; a full disk or missing permission would fail
        // the same way again.
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return fail("no temporary file", errno);
    // For failures before the rename has succeeded: closes the descriptor if it is still open,
    // deletes the temporary file and logs. The target has not been touched at that point.
    auto abandon = [&](const std::string& what, int err) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        return fail(what, err);
    };
    if (!write_all(fd, bytes)) return abandon("writing failed", errno);
    // The content must reach the disk before the rename does. Otherwise a power cut could leave
    // the target name on an empty or partial file.
    if (::fsync(fd) != 0) return abandon("syncing failed", errno);
    if (::close(fd) != 0) {
        // Linux releases the descriptor even when close() reports an error. Without this reset
        // abandon() would close the number a second time, perhaps after another thread had been
        // given it.
        fd = -1;
        return abandon("closing failed", errno);
    }
    fd = -1;
    // Uses fail() and not abandon(), so the temporary file stays behind as it would after a crash.
    if (g_write_hook && !g_write_hook(WriteStep::TempWritten)) return fail("interrupted", 0);
    if (g_write_hook && !g_write_hook(WriteStep::BeforeRename)) return fail("interrupted", 0);
    if (::rename(temp.c_str(), target.c_str()) != 0) return abandon("replacing the old file failed", errno);
    if (int err = sync_folder(dir_)) {
        // The new content is in place; only its durability across a power cut
        // is in doubt. Say so, but the write itself happened.
        log_warning("cannot sync the folder of " + target.string() + ": " + err_text(err));
    }
    return true;
}

std::optional<std::string> Storage::move_aside_damaged(std::string_view name) const {
    if (!valid_name(name)) return std::nullopt;
    fs::path from = path_of(name);
    std::time_t now = g_clock ? g_clock() : std::time(nullptr);
    std::string base = std::string(name) + ".damaged-" + utc_file_stamp(now);
    // Stamps have a resolution of one second, so a second copy within that second takes "-2" after
    // the stamp, the next "-3".
    for (int n = 1; n <= 1000; ++n) {
        std::string candidate = n == 1 ? base : base + "-" + std::to_string(n);
        int err = 0;
        if (rename_no_replace(from, dir_ / candidate, err)) {
            // The result is ignored on purpose: the file has its new name already, whether or not
            // the folder could be synced.
            sync_folder(dir_);
            return candidate;
        }
        // Only a taken name leads to the next candidate. Anything else, such as a source file that
        // is gone, ends the attempt.
        if (err != EEXIST) {
            log_error("cannot move the damaged file " + from.string() + " aside: " + err_text(err));
            return std::nullopt;
        }
    }
    log_error("cannot move the damaged file " + from.string() + " aside: too many damaged copies");
    return std::nullopt;
}

size_t Storage::remove_stale_temporaries(std::chrono::seconds older_than) const {
    size_t removed = 0;
    std::error_code ec;
    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code ec2;
        const std::string name = it->path().filename().string();
        if (!is_temp_name(name) || !it->is_regular_file(ec2)) continue;
        const auto written = it->last_write_time(ec2);
        // At the default of 60 seconds a file aged 59 stays and one aged 60 goes. A time stamp in
        // the future gives a negative age and is kept.
        if (ec2 || now - written < older_than) continue;  // perhaps another game's write under way
        if (fs::remove(it->path(), ec2)) ++removed;
    }
    if (removed) log_info("removed " + std::to_string(removed) + " unfinished temporary files from " + dir_.string());
    return removed;
}

// An empty function turns the hook off again.
void Storage::set_write_hook(WriteHook hook) { g_write_hook = std::move(hook); }

void Storage::set_clock(std::function<std::time_t()> clock) { g_clock = std::move(clock); }

}  // namespace rudoz
