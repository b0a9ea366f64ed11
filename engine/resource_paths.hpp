#pragma once
// Where the game's files are found: the one lookup every reader goes through.
// Every asset has a stable relative path ("scenes/game/hud.json",
// "items/barbecue.svg"); it is looked up in the overlay roots, the last added first
// (content packs laid over the game), then in the base root: the assets/ folder of
// game_root() unless set otherwise. Data tables ("story/dscript.json",
// "text/eng/item_desc.json") are looked up the same way in each overlay's data/
// folder, then in game_root()'s data/. Paths that are absolute or climb out with
// ".." are refused, so data can never point outside the roots.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rudoz {

class ResourcePaths {
public:
    ResourcePaths();  // base roots: game_root()/assets and game_root()/data

    // The folder that holds the game's assets/ and data/: <prefix>/share/rudoz
    // beside an installed program (<prefix>/bin/rudoz), else the source tree the
    // build came from, so a build runs in place and an install runs anywhere.
    static const std::filesystem::path& game_root();

    const std::filesystem::path& base_root() const { return base_; }
    void set_base_root(std::filesystem::path dir) {
        base_ = std::move(dir);
        stamp_ = next_stamp();
    }
    const std::filesystem::path& data_root() const { return data_; }
    void set_data_root(std::filesystem::path dir) {
        data_ = std::move(dir);
        stamp_ = next_stamp();
    }
    // Lays a folder over the others; false (and a log line) when it is not a folder.
    bool add_root(const std::filesystem::path& dir);
    void clear_overlays() {
        overlays_.clear();
        stamp_ = next_stamp();
    }
    const std::vector<std::filesystem::path>& overlays() const { return overlays_; }

    // The file for `relative`, from the topmost root that has it.
    std::optional<std::filesystem::path> find(std::string_view relative) const;
    bool exists(std::string_view relative) const { return find(relative).has_value(); }
    // The first of `relative` + each extension that exists ("items/x" + {".svg", ".png"}).
    std::optional<std::filesystem::path> find_any(std::string_view relative,
                                                  const std::vector<std::string>& extensions) const;
    // The data table at `relative` ("credits/team.json"), from the topmost root that has it.
    std::optional<std::filesystem::path> find_data(std::string_view relative) const;
    // Whether `relative` is a path this class will look up at all.
    static bool is_safe_relative(std::string_view relative);
    // Changes whenever a root is laid over the others or set anew, and differs
    // between two lookups: what a reader found stays true while it stays the same.
    uint64_t stamp() const { return stamp_; }

    // The lookup of the running game, for readers that live outside any node
    // (shared tables read once, files read while a scene is being built): the
    // newest scene tree's, or the game's own folders when no tree is up.
    static const ResourcePaths& active();
    static void set_active(const ResourcePaths* paths);

private:
    static uint64_t next_stamp();
    std::filesystem::path base_;
    std::filesystem::path data_;
    std::vector<std::filesystem::path> overlays_;
    uint64_t stamp_;
};

}  // namespace rudoz
