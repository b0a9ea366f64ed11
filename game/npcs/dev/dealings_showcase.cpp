/*
 * Stages the NPCs' dealings for development. DealingsShowcase prepares a game, changes to the
 * scene its root name asks for and, for some states, sets a timer that then drives the new scene
 * through its own button handlers and dialogue box. TradeStage is one of the scenes it opens: Give
 * arms the trade panel and starts the thanks, and the end of that talk brings the trade out.
 */
#include "game/npcs/dev/dealings_showcase.hpp"

#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "engine/ui/label.hpp"
#include "game/dev/showcase.hpp"
#include "game/dialogue/dialogue_ui.hpp"
#include "game/hud/hud.hpp"
#include "game/npcs/cup_panel.hpp"
#include "game/npcs/entrance.hpp"
#include "game/npcs/manly.hpp"
#include "game/npcs/npc_scene.hpp"
#include "game/npcs/trade_panel.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/transform.hpp"
#include "model/vender.hpp"
#include "text/translate.hpp"

namespace rudoz {

namespace {

// A few days in, with coins and a handful of foods.
void lay_out_game(Model& m) {
    // A running game past its tutorial keeps its own coins and foods. Both ready() methods below
    // call this, so a stage opened on such a game does not lay it out again.
    if (m.globals().active && !m.globals().new_game) return;
    showcase::lay_out_days_in(m, {{1, 4}, {5, 3}, {10, 9}, {50, 2}, {100, 6}, {500, 1}}, 5, 40);
    m.globals().game_data.set("inventory", Variant(showcase::new_items(m, {"barbecue", "sushi", "banana", "onigiri"})));
}

}  // namespace

void DealingsShowcase::ready() {
    Model* m = Model::of(*this);
    SceneTree* t = tree();
    if (!m || !t) {
        log_warning("dealings showcase: the game's singletons are not installed");
        return;
    }
    lay_out_game(*m);
    Variant& record = m->globals().game_data;
    const std::string shot = name();
    if (shot == "encounter_trade") {
        m->globals().change_scene("game/locations/npc_scenes/oldwoman");
        // The callback holds the tree and the model, not this node, which leaves with the scene
        // change. The scene is looked up when the time is up, and the cast gives null if another
        // kind of scene is there.
        t->after(1.5, [t, m] {
            auto* scene = showcase::current<NpcScene>(t);
            const Variant& held = m->globals().game_data["inventory"];
            if (!scene || !held.is_array() || held.arr().empty()) return;
            // A barbecue given from the give view, her thanks read to the end.
            scene->player_consumption = false;
            scene->active_item_data = held.arr().front();
            scene->take_active_item();
            if (auto* box = scene->get_node_as<DialogueUi>("dialogue_ui"))
                for (int guard = 0; guard < 60 && box->active(); ++guard) box->next_slide();
        });
        return;
    }
    if (shot == "trade_pay" || shot == "cup_open") {
        m->globals().change_scene(shot == "trade_pay" ? "dev/trade_youngboy" : "dev/cup_crippled");
        t->after(1.5, [t, shot] {
            // Both stages are TradeStage scenes; the shot's name, copied into the callback, tells
            // which button to press.
            auto* stage = showcase::current<TradeStage>(t);
            if (!stage) return;
            if (shot == "cup_open") {
                stage->_on_Cup_pressed();
                return;
            }
            stage->_on_Give_pressed();
            // The bound keeps the loop finite should the box not close: with three slides it makes
            // at most six calls. Reading to the end is what lets on_dialogue_finished() bring the
            // pay out.
            if (auto* box = stage->get_node_as<DialogueUi>("dialogue_ui"))
                for (size_t i = 0; i < box->slide_count() * 2 && box->active(); ++i) box->next_slide();
        });
        return;
    }
    // The prefix covers "gatekeeper" and "gatekeeper_talk". A name that matched nothing so far
    // goes to Manly's scene in the other branch.
    if (shot.starts_with("gatekeeper")) {
        // The wish is set before the scene change, so it is already on record when
        // Entrance::ready() calls ensure_wish().
        record.set("entrance_item", Variant("sushi"));
        record.set("clone_unlock", false);
        // With his first talk on record, Entrance::talk() goes straight to the question with its
        // choices.
        if (shot == "gatekeeper_talk") record.set("npc_first_dialogue", Variant(Array{Variant("stefano")}));
        m->globals().change_scene(Entrance::SCENE);
    } else {
        m->globals().change_scene(Manly::SCENE);
    }
    // The talk waits for the scene behind the fade; it belongs to no node, since
    // this one leaves with the change.
    if (shot.ends_with("_talk"))
        t->after(1.5, [t] {
            auto* scene = showcase::current<SpecialNpcScene>(t);
            if (!scene) return;
            scene->_on_talk_pressed();
            auto* box = scene->get_node_as<DialogueUi>("dialogue_ui");
            if (!box) return;
            // Stefano's question with its choices; Manly's line that names his gift.
            const bool gatekeeper = dynamic_cast<Entrance*>(scene) != nullptr;
            // Stops at the choices, which need an answer, or after 60 calls at the latest.
            for (int guard = 0; guard < 60 && box->active() && !box->choosing(); ++guard) {
                // Leaves Manly's talk open at slide index 7, but only once no tween is running, so
                // the line stands complete in the picture.
                if (!gatekeeper && box->index() == 7 && !box->current_tween()) break;
                box->next_slide();
            }
        });
}

// --- The trade stage --------------------------------------------------------------

void TradeStage::bind_type(TypeBuilder<TradeStage>& t) {
    t.handler("_on_Give_pressed", &TradeStage::_on_Give_pressed).handler("_on_Cup_pressed", &TradeStage::_on_Cup_pressed);
}

std::string TradeStage::npc() const {
    // Cuts at the first underscore: in "trade_youngboy" it is at 5, so the name from 6 on,
    // "youngboy", remains. A name without one is used whole.
    const size_t cut = name().find('_');
    return cut == std::string::npos ? name() : name().substr(cut + 1);
}

TradePanel* TradeStage::trade_panel() const { return get_node_as<TradePanel>("Panel"); }
CupPanel* TradeStage::cup() const { return get_node_as<CupPanel>("Wallet"); }

void TradeStage::ready() {
    // The game is laid out before the base class sets the scene up, so whatever that reads from
    // the record is already there.
    if (Model* m = Model::of(*this)) lay_out_game(*m);
    PlayScene::ready();
    Model* m = Model::of(*this);
    Node* holder = get_node(NPC_HOLDER);
    if (m && holder && tree()) {
        // With no active form the healthy one is used, so the young boy's path becomes
        // "game/npc/youngboy/youngboy_healthy0".
        const std::string form = m->transform().get_npc_active_form_key(npc()).value_or("healthy0");
        const std::string path = "game/npc/" + npc() + "/" + npc() + "_" + form;
        if (tree()->scenes().exists(path))
            holder->add_child_node(tree()->scenes().instance(path));
        else
            log_error(path + " path not found");
    }
    if (auto* caption = get_node_as<Label>("Tools/Caption")) caption->set_text("Dealings (dev): " + npc());
    if (auto* give = get_node_as<CanvasItem>("Tools/Give")) give->set_visible(npc() != "crippled");
    if (auto* cup_button = get_node_as<CanvasItem>("Tools/Cup")) cup_button->set_visible(npc() == "crippled");
    if (Hud* h = hud()) h->update_hud();
}

void TradeStage::_on_Give_pressed() {
    Model* m = Model::of(*this);
    TradePanel* panel = trade_panel();
    auto* box = get_node_as<DialogueUi>("dialogue_ui");
    // A press while the panel is busy is dropped, so a trade under way is not armed over.
    if (!m || !panel || panel->busy() || !box) return;
    const Variant record = m->vender().get_new_item(GIFT);
    // Armed before the talk starts, since the talk's end looks at the panel to decide whether a
    // trade is due.
    panel->arm(npc(), record);
    box->init_talk(Translate::talk_lines(language_of(*this), "npc_accept", npc()), Variant(npc()));
}

void TradeStage::_on_Cup_pressed() {
    if (CupPanel* c = cup()) c->open_cup();
}

void TradeStage::on_dialogue_finished(const Variant&) {
    TradePanel* panel = trade_panel();
    // Other talks end here too: without change there is nothing to bring out, and a panel already
    // showing is left alone.
    if (panel && panel->change && !panel->showing) panel->bring_out();
}

}  // namespace rudoz
