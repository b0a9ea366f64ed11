#pragma once
// The rules of begging on the six streets, free of any scene: which tick sends
// a passer-by, what an arrival gives (coins by the girl's form and the street,
// the bonus, the free big coin, a food for the begging box), the cup's total
// and the wrap up that empties a cup into the wallet. Every draw goes through a
// `Draws`, so a test can script or enumerate them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/rng.hpp"
#include "engine/variant.hpp"

namespace rudoz {

class Globals;
class Progression;

namespace begging {

// A source of whole-number draws, both ends included, in either order.
class Draws {
public:
    virtual ~Draws() = default;
    virtual int64_t range(int64_t from, int64_t to) = 0;
};

// The game's generator as a source of draws.
class RngDraws : public Draws {
public:
    explicit RngDraws(Rng& rng) : rng_(rng) {}
    int64_t range(int64_t from, int64_t to) override { return rng_.randi_range(from, to); }

private:
    Rng& rng_;
};

inline constexpr const char* STREETS[] = {"main", "mall", "empty", "busy", "nightclub", "dark"};
bool is_street(std::string_view key);

// A street's walker timer period and spawn range; none for "dark", whose timer
// runs at the period its scene gives it.
struct AreaDetails {
    double period;
    int64_t spawn_range;
};
std::optional<AreaDetails> area_details(std::string_view street);
// The walker timer period of "dark" (its scene setting).
inline constexpr double DARK_PERIOD = 1.0;

// Whether this walker tick sends a passer-by.
bool walker_due(Draws& draws, std::string_view street);

// The big coins a form's own tier may give ("tier1" and unknown tiers: none).
std::vector<int64_t> big_coin_list(std::string_view own_tier);

// The whole minutes in `secs` are not 0 and a multiple of `period_minutes`.
bool is_modular_minute(int64_t secs, int64_t period_minutes);

inline constexpr int64_t BONUS_AFTER_SECS = 35;
inline constexpr double FREE_COIN_WAIT = 65.0;

// How many bonus coins an arrival adds (0 to 4), and one bonus coin from the
// pool of 52: 28 of 1, 14 of 5, 7 of 10, 2 of 50 and 1 of 100.
int64_t bonus_count(Draws& draws);
int64_t bonus_coin(Draws& draws);

// What one coin-giving arrival puts in the cup.
struct ArrivalCoins {
    std::vector<int64_t> coins;
    bool free_coin = false;  // the free big coin was given: no more until the wait ends
};
ArrivalCoins new_random_coin(Draws& draws, std::string_view street, std::string_view own_tier, int64_t secs,
                             bool freecoin);

enum class Gift { None, Coins, Food };
// What an area entering the girl's zone gives: only passers-by give, coins
// unless she owns the box, the food draw hits and foods are left for today.
Gift arrival_gift(Draws& draws, bool is_walker, bool has_box, int64_t foods_left);

// The foods passers-by put in the begging box.
const std::vector<std::string>& box_foods();
const std::string& pick_box_food(Draws& draws);
inline constexpr int64_t FOODS_PER_DAY = 3;

// The yen in a cup (denomination -> count).
int64_t cup_total(const Dictionary& cup);
// The street's cup in the game record, made from a fresh coin list when
// missing (and the record's food allowance set to 3 when it lacks one).
Dictionary& cup_of(Variant& game_data, std::string_view street);
int64_t foods_left(Variant& game_data);

// Empties the street's cup into the record's wallet and the earned tally
// (`other_data` "wallet", which only counts the denominations it holds); answers
// the coins moved.
Dictionary wrap_up(Globals& globals, Progression& progression, std::string_view street);

}  // namespace begging
}  // namespace rudoz
