/*
 * Completes, checks and repairs a save record as plain values, without access to the model. The
 * steps build on each other: migrate_save_record fills the gaps, save_record_problem then judges
 * the sections, and the screening functions finally drop or replace single entries inside a record
 * that passed. Migration and screening pass over containers of the wrong type instead of failing
 * on them.
 */
#include "model/save_record.hpp"

#include <cctype>
#include <utility>

#include "engine/log.hpp"
#include "model/wallet.hpp"
#include "model/world_tables.hpp"

namespace rudoz {

std::string timestamp_text(std::time_t t) {
    static const char* MONTHS[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    std::tm tm{};
    gmtime_r(&t, &tm);
    // tm_mon counts from 0 and so indexes MONTHS directly, while tm_year counts from 1900: March
    // 2026 arrives as 2 and 126.
    return std::string(MONTHS[tm.tm_mon]) + "-" + std::to_string(tm.tm_mday) + "-" + std::to_string(tm.tm_year + 1900) +
           "-" + std::to_string(tm.tm_hour) + "-" + std::to_string(tm.tm_min) + "-" + std::to_string(tm.tm_sec);
}

Variant& migrate_save_record(Variant& record, const std::vector<std::string>& route_keys,
                             const Variant& fresh_foodcount) {
    // Returned as it is, so that save_record_problem can name the wrong type.
    if (!record.is_dict()) return record;
    Variant* counters = record.find("form_counter");
    if (counters && counters->is_dict()) {
        for (const auto& route : route_keys)
            if (!counters->has(route)) counters->set(route, 0);
    }
    // Only absence counts here. A table that is present with the wrong type stays, and
    // save_record_problem refuses it.
    if (!record.has("foodcount_perday")) record.set("foodcount_perday", fresh_foodcount);
    Variant* main = record.find("main");
    if (main && main->is_dict() && !main->has("begging_box_available")) main->set("begging_box_available", false);
    return record;
}

namespace {
std::string a_type(const Variant& v) {
    std::string t = v.type_name();
    return (t[0] == 'a' || t[0] == 'i' ? "an " : "a ") + t;
}
}  // namespace

std::string save_record_problem(const Variant& record) {
    if (!record.is_dict()) return "the save record is " + a_type(record) + ", not a dictionary";
    struct Section {
        const char* key;
        Variant::Type type;
    };
    // "time" is not listed, so a record without its time stamp still passes.
    static const Section SECTIONS[] = {
        {"digest_data", Variant::Type::Dictionary},  {"queue_data", Variant::Type::Dictionary},
        {"form_counter", Variant::Type::Dictionary}, {"current_form", Variant::Type::String},
        {"npc_counter", Variant::Type::Dictionary},  {"npc_curr_form", Variant::Type::Dictionary},
        {"dynamic_list", Variant::Type::Dictionary}, {"foodcount_perday", Variant::Type::Dictionary},
        {"progress", Variant::Type::Dictionary},     {"main", Variant::Type::Dictionary}};
    // Stops at the first fault, so the table's order decides which one is reported.
    for (const auto& s : SECTIONS) {
        const Variant* v = record.dict().find(s.key);
        if (!v) return std::string("the section \"") + s.key + "\" is missing";
        if (v->type() != s.type) return std::string("the section \"") + s.key + "\" is " + a_type(*v);
    }
    // Continue hands these two tables of the game record to the NPC rules.
    for (const char* key : {"npc_hunger", "npc_thirst"}) {
        // The loop above has shown "main" to be a dictionary, so it can be indexed here. An absent
        // table reads as null and is reported as missing.
        const Variant& v = record["main"][key];
        if (!v.is_dict())
            return std::string("the game record's \"") + key + "\" is " + (v.is_null() ? "missing" : a_type(v));
    }
    return {};
}

namespace {

// The item code sits at index 1. Index 0 and anything after the code are not checked.
bool is_item_record(const Variant& rec) { return rec.is_array() && rec.size() >= 2 && rec.at(1).is_string(); }

std::string short_text(const Variant& v) {
    std::string s = v.to_string();
    // 77 characters and three dots make 80, so a text of 81 is shortened to the limit itself.
    return s.size() > 80 ? s.substr(0, 77) + "..." : s;
}

}  // namespace

size_t screen_item_records(Variant& list, const ItemCodeTest& is_item_code, std::string_view where) {
    if (!list.is_array()) return 0;
    Array& items = list.edit_arr();
    size_t before = items.size();
    Array kept;
    kept.reserve(items.size());
    for (auto& rec : items) {
        if (!is_item_record(rec)) {
            log_warning("dropped something that is no item record from " + std::string(where) + ": " + short_text(rec));
            continue;
        }
        // Another version's food stays where it is; no screen shows it and no
        // path is made from its code.
        if (!is_item_code(rec.at(1).str()))
            log_warning("kept an item that the game does not know in " + std::string(where) + ": " + short_text(rec));
        // The record is moved only after the warning above has read it.
        kept.push_back(std::move(rec));
    }
    items = std::move(kept);
    // items now holds just the kept records: five before and three kept answers 2.
    return before - items.size();
}

size_t screen_items(Variant& game_record, const ItemCodeTest& is_item_code) {
    if (!game_record.is_dict()) return 0;
    size_t dropped = 0;
    for (const char* key : {"inventory", "vending_queue", "coffeemachine_queue"}) {
        if (Variant* list = game_record.find(key)) dropped += screen_item_records(*list, is_item_code, key);
    }
    if (Variant* boxes = game_record.find("box_storage"); boxes && boxes->is_dict()) {
        for (auto& [place, list] : boxes->edit_dict())
            dropped += screen_item_records(list, is_item_code, "the begging box of " + place.to_string());
    }
    return dropped;
}

bool screen_wallet(Variant& game_record) {
    if (!game_record.is_dict()) return false;
    // A reference into the record, so the assignment below replaces the saved value in place.
    Variant& w = game_record.edit("wallet");
    if (w.is_dict()) return false;
    log_warning("the saved wallet is " + (w.is_null() ? std::string("missing") : a_type(w)) +
                ", not a table of coins; the game goes on with an empty wallet");
    w = Variant(wallet::get_coin_list());
    return true;
}

size_t drop_unknown_digestion(Variant& queue, const ItemCodeTest& is_item_code) {
    if (!queue.is_dict()) return 0;
    // Entry ids also name the entries' timers, so they stay plain words.
    auto plain_id = [](const Key& id) {
        // Ids of 1 to 64 characters can pass; an empty one cannot.
        if (!id.is_string() || id.as_string().empty() || id.as_string().size() > 64) return false;
        // The cast is needed because isalnum is undefined for negative char values. "fish_2"
        // passes, "a/b" does not.
        for (char c : id.as_string())
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
        return true;
    };
    Dictionary kept;
    size_t dropped = 0;
    for (auto& [id, entry] : queue.edit_dict()) {
        // code refers into entry, so it has to be tested before entry is moved into kept.
        const Variant& code = std::as_const(entry)["itemcode"];
        if (plain_id(id) && code.is_string() && is_item_code(code.str())) {
            kept.set(id, std::move(entry));
        } else {
            // Stricter than the item lists, where a record with an unknown code is kept: here the
            // whole entry goes.
            ++dropped;
            log_warning("dropped a digesting food that the game does not know or cannot read: " +
                        short_text(id.to_string()) + " " + short_text(entry));
        }
    }
    queue = Variant(std::move(kept));
    return dropped;
}

std::string continue_location(Variant& game_record) {
    const Variant& saved = game_record["curr_loc"];
    // The menu is excluded even if the scene table knows it, so Continue never leads back there.
    if (saved.is_string() && saved.str() != world::path_menu && world::is_known_scene_path(saved.str()))
        return saved.str();
    // Logged before the set below, because saved refers into game_record and its old text would be
    // lost. Anything but the menu's path is reported, a value that is no string included.
    if (!(saved.is_string() && saved.str() == world::path_menu)) log_error(short_text(saved));
    game_record.set("curr_loc", world::path_map);
    return world::path_map;
}

// With an empty into, the list [1, [2, 1], 3] gives 1, 2, 3. Values already in into count as seen,
// so repeated calls add only new ones. into must be an array and not the list being walked, as it
// grows during the loop.
void array_separator(const Variant& list, Variant& into) {
    for (const Variant& v : list.arr()) {
        if (v.is_array()) {
            array_separator(v, into);
            continue;
        }
        bool seen = false;
        // Compares with every value gathered so far, so the cost rises with the size of into.
        for (const Variant& have : into.arr()) seen = seen || have == v;
        if (!seen) into.edit_arr().push_back(v);
    }
}

}  // namespace rudoz
