#pragma once
// What the Chinese text tables hold beyond their English twins: the item codes
// that only they carry, the order of their item rows, the two remark rows that
// name no form, and the English visible strings that `ui_refs` translates.
#include <string>
#include <vector>

namespace rudoz::chinese {

// The 208 item codes that the Chinese item tables add, in their four runs.
const std::vector<std::string>& extra_item_codes();
// Which run a code of `extra_item_codes()` belongs to (1..4), 0 for another code.
int extra_run(const std::string& code);

// The row order of the Chinese `item_dialogues` / `item_desc`, built from the
// English table's keys: every English key in its order, but "1_1cookie" moved to
// stand after "balut" and "banana", the extra runs set in their places and, for
// the descriptions, "starsucksfrappe" beside the catalogue's "starsucskfrappe".
std::vector<std::string> item_order(const std::vector<std::string>& english_keys, bool descriptions);

// The remark table's keys: English's, then the two rows that name no form.
std::vector<std::string> remark_keys(const std::vector<std::string>& english_keys);
// Remark lines a key holds.
int remark_count(const std::string& key);
inline constexpr int REMARK_TOTAL = 808;

// The visible strings of `ui_refs`: the fixed rows and the catalogue titles given
// (every distinct title but the cookie's own " Regular Cookie").
std::vector<std::string> ui_ref_keys(const std::vector<std::string>& catalogue_titles);
inline constexpr size_t UI_REF_COUNT = 532;
// Rows whose value is the key itself, and the one row with a fixed other value.
const std::vector<std::string>& ui_ref_identity_keys();

}  // namespace rudoz::chinese
