/*
 * A confirmed amount goes through a payment plan and becomes an item record, which drops into the
 * tray and is saved in "vending_queue"; a claim hands the landed node to the viewer, whose
 * confirmation moves the record to the inventory. Extra drops of a payment sit in `pending_drops_`
 * for a timer, and move to `item_full_queue` when the tray is over its limit or the scene leaves.
 * Entering the scene rebuilds the tray from the saved record. In a first game the tutorial's steps
 * decide when paying and claiming are open.
 */
#include "game/machine/vending_machine.hpp"

#include <algorithm>

#include "engine/animation_player.hpp"
#include "engine/audio/audio_hub.hpp"
#include "engine/log.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene_tree.hpp"
#include "engine/standins/skeleton_sprite.hpp"
#include "engine/tween.hpp"
#include "engine/ui/label.hpp"
#include "game/dialogue/dialogue_ui.hpp"
#include "game/hud/hud.hpp"
#include "game/narrative/note_viewer.hpp"
#include "game/narrative/tutorial.hpp"
#include "game/shell/animation_catalogue.hpp"
#include "game/widgets/action_box.hpp"
#include "game/widgets/coin_slot.hpp"
#include "game/widgets/consumption_system.hpp"
#include "game/widgets/item_viewer.hpp"
#include "game/widgets/snack_item.hpp"
#include "model/content.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/progress_facts.hpp"
#include "model/progression.hpp"
#include "model/transform.hpp"
#include "model/vender.hpp"

