/*
 * Picks the food that drops for a coin amount and builds the item records. update_list prepares
 * the fixed prices and price groups, then create_dynamiclist assigns odd amounts to foods from a
 * seed made of the game seed and the day. get_item_id reads all of these through filter_list,
 * which works on copies without the capped foods. Both the seeded draw and the free picks use the
 * one generator in the globals, so each sets its state before drawing.
 */
#include "model/vender.hpp"

#include <algorithm>
#include <string>

#include "engine/log.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/progress_facts.hpp"
#include "model/progression.hpp"

namespace rudoz {

namespace {

// Upper bound for a crumpledpaper's note number when the default notes hold no lines.
constexpr int64_t LORE_NOTE_COUNT = 30;

// The lookup is dereferenced unchecked, so the code must be in the catalogue.
ItemId id_of(std::string_view code) { return *find_item(code); }

// The pointer leads into `groups` and goes stale once a group is added; null means no food has
// that price.
std::vector<ItemId>* group_at(PriceGroups& groups, int64_t price) {
    for (auto& [p, codes] : groups)
        if (p == price) return &codes;
    return nullptr;
}

}  // namespace

Vender::Vender(Model& model) : Node("Vender"), model_(model) {}

void Vender::on_create() { model_.globals().rng.randomize(); }

std::optional<int> Vender::get_price(std::string_view code) {
    auto id = find_item(code);
    if (!id) return std::nullopt;
    return item_price(*id);
}

std::vector<FoodCap> Vender::reset_foodcount() const {
    return {{id_of("unknowndrink"), 0, 3},
            {id_of("advertisingbottle"), 0, 3},
            {id_of("pyramids"), 0, 3},
            {id_of("tripleabattery"), 0, 1},
            {id_of("darksidecola"), 0, 1}};
}

// Points into foodcount_perday, so it must not be kept across a reload or reset of that list. Null
// means the food has no cap.
FoodCap* Vender::find_cap(ItemId id) {
    for (auto& cap : foodcount_perday)
        if (cap.id == id) return &cap;
    return nullptr;
}

bool Vender::at_cap(ItemId id) const {
    for (const auto& cap : foodcount_perday)
        if (cap.id == id) return cap.at_cap();
    return false;
}

// Foods without a cap record are not counted. The count may pass max_perday, which is why at_cap
// compares with >=.
void Vender::count_spawned(std::string_view code) {
    auto id = find_item(code);
    if (!id) return;
    if (FoodCap* cap = find_cap(*id)) ++cap->count;
}

// Can run again without piling up entries: a hundred is added only when absent and the groups are
// rebuilt. The hundreds must be in place before create_dynamiclist, which skips foods whose price
// is not fixed.
void Vender::update_list() {
    // The price list itself is never narrowed: a capped food leaves only the
    // choice it is capped for (see filter_list), so it keeps its price for the
    // rest of the run and in later games.
    for (int64_t p = 100; p <= 900; p += 100)
        if (std::find(fixed_prices.begin(), fixed_prices.end(), p) == fixed_prices.end()) fixed_prices.push_back(p);
    grouplist.clear();
    Rng& rng = model_.globals().rng;
    for (ItemId id : pricelist()) {
        const int price = item_price(id);
        std::vector<ItemId>* group = group_at(grouplist, price);
        if (!group) {
            grouplist.emplace_back(price, std::vector<ItemId>{});
            // Taken anew because emplace_back may have moved the groups.
            group = &grouplist.back().second;
        }
        group->push_back(id);
        // These shuffles cannot disturb the seeded draw, since create_dynamiclist sets its own
        // seed afterwards.
        rng.shuffle(*group);
    }
    create_dynamiclist();
}

// Seed 42 on day 7 gives 42 * 100000 + 7 = 4200007. On day 100000 the scale grows to 1000000, so
// the day's digits do not run into the seed's.
uint64_t Vender::dynamiclist_seed(int64_t game_seed, int64_t day) {
    // Magnitudes taken in unsigned arithmetic: the most negative number has no
    // positive twin. Wraps on overflow, which only a corrupted record can
    // cause; the draw stays deterministic.
    const uint64_t seed = game_seed < 0 ? 0 - uint64_t(game_seed) : uint64_t(game_seed);
    const uint64_t d = day < 0 ? 0 - uint64_t(day) : uint64_t(day);
    uint64_t scale = 100000;
    while (scale <= d && scale < UINT64_MAX / 10) scale *= 10;
    return seed * scale + d;
}

// The order of shuffles is part of the result: the same seed, day, fixed prices and kept entries
// give the same list, and an extra draw in between would change it.
void Vender::create_dynamiclist() {
    Globals& g = model_.globals();
    day = model_.progression().DAY;
    g.rng.set_seed(dynamiclist_seed(g.game_data["seed"].as_int(), day));
    // With dynamiclist_rng off, earlier entries stay and only foods that have no amount yet
    // receive one.
    if (g.dynamiclist_rng) dynamiclist.clear();

    // The 29 amounts from 29 to 58 except 50 itself, shared by all 50-yen foods and handed out in
    // shuffled order.
    std::vector<int64_t> pool50;
    for (int64_t a = 29; a <= 58; ++a)
        if (a != 50) pool50.push_back(a);
    g.rng.shuffle(pool50);
    size_t next50 = 0;

    std::vector<int64_t> candidates;
    candidates.reserve(100);
    for (ItemId id : pricelist()) {
        const int64_t price = item_price(id);
        if (price <= 10) continue;
        if (std::find(fixed_prices.begin(), fixed_prices.end(), price) == fixed_prices.end()) continue;
        if (dynamiclist.has_code(id)) continue;
        if (price == 50) {
            // An amount another 50-yen food kept from an earlier draw is passed
            // over, as the other price ranges do, so no food loses its amount.
            while (next50 < pool50.size() && dynamiclist.has_amount(pool50[next50])) ++next50;
            if (next50 == pool50.size()) {
                log_warning("create_dynamiclist: no free 50-yen amount left for " + std::string(item_code(id)));
                continue;
            }
            dynamiclist.set(pool50[next50++], id);
            continue;
        }
        // A 300-yen food may get 250 to 349 except 300. For 100 the range also meets the 50-yen
        // pool at 51 to 58, so the first shuffled amount still free is taken.
        candidates.clear();
        for (int64_t a = price - 50; a <= price + 49; ++a)
            if (a != price && a != 50) candidates.push_back(a);
        g.rng.shuffle(candidates);
        auto free =
            std::find_if(candidates.begin(), candidates.end(), [&](int64_t a) { return !dynamiclist.has_amount(a); });
        if (free == candidates.end()) {
            log_warning("create_dynamiclist: no free amount left for " + std::string(item_code(id)));
            continue;
        }
        dynamiclist.set(*free, id);
    }
}

// A capped food loses its coin amount or group place only at `cost`, but leaves the flat price
// list whatever the cost.
Vender::Filtered Vender::filter_list(int64_t cost) const {
    Filtered f{dynamiclist, grouplist, std::vector<ItemId>(pricelist().begin(), pricelist().end())};
    for (const auto& cap : foodcount_perday) {
        if (!cap.at_cap()) continue;
        if (auto listed = f.dynamiclist.at(cost); listed && *listed == cap.id) f.dynamiclist.erase(cost);
        if (std::vector<ItemId>* group = group_at(f.grouplist, cost)) std::erase(*group, cap.id);
        std::erase(f.pricelist, cap.id);
    }
    return f;
}

std::vector<ItemId> Vender::filter_maxfood_perday() const {
    std::vector<ItemId> out;
    for (ItemId id : pricelist())
        if (!at_cap(id)) out.push_back(id);
    return out;
}

// Tries the drawn amount first, then the group at a fixed price, the group of the hundred below,
// the 50-yen group for less than 100, and last the whole list. An unlisted 730 thus falls to the
// 700 group.
ItemId Vender::get_item_id(int64_t cost) {
    Filtered f = filter_list(cost);
    Rng& rng = model_.globals().rng;
    // Leaves the sequence begun by create_dynamiclist's set_seed, so a pick does not follow from
    // the game seed and day.
    rng.randomize();
    if (auto listed = f.dynamiclist.at(cost)) return *listed;
    auto pick_group = [&](int64_t price) -> std::optional<ItemId> {
        const std::vector<ItemId>* group = group_at(f.grouplist, price);
        // filter_list can empty a group; it then counts as absent and the search moves on.
        if (!group || group->empty()) return std::nullopt;
        return *rng.pick(*group);
    };
    const bool fixed = std::find(fixed_prices.begin(), fixed_prices.end(), cost) != fixed_prices.end();
    if (fixed)
        if (auto id = pick_group(cost)) return *id;
    if (auto id = pick_group(get_hundred_value(cost))) return *id;
    if (cost < 100)
        if (auto id = pick_group(50)) return *id;
    if (f.pricelist.empty()) return pricelist().front();  // every food capped: cannot happen with the game's caps
    return *rng.pick(f.pricelist);
}

std::string Vender::get_item(int64_t cost) { return std::string(item_code(get_item_id(cost))); }

Variant Vender::get_new_item(std::string_view code) {
    auto id = find_item(code);
    if (!id) {
        log_warning("get_new_item: unknown item code '" + std::string(code) + "'");
        return Variant();
    }
    // Making a record also enters the code in the food index, after the check above so that
    // unknown codes stay out.
    facts::add_unique(model_.progression().other_data, facts::FOODINDEX, std::string(code));

    Dictionary extras;
    if (code == "bottledfetus" || code.starts_with("regensteak")) extras.set("day", Variant(int64_t(0)));
    if (code == "crumpledpaper") {
        int64_t lines = int64_t(model_.progression().default_notes["notes"].size());
        // Keeps the range below from ending under 1 when there are no notes.
        if (lines <= 0) lines = LORE_NOTE_COUNT;
        extras.set("note", Variant(model_.globals().rng.randi_range(1, lines)));
    }
    return Variant(Array{Variant(int64_t(item_price(*id))), Variant(std::string(code)), Variant(std::move(extras))});
}

// Keyed by item code, the form foodcount_from_variant looks up again.
Variant Vender::foodcount_to_variant() const {
    Dictionary d;
    for (const auto& cap : foodcount_perday)
        d.set(std::string(item_code(cap.id)),
              Dictionary{{"count", Variant(cap.count)}, {"max_perday", Variant(cap.max_perday)}});
    return Variant(std::move(d));
}

// A dictionary is taken as it stands: capped foods it does not mention are not filled in from the
// fresh caps, so an empty one means no caps.
std::vector<FoodCap> Vender::foodcount_from_variant(const Variant& v) const {
    if (!v.is_dict()) {
        if (!v.is_null()) log_warning("foodcount_perday: expected a dictionary, got " + v.type_name());
        return reset_foodcount();
    }
    std::vector<FoodCap> out;
    for (const auto& [key, rec] : v.dict()) {
        auto id = find_item(key.to_string());
        if (!key.is_string() || !id || !rec.is_dict()) {
            log_warning("foodcount_perday: dropping entry " + key.to_string());
            continue;
        }
        out.push_back({*id, rec["count"].as_int(), rec["max_perday"].as_int()});
    }
    return out;
}

}  // namespace rudoz
