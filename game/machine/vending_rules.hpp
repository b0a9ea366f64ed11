#pragma once
// The vending machine's own rules, apart from its nodes: when a payment is
// taken and how many drops it buys, when a drop must wait in the overflow queue,
// which food an amount gives and what the coin display says about it, and the
// overflow queue as the game record keeps it.
//
// The tray is counted the way the machine counts it: by the children of its
// container, the three markers "Start", "End" and "Bottom" included.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "engine/variant.hpp"

namespace rudoz {

class Model;

namespace machine {

// Children of the tray at which a payment is refused.
inline constexpr int64_t MACHINE_LIMIT = 40;
inline constexpr int64_t TRAY_MARKERS = 3;
// The game record's key of the paid drops still waiting for room.
inline constexpr const char* OVERFLOW_KEY = "vending_overflow";
// More waiting drops than this in a record is damage, not play.
inline constexpr size_t MAX_OVERFLOW = 512;
inline constexpr int64_t MAX_AMOUNT = 100'000'000;

// The coin display's colours.
inline constexpr const char* GOOD = "#00ff00";
inline constexpr const char* ERROR = "#e00028";
inline constexpr const char* NUMBER = "#ffffff";

struct Display {
    std::string text;
    std::string colour;
    bool operator==(const Display&) const = default;
};

// "GOOD" when the list has no amount for the food or the amount paid was
// exact; otherwise the amount that would have bought it, in white.
Display hint_display(bool exact, std::optional<int64_t> hint);
inline Display error_display() { return {"ERROR", ERROR}; }
inline Display full_display() { return {"FULL", ERROR}; }

// How the machine answers a confirmed payment.
struct PaymentPlan {
    enum class Answer { Drop, Full, TooLittle };
    Answer answer = Answer::Drop;
    int drops = 0;  // drops bought, the first of them charged
};
// `tier_number` is the disruption tier's number (1..6). The first game takes
// 100 yen or more for one drop, whatever the tray holds and the tier; later a
// payment needs a tray under the limit and buys one drop, plus N at tier N
// above 1.
PaymentPlan plan_payment(int64_t tray_children, int64_t amount, bool first_game, int tier_number);

// A drop finding the tray above the limit waits in the overflow queue.
inline bool drop_overflows(int64_t tray_children) { return tray_children > MACHINE_LIMIT; }
// A claim lets waiting drops in while the tray is under the limit.
inline bool tray_has_room(int64_t tray_children) { return tray_children < MACHINE_LIMIT; }

// One food chosen for an amount: its record and what the display says.
struct Dispense {
    std::string code;
    Variant record;
    Display display;
};
// The food the machine gives for `amount` (the first game always gives the
// first food), with its new item record; nothing when no food can be made for
// it, so the caller can refuse before it charges anything.
std::optional<Dispense> choose_dispense(Model& model, int64_t amount, bool first_game);

// The waiting drops of a game record, oldest first. A missing key (an older
// save) is an empty queue; entries that are not whole amounts in 1..MAX_AMOUNT
// and entries past MAX_OVERFLOW are dropped with one log line.
std::deque<int64_t> read_overflow(const Variant& game_data);
void write_overflow(Variant& game_data, const std::deque<int64_t>& queue);

}  // namespace machine
}  // namespace rudoz
