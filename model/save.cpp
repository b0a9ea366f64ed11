/*
 * Moves the game state between the rules singletons and titled files. Saving goes through
 * write_record, which streams every section into a ValueFileWriter and hands the result to
 * SaveFiles. Loading goes through continue_save, which completes, checks and screens a local
 * record before it assigns any of it to the singletons. check_save does the completing and
 * checking alone, and the backups and the checkpoint come back as copies from one title to
 * another. install comes first, since it connects the model's save hooks and the failure notice.
 */
#include "model/save.hpp"

#include <ctime>
#include <memory>

#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "model/content.hpp"
#include "model/digest.hpp"
#include "model/globals.hpp"
#include "model/item_catalogue.hpp"
#include "model/model.hpp"
#include "model/progression.hpp"
#include "model/routes.hpp"
#include "model/save_record.hpp"
#include "model/saved_numbers.hpp"
#include "model/settings.hpp"
#include "model/transform.hpp"
#include "model/vender.hpp"

namespace rudoz {

namespace {

bool is_catalogue_code(std::string_view code) { return Content::item_dir(code) != nullptr; }

}  // namespace

Save::Save(Model& model, Storage storage) : Node("Save"), model_(model), files_(std::move(storage)) {}

Save& Save::install(SceneTree& tree, Storage storage) {
    if (Save* existing = of(tree)) {
        log_error("the save service is installed already");
        return *existing;
    }
    // The service keeps a reference to the model for its whole life, so a tree without one gets it
    // here, before the service is built.
    Model* model = Model::of(tree);
    if (!model) model = &Model::install(tree);
    // This has to happen before the next line, which moves storage into the service.
    storage.remove_stale_temporaries();
    Save* save = tree.add_autoload("Save", std::make_unique<Save>(*model, std::move(storage)));
    // The player hears of a failed write at once: a game that never saves
    // would otherwise look like one that does.
    save->files_.on_write_failed = [model](std::string_view title) {
        // The hook is looked up at each failure, so one that is set after install still gets the
        // message.
        if (!model->hooks.notice) return;
        // Every other title, the checkpoint and the backups included, gets the message about the
        // game.
        const bool settings = title == SETTINGS;
        model->hooks.notice(std::string(settings ? "Your settings could not be saved." : "Your game could not be saved.") +
                            "\nThe data folder cannot be written.");
    };
    // Both hooks hold the bare pointer and may run only while the tree keeps the node alive. They
    // drop the bool result; a failed write reaches the player through on_write_failed instead.
    model->hooks.update_save = [save] { save->update_save(); };
    model->hooks.checkpoint_save = [save] { save->checkpoint_save(); };
    return *save;
}

Save* Save::of(const SceneTree& tree) { return tree.autoload<Save>("Save"); }

// A node that is outside a tree has no service to find and gets nullptr.
Save* Save::of(const Node& node) { return node.tree() ? of(*node.tree()) : nullptr; }

void Save::install_settings(PlayerSettings& settings, SettingsSink* sink) const {
    // The files are attached before the load, which works through them.
    settings.attach_settings(&files_, sink, is_catalogue_code);
    settings.load_settings_data();
}

bool Save::_game_save(std::string_view title, const Variant& value) const { return files_.game_save(title, value); }

// A stored null looks the same as no file here. Callers that must tell them apart can use
// files().game_load, which also gives the status.
Variant Save::_game_load(std::string_view title) const { return files_.game_load(title).value; }

std::string Save::get_save_path() const { return files_.path_of(save_name).string(); }

std::string Save::timestamp() { return timestamp_text(std::time(nullptr)); }

// Keys and order must match write_record, which streams the same sections. A key added here
// belongs there too, and in SAVE_RECORD_KEYS.
Variant Save::save_record() const {
    const Digest& digest = model_.digest();
    const Transform& transform = model_.transform();
    const Vender& vender = model_.vender();
    return Dictionary{{"digest_data", digest.data.to_variant()},
                      {"queue_data", digest.queue_to_variant()},
                      {"form_counter", transform.form_counter.to_variant()},
                      {"current_form", transform.current_form},
                      {"npc_counter", transform.npc_counter},
                      {"npc_curr_form", transform.npc_curr_form},
                      {"dynamic_list", vender.dynamiclist.to_variant()},
                      {"foodcount_perday", vender.foodcount_to_variant()},
                      {"progress", model_.progression().get_data()},
                      {"main", model_.globals().game_data},
                      {"time", timestamp()}};
}

// Each key must be followed by exactly one value, and end closes the dictionary before game_save
// finishes the text. Nothing is read from files, so the record reflects the singletons at the
// moment of the call.
bool Save::write_record(std::string_view title) {
    const Digest& digest = model_.digest();
    const Transform& transform = model_.transform();
    const Vender& vender = model_.vender();
    ValueFileWriter out;
    out.begin_dict();
    out.key("digest_data");
    digest.data.write(out);
    out.key("queue_data");
    out.value(digest.queue_to_variant());
    out.key("form_counter");
    out.value(transform.form_counter.to_variant());
    out.key("current_form");
    out.string(transform.current_form);
    out.key("npc_counter");
    out.value(transform.npc_counter);
    out.key("npc_curr_form");
    out.value(transform.npc_curr_form);
    out.key("dynamic_list");
    vender.dynamiclist.write(out);
    out.key("foodcount_perday");
    out.value(vender.foodcount_to_variant());
    out.key("progress");
    model_.progression().write_data(out);
    out.key("main");
    // The cache is shared by the save and the checkpoint, and updating it is why this method is
    // not const.
    out.value(model_.globals().game_data, main_text_);
    out.key("time");
    out.string(timestamp());
    out.end();
    return files_.game_save(title, out);
}

bool Save::update_save(bool reset) {
    if (reset) {
        model_.globals().reset = true;
        model_.globals().reset_data();
    }
    // Written after the reset, so the file holds the fresh game and not the one that was running.
    return write_record(save_name);
}

bool Save::checkpoint_save() { return write_record(checkpoint_savename); }

Variant& Save::check_dependencies(Variant& record) const {
    std::vector<std::string> routes;
    // Counter order matters because migration appends the missing routes in this order, and the
    // order of the counters settles ties.
    for (Route r : COUNTER_ORDER) routes.emplace_back(route_name(r));
    // A fresh per-day table on every call, in the saved form.
    Dictionary fresh;
    for (const FoodCap& cap : model_.vender().reset_foodcount())
        fresh.set(std::string(item_code(cap.id)),
                  Dictionary{{"count", Variant(cap.count)}, {"max_perday", Variant(cap.max_perday)}});
    return migrate_save_record(record, routes, Variant(std::move(fresh)));
}

Save::SaveCheck Save::check_save() {
    // A missing file gives the default answer, Missing, without the log line that game_load would
    // write.
    if (!files_.exists(save_name)) return {};
    SaveFiles::Loaded loaded = files_.game_load(save_name);
    if (loaded.status != SaveFiles::Status::Ok) return {loaded.status, loaded.kept_as};
    // Completing comes before judging; otherwise an older save that only lacks "foodcount_perday"
    // would be set aside as damaged.
    check_dependencies(loaded.value);
    if (std::string problem = save_record_problem(loaded.value); !problem.empty())
        return {SaveFiles::Status::Damaged, files_.set_aside(save_name, problem)};
    return {SaveFiles::Status::Ok, {}};
}

bool Save::continue_save() {
    SaveFiles::Loaded loaded = files_.game_load(save_name);
    if (loaded.status != SaveFiles::Status::Ok) return false;  // missing, or damaged and kept aside
    // From here to the assignments below, all work is done on this local record, so a refusal
    // leaves the running game's state as it was.
    Variant record = std::move(loaded.value);
    hold_saved_numbers(record, save_name);
    check_dependencies(record);
    if (std::string problem = save_record_problem(record); !problem.empty()) {
        files_.set_aside(save_name, problem);
        return false;
    }
    // Foods the catalogue does not know never reach a scene.
    screen_items(record.edit("main"), is_catalogue_code);
    screen_wallet(record.edit("main"));
    // Runs before queue_from_variant, so the digest never receives an entry with an unknown food
    // or an unusable id.
    drop_unknown_digestion(record.edit("queue_data"), is_catalogue_code);

    Digest& digest = model_.digest();
    Transform& transform = model_.transform();
    Vender& vender = model_.vender();
    digest.data = MeterRecord::from_variant(record["digest_data"], digest.reset_digest());
    digest.queue_from_variant(record["queue_data"]);
    transform.form_counter = RouteCounters::from_variant(record["form_counter"]);
    transform.current_form = record["current_form"].str();
    transform.npc_counter = record["npc_counter"].dict();
    transform.npc_curr_form = record["npc_curr_form"].dict();
    vender.dynamiclist = CoinAmountList::from_variant(record["dynamic_list"]);
    vender.foodcount_perday = vender.foodcount_from_variant(record["foodcount_perday"]);
    model_.progression().sync_data(record["progress"]);
    // Nothing reads "main" from the record after this, so it is moved instead of copied. It must
    // be in place before the link below, which ties the NPC rules to the hunger and thirst tables
    // inside game_data.
    model_.globals().game_data = std::move(record.edit("main"));
    // The NPC rules now work on the loaded record's own hunger and thirst tables.
    transform.link_npc_stores_to_record(true);
    return true;
}

// Copies by decoding the source and writing its value anew, not byte by byte. A source that does
// not decode therefore leaves the target alone, though game_load moves that source aside as
// damaged.
bool Save::copy_title(std::string_view from, std::string_view to) const {
    if (!files_.exists(from)) {
        log_info(files_.path_of(from).string() + " failed to load");
        return false;
    }
    SaveFiles::Loaded loaded = files_.game_load(from);
    if (loaded.status != SaveFiles::Status::Ok) return false;
    return files_.game_save(to, loaded.value);
}

// With save_name "data" and code "2" the backup title is "data2". An empty code would name the
// save itself.
bool Save::duplicate_save(std::string_view code) const { return copy_title(save_name, save_name + std::string(code)); }

bool Save::duplicate_load(std::string_view code) const {
    std::string backup = save_name + std::string(code);
    // The existence test keeps a missing backup quiet; copy_title alone would log it.
    return files_.exists(backup) && copy_title(backup, save_name);
}

// Replaces only the save file; the running game changes when continue_save is called afterwards.
bool Save::load_checkpoint() const {
    return files_.exists(checkpoint_savename) && copy_title(checkpoint_savename, save_name);
}

void Save::array_separator(const Variant& list, std::string_view key) {
    // The rudoz:: prefix is needed because the member hides the free function of the same name.
    // Results add up in save_fix over several calls, as nothing is cleared here.
    rudoz::array_separator(list, save_fix.edit(std::string(key)));
}

// Can rewrite "curr_loc" in the running game's record, so after a load it must be called once
// continue_save has put that record in place.
std::string Save::continue_location() { return rudoz::continue_location(model_.globals().game_data); }

}  // namespace rudoz
