#pragma once
// The save record on its own: its keys, the time stamp text, the migration of
// records written by older builds, and the checks a loaded record passes
// before any of it reaches the game. Plain values only; the Save service puts
// these together with the model singletons.
#include <array>
#include <ctime>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/variant.hpp"

namespace rudoz {

// The eleven keys of the save record, in the order they are written.
inline constexpr std::array<const char*, 11> SAVE_RECORD_KEYS = {
    "digest_data",  "queue_data",       "form_counter", "current_form", "npc_counter", "npc_curr_form",
    "dynamic_list", "foodcount_perday", "progress",     "main",         "time"};

// "MAR-5-2026-14-7-9": UTC month, day, year, hour, minute, second; no leading zeros.
std::string timestamp_text(std::time_t t);

// Completes a record written by an older build, in place: route counters missing
// from "form_counter" (in `route_keys` order) at 0, a missing "foodcount_perday"
// from `fresh_foodcount`, a missing "begging_box_available" of "main" as false.
// Nothing else is added or changed.
Variant& migrate_save_record(Variant& record, const std::vector<std::string>& route_keys,
                             const Variant& fresh_foodcount);

// What keeps a migrated record from being continued: a section missing or of the
// wrong type. Empty when the record is fit.
std::string save_record_problem(const Variant& record);

using ItemCodeTest = std::function<bool(std::string_view)>;

// Screens the lists of the game record that hold item records ("inventory",
// "vending_queue", "coffeemachine_queue" and every list of "box_storage"):
// what is no item record at all is dropped, a record whose code is not one of
// the catalogue's (an older or newer version's food) is kept untouched; each
// gets one log line. Answers how many were dropped.
size_t screen_items(Variant& game_record, const ItemCodeTest& is_item_code);
// A saved wallet that is no table of coins (a hand-edited or foreign file)
// becomes an empty wallet, with a log line, instead of vanishing unnoticed.
// Answers whether it was replaced.
bool screen_wallet(Variant& game_record);
// The same for one list of item records (the apartment's storage); `where`
// names the list in the log line.
size_t screen_item_records(Variant& list, const ItemCodeTest& is_item_code, std::string_view where);
// The same for the digestion queue (entry id -> entry), by each entry's
// "itemcode"; an entry whose id is not a plain word is dropped too.
size_t drop_unknown_digestion(Variant& queue, const ItemCodeTest& is_item_code);

// The scene that Continue enters for a game record's "curr_loc": the saved path
// when it is one of the scene table's, else the map (the saved path is then
// reported, unless it was the main menu's) and the map is stored back into
// "curr_loc". The saved text is never used as a file path.
std::string continue_location(Variant& game_record);

// Walks `list` depth first and appends every element that is not a list to
// `into` unless it is already there.
void array_separator(const Variant& list, Variant& into);

}  // namespace rudoz
