/*
 * Wraps process, filesystem and platform-name queries. Two function-local statics hold replaceable
 * state: the name override, which os_name() and through it is_mobile() consult first, and the URL
 * opener. open_url() checks an address before handing it on, so a replacement opener gets only
 * those that passed is_web_url().
 */
#include "engine/platform.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>
#include <filesystem>

#include "engine/log.hpp"

extern char** environ;

namespace rudoz::platform {

namespace {
std::string& os_override() {
    static std::string name;
    return name;
}

bool spawn_browser(const std::string& url) {
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns an error number rather than setting errno. Zero does not tell whether a
    // page opened.
    int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ);
    if (rc != 0) return false;
    // The launcher is waited for on a thread of its own, so no zombie is left
    // behind and the frame never waits for it.
    std::thread([pid] {
        int status = 0;
        // A signal can interrupt the wait with EINTR, so it is repeated; any other error ends it.
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

std::function<bool(const std::string&)>& opener() {
    static std::function<bool(const std::string&)> fn = spawn_browser;
    return fn;
}
}  // namespace

std::string os_name() {
    if (!os_override().empty()) return os_override();
#if defined(_WIN32)
    return "Windows";
#elif defined(__APPLE__)
    return "macOS";
#else
    return "Linux";
#endif
}

void set_os_name_override(std::string name) { os_override() = std::move(name); }

bool is_mobile() {
    std::string n = os_name();
    return n == "Android" || n == "iOS";
}

std::string executable_path() {
    std::error_code ec;
    auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : p.string();
}

std::string executable_dir() {
    std::string p = executable_path();
    return p.empty() ? std::string(".") : std::filesystem::path(p).parent_path().string();
}

std::vector<std::string> list_dir(const std::string& dir) {
    std::vector<std::string> out;
    std::error_code ec;
    // Both the constructor and increment() report through ec, so an unreadable folder gives an
    // empty list and a failure midway ends the loop with the names read so far.
    for (auto it = std::filesystem::directory_iterator(dir, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec))
        out.push_back(it->path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

bool is_web_url(const std::string& url) {
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    auto starts = [&](const char* p) { return url.rfind(p, 0) == 0; };
    if (!(starts("https://") || starts("http://"))) return false;
    // No control characters or spaces: an address is one token.
    return std::none_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

bool open_url(const std::string& url) {
    if (!is_web_url(url)) {
        log_warning("Refusing to open a link that is not a web address: " + url);
        return false;
    }
    if (!opener()(url)) {
        log_warning("Could not open the browser for " + url);
        return false;
    }
    return true;
}

void set_url_opener(std::function<bool(const std::string&)> fn) { opener() = fn ? std::move(fn) : spawn_browser; }

}  // namespace rudoz::platform
