/*
 * Moves food records between the inventory, the street boxes and the home storage, or throws them
 * away. Inventory and boxes live in the game record, which Save writes; the storage lives in
 * secret_game, which the settings file holds. A move between the two therefore needs two writes,
 * and the receiving side is written first, so that an interruption leaves the food listed twice
 * instead of nowhere. Records are found by equality, and among equal ones it does not matter which
 * is taken.
 */
#include "model/home_storage.hpp"

#include <algorithm>

#include "engine/log.hpp"
#include "model/food_effects.hpp"
#include "model/globals.hpp"
#include "model/item_catalogue.hpp"
#include "model/save.hpp"

namespace rudoz::home_storage {

namespace {

// Every move and discard passes through this check, so a record whose code the catalogue does not
// know stays where it is. The log text is cut at 200 characters because a malformed record can be
// arbitrarily long.
bool movable(const Variant& record, std::string_view where) {
    const Variant& code = record.at(1);
    if (record.is_array() && code.is_string() && find_item(code.str())) return true;
    log_warning(std::string(where) + ": " + record.to_string().substr(0, 200) + " is no item of this game; left alone");
    return false;
}

// Creates the list when it is missing and replaces a value of another type, so callers may edit
// the result as an array at once.
Variant& list_at(Variant& holder, const Key& key) {
    Variant& list = holder.edit(key);
    if (!list.is_array()) list = Array{};
    return list;
}

// Takes back the last equal record, the one a failed move appended.
void drop_last(Variant& list, const Variant& record) {
    Array& a = list.edit_arr();
    for (auto it = a.rbegin(); it != a.rend(); ++it)
        if (*it == record) {
            // A reverse iterator's base() lies one element past the one it denotes; stepping on
            // first makes base() point at the match itself, which erase needs.
            a.erase(std::next(it).base());
            return;
        }
}

bool contains(const Variant& list, const Variant& record) {
    return list.is_array() && std::find(list.arr().begin(), list.arr().end(), record) != list.arr().end();
}

}  // namespace

Variant& storage(Globals& globals) {
    if (!globals.secret_game.is_dict()) globals.secret_game = Dictionary{};
    return list_at(globals.secret_game, "storage");
}

// Null means the street is not a begging street, and no entry is made for it. Otherwise the
// pointer leads into the game record and holds only while that record stays in place.
Variant* box(Globals& globals, std::string_view street) {
    const auto& streets = Globals::begging_streets();
    if (std::find(streets.begin(), streets.end(), street) == streets.end()) return nullptr;
    Variant& boxes = globals.game_data.edit("box_storage");
    if (!boxes.is_dict()) boxes = Dictionary{};
    return &list_at(boxes, Key(street));
}

void ensure_lists(Globals& globals) {
    storage(globals);
    for (const std::string& street : Globals::begging_streets()) box(globals, street);
}

// Both checks come before anything is changed, so a false answer leaves the food in the inventory.
bool store(Globals& globals, Save& save, const Variant& record) {
    if (!movable(record, "store")) return false;
    Variant* inventory = globals.game_data.find("inventory");
    if (!inventory || !contains(*inventory, record)) {
        log_warning("store: " + record.to_string() + " is not in the inventory");
        return false;
    }
    // The settings file may have been changed by another game since it was read.
    globals.load_secret_game();
    // The storage is looked up after the reload, since a reference taken earlier could point into
    // replaced data.
    storage(globals).edit_arr().push_back(record);
    if (!globals.update_settings_data()) {
        // Undoes the append in memory, so the failed move does not reach the file with a later
        // settings write.
        drop_last(storage(globals), record);
        log_warning("store: the home storage could not be written; the food stays in the inventory");
        return false;
    }
    // The inventory gives up the food only once the storage file holds it. From here the move
    // counts as done, even if the save fails.
    food::remove_item_record(inventory->edit_arr(), record);
    if (!save.update_save()) log_warning("store: the save could not be written; the food is kept in the home storage");
    return true;
}

// Mirrors store: the inventory now receives, so the save is written first and the settings file
// second.
bool retrieve(Globals& globals, Save& save, const Variant& record) {
    if (!movable(record, "retrieve")) return false;
    Variant& kept = storage(globals);
    if (!contains(kept, record)) {
        log_warning("retrieve: " + record.to_string() + " is not in the home storage");
        return false;
    }
    Variant& inventory = list_at(globals.game_data, "inventory");
    inventory.edit_arr().push_back(record);
    if (!save.update_save()) {
        // Removing the last equal record takes the appended one and leaves an equal food the
        // player already had in its place.
        drop_last(inventory, record);
        log_warning("retrieve: the save could not be written; the food stays in the home storage");
        return false;
    }
    food::remove_item_record(storage(globals).edit_arr(), record);
    if (!globals.update_settings_data())
        log_warning("retrieve: the home storage could not be written; it may still list the food");
    return true;
}

// Box and inventory belong to the same game record, so one save covers both sides and no order of
// writes has to be kept. A failed save is logged, the move stands in memory and the answer is
// still true.
bool retrieve_from_box(Globals& globals, Save& save, std::string_view street, const Variant& record) {
    if (!movable(record, "retrieve")) return false;
    Variant* from = box(globals, street);
    if (!from || !contains(*from, record)) {
        log_warning("retrieve: " + record.to_string() + " is not in the box of '" + std::string(street) + "'");
        return false;
    }
    food::remove_item_record(from->edit_arr(), record);
    list_at(globals.game_data, "inventory").edit_arr().push_back(record);
    if (!save.update_save()) log_warning("retrieve: the save could not be written");
    return true;
}

// The settings file is written only when a record was really removed; an unknown or absent one
// answers false without a write.
bool discard_from_storage(Globals& globals, const Variant& record) {
    if (!movable(record, "discard") || !discard_from_list(storage(globals), record)) return false;
    if (!globals.update_settings_data()) log_warning("discard: the home storage could not be written");
    return true;
}

// Changes the list in memory only. Saving is left to the caller, as discard_from_storage does for
// its own list.
bool discard_from_list(Variant& list, const Variant& record) {
    return list.is_array() && movable(record, "discard") && food::remove_item_record(list.edit_arr(), record);
}

}  // namespace rudoz::home_storage
