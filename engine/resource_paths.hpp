#pragma once
// Where assets are found. Every asset has a stable relative path ("scenes/game/hud.json",
// "items/barbecue.svg"); it is looked up in the overlay roots, the last added first
// (content packs laid over the game), then in the base root: the source tree's
// assets/ folder of game_root() unless set otherwise. Paths that are absolute or climb out with
// ".." are refused, so data can never point outside the asset roots.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rudoz {

class ResourcePaths {
public:
    ResourcePaths();  // base root: game_root()/assets

    // The folder that holds the game's assets/ and data/: <prefix>/share/rudoz
    // beside an installed program (<prefix>/bin/rudoz), else the source tree the
    // build came from, so a build runs in place and an install runs anywhere.
    static const std::filesystem::path& game_root();

    const std::filesystem::path& base_root() const { return base_; }
    void set_base_root(std::filesystem::path dir) { base_ = std::move(dir); }
    // Lays a folder over the others; false (and a log line) when it is not a folder.
    bool add_root(const std::filesystem::path& dir);
    void clear_overlays() { overlays_.clear(); }
    const std::vector<std::filesystem::path>& overlays() const { return overlays_; }

    // The file for `relative`, from the topmost root that has it.
    std::optional<std::filesystem::path> find(std::string_view relative) const;
    bool exists(std::string_view relative) const { return find(relative).has_value(); }
    // The first of `relative` + each extension that exists ("items/x" + {".svg", ".png"}).
    std::optional<std::filesystem::path> find_any(std::string_view relative,
                                                  const std::vector<std::string>& extensions) const;
    // Whether `relative` is a path this class will look up at all.
    static bool is_safe_relative(std::string_view relative);

private:
    std::filesystem::path base_;
    std::vector<std::filesystem::path> overlays_;
};

}  // namespace rudoz
