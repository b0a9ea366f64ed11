/*
 * Finds content packs beside the executable, checks them in memory, writes them to a private
 * temporary folder and hands that folder to a mounter supplied from outside. load_dlc picks the
 * names and runs load_pack on them one by one. set_mounter has to come first, since without a
 * mounter a pack is skipped. The mounter and the temporary folder are function statics, shared by
 * all loads of the run. A refused pack costs a log line and a false result, and the loop goes on
 * to the next.
 */
#include "game/shell/dlc_loader.hpp"

#include <stdlib.h>
#include <unistd.h>

#include <fstream>

#include "engine/json.hpp"
#include "engine/log.hpp"
#include "engine/platform.hpp"
#include "engine/standins/pack_archive.hpp"
#include "game/shell/scene_check.hpp"
#include "model/globals.hpp"

namespace rudoz {

namespace {
// Empty until set_mounter is called; load_pack tests for that before it writes anything to disk.
DlcLoader::Mounter& mounter() {
    static DlcLoader::Mounter m;
    return m;
}

bool ends_with(const std::string& s, std::string_view tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Unpacked packs live for the run in one temporary folder, removed at exit.
// It is made fresh under a random name, readable by this user only, so no
// other local user can plant files or links in it between the check of a
// pack and the reading of its files.
struct UnpackRoot {
    std::filesystem::path dir;  // empty when no private folder could be made
    UnpackRoot() {
        std::error_code ec;
        // mkdtemp overwrites the six X characters in place with the name it chose, so the pattern
        // must be a writable string and is the folder's real path afterwards.
        std::string pattern = (std::filesystem::temp_directory_path(ec) / "rudoz-packs-XXXXXX").string();
        if (ec || !::mkdtemp(pattern.data())) {
            log_error("no private folder for content packs could be made in the temporary folder");
            return;
        }
        dir = pattern;
    }
    // Runs at normal exit, when the static is destroyed. The error_code form keeps a failed
    // removal from throwing out of the destructor.
    ~UnpackRoot() {
        std::error_code ec;
        if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }
};
// Created at the first load_pack that gets past its checks, so a run without usable packs makes no
// folder.
UnpackRoot& unpack_root() {
    static UnpackRoot root;
    return root;
}

}  // namespace

// Stops at the first bad entry, since one is enough to refuse the whole pack. Each .json file must
// parse, but only those under scenes/ have their classes and instance paths examined.
std::string DlcLoader::check_entries(const std::vector<PackEntry>& entries) {
    for (const PackEntry& e : entries) {
        if (!DlcLoader::is_data_file(e.path)) return "'" + e.path + "' is not a data file";
        if (!ends_with(e.path, ".json")) continue;
        JsonParseResult parsed = parse_json_text(e.data);
        if (!parsed.value)
            return "'" + e.path + "' is not valid JSON (line " + std::to_string(parsed.error_line) + ": " +
                   parsed.error_message + ")";
        // rfind with position 0 can match only at the start, which makes this a prefix test.
        if (e.path.rfind("scenes/", 0) != 0) continue;
        const Variant& scene = *parsed.value;
        const auto unknown = unknown_scene_classes(scene);
        if (!unknown.empty()) return "scene '" + e.path + "' asks for the unknown class '" + unknown.front() + "'";
        // Instance paths may not start at the root or hold two dots in a row: "/a" and "a/../b"
        // are refused, and so is a plain name such as "a..b".
        for (const std::string& inst : scene_instances(scene))
            if (inst.find("..") != std::string::npos || inst.front() == '/')
                return "scene '" + e.path + "' instances the unsafe path '" + inst + "'";
    }
    return "";
}

DlcLoader::ExecutableInfo& DlcLoader::executable() {
    static ExecutableInfo info = [] {
        ExecutableInfo i;
        i.path = platform::executable_path();
        i.dir = platform::executable_dir();
        i.name = std::filesystem::path(i.path).stem().string();
        return i;
    }();
    return info;
}

void DlcLoader::set_mounter(Mounter m) { mounter() = std::move(m); }

// Compares endings exactly, so case counts: "a.png" passes and "a.PNG" does not.
bool DlcLoader::is_data_file(const std::string& path) {
    static const char* const KINDS[] = {".json", ".svg", ".png", ".ogg", ".wav", ".txt"};
    for (const char* k : KINDS)
        if (ends_with(path, k)) return true;
    return false;
}

std::vector<std::string> DlcLoader::get_dlc_files(const std::string& folder) {
    std::vector<std::string> kept;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return kept;
    for (const std::string& name : platform::list_dir(folder)) {
        log_info((std::filesystem::path(folder) / name).string() + " filename");
        if (!ends_with(name, ".pck")) continue;
        // A .pck that shares the executable's stem is not taken as extra content: beside
        // "game.exe", "game.pck" is left out.
        if (std::filesystem::path(name).stem().string() == executable().name) continue;
        kept.push_back(name);
        Array shown(kept.begin(), kept.end());
        log_info("files " + Variant(shown).to_string());
    }
    return kept;
}

std::vector<std::string> DlcLoader::load_dlc(Globals& globals) {
    const std::vector<std::string> names = get_dlc_files();
    // Cleared first so that the flag speaks for this call alone. One loaded pack sets it, and a
    // later pack that fails does not clear it again.
    globals.is_dlc_loaded = false;
    for (const std::string& name : names) {
        // A search rather than an equality test, so a prefixed name such as "a_rudoz_dlc.pck" is
        // loaded as well.
        if (name.find(dlc_name) == std::string::npos) continue;
        if (load_pack(std::filesystem::path(executable().dir) / name)) globals.is_dlc_loaded = true;
    }
    return names;
}

bool DlcLoader::load_pack(const std::filesystem::path& file) {
    const std::string shown = file.filename().string();
    std::string error;
    auto entries = read_pack(file.string(), error);
    if (!entries) {
        log_warning("Content pack " + shown + " skipped: " + error);
        return false;
    }
    // Runs on the entries in memory, so a refused pack leaves nothing on disk.
    error = check_entries(*entries);
    if (!error.empty()) {
        log_warning("Content pack " + shown + " skipped: " + error);
        return false;
    }
    if (!mounter()) {
        log_warning("Content pack " + shown + " skipped: no asset overlay to lay it over");
        return false;
    }
    if (unpack_root().dir.empty()) {
        log_warning("Content pack " + shown + " skipped: nowhere private to unpack it");
        return false;
    }
    std::error_code ec;
    const std::filesystem::path dir = unpack_root().dir / file.stem();
    // Clears what an earlier load of a pack with the same stem left here; otherwise files no
    // longer in the pack would stay and be laid over the assets too.
    std::filesystem::remove_all(dir, ec);
    for (const PackEntry& e : *entries) {
        const std::filesystem::path out = dir / e.path;
        std::filesystem::create_directories(out.parent_path(), ec);
        std::ofstream f(out, std::ios::binary | std::ios::trunc);
        f.write(e.data.data(), std::streamsize(e.data.size()));
        // create_directories clears ec when it succeeds, so ec speaks for this entry's folder,
        // while the stream reports a failed open or write.
        if (ec || !f) {
            log_warning("Content pack " + shown + " skipped: cannot unpack '" + e.path + "'");
            std::filesystem::remove_all(dir, ec);
            return false;
        }
    }
    // Comes last, so the mounter is not called for a pack whose unpacking was broken off halfway.
    if (!mounter()(dir)) {
        log_warning("Content pack " + shown + " skipped: its files could not be laid over the assets");
        return false;
    }
    log_info("Content pack " + shown + " loaded (" + std::to_string(entries->size()) + " files)");
    return true;
}

}  // namespace rudoz
