#pragma once
// The seven numbered page buttons that stand between Prev and Next in the
// inventory pager and the food gallery: which page number each one reads, and
// how the row of buttons shows a page.
#include <cstdint>
#include <string>
#include <vector>

namespace rudoz {

class BaseButton;

inline constexpr int PAGE_BAR_BUTTONS = 7;

// The numbers of the seven buttons for `pages` pages with page `current`
// (counted from 1) shown. Up to seven pages they read 1 to 7 (those above
// `pages` are hidden); from eight on they read 1, 2, three numbers around the
// current page, then the last two.
std::vector<int64_t> page_bar_labels(int64_t pages, int64_t current);

// Sets the buttons' numbers, hides those past the last page, disables the one
// that reads the current page, and enables Prev and Next where there is a page
// before or after. With no pages at all both arrows are disabled.
void show_page_bar(const std::vector<BaseButton*>& buttons, BaseButton* prev, BaseButton* next, int64_t pages,
                   int64_t current);

// A page button's number as written on it (its own text, or its child "Label").
std::string page_button_caption(const BaseButton* b);
void set_page_button_caption(BaseButton* b, const std::string& text);

}  // namespace rudoz