namespace rudoz {

void VendingMachine::bind_type(TypeBuilder<VendingMachine>& t) {
    t.handler("_on_coin_slot_button_pressed", &VendingMachine::_on_coin_slot_button_pressed)
        .handler("_on_coin_slot_confirmed", &VendingMachine::_on_coin_slot_confirmed)
        .handler("_on_coin_slot_hide", &VendingMachine::_on_coin_slot_hide)
        .handler("_on_item_zone_button_pressed", &VendingMachine::_on_item_zone_button_pressed)
        .handler("_on_item_viewer_confirmed", &VendingMachine::_on_item_viewer_confirmed)
        .handler("_on_item_viewer_view", &VendingMachine::_on_item_viewer_view)
        .handler("_on_inventory_inventory", &VendingMachine::_on_inventory_inventory)
        .handler("_on_refresh_pressed", &VendingMachine::_on_refresh_pressed);
}

// Two bodies are shown, one from the front and one from the back. The stance changes further down
// touch only the back one.
std::vector<PlayScene::BodyHolder> VendingMachine::body_holders() const {
    return {{"Character/Body2/Character", FRONT_FOLDER}, {"Character/Body/Character", BACK_FOLDER}};
}

CoinSlot* VendingMachine::slot() const { return get_node_as<CoinSlot>("CoinSlot"); }
ItemViewer* VendingMachine::viewer() const { return get_node_as<ItemViewer>("ItemViewer"); }
Tutorial* VendingMachine::tutorial() const { return get_node_as<Tutorial>("Tutorial"); }

bool VendingMachine::first_game() const {
    const Globals* g = globals_of(*this);
    return g && g->new_game;
}

// A scene without a tutorial node counts every step as done, so the checks that wait for a step
// let the player through instead of blocking for good.
bool VendingMachine::tutorial_done(const char* step) const {
    const Tutorial* t = tutorial();
    return t ? t->is_done(step) : true;
}

void VendingMachine::play_tutorial(const char* step) {
    if (Tutorial* t = tutorial()) t->play_tutorial(step);
}

void VendingMachine::ready() {
    Model* model = Model::of(*this);
    if (model) model->globals().rng.randomize();
    // Bodies, location, the confirm box's and the carousel's answers.
    PlayScene::ready();
    if (!model) {
        log_error("vending machine: the game's singletons are not installed");
        return;
    }
    // The panels tell the tutorial directly (the pattern wires them to the HUD).
    Hud* h = hud();
    Tutorial* tut = tutorial();
    if (auto* panel = get_node_as<ConsumptionSystem>("consumption_system")) {
        if (tut) panel->tutorial.connect(tut, [tut](std::string step) { tut->_on_consumption_system_tutorial(step); });
    }
    if (CoinSlot* s = slot(); s && tut)
        s->tutorial.connect(tut, [tut](std::string step) { tut->_on_coin_slot_tutorial(step); });

    show_display({"0", machine::GOOD});
    if (h) h->update_hud();
    update_girl_stance("default");
    if (auto* evolve = get_node_as<Sprite>("BG/Vending/Evolve")) evolve->set_texture("");

    // The order matters: the saved foods must be back in the tray before the waiting drops are
    // tried, or the room check would count an empty tray and let too many in.
    item_full_queue = machine::read_overflow(model->globals().game_data);
    load_vending_queue();
    let_waiting_drops_in();
}

void VendingMachine::exit_tree() {
    // Tier drops still to fall were paid for: they wait with the others.
    if (!pending_drops_.empty()) {
        // These go behind the drops already waiting, which were paid for earlier. Saving here lets
        // the next visit's `ready` read them back.
        item_full_queue.insert(item_full_queue.end(), pending_drops_.begin(), pending_drops_.end());
        pending_drops_.clear();
        save_overflow();
    }
    PlayScene::exit_tree();
}

void VendingMachine::rebuild_bodies() {
    if (Model* model = Model::of(*this)) model->transform().get_active_form_key();
    PlayScene::rebuild_bodies();
    if (Hud* h = hud()) h->update_hud();
}

void VendingMachine::process(double delta) {
    PlayScene::process(delta);
    CoinSlot* s = slot();
    // While the coin slot is open its running sum is copied to the machine's display on every
    // frame. Only the text is copied, so the sum keeps the colour of the last message shown.
    if (!s || !s->showing) return;
    auto* shown = s->get_node_as<Label>("Amount");
    auto* label = get_node_as<Label>(DISPLAY);
    if (shown && label) label->set_text(shown->text());
}

// The count takes in the markers, foods still falling and foods marked for deletion but not yet
// removed. The limits in the vending rules are set against this number, so a limit of 40 means 37
// foods beside the three markers.
int64_t VendingMachine::tray_children() const {
    Node* tray = get_node(TRAY);
    return tray ? int64_t(tray->child_count()) : 0;
}

// Seven characters are "#" and six hex digits, the form of the colour constants, so the result can
// be compared with a Display built from them.
machine::Display VendingMachine::display() const {
    auto* label = get_node_as<Label>(DISPLAY);
    if (!label) return {};
    return {label->text(), label->font_color().to_html().substr(0, 7)};  // without the alpha
}

void VendingMachine::show_display(const machine::Display& d) {
    auto* label = get_node_as<Label>(DISPLAY);
    if (!label) return;
    label->set_text(d.text);
    // A colour that does not parse leaves the old one in place, though the text has already
    // changed.
    if (auto c = Color::parse(d.colour)) label->set_font_color(*c);
}

// --- Paying -------------------------------------------------------------------

void VendingMachine::_on_coin_slot_button_pressed() {
    const bool first = first_game();
    // In a first game the slot closes again once "purse" is done and stays closed until
    // "foodselect" is done, which holds the player to the tutorial's path.
    if (first && tutorial_done("purse") && !tutorial_done("foodselect")) return;
    if (Tutorial* t = tutorial(); t && t->tutorial_show) return;
    CoinSlot* s = slot();
    if (!s) return;
    s->show_coinslot();
    update_girl_stance("point");
    if (first && !tutorial_done("purse")) play_tutorial("purse");
}

void VendingMachine::_on_coin_slot_confirmed(int64_t amount) {
    Model* model = Model::of(*this);
    CoinSlot* s = slot();
    if (!model || !s) return;
    const bool first = first_game();
    // The plan is made from the tray as it is now, before this payment adds anything. Later drops
    // of the same payment check for room again in `new_item`.
    const machine::PaymentPlan plan =
        machine::plan_payment(tray_children(), amount, first, model->progression().tier_number());
    switch (plan.answer) {
        case machine::PaymentPlan::Answer::TooLittle:
            prompt_notice("newgame", "1");
            break;
        case machine::PaymentPlan::Answer::Full:
            show_display(machine::full_display());
            prompt_notice("full", "18");
            break;
        case machine::PaymentPlan::Answer::Drop: {
            if (amount <= 0) {
                s->update_global_wallet();  // nothing was inserted: nothing is taken
                break;
            }
            // The food is chosen before the coins are taken, so an amount that
            // buys nothing costs nothing.
            std::optional<machine::Dispense> chosen = machine::choose_dispense(*model, amount, first);
            if (!chosen) {
                show_display(machine::error_display());
                break;
            }
            // The wallet is charged once for the whole payment. At tier 3 the plan has 4 drops:
            // one is dispensed here and three copies of the amount are queued, to follow 0.1
            // seconds apart at no further cost.
            s->update_global_wallet();
            dispense(*chosen);
            for (int i = 1; i < plan.drops; ++i) pending_drops_.push_back(amount);
            if (!pending_drops_.empty() && tree()) tree()->after(0.1, [this] { drop_next_pending(); }, this);
            break;
        }
    }
    if (first && !tutorial_done("claim")) play_tutorial("claim");
}

void VendingMachine::drop_next_pending() {
    // A second payment can start another timer chain while the first still runs. Both draw on this
    // one queue, so a chain may find it already emptied by the other.
    if (pending_drops_.empty()) return;
    const int64_t amount = pending_drops_.front();
    pending_drops_.pop_front();
    new_item(amount);
    if (!pending_drops_.empty() && tree()) tree()->after(0.1, [this] { drop_next_pending(); }, this);
}

void VendingMachine::new_item(int64_t amount) {
    Model* model = Model::of(*this);
    if (!model || amount <= 0) return;
    // With 39 children, a tier 3 payment is accepted and its first drop makes 40. The next drop
    // still falls, since only more than 40 overflows, and makes 41. The last two then wait in the
    // overflow queue.
    if (machine::drop_overflows(tray_children())) {
        item_full_queue.push_back(amount);
        save_overflow();
        return;
    }
    std::optional<machine::Dispense> chosen = machine::choose_dispense(*model, amount, first_game());
    if (!chosen) {
        show_display(machine::error_display());
        return;
    }
    dispense(*chosen);
}

void VendingMachine::dispense(const machine::Dispense& d) {
    Globals* g = globals_of(*this);
    if (!g) return;
    show_display(d.display);
    spawn_item(d.record);
    // The record is saved at once, not on landing, so leaving the scene while the food is falling
    // does not lose it.
    Variant& queue = g->game_data.edit("vending_queue");
    if (!queue.is_array()) queue = Variant(Array{});
    queue.edit_arr().push_back(d.record);
    if (auto* sfx = get_node_as<SoundPlayer>("SfxItem")) sfx->play();
}

void VendingMachine::spawn_item(const Variant& record) {
    Model* model = Model::of(*this);
    if (!model) return;
    if (tray_.drop(record, model->globals().rng)) model->vender().count_spawned(item_code_of(record));
}

void VendingMachine::load_vending_queue() {
    Globals* g = globals_of(*this);
    if (!g) return;
    const Array saved = g->game_data["vending_queue"].arr();
    // `spawn_item` is used and not `dispense`, which would append the record to "vending_queue" a
    // second time on each visit.
    for (const Variant& record : saved) spawn_item(record);
}

void VendingMachine::let_waiting_drops_in() {
    bool changed = false;
    // Room means fewer than 40 children, while `new_item` sends an amount back only above 40. An
    // amount taken here therefore cannot return to the queue, and the loop ends.
    while (!item_full_queue.empty() && machine::tray_has_room(tray_children())) {
        const int64_t amount = item_full_queue.front();
        item_full_queue.pop_front();
        changed = true;
        new_item(amount);
    }
    if (changed) save_overflow();
}

void VendingMachine::save_overflow() {
    if (Globals* g = globals_of(*this)) machine::write_overflow(g->game_data, item_full_queue);
}

// --- Claiming -------------------------------------------------------------------

void VendingMachine::_on_item_zone_button_pressed() {
    // A food still falling is not counted as landed, so it cannot be claimed yet. `claim_disable`
    // bars a second claim until the viewer confirms the first.
    if (tray_.landed() == 0 || claim_disable) return;
    if (first_game() && !tutorial_done("claim")) return;
    ItemViewer* v = viewer();
    if (!v) return;
    claim_disable = true;
    SnackItem* item = tray_.take_oldest();
    v->inspect = false;
    v->show_item(item);
    update_girl_stance("bend");
    // The record stays in "vending_queue" until the viewer confirms it.
    if (first_game() && !tutorial_done("inventory")) play_tutorial("claimed");
    // The claimed item still lies in the tray until the end of the frame.
    let_waiting_drops_in();
}

void VendingMachine::_on_item_viewer_confirmed(const Variant& record) {
    Model* model = Model::of(*this);
    if (!model) return;
    Globals& g = model->globals();
    const std::string code = item_code_of(record);
    // Read once before the tutorial moves on, because playing the step may change what
    // `tutorial_done` answers for the test further down.
    const bool tutorial_step = first_game() && !tutorial_done("inventory");
    if (tutorial_step) play_tutorial("inventory");

    Variant& other = model->progression().other_data;
    if (!code.empty() && !facts::contains(other, facts::FOOD, Variant(code))) {
        // The code is noted even when no talk follows, so a food first confirmed during the
        // tutorial step does not bring up its lines later.
        facts::list(other, facts::FOOD).emplace_back(code);
        const Variant* lines = model->content().arr_view.find(Key(code));
        if (!tutorial_step && lines && lines->is_array() && !lines->arr().empty())
            if (auto* box = get_node_as<DialogueUi>("dialogue_ui")) box->init_talk(*lines, Variant(code));
    }

    claim_record(g.game_data, g.game_data.edit("vending_queue"), record);

    update_girl_stance("default");
    claim_disable = false;
}

void VendingMachine::_on_item_viewer_view(const Variant& record) {
    Model* model = Model::of(*this);
    auto* notes = get_node_as<NoteViewer>("noteviewer");
    if (!model || !notes) return;
    const Variant& number = record.at(2)["note"];
    const Variant& lines = model->progression().other_data[facts::NOTES];
    // The conditional makes a temporary Variant, and binding it to a const reference keeps it
    // alive to the end of the function. A missing number or a value that is no string ends in the
    // warning below.
    const Variant& text = lines.is_dict() ? lines[Key(number.as_int())] : Variant();
    if (!text.is_string()) {
        log_warning("vending machine: no lore line " + number.to_string() + " for a crumpled paper");
        return;
    }
    notes->show_note(text.str());
}

// --- The panel and the girl -----------------------------------------------------

void VendingMachine::_on_inventory_inventory(bool shown) {
    auto* anim = get_node_as<AnimationPlayer>("Character/Anim");
    if (anim && anim->has_animation("toggle")) {
        if (shown)
            anim->play("toggle");
        else
            anim->play_backwards("toggle");
    }
    // Opening the panel after "inventory" is done leads on to "foodselect", the step that
    // `_on_coin_slot_button_pressed` waits for.
    if (shown && first_game() && tutorial_done("inventory") && !tutorial_done("foodselect")) play_tutorial("foodselect");
}

void VendingMachine::after_eating(const std::string& code) {
    (void)code;
    if (first_game() && !tutorial_done("hunger")) play_tutorial("hunger");
}

void VendingMachine::update_girl_stance(const std::string& stance) {
    Node* back = get_node("Character/Body/Character");
    if (!back) return;
    // A skeleton body changes stance by swapping its whole scene; otherwise the sprites one level
    // further down get a new animation name. Skeletons marked for deletion are passed over, since
    // a replaced one stays among the children until it is freed.
    for (Node* child : back->children()) {
        if (dynamic_cast<SkeletonSprite*>(child) && !child->is_queued_for_deletion()) {
            // The skeleton scenes call the resting view "back", so closing the coin slot with
            // "default" asks for "back" here.
            change_stance_animation(stance == "default" ? "back" : stance);
            return;
        }
    }
    for (Node* child : back->children())
        for (Node* grandchild : child->children())
            if (dynamic_cast<AnimatedSprite*>(grandchild)) grandchild->set("animation", Variant(stance));
}

void VendingMachine::change_stance_animation(const std::string& view) {
    Model* model = Model::of(*this);
    Node* back = get_node("Character/Body/Character");
    if (!model || !back || !tree()) return;
    std::optional<std::string> path = AnimationCatalogue::get_spine_path(model->transform().current_form, view);
    if (!path || !tree()->scenes().exists(*path)) return;  // a view the animations lack keeps the body
    // The new body is made before the old one is given up, so a failure leaves the girl as she
    // was. It is added after the loop, which would otherwise mark it for deletion too.
    std::unique_ptr<Node> body = tree()->scenes().instance(*path);
    if (!body) return;
    for (Node* child : back->children())
        if (dynamic_cast<SkeletonSprite*>(child)) child->queue_free();
    back->add_child_node(std::move(body));
}

void VendingMachine::_on_refresh_pressed() {
    if (tree()) tree()->reload_current_scene();
}

}  // namespace rudoz
