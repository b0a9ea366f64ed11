/*
 * Builds the record of a new game and gives the rest of the program its wallet, scene change and
 * tutorial calls. reset_data assembles the record locally, installs it as game_data, and only then
 * resets digestion, forms, vender and progression through the owned Model. The wallet methods
 * check amounts here and leave the coin arithmetic to the wallet functions, passing the shared
 * generator where coins are chosen at random. Whatever edits the wallet goes through wallet(),
 * which puts an empty coin list in place of a missing or malformed one.
 */
#include "model/globals.hpp"

#include "engine/log.hpp"
#include "model/digest.hpp"
#include "model/model.hpp"
#include "model/progression.hpp"
#include "model/transform.hpp"
#include "model/utilities.hpp"
#include "model/vender.hpp"
#include "model/wallet.hpp"

namespace rudoz {

namespace {

Dictionary npc_table(int64_t value) {
    Dictionary d;
    for (const char* npc : {"crippled", "oldwoman", "pregnant", "starving", "youngboy"}) d.set(npc, Variant(value));
    return d;
}

// A begging cup holds every denomination but 13.
Dictionary cup_coins() {
    Dictionary d;
    for (int64_t denom : {1, 5, 10, 50, 100, 500, 1000, 5000, 10000, 50000}) d.set(Key(denom), Variant(int64_t(0)));
    return d;
}

}  // namespace

// model_ is the last member declared, so the record, the flags and rng already exist when Model
// receives this object. The generator is randomized only after Model has been built.
Globals::Globals() : Node("Globals"), model_(*this) { rng.randomize(); }

// reset_data makes one cup and one box per name, and the home storage accepts boxes only for these
// names. A street added here gets both in a new game.
const std::vector<std::string>& Globals::begging_streets() {
    static const std::vector<std::string> streets = {"busy", "mall", "dark", "empty", "nightclub", "main"};
    return streets;
}

// Discards the current record without saving it. The order matters: the record must be installed
// before the starting coins are added, since those calls edit game_data.
void Globals::reset_data() {
    Dictionary unavailable;
    for (const char* npc : {"youngboy", "oldwoman", "pregnant", "starving", "crippled"}) unavailable.set(npc, false);
    Dictionary animals;
    for (const char* animal : {"dog", "raven", "cat", "pigeon", "rat"}) animals.set(animal, Variant(int64_t(0)));

    Dictionary record;
    record.set("wallet", get_coin_list());
    record.set("inventory", Array{});
    record.set("save_items", Array{});
    record.set("save_forms", Array{});
    record.set("tutokeys_done", Array{});
    record.set("npc_unavailable", std::move(unavailable));
    record.set("animal_unavailable", std::move(animals));
    record.set("pending_change", Array{});
    record.set("npc_hunger", npc_table(70));
    record.set("npc_thirst", npc_table(80));
    record.set("rent_paid", false);
    record.set("rent_due", Variant(int64_t(10)));
    record.set("can_coins", Dictionary{});
    record.set("curr_loc", NEW_GAME_LOCATION);
    // The shared generator may still run the sequence seeded from the shown
    // game's seed and day (the menu draws its coin-amount list); a fresh state
    // keeps the new game's seed from following from the old one.
    Rng seed_draw(Rng::entropy());
    // The bounds give every seed exactly eight digits.
    record.set("seed", Variant(seed_draw.randi_range(10000000, 99999999)));
    record.set("credit", Variant(int64_t(0)));
    record.set("entrance_item", Variant());
    record.set("clone_unlock", false);
    record.set("manly_active", false);
    record.set("manly_item", Variant());
    record.set("npc_first_dialogue", Array{});
    record.set("any", Array{});
    record.set("vending_queue", Array{});
    record.set("merger_queue", get_coin_list());
    record.set("coffeemachine_queue", Array{});
    record.set("food_drop_perday", Variant(int64_t(3)));
    record.set("box_storage", Dictionary{});
    record.set("begging_box_available", false);

    // Both references point into the local record, so the streets are filled in before the record
    // is moved into game_data.
    Dictionary& cans = record["can_coins"].edit_dict();
    Dictionary& boxes = record["box_storage"].edit_dict();
    for (const auto& street : begging_streets()) {
        if (!cans.has(street)) cans.set(street, cup_coins());
        if (!boxes.has(street)) boxes.set(street, Array{});
    }
    game_data = Variant(std::move(record));

    Transform& transform = model_.transform();
    // A one-shot request: the flag is lowered once the stores are linked, so a later call links
    // again only if someone raises it. The link comes after the new record is in place, as the old
    // one is gone by then.
    if (reset) {
        transform.link_npc_stores_to_record(true);
        reset = false;
    }

    // The starting money is 50 + 40 + 10 = 100 yen, and each call offers a single denomination so
    // that the coins do not depend on chance.
    add_wallet_fixed(50, {50});
    add_wallet_fixed(40, {10});
    add_wallet_fixed(10, {5});

    Digest& digest = model_.digest();
    // The data is replaced and the queue emptied together, so no food queued in the previous game
    // carries over into the new one.
    digest.data = digest.reset_digest();
    digest.clear_queue();

    transform.form_counter = transform.reset_counters();
    transform.current_form = Transform::BASE;
    transform.npc_counter = transform.reset_npc_counters();
    transform.npc_curr_form = transform.reset_npc_forms();

    Vender& vender = model_.vender();
    vender.dynamiclist = vender.reset_dynamic_list();
    vender.foodcount_perday = vender.reset_foodcount();

    transform.get_active_form_key();

    Progression& progression = model_.progression();
    progression.sync_data(progression.reset_data());
}

// The reference points into game_data and must not be kept across a call that replaces the record,
// such as reset_data. Repairing a malformed wallet loses whatever stood there, hence the warning.
Dictionary& Globals::wallet() {
    Variant& w = game_data.edit("wallet");
    if (!w.is_dict()) {
        log_warning("game record has no wallet; starting an empty one");
        w = Variant(get_coin_list());
    }
    return w.edit_dict();
}

Dictionary Globals::get_coin_list() const { return wallet::get_coin_list(); }

int64_t Globals::count_wallet() const { return wallet::count_coins(game_data["wallet"].dict()); }

// A negative amount is refused before wallet() is called, so it cannot even trigger the repair of
// the wallet. Whether the coins suffice is decided by wallet::pay, whose answer is passed on.
bool Globals::reduct_wallet(int64_t amount) {
    if (amount < 0) {
        log_warning("reduct_wallet: refusing to pay a negative amount " + std::to_string(amount));
        return false;
    }
    return wallet::pay(wallet(), amount, rng);
}

// The amount is split into random coins, so two calls with the same sum can add different coins
// and both advance the shared generator.
void Globals::add_wallet(int64_t amount) {
    if (amount < 0) {
        log_warning("add_wallet: refusing to add a negative amount " + std::to_string(amount));
        return;
    }
    wallet::merge_amounts(wallet(), wallet::get_random_wallet(amount, rng));
}

// Uses no randomness. Taking denoms by value keeps the caller's list untouched, whatever the
// counting does with its copy.
void Globals::add_wallet_fixed(int64_t amount, std::vector<int64_t> denoms) {
    if (amount < 0) {
        log_warning("add_wallet_fixed: refusing to add a negative amount " + std::to_string(amount));
        return;
    }
    wallet::merge_amounts(wallet(), wallet::count_denominations(amount, denoms));
}

// Builds coins without adding them to the player's wallet; add_wallet does both.
Dictionary Globals::get_random_wallet(int64_t amount) { return wallet::get_random_wallet(amount, rng); }

std::vector<int64_t> Globals::random_cut(int64_t n) { return wallet::random_cut(n, rng); }

Dictionary Globals::count_denominations(int64_t amount, std::vector<int64_t>& denoms) const {
    return wallet::count_denominations(amount, denoms);
}

Dictionary Globals::count_denominations(int64_t amount) const { return wallet::count_denominations(amount); }

Dictionary& Globals::merge_amounts(Dictionary& a, const Dictionary& b) const { return wallet::merge_amounts(a, b); }

// The hook is set from outside the model. Until then a request is only logged and not kept for
// later.
void Globals::change_scene(std::string_view path) {
    if (model_.hooks.change_scene)
        model_.hooks.change_scene(path);
    else
        log_warning("No scene change is possible yet: " + std::string(path));
}

// Does nothing for an empty key or before a game record exists. A list of the wrong type is
// replaced by an empty one, and a key already present is not added twice.
void Globals::_append_tutorial(const std::string& key) {
    if (key.empty() || !game_data.is_dict()) return;
    Variant& done = game_data.edit("tutokeys_done");
    if (!done.is_array()) done = Variant(Array{});
    append_unique(done, Variant(key));
}

// Read-only counterpart of _append_tutorial: a missing or malformed list counts as no step done
// and is not repaired here.
bool Globals::tutorial_done(std::string_view key) const {
    const Variant& done = game_data["tutokeys_done"];
    if (!done.is_array()) return false;
    // The type is tested before the text is read, so entries that are not strings are skipped.
    for (const Variant& k : done.arr())
        if (k.is_string() && k.str() == key) return true;
    return false;
}

}  // namespace rudoz
