// The begging street's pursuit and its ways out: the disrupt tick, the prompts
// it brings (one at a time: a prompt that falls due while another shows waits
// for its answer), the answers, leaving by a warning and wrapping up.
#include "engine/animation_player.hpp"
#include "engine/scene_tree.hpp"
#include "engine/timer.hpp"
#include "engine/tween.hpp"
#include "engine/ui/button.hpp"
#include "game/hud/hud.hpp"
#include "game/play/gameover.hpp"
#include "game/streets/level_scene.hpp"
#include "game/widgets/action_box.hpp"
#include "model/begging.hpp"
#include "model/escalation.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/progression.hpp"
#include "model/save.hpp"
#include "model/transform.hpp"
#include "model/world_tables.hpp"

namespace rudoz {

namespace {

bool guide_done(const Globals& g) {
    for (const Variant& k : g.game_data["tutokeys_done"].arr())
        if (k.str() == escalation::GUIDE_KEY) return true;
    return false;
}

}  // namespace

// Lowers the popup counter before the check, so the check sees this tick's value; at 0 it stays
// there rather than going negative.
void LevelScene::_on_disrupt_timer_timeout() {
    Model* model = Model::of(*this);
    if (!model) return;
    Progression& p = model->progression();
    if (p.disruption_popup > 0) --p.disruption_popup;
    disruption_check();
}

// Gathers the street's state, lets the model decide what is due and turns the result into queued
// prompts. It does nothing once the scene is leaving, so no prompt can fall due during the
// wrap-up.
void LevelScene::disruption_check() {
    Model* model = Model::of(*this);
    if (!model || leaving) return;
    Progression& p = model->progression();
    escalation::Street street;
    street.key = name();
    street.leaving = leaving;
    street.guide_done = guide_done(model->globals());
    // A guide still waiting in the queue is not yet recorded in the save data. Counting it as done
    // here keeps a later check from queueing it a second time.
    for (const Prompt& waiting : pending_) street.guide_done = street.guide_done || waiting.code == escalation::GUIDE_KEY;
    street.form = model->transform().current_form;
    street.own_tier = p.get_form_tier(street.form);
    begging::RngDraws draws(rng());
    const escalation::Check c = escalation::disruption_check(p, street, draws);
    // The guide is queued ahead of the prompt from the same check, so when both fall due the
    // player reads the guide first.
    if (c.guide)
        queue_prompt({escalation::GUIDE_KEY, escalation::guide_text(c.percent, c.threshold), true, "Continue", "", 0});
    if (c.stop_timer)
        if (Timer* t = timer("DisruptTimer")) t->stop();
    if (c.prompt.empty()) return;
    // Texts are looked up by the current tier and then by prompt code; the code itself is handed
    // over as the fallback text.
    const Variant& entry = p.DFINAL[Key(p.tier)][Key(c.prompt)];
    const std::string text = entry["t"].as_string(c.prompt);
    // Warnings are real choices with two buttons and a countdown. The countdown ends as a decline,
    // so an unanswered warning counts as "Stay a little more". The other prompts are notices with
    // one button.
    if (escalation::is_warning(c.prompt))
        queue_prompt({c.prompt, text, false, "Wrap up now", "Stay a little more", escalation::WARNING_COUNTDOWN});
    else if (c.prompt == Progression::FLVL)
        queue_prompt({c.prompt, text, true, "Okay", "", 0});
    else
        queue_prompt({c.prompt, text, true, "Give up", "", 0});
}

void LevelScene::queue_prompt(Prompt prompt) {
    pending_.push_back(std::move(prompt));
    show_next_prompt();
}

// Opens the oldest waiting prompt if the box is free. It is called after each push and after each
// answer, so a prompt queued behind an open one is picked up by on_action.
void LevelScene::show_next_prompt() {
    auto* box = get_node_as<ActionBox>("action_box");
    if (!box || box->showing || pending_.empty()) return;
    Prompt next = std::move(pending_.front());
    pending_.pop_front();
    // Set for every prompt shown, on or off, so the sign never lingers from an earlier warning.
    set_warning_visible(escalation::is_warning(next.code) || next.code == Progression::ELVL4);
    // A notice shows its one button as the decline button, so its answer is false.
    box->show_action(Variant(next.code), next.text, next.notice, next.notice ? "" : next.confirm,
                     next.notice ? next.confirm : next.decline, next.countdown);
}

void LevelScene::set_warning_visible(bool on) {
    if (auto* w = get_node_as<CanvasItem>("Warning")) w->set_visible(on);
}

// Applies the answer to the prompt named by the code, then opens the next one. The box has already
// cleared its showing flag when it emits the answer, which is why show_next_prompt can succeed
// from here.
void LevelScene::on_action(const Variant& code, bool confirmed) {
    Model* model = Model::of(*this);
    const std::string c = code.as_string();
    set_warning_visible(false);
    if (model) {
        Progression& p = model->progression();
        if (escalation::is_warning(c)) {
            if (confirmed)
                leave_scene();
            else
                escalation::raise_risk(p);
        } else if (c == Progression::FLVL) {
            // A notice answers false whichever way it closes, so the flag is not consulted and the
            // risk rises in any case.
            escalation::raise_risk(p);
        } else if (c == Progression::ELVL4) {
            // The game is over: waiting prompts are dropped, and the early return keeps another
            // from opening over the scene change.
            pending_.clear();
            model->globals().change_scene(GameOver::SCENE);
            return;
        } else if (c == escalation::GUIDE_KEY) {
            Variant& done = model->globals().game_data.edit("tutokeys_done");
            // A missing or malformed list is replaced by an empty array before anything is
            // appended to it.
            if (!done.is_array()) done = Variant(Array{});
            if (!guide_done(model->globals())) done.edit_arr().emplace_back(escalation::GUIDE_KEY);
        }
    }
    if (leaving) pending_.clear();
    show_next_prompt();
}

// Starts the departure: normal speed first, so the wallet animation is not played fast-forwarded,
// then the leaving flag, which the animation's finished handler requires. Without an "intro"
// animation there is no finish to wait for, so it wraps up at once.
void LevelScene::leave_scene() {
    if (Hud* h = hud()) h->_on_fastforward_toggled(false);
    if (tree()) tree()->set_time_scale(1.0);
    leaving = true;
    pending_.clear();
    for (const char* b : {"Wallet/WrapUp", "Wallet/HideCup"})
        if (auto* n = get_node_as<CanvasItem>(b)) n->set_visible(false);
    auto* anim = get_node_as<AnimationPlayer>("Wallet/Anim");
    if (auto* w = get_node_as<CanvasItem>("Wallet")) w->set_visible(true);
    if (anim && anim->has_animation("intro"))
        anim->play("intro");
    else
        wrap_up();
}

void LevelScene::_on_animation_player_animation_finished(const std::string& anim_name) {
    // The flag tells the departure's "intro" from one that ends while the player is still begging.
    if (anim_name == "intro" && leaving) wrap_up();
}

void LevelScene::wrap_up() {
    Model* model = Model::of(*this);
    // Wrapping up settles the begging in the model, so it must run once even if the animation's
    // end and another caller both arrive here.
    if (!model || wrapping_) return;
    wrapping_ = true;
    leaving = true;
    if (Node* coins = get_node("Wallet/Coins")) {
        auto* end = get_node_as<CanvasItem>("Wallet/End");
        const Vector2 to = end ? end->global_position() : Vector2{640, 720};
        for (Node* c : coins->children())
            if (auto* coin = dynamic_cast<CanvasItem*>(c)) {
                auto tw = coin->create_tween();
                // A coin's position is relative to its parent, while the target is global. With
                // Coins at (100, 50), unscaled and unrotated, a target of (640, 720) becomes (540,
                // 670).
                const Vector2 local = coins->as<CanvasItem>() ? coins->as<CanvasItem>()->global_transform().inverse().apply(to)
                                                              : to;
                tw->tween_property(coin, "position", to_variant(local), 0.4);
                // The weak reference covers a coin that is freed before its 0.4 s flight ends.
                tw->tween_callback([ref = NodeRef<CanvasItem>(coin)] {
                    if (ref) ref->queue_free();
                });
            }
    }
    begging::wrap_up(model->globals(), model->progression(), name());
    update_amount();
    if (!tree()) return;
    Globals* g = &model->globals();
    Save* save = Save::of(*this);
    // The 0.5 s delay outlasts the 0.4 s coin flights. The callback captures the model's objects
    // instead of this scene, and it asks for the map before saving.
    tree()->after(
        0.5,
        [g, save] {
            g->change_scene(world::path_map);
            if (save) save->update_save();
        },
        nullptr, true);
}

}  // namespace rudoz
