/*
 * Prices, times, builds, checks and collects clone jobs as plain values, without touching a scene.
 * A job is built once and stored by the caller; whoever uses it later goes through read_job(), so
 * damaged saves are caught in one place.
 */
#include "game/cloner/clone_jobs.hpp"

#include <cmath>

#include "engine/log.hpp"
#include "model/content.hpp"
#include "model/item_catalogue.hpp"
#include "model/vender.hpp"

namespace rudoz::cloner {

// A positive list price returns at once and draws nothing from the generator. In the search, codes
// priced 0 or less are skipped, so the item cannot match itself.
int64_t clone_price(const std::string& code, Rng& rng) {
    const std::optional<int> listed = Vender::get_price(code);
    if (!listed) return 0;
    int64_t price = *listed;
    if (price > 0) return price;
    price = rng.randi_range(300, 1000);
    for (ItemId id : Vender::pricelist()) {
        const std::string_view other = item_code(id);
        const std::optional<int> p = Vender::get_price(other);
        if (!p || *p <= 0) continue;
        if (other.starts_with(code) || std::string_view(code).starts_with(other)) return *p;
    }
    return price;
}

// A price of 500 takes 350 to 600 seconds; 2000 falls in the next band up and takes 800 to 1800.
double clone_seconds(int64_t price, Rng& rng) {
    double lo = 0.3, hi = 0.8;
    if (price < 1000)
        lo = 0.7, hi = 1.2;
    else if (price < 2000)
        lo = 0.5, hi = 1.0;
    else if (price < 3000)
        lo = 0.4, hi = 0.9;
    return double(price) * rng.randf_range(lo, hi);
}

// A playtime of 90 with draws 5 and 7 gives "90s57".
std::string new_job_id(int64_t playtime, Rng& rng) {
    const int64_t a = rng.randi_range(0, 2147483647), b = rng.randi_range(0, 2147483647);
    return std::to_string(playtime) + "s" + std::to_string(a) + std::to_string(b);
}

Variant make_job(const Variant& record, double seconds) {
    return Dictionary{{"val", int64_t(0)}, {"maxval", seconds}, {"item", record}};
}

std::optional<Job> read_job(const Variant& job) {
    if (!job.is_dict() || !job["val"].is_number() || !job["maxval"].is_number()) {
        log_error("cloner: a clone job " + job.to_string() + " is damaged");
        return std::nullopt;
    }
    Job out;
    out.val = job["val"].as_int();
    out.maxval = job["maxval"].as_float();
    out.item = job["item"];
    // The finite check comes first because NaN would pass both comparisons after it.
    if (!std::isfinite(out.maxval) || out.maxval < 0 || out.maxval > MAX_SECONDS || out.val < 0) {
        log_error("cloner: a clone job's seconds " + job["val"].to_string() + " of " + job["maxval"].to_string() +
                  " are out of range");
        return std::nullopt;
    }
    // An item record has three entries with its code in the middle.
    const Variant& code = out.item.is_array() && out.item.size() == 3 ? out.item.at(1) : Variant();
    if (!code.is_string() || !Content::item_dir(code.str())) {
        log_error("cloner: a clone job holds " + out.item.to_string() + ", which is no item of the catalogue");
        return std::nullopt;
    }
    return out;
}

bool collect(Variant& cloner_queue, const std::string& id, Variant& inventory) {
    if (!cloner_queue.is_dict()) return false;
    const Variant* job = cloner_queue.dict().find(Key(id));
    if (!job) return false;
    const std::optional<Job> read = read_job(*job);
    if (!read || !read->complete()) return false;
    const Variant item = read->item;
    // `job` points into the queue and must not be used after this; the item was copied out before.
    cloner_queue.edit_dict().erase(Key(id));
    if (!inventory.is_array()) inventory = Variant(Array{});
    Array& list = inventory.edit_arr();
    // Inserting twice at the front turns [a, b] into [x, x, a, b].
    list.insert(list.begin(), item);
    list.insert(list.begin(), item);
    return true;
}

}  // namespace rudoz::cloner
