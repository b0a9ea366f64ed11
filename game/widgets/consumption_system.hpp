#pragma once
// The consumption panel (`consumption_system`): where the player handles the
// inventory. It pages through the held items, shows the selected food's
// ratings and eats it (digested over time), eats it at once (Instant),
// inspects it, throws it away or, in give mode, hands it over. It never
// changes the inventory itself: it tells its host what was chosen (`release`,
// `discard`) and the host's eating step removes the record.
//
// A food feeds the girl only once it has left the inventory: the panel emits
// `release`, and queues the digestion (Consume) or adds the meters (Instant)
// only when the host took the record out meanwhile. A host that refuses a food
// leaves it where it is (or calls `refuse_release` from its handler), and the
// food feeds nobody. Developer builds keep eaten foods in the inventory on
// purpose; there a food released in eating mode counts as taken unless the
// host refuses it. In give mode nothing feeds the girl: the food is the
// receiver's, and Instant is not offered.
//
// Scene "game/widgets/consumption_system"; nodes: Panel/ItemGallery (the
// pager), Panel/close, Panel/ItemViewer (the food viewer), Panel/Digestion,
// Panel/HungerDetail, Panel/filter, ItemViewer (inspecting), noteviewer and
// Timer (the periodic refresh).
#include <string>

#include "engine/node_ref.hpp"
#include "engine/timer.hpp"
#include "engine/ui/control.hpp"
#include "game/widgets/digestion_list.hpp"
#include "game/widgets/food_viewer.hpp"
#include "game/widgets/item_gallery.hpp"
#include "game/widgets/parked_parts.hpp"
#include "model/item_catalogue.hpp"
#include "model/meter_record.hpp"

namespace rudoz {

class ItemViewer;
class NoteViewer;

class ConsumptionSystem : public Control {
    RUDOZ_NODE(ConsumptionSystem, Control)
public:
    static void bind_type(TypeBuilder<ConsumptionSystem>& t);
    static constexpr double SLIDE_SECONDS = 0.5;
    ConsumptionSystem() { set_mouse_filter(MouseFilter::Ignore); }

    NodeRef<ItemCell> active_item;
    bool npc_mode = false;
    bool showing = false;

    // Hosts wire it to the HUD's _on_inventory_inventory.
    Signal<bool> inventory;
    // Consume or Instant: the selected food is to be eaten or given.
    Signal<Variant> release;
    // Every end of the panel's timer: hosts refresh the HUD.
    Signal<> update;
    // Discard: the host erases the cell's record from the inventory.
    Signal<ItemCell*> discard;
    Signal<std::string> tutorial;
    Signal<> view;

    // What Instant adds to the hunger and thirst meters: all that the food
    // would give over its whole digestion at today's rates.
    struct Gain {
        int64_t hunger;
        int64_t thirst;
    };
    static Gain instant_gain(const DigestRow& food, const MeterRecord& meters);

    void show_inventory(bool show, bool give = false);
    void rebuild_contents();
    // A `release` handler's way to say the food was not taken.
    void refuse_release() { refused_ = true; }

    void select(ItemCell* cell, const Variant& record);
    void _on_consume_pressed();
    void _on_instant_pressed();
    void _on_inspect_pressed();
    void _on_discard_pressed();
    void _on_close_pressed();
    void _on_Timer_timeout();
    void _on_item_viewer_view(const Variant& record);

    ItemGallery* gallery() const { return gallery_; }
    FoodViewer* viewer() const { return viewer_; }
    DigestionList* digestion() const { return digestion_; }
    HungerDetail* hunger_detail() const { return hunger_detail_; }
    Control* filter() const { return filter_; }
    BaseButton* close_button() const { return close_; }
    ItemViewer* item_viewer() const { return item_viewer_; }
    NoteViewer* note_viewer() const { return notes_; }

protected:
    void ready() override;

private:
    // Emits `release`; answers whether the host took the food.
    bool hand_over(const Variant& record);
    // Shows the cell in the panel's item viewer, in inspect mode.
    void inspect(ItemCell* cell);
    void slide(Control* part, bool in);
    bool first_game() const;
    void refresh_rates();

    ItemGallery* gallery_ = nullptr;
    FoodViewer* viewer_ = nullptr;
    DigestionList* digestion_ = nullptr;
    HungerDetail* hunger_detail_ = nullptr;
    Control* filter_ = nullptr;
    BaseButton* close_ = nullptr;
    NoteViewer* notes_ = nullptr;
    ItemViewer* item_viewer_ = nullptr;
    bool refused_ = false;
    ParkedParts parts_;
};

}  // namespace rudoz
