/*
 * Runs two scenes that react to presses and animation calls. On the changer board the sprite
 * copies under Board/Center are the coins themselves: one call adds them, and the gather and fade
 * steps walk the same children. The mother scene holds a pressed item between the inventory's
 * signal and the confirm box's answer, then raises her hunger, removes the food from the game data
 * and starts a talk.
 */
#include "game/devtools/prototypes.hpp"

#include <algorithm>

#include "engine/animation_player.hpp"
#include "engine/log.hpp"
#include "engine/node_ref.hpp"
#include "engine/scene_tree.hpp"
#include "engine/tween.hpp"
#include "engine/ui/label.hpp"
#include "game/dialogue/dialogue_ui.hpp"
#include "game/hud/hud.hpp"
#include "game/widgets/action_box.hpp"
#include "game/widgets/first_inventory.hpp"
#include "game/widgets/wallet_view.hpp"
#include "model/content.hpp"
#include "model/globals.hpp"
#include "model/item_catalogue.hpp"
#include "model/model.hpp"

namespace rudoz {

// --- Money-changer ------------------------------------------------------------------

void ChangerScene::bind_type(TypeBuilder<ChangerScene>& t) {
    t.method("spawn_coins", &ChangerScene::spawn_coins)
        .method("grab_board", &ChangerScene::grab_board)
        .method("fade_money", &ChangerScene::fade_money)
        .handler("_on_Take_pressed", &ChangerScene::_on_Take_pressed);
}

void ChangerScene::ready() {
    rng_.randomize();
    if (auto* start = get_node_as<Node2D>("Character/Start")) pos_start = start->position();
    if (auto* end = get_node_as<Node2D>("Character/End")) pos_end = end->position();
    if (auto* girl = get_node_as<CanvasItem>("Character/Girl")) {
        girl->set_position(pos_start);
        auto tw = girl->create_tween();
        tw->tween_property(girl, "position", to_variant(pos_end), 1.5).trans(Trans::Spring).ease(Ease::Out);
        // The tween belongs to the girl and calls back later, so the scene is held by a checked
        // reference and not by a bare `this`. The callback is queued behind the 1.5 second walk,
        // so the board's intro starts once the girl has arrived.
        NodeRef<ChangerScene> self(this);
        tw->tween_callback([self] {
            if (!self) return;
            if (auto* anim = self->get_node_as<AnimationPlayer>("Board/Anim")) anim->play("intro");
        });
    }
    write_amount();
}

void ChangerScene::write_amount() {
    if (auto* l = get_node_as<Label>("HUD/Amount")) l->set_text("Current Amount: " + std::to_string(current_amount));
}

// Splits the amount into denominations and drops that many copies of each sprite at the board's
// centre. The bank's group gives both the sprite nodes and, through `money_refs`, the allowed
// denominations; if the bank, the centre or the group is missing, the amount stays as it was.
// Coins already on the board are left there.
void ChangerScene::show_currency(int64_t amount, const std::string& group) {
    auto* bank = get_node_as<MoneyBank>("money");
    Node* center = get_node("Board/Center");
    Node* sprites = bank ? bank->get_node(group) : nullptr;
    if (!bank || !center || !sprites) {
        log_error("money-changer: no sprite group \"" + group + "\" in the bank");
        return;
    }
    std::vector<int64_t> denoms;
    const Variant refs = bank->money_refs.get(Key(group), Variant());
    if (refs.is_array())
        for (const Variant& d : refs.arr()) denoms.push_back(d.as_int());
    const Dictionary counts = MoneyBank::count_denominations(amount, denoms);
    for (const auto& [denomination, count] : counts) {
        // Sprites are named after their denomination, so a coin of 100 needs a child called "100";
        // a denomination without one is passed over.
        const Node* sprite = sprites->get_node(denomination.to_string());
        if (!sprite) continue;
        for (int64_t i = 0; i < count.as_int(); ++i) {
            std::unique_ptr<Node> copy = sprite->duplicate();
            auto* coin = copy->as<CanvasItem>();
            if (!coin) continue;
            // The raw `coin` pointer is taken before the move and stays usable afterwards, because
            // the centre now owns the same node. A copy that is no CanvasItem dies with its
            // unique_ptr.
            center->add_child_node(std::move(copy));
            coin->set_visible(true);
            coin->set_position(Vector2{0, 0});
            coin->set_rotation_degrees(rng_.randf_range(-270, 270));
            const Vector2 to{rng_.randf_range(-100, 100), rng_.randf_range(-200, 200)};
            coin->create_tween()->tween_property(coin, "position", to_variant(to), 0.3).trans(Trans::Spring).ease(Ease::Out);
        }
    }
    // Set, not added: the label states the sum of the latest call.
    current_amount = amount;
    write_amount();
}

// Draws the coins back into one upright pile by turning each to 0 degrees and moving it to the
// centre's origin. Coins waiting for deletion are still children, so they are skipped.
void ChangerScene::grab_board() {
    Node* center = get_node("Board/Center");
    if (!center) return;
    for (Node* c : center->children()) {
        auto* coin = c->as<CanvasItem>();
        if (!coin || coin->is_queued_for_deletion()) continue;
        auto tw = coin->create_tween();
        tw->tween_property(coin, "rotation_degrees", Variant(0.0), 0.3).trans(Trans::Spring).ease(Ease::Out);
        tw->tween_property(coin, "position", to_variant(Vector2{0, 0}), 0.3).trans(Trans::Spring).ease(Ease::Out);
    }
}

void ChangerScene::fade_money() {
    Node* center = get_node("Board/Center");
    if (!center) return;
    for (Node* c : center->children()) {
        auto* coin = c->as<CanvasItem>();
        if (!coin || coin->is_queued_for_deletion()) continue;
        auto tw = coin->create_tween();
        tw->tween_property(coin, "modulate:a", Variant(0.0), 0.5);
        // The coin is freed only after its half-second fade; the reference is checked because the
        // coin may be gone by then.
        NodeRef<CanvasItem> ref(coin);
        tw->tween_callback([ref] { if (ref) ref->queue_free(); });
    }
}

void ChangerScene::_on_Take_pressed() {
    if (auto* anim = get_node_as<AnimationPlayer>("Board/Anim2")) anim->play("intro");
}

// --- Mother -----------------------------------------------------------------------------

void MotherScene::bind_type(TypeBuilder<MotherScene>& t) {
    t.handler("_on_InventoryButton_pressed", &MotherScene::_on_InventoryButton_pressed)
        .handler("_on_Mother_pressed", &MotherScene::_on_Mother_pressed)
        .handler("_on_Street_pressed", &MotherScene::_on_Street_pressed)
        .handler("_on_dialogue_ui_finished", &MotherScene::_on_dialogue_ui_finished);
}

void MotherScene::ready() {
    rng_.randomize();
    if (auto* box = get_node_as<ActionBox>("action_box"))
        box->done.connect(this, [this](const Variant& code, bool ok) { _action_done(code, ok); });
    if (auto* inv = get_node_as<FirstInventory>("Inventory"))
        inv->item_release.connect(this, [this](Node* cell, const Variant& data, int64_t place) {
            _on_inventory_item_release(cell, data, place);
        });
}

void MotherScene::_on_InventoryButton_pressed() {
    if (auto* inv = get_node_as<FirstInventory>("Inventory")) inv->show_inventory();
}

// Only remembers the press and asks; nothing is given until `_action_done` gets a yes. A second
// press before the answer replaces the first.
void MotherScene::_on_inventory_item_release(Node* cell, const Variant& data, int64_t place) {
    active_item_data = Dictionary{{"data", data}, {"place", place}};
    active_cell_ = cell;
    if (auto* box = get_node_as<ActionBox>("action_box")) box->show_action("item", "Give this item to your mother?");
}

// Answers with another code, a refusal, or no pending item end here without change. An unknown
// food drops the pending item and keeps the inventory as it was.
void MotherScene::_action_done(const Variant& code, bool confirmed) {
    if (code != Variant("item") || !confirmed || active_item_data.empty()) return;
    Model* m = Model::of(*this);
    const Variant data = active_item_data.get("data", Variant());
    // The first inventory's record: [price, code].
    const std::string item = data.is_array() && data.arr().size() > 1 ? data.arr()[1].to_string() : std::string();
    const auto id = find_item(item);
    if (!m || !id) {
        log_warning("mother: the gift \"" + item + "\" is no food");
        active_item_data.clear();
        return;
    }
    if (Node* cell = active_cell_.get()) cell->queue_free();
    // No upper limit here, unlike the meters of the older locations: gifts of 60 and 70 give 130.
    mother_hunger += item_row(*id).hunger;
    if (auto* h = get_node_as<Hud>("HUD")) h->update_hud();
    if (auto* inv = get_node_as<FirstInventory>("Inventory")) inv->hide_inventory();
    // The first record in the inventory of that food goes with it.
    if (Variant* inventory = m->globals().game_data.find("inventory"); inventory && inventory->is_array()) {
        Array& list = inventory->edit_arr();
        // Compares the code alone, so the price in a record does not matter and only the first of
        // several equal foods is erased.
        const auto it = std::find_if(list.begin(), list.end(), [&](const Variant& r) {
            return r.is_array() && r.arr().size() > 1 && r.arr()[1].to_string() == item;
        });
        if (it != list.end()) list.erase(it);
    }
    const Variant lines = Content::get_arr(m->content().arr_mom, Key(item));
    if (lines.is_array() && !lines.arr().empty())
        if (auto* talk = get_node_as<DialogueUi>("dialogue_ui")) talk->init_talk(lines, Variant(""));
    // Clearing the pending item makes a repeated confirmation stop at the guard above.
    active_item_data.clear();
    active_cell_.reset();
}

void MotherScene::_on_Mother_pressed() {
    if (auto* talk = get_node_as<DialogueUi>("dialogue_ui")) talk->init_talk(Variant(Array{"How are you doing, ma?"}), Variant(""));
}

void MotherScene::_on_dialogue_ui_finished(const Variant&) {
    if (auto* talk = get_node_as<DialogueUi>("dialogue_ui")) talk->hide_dialogue();
}

void MotherScene::_on_Street_pressed() {
    if (Model* m = Model::of(*this)) m->globals().change_scene(STREET);
}

}  // namespace rudoz
