#pragma once
// Passer-by remarks on the begging streets (node `BG_Dialogues` of a street
// scene): a column of short-lived remark labels, each a random line for the
// girl's current form, written out, held and faded away. At most four show at
// once; a remark asked for beyond that is skipped, not queued.
//
// Scene "game/narrative/bg_dialogues"; nodes: Column (a vertical container),
// RemarkTemplate and WarningTemplate (hidden templates that each remark copies;
// each holds a rich text "Text").
#include <string>
#include <vector>

#include "engine/rng.hpp"
#include "engine/ui/containers.hpp"
#include "engine/ui/control.hpp"

namespace rudoz {

class BgDialogues : public Control {
    RUDOZ_NODE(BgDialogues, Control)
public:
    static void bind_type(TypeBuilder<BgDialogues>& t);
    static constexpr size_t max = 4;
    static constexpr double WRITE_SECONDS = 1.0;
    static constexpr double HOLD_SECONDS = 6.0;
    static constexpr double FADE_SECONDS = 2.5;

    BgDialogues();

    void add_comment();
    void add_warning(const std::string& text);

    // Form key -> remark lines, the current language's copy.
    Variant remarks;
    std::string curr_form;
    const std::vector<std::string>& pool() const { return pool_; }
    size_t showing() const;

protected:
    void ready() override;

private:
    std::vector<std::string> lines_of(const std::string& form) const;
    std::string current_form() const;
    void show_remark(Control* tmpl, const std::string& text);

    std::vector<std::string> pool_;
    std::vector<std::string> refill_;
    std::string unvoiced_form_;  // the form last found without lines
    Rng rng_;
    VBoxContainer* column_ = nullptr;
    Control* remark_template_ = nullptr;
    Control* warning_template_ = nullptr;
};

}  // namespace rudoz
