/*
 * Decides what a payment buys and which food an amount gives, and converts the overflow queue to
 * and from the game record. The machine asks for a plan first, then for a food, and charges only
 * when both succeed. These functions touch no nodes: the tray comes in as a plain count.
 */
#include "game/machine/vending_rules.hpp"

#include "engine/log.hpp"
#include "model/globals.hpp"
#include "model/item_catalogue.hpp"
#include "model/model.hpp"
#include "model/vender.hpp"

namespace rudoz::machine {

Display hint_display(bool exact, std::optional<int64_t> hint) {
    // If 130 is paid, is not on the list, and the chosen food is listed at 150, the display reads
    // "150".
    if (!hint || exact) return {"GOOD", GOOD};
    return {std::to_string(*hint), NUMBER};
}

PaymentPlan plan_payment(int64_t tray_children, int64_t amount, bool first_game, int tier_number) {
    using Answer = PaymentPlan::Answer;
    if (first_game) return amount < 100 ? PaymentPlan{Answer::TooLittle, 0} : PaymentPlan{Answer::Drop, 1};
    if (tray_children >= MACHINE_LIMIT) return {Answer::Full, 0};
    // Tier 1 buys 1 drop, tier 2 buys 3 and tier 6 buys 7.
    return {Answer::Drop, 1 + (tier_number > 1 ? tier_number : 0)};
}

std::optional<Dispense> choose_dispense(Model& model, int64_t amount, bool first_game) {
    if (amount <= 0) return std::nullopt;
    Vender& vender = model.vender();
    const bool exact = vender.dynamiclist.has_amount(amount);
    // In a first game the amount has no say in the food; it still decides whether the display
    // calls the payment exact.
    std::string code = first_game ? std::string(Globals::INIT_ITEM) : vender.get_item(amount);
    std::optional<ItemId> id = find_item(code);
    if (!id) {
        log_error("vending machine: no food for " + std::to_string(amount) + " yen");
        return std::nullopt;
    }
    Variant record = vender.get_new_item(code);
    if (record.is_null()) return std::nullopt;
    return Dispense{std::move(code), std::move(record), hint_display(exact, vender.dynamiclist.amount_of(*id))};
}

std::deque<int64_t> read_overflow(const Variant& game_data) {
    std::deque<int64_t> queue;
    if (!game_data.is_dict()) return queue;
    const Variant* saved = game_data.dict().find(OVERFLOW_KEY);
    if (!saved || saved->is_null()) return queue;
    if (!saved->is_array()) {
        log_warning(std::string("game record: ") + OVERFLOW_KEY + " is " + saved->type_name() +
                    ", not a list; no drops wait");
        return queue;
    }
    size_t dropped = 0;
    for (const Variant& v : saved->arr()) {
        // The size test comes last, so once 512 amounts are held, further valid ones are counted
        // as dropped and the oldest are kept.
        if (v.is_int() && v.as_int() > 0 && v.as_int() <= MAX_AMOUNT && queue.size() < MAX_OVERFLOW)
            queue.push_back(v.as_int());
        else
            ++dropped;
    }
    if (dropped)
        log_warning(std::string("game record: dropped ") + std::to_string(dropped) + " entries of " + OVERFLOW_KEY +
                    " that are no amount or past the queue's size");
    return queue;
}

void write_overflow(Variant& game_data, const std::deque<int64_t>& queue) {
    if (!game_data.is_dict()) return;
    Array saved;
    saved.reserve(queue.size());
    for (int64_t amount : queue) saved.emplace_back(amount);
    game_data.set(OVERFLOW_KEY, Variant(std::move(saved)));
}

}  // namespace rudoz::machine
