/*
 * Works out which page numbers seven buttons should read and applies them, together with the
 * hidden and disabled states, to the buttons. Captions go through one pair of functions that
 * handles both kinds of button: those with their own text and those with a child label.
 */
#include "game/widgets/page_bar.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"

namespace rudoz {

std::vector<int64_t> page_bar_labels(int64_t n, int64_t c) {
    std::vector<int64_t> labels;
    if (n < 8) {
        for (int i = 1; i <= PAGE_BAR_BUTTONS; ++i) labels.push_back(i);
        return labels;
    }
    labels = {1, 2, 3, 4, n - 2, n - 1, n};
    // With n = 10, page 5 gives 1 2 4 5 6 9 10, and pages 7 and 8 both give 1 2 6 7 8 9 10. The
    // bounds keep the middle three clear of the 2 before and the n - 1 after, so no number appears
    // twice.
    if (c >= 4 && c <= n - 3)
        labels[2] = c - 1, labels[3] = c, labels[4] = c + 1;
    else if (c == n - 2)
        labels[2] = n - 4, labels[3] = n - 3, labels[4] = n - 2;
    return labels;
}

void show_page_bar(const std::vector<BaseButton*>& buttons, BaseButton* prev, BaseButton* next, int64_t n,
                   int64_t c) {
    const std::vector<int64_t> labels = page_bar_labels(n, c);
    for (size_t i = 0; i < buttons.size(); ++i) {
        BaseButton* b = buttons[i];
        if (!b) continue;
        // Undoes what an earlier call hid or disabled before this page's state is set.
        b->set_disabled(false);
        b->show();
        if (i >= labels.size()) continue;
        set_page_button_caption(b, std::to_string(labels[i]));
        if (n < 8 && labels[i] > n) b->hide();
        if (labels[i] == c) b->set_disabled(true);
    }
    if (prev) prev->set_disabled(c <= 1);
    if (next) next->set_disabled(!(n >= 2 && c < n));
}

std::string page_button_caption(const BaseButton* b) {
    if (const auto* tb = dynamic_cast<const Button*>(b)) return tb->text();
    if (b)
        if (const auto* l = b->get_node_as<Label>("Label")) return l->text();
    return "";
}

void set_page_button_caption(BaseButton* b, const std::string& text) {
    if (auto* tb = dynamic_cast<Button*>(b))
        tb->set_text(text);
    else if (b)
        if (auto* l = b->get_node_as<Label>("Label")) l->set_text(text);
}

}  // namespace rudoz
