/*
 * Runs a carousel over a flat list of forms, with `centre` as the single index that decides what
 * the five pictures show. An arrow press moves `centre` at once and slides the pictures one place;
 * when the slide ends, refill() snaps them back to their resting places and loads the textures for
 * the new centre. The resting places are recorded once in ready(), before anything moves, and both
 * steps rely on them. Start rewrites the route counters to match the chosen form, saves and
 * changes scene.
 */
#include "game/galleries/character_gallery.hpp"

#include <cctype>

#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "engine/ui/label.hpp"
#include "game/galleries/gallery_found.hpp"
#include "game/widgets/action_box.hpp"
#include "model/form_tables.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/save.hpp"
#include "model/transform.hpp"
#include "model/world_tables.hpp"
#include "text/translate.hpp"

namespace rudoz {

namespace {
// Array index i stands for slot i - 2, so "-2" is index 0 and the centre "0" is index 2.
const char* const SLOT_NAMES[] = {"-2", "-1", "0", "1", "2"};

struct TypeLine {
    const char* type;
    const char* line;
};
// clang-format off
const TypeLine TYPE_LINES[] = {
    {"DEFAULT", "If the player consumes any food."},
    {"APPLE", "if the player consumes apple seeds."},
    {"UNHEALTHY", "If the player consumes junk and unhealthy food."},
    {"LIQUID", "If the player consumes only food tagged as liquid."},
    {"PARASITE", "If the player consumes bugs and insects."},
    {"ANOMALY", "If the player consumes anomalous food."},
    {"ANOREXIA", "If the player don\u2019t consume enough food at all."},
    {"CENTIPEDE", "If the player consumes centipede food."},
    {"LEECH", "If the player consumes leech food."},
    {"FETUS", "If the player consumes fetus food."},
    {"ALIEN", "if the player consumes alien food."},
    {"ROT", "if the player consumes rotten food."},
    {"VAMPIRE", "if the player consumes blood."},
};
// clang-format on
}  // namespace

void CharacterGallery::bind_type(TypeBuilder<CharacterGallery>& t) {
    t.handler("_on_Right_pressed", &CharacterGallery::_on_Right_pressed)
        .handler("_on_Left_pressed", &CharacterGallery::_on_Left_pressed)
        .handler("_on_start_pressed", &CharacterGallery::_on_start_pressed)
        .handler("_on_menu_pressed", &CharacterGallery::_on_menu_pressed);
}

// Drops the digits and upper-cases the rest, so "parasite3" gives "PARASITE". The casts to
// unsigned char are needed because the cctype functions are undefined for negative char values.
std::string CharacterGallery::form_type(const std::string& form) {
    std::string type;
    for (char c : form)
        if (!std::isdigit(static_cast<unsigned char>(c))) type += char(std::toupper(static_cast<unsigned char>(c)));
    return type == "HEALTHY" ? "APPLE" : type;
}

std::string CharacterGallery::type_description(const std::string& type) {
    for (const TypeLine& t : TYPE_LINES)
        if (type == t.type) return t.line;
    return "";
}

void CharacterGallery::ready() {
    for (size_t i = 0; i < slots_.size(); ++i) {
        slots_[i] = get_node_as<TextureRect>(std::string("%textures/") + SLOT_NAMES[i]);
        if (slots_[i]) base_[i] = {slots_[i]->position(), slots_[i]->scale()};
    }
    left_ = get_node_as<BaseButton>("controller/Left");
    right_ = get_node_as<BaseButton>("controller/Right");
    if (left_) left_->pressed.connect(this, [this] { _on_Left_pressed(); });
    if (right_) right_->pressed.connect(this, [this] { _on_Right_pressed(); });
    for (TextureRect* s : slots_)
        if (!s) log_error("character gallery: the scene lacks one of its five pictures");
    Translate::translate_nodes(language_of(*this), *this);
    form_order = gallery::all_forms();
    centre = 0;
    refill();
}

TextureRect* CharacterGallery::slot(int k) const { return k >= -2 && k <= 2 ? slots_[size_t(k + 2)] : nullptr; }

// Without globals no form counts as seen, so the gallery shows silhouettes and Start does nothing.
bool CharacterGallery::seen(const std::string& form) const {
    const Globals* g = globals_of(*this);
    return g && gallery::form_seen(*g, form);
}

// Puts the carousel in its resting state for the current `centre`; it ends each slide and can also
// be called directly after setting `centre`, in which case it cuts a running slide short.
void CharacterGallery::refill() {
    if (tween_) tween_->kill();
    sliding_ = false;
    for (size_t i = 0; i < slots_.size(); ++i) {
        TextureRect* s = slots_[i];
        if (!s) continue;
        s->set_position(base_[i].position);
        s->set_scale(base_[i].scale);
        // With centre 0 the five slots map to places -2, -1, 0, 1 and 2, so the two left slots
        // fall outside the list and are blanked.
        const int64_t place = centre + int64_t(i) - 2;
        if (place < 0 || place >= int64_t(form_order.size())) {
            s->set_texture("");
            continue;
        }
        const std::string& form = form_order[size_t(place)];
        // An unseen form shows its silhouette, drawn from the same picture.
        s->set_texture("character_selection/" + form + (seen(form) ? "" : "_black"));
        s->set_modulate(Color{1, 1, 1, 1});
    }
    chosen_form = centre >= 0 && centre < int64_t(form_order.size()) ? form_order[size_t(centre)] : std::string();
    show_type();
    update_arrows();
}

void CharacterGallery::show_type() {
    const std::string lang = language_of(*this);
    const std::string type = form_type(chosen_form);
    if (auto* l = get_node_as<Label>("%Type")) l->set_text(Translate::translate_text(lang, type));
    if (auto* l = get_node_as<Label>("%Description"))
        l->set_text(Translate::translate_text(lang, type_description(type)));
}

void CharacterGallery::update_arrows() {
    const bool first = centre <= 0;
    // The size is cast to a signed type before subtracting: an empty list gives -1, so with centre
    // 0 both arrows are hidden instead of the size wrapping round.
    const bool last = centre >= int64_t(form_order.size()) - 1;
    if (left_) {
        left_->set_disabled(first);
        left_->set_visible(!first);
    }
    if (right_) {
        right_->set_disabled(last);
        right_->set_visible(!last);
    }
}

// Only positions and scales move here; the textures stay as they were until refill(). With from
// -1, to 2 and towards -1, slot -1 takes the look of slot -2, slot 0 that of -1, and so on up to
// slot 2, which takes that of 1.
void CharacterGallery::slide(int from, int to, int towards) {
    // Slots from..to each take the look of the slot `towards` places from them.
    for (BaseButton* b : {left_, right_})
        if (b) {
            b->set_disabled(true);
            b->hide();
        }
    // The arrow handlers test this flag, so a second press cannot move `centre` again before
    // refill() clears it.
    sliding_ = true;
    if (tween_) tween_->kill();
    tween_ = create_tween();
    tween_->set_parallel(true);
    for (int k = from; k <= to; ++k) {
        TextureRect* s = slot(k);
        const int target = k + towards;
        if (!s || target < -2 || target > 2) continue;
        const Look& look = base_[size_t(target + 2)];
        tween_->tween_property(s, "position", to_variant(look.position), SLIDE_SECONDS);
        tween_->tween_property(s, "scale", to_variant(look.scale), SLIDE_SECONDS);
    }
    // Leaving parallel mode makes the callback a step after the moves; run alongside them,
    // refill() would kill the tween and end the slide early.
    tween_->set_parallel(false);
    tween_->tween_callback([this] { refill(); });
}

// `centre` changes before the slide, while `chosen_form` and the caption follow only in refill().
void CharacterGallery::_on_Right_pressed() {
    if (sliding_ || centre >= int64_t(form_order.size()) - 1) return;
    ++centre;
    slide(-1, 2, -1);
}

void CharacterGallery::_on_Left_pressed() {
    if (sliding_ || centre <= 0) return;
    --centre;
    slide(-2, 1, 1);
}

// Refuses an empty or unseen form and a key that does not parse, all before any game state is
// changed.
void CharacterGallery::_on_start_pressed() {
    Model* m = Model::of(*this);
    if (!m || chosen_form.empty() || !seen(chosen_form)) return;
    Route route;
    size_t stage;
    if (!forms::parse_form_key(chosen_form, route, stage)) return;
    Transform& t = m->transform();
    t.current_form = chosen_form;
    // The chosen route's counter is set to the threshold of its stage, and the others to zero:
    // "healthy2" parses to stage 2 and takes element 1 of that route's thresholds.
    for (auto& [r, value] : t.form_counter.entries()) value = r == route ? forms::thresholds(route)[stage - 1] : 0;
    // The loop reaches only routes already in the counter, so a missing one is added here.
    if (!t.form_counter.has(route)) t.form_counter.set(route, forms::thresholds(route)[stage - 1]);
    Globals& g = m->globals();
    // The game runs from here as after Continue: its clocks run only while it is active.
    g.active = true;
    // The save comes after the form, counters and active flag are set, so that it holds the new
    // state. A failure is logged and the game still starts.
    if (Save* save = Save::of(*this); save && !save->update_save())
        log_error("character gallery: the game in the chosen form could not be saved");
    g.change_scene(world::path_machine);
}

void CharacterGallery::_on_menu_pressed() {
    Node* host = get_node("controller");
    if (!host || !tree()) return;
    std::unique_ptr<Node> made = tree()->scenes().instance(ACTION_BOX);
    auto* box = dynamic_cast<ActionBox*>(made.get());
    if (!box) {
        log_error("character gallery: no confirm box scene");
        return;
    }
    // `box` was taken before this move and stays usable because the host now owns the node; the
    // earlier return leaves it to `made`, which frees it.
    host->add_child_node(std::move(made));
    box->done.connect(this, [this, box](Variant code, bool yes) {
        _action_done(code, yes);
        // A refusal removes the box and leaves the gallery as it was. The removal is queued
        // because the box is still emitting `done` at this point.
        if (!yes) box->queue_free();
    });
    box->show_action("menu", MENU_QUESTION, false, "Yes", "No");
}

void CharacterGallery::_action_done(const Variant& code, bool confirmed) {
    if (!code.is_string() || code.str() != "menu" || !confirmed) return;
    if (Globals* g = globals_of(*this)) g->change_scene(world::path_menu);
}

}  // namespace rudoz
