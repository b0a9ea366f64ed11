#pragma once
// Extra content packs: files beside the executable whose names end in ".pck" and
// contain "rudoz_dlc.pck". A pack is an archive of data (see pack_archive.hpp)
// laid over the asset tree; it never brings code. Before a pack is laid over the
// assets, every file in it is checked: only data kinds are taken, and every scene
// may name only node types and scene classes the game has registered. A pack that
// cannot be opened or fails a check is reported in one line and skipped.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/standins/pack_archive.hpp"

namespace rudoz {

class Globals;

class DlcLoader {
public:
    static constexpr const char* dlc_name = "rudoz_dlc.pck";

    // The executable's full path, its folder and its file name without extension,
    // computed once; tests may point them elsewhere.
    struct ExecutableInfo {
        std::string path, dir, name;
    };
    static ExecutableInfo& executable();

    // Lays an unpacked pack's folder over the assets; false when it cannot.
    using Mounter = std::function<bool(const std::filesystem::path& dir)>;
    static void set_mounter(Mounter mounter);

    // The candidate file names in `folder` (the executable's by default).
    static std::vector<std::string> get_dlc_files(const std::string& folder);
    static std::vector<std::string> get_dlc_files() { return get_dlc_files(executable().dir); }
    // Loads every candidate whose name holds "rudoz_dlc.pck"; sets
    // `is_dlc_loaded` when one loads. Answers the candidate names.
    static std::vector<std::string> load_dlc(Globals& globals);
    // Opens, checks, unpacks and lays one pack over the assets.
    static bool load_pack(const std::filesystem::path& file);
    // Why a pack's entries are refused, or "" when every file may be used.
    static std::string check_entries(const std::vector<PackEntry>& entries);

    // Kinds of file a pack may hold.
    static bool is_data_file(const std::string& path);
};

}  // namespace rudoz
