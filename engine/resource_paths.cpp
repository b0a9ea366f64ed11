/*
 * Resolves relative asset and data names to files by trying a list of folders, newest overlay
 * first and base folder last. A name is checked segment by segment, then joined to one folder
 * after another until a regular file turns up; no result is kept between calls. Changes to the
 * folders take a new number from one process-wide counter, so a caller can tell that earlier
 * answers may be stale.
 */
#include "engine/resource_paths.hpp"

#include <atomic>
#include <system_error>

#include "engine/log.hpp"
#include "engine/platform.hpp"

namespace rudoz {

namespace fs = std::filesystem;

const fs::path& ResourcePaths::game_root() {
    // Worked out once, on the first call. The ".." is folded as text, so a program in /opt/bin
    // looks in /opt/share/rudoz; both folders must be there or the source tree is used.
    static const fs::path root = [] {
        const fs::path installed = (fs::path(platform::executable_dir()) / ".." / "share" / "rudoz").lexically_normal();
        std::error_code ec;
        if (fs::is_directory(installed / "assets", ec) && fs::is_directory(installed / "data", ec)) return installed;
        return fs::path(RUDOZ_SOURCE_ROOT);
    }();
    return root;
}

ResourcePaths::ResourcePaths() : base_(game_root() / "assets"), data_(game_root() / "data"), stamp_(next_stamp()) {}

uint64_t ResourcePaths::next_stamp() {
    static std::atomic<uint64_t> last{0};
    return ++last;
}

namespace {
const ResourcePaths*& active_paths() {
    static const ResourcePaths* paths = nullptr;
    return paths;
}
}  // namespace

const ResourcePaths& ResourcePaths::active() {
    static const ResourcePaths fallback;
    const ResourcePaths* p = active_paths();
    return p ? *p : fallback;
}

// The pointer is borrowed: the object must live as long as it is the active one. Null brings the
// fallback back.
void ResourcePaths::set_active(const ResourcePaths* paths) { active_paths() = paths; }

bool ResourcePaths::add_root(const fs::path& dir) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        log_error("asset folder not found: " + dir.string());
        return false;
    }
    overlays_.push_back(dir);
    stamp_ = next_stamp();
    return true;
}

bool ResourcePaths::is_safe_relative(std::string_view relative) {
    if (relative.empty() || relative.front() == '/' || relative.find('\\') != std::string_view::npos ||
        relative.find('\0') != std::string_view::npos)
        return false;
    size_t start = 0;
    // The <= lets the loop see the empty piece after a trailing slash, so "ui/" is refused just as
    // "ui//x" is.
    while (start <= relative.size()) {
        size_t slash = relative.find('/', start);
        std::string_view seg = relative.substr(start, slash == std::string_view::npos ? slash : slash - start);
        if (seg.empty() || seg == "." || seg == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

std::optional<fs::path> ResourcePaths::find(std::string_view relative) const {
    if (!is_safe_relative(relative)) return std::nullopt;
    std::error_code ec;
    for (auto it = overlays_.rbegin(); it != overlays_.rend(); ++it) {
        fs::path p = *it / fs::path(relative);
        if (fs::is_regular_file(p, ec)) return p;
    }
    fs::path p = base_ / fs::path(relative);
    if (fs::is_regular_file(p, ec)) return p;
    return std::nullopt;
}

std::optional<fs::path> ResourcePaths::find_data(std::string_view relative) const {
    if (!is_safe_relative(relative)) return std::nullopt;
    std::error_code ec;
    for (auto it = overlays_.rbegin(); it != overlays_.rend(); ++it) {
        fs::path p = *it / "data" / fs::path(relative);
        if (fs::is_regular_file(p, ec)) return p;
    }
    fs::path p = data_ / fs::path(relative);
    if (fs::is_regular_file(p, ec)) return p;
    return std::nullopt;
}

std::optional<fs::path> ResourcePaths::find_any(std::string_view relative,
                                                const std::vector<std::string>& extensions) const {
    // Extensions outrank roots: an earlier extension found in the base folder wins over an
    // overlay's file with a later one.
    for (const auto& ext : extensions)
        if (auto p = find(std::string(relative) + ext)) return p;
    return std::nullopt;
}

}  // namespace rudoz
