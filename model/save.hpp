#pragma once
// The save service: the save file, the checkpoint, the backups, and the hand-over
// of the save record between the files and the rules singletons. The settings
// and language files go through the same titled files.
//
// Nothing here reports success that did not happen: a write that fails is
// logged and leaves the old file; a file that cannot be read back, or a record
// that lacks a section Continue needs, is logged once, kept aside as damaged and
// treated as no save, and the running game is left exactly as it was.
#include <functional>
#include <string>
#include <string_view>

#include "engine/node.hpp"
#include "engine/storage.hpp"
#include "engine/variant.hpp"
#include "model/save_files.hpp"

namespace rudoz {

class Model;
class PlayerSettings;
class SceneTree;
class SettingsSink;

inline constexpr const char* LANGUAGE_FILE = "Language";

class Save : public Node {
    RUDOZ_NODE(Save, Node)
public:
    Save(Model& model, Storage storage);

    // Adds the singleton "Save" to a tree whose rules singletons are installed,
    // over the data folder of `storage`, and points the rules' save hooks
    // (the daily autosave and checkpoint) at it.
    static Save& install(SceneTree& tree, Storage storage);
    // The tree's save service; nullptr before install.
    static Save* of(const Node& node);
    static Save* of(const SceneTree& tree);

    // "data" until the boot scene copies its build setting ("wdata") in.
    std::string save_name = "data";
    static constexpr const char* save_format = rudoz::save_format;
    static constexpr const char* checkpoint_savename = "checkpoint";
    // Flattened lists gathered by array_separator: "save_items", "save_forms".
    Variant save_fix = Dictionary{{"save_items", Array{}}, {"save_forms", Array{}}};

    const SaveFiles& files() const { return files_; }

    // Keeps the player's settings in this service's "config" file, applies
    // them through `sink` (none when headless) and loads them: what Globals
    // does with its settings members on creation.
    void install_settings(PlayerSettings& settings, SettingsSink* sink) const;

    // One value per titled file. _game_load answers null for a missing or a
    // damaged file (the damaged one is kept aside).
    bool _game_save(std::string_view title, const Variant& value) const;
    Variant _game_load(std::string_view title) const;
    bool exists(std::string_view title) const { return files_.exists(title); }
    bool exists() const { return exists(save_name); }
    // Whether there is a save Continue can use. A damaged one is reported and
    // moved aside here (Damaged, with its new name), one the game may not read
    // is reported and left (Unreadable); either way Continue is not offered.
    struct SaveCheck {
        SaveFiles::Status status = SaveFiles::Status::Missing;
        std::string kept_as;
    };
    SaveCheck check_save();
    std::string get_save_path() const;

    // The save record of the running game, in its key order.
    Variant save_record() const;
    // Writes the save record; with reset, a fresh game is made first.
    bool update_save(bool reset = false);
    // Loads the save into the singletons; false (and nothing changed) when there
    // is no usable save.
    bool continue_save();
    bool checkpoint_save();
    // Completes a record written by an older build, in place.
    Variant& check_dependencies(Variant& record) const;
    static std::string timestamp();

    // Backups: save -> "<save_name><code>", back, and checkpoint -> save.
    bool duplicate_save(std::string_view code) const;
    bool duplicate_load(std::string_view code) const;
    bool load_checkpoint() const;

    void array_separator(const Variant& list, std::string_view key);

    // The scene that Continue enters (see continue_location in save_record.hpp).
    std::string continue_location();

private:
    // Writes the save record under `title` straight from the rules singletons'
    // own records: the text save_record() would have, without building it.
    bool write_record(std::string_view title);
    // The game record's entries as last saved, copied again where unchanged.
    ValueTextCache main_text_;

    // Copies the value of one title over another when the source is there and whole.
    bool copy_title(std::string_view from, std::string_view to) const;
    Model& model_;
    SaveFiles files_;
};

}  // namespace rudoz
