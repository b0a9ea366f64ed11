#pragma once
// What the consumption panel shows of digestion. The digestion list
// (`digestion`) makes the digestion entry of a food the girl eats, hands it to
// Digest (which runs its one timer and feeds the meters from it) and shows one
// row per entry with the food's picture, a bar and the time left; each new
// panel lists the saved entries again. The rate panel (`hunger_detail`) shows
// the meters' rates per second.
//
// Scenes: "game/widgets/digestion" (ScrollBox/ColumnBox holds the rows),
// "game/widgets/item_queue" (one row: the icons food and drink, HungerBar and
// ThirstBar, Time, PicBox, Label and a refresh Timer) and
// "game/widgets/hunger_detail" (RowBox/rate and RowBox/rateplus).
#include <string>

#include "engine/timer.hpp"
#include "engine/ui/control.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/range_controls.hpp"
#include "engine/ui/texture_rect.hpp"
#include "game/widgets/item_cell.hpp"
#include "model/queue_entry.hpp"

namespace rudoz {

class ItemQueue : public Control {
    RUDOZ_NODE(ItemQueue, Control)
public:
    static void bind_type(TypeBuilder<ItemQueue>& t);
    ItemQueue() { set_mouse_filter(MouseFilter::Pass); }

    std::string id;
    std::string item_texture;

    // Sets the row up for its entry (icon, bar, picture).
    void setup(std::string entry_id, std::string picture);
    // Shows the time left, or frees the row when its entry is digested.
    void update_ui();
    void _on_Timer_timeout();

    ProgressBar* active_bar() const { return active_bar_; }
    Label* time_label() const { return get_node_as<Label>("Time"); }
    Label* wait_label() const { return get_node_as<Label>("Label"); }

private:
    ProgressBar* active_bar_ = nullptr;
};

class DigestionList : public Control {
    RUDOZ_NODE(DigestionList, Control)
public:
    DigestionList() { set_mouse_filter(MouseFilter::Pass); }
    static constexpr const char* ROW_SCENE = "game/widgets/item_queue";

    // Makes the food's entry, queues it in Digest and adds its row; answers the
    // entry id (empty when there is no game or no such food).
    std::string new_qeueu(const ItemCell& cell);
    std::string new_qeueu(const std::string& code, const std::string& picture);
    // Lists every entry of Digest's queue, in its order.
    void update_queue_list();
    void instance_queue(const QueueEntry& entry, const std::string& id);

    std::vector<ItemQueue*> rows() const;
    ItemQueue* row(const std::string& id) const;

private:
    void add_row(const std::string& id, const std::string& picture);
    Control* column() const { return get_node_as<Control>("ScrollBox/ColumnBox"); }
};

class HungerDetail : public Control {
    RUDOZ_NODE(HungerDetail, Control)
public:
    HungerDetail() { set_mouse_filter(MouseFilter::Pass); }
    void update_ui();
    // One rate as the panel writes it: "[color=#6EFF11]+3/s[/color]".
    static std::string rate_text(int64_t value, bool zero_is_good);

    RichTextLabel* rate() const { return get_node_as<RichTextLabel>("RowBox/rate"); }
    RichTextLabel* rateplus() const { return get_node_as<RichTextLabel>("RowBox/rateplus"); }

protected:
    void ready() override { update_ui(); }
};

}  // namespace rudoz
