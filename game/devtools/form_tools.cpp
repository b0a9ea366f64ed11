/*
 * Small tools that feed items to the model's Transform and display the resulting forms, or browse
 * the form tables directly. The feeding tools share one order: update the levels, ask for the
 * active form, then redraw labels and bodies from the result. They work on the scene's own Model,
 * so what they feed stays there, except that the route tester puts back the counters and form it
 * found. The gallery tester feeds nothing itself; it listens to a form feeder's controls and
 * refreshes a second panel. The checker and the grid need no Model and take their form keys from
 * the tables.
 */
#include "game/devtools/form_tools.hpp"

#include <cctype>

#include "engine/log.hpp"
#include "engine/node_ref.hpp"
#include "engine/scene_tree.hpp"
#include "engine/timer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/option_button.hpp"
#include "engine/ui/range_controls.hpp"
#include "engine/ui/texture_rect.hpp"
#include "engine/render/texture.hpp"
#include "game/devtools/route_lists.hpp"
#include "game/play/play_scene.hpp"
#include "model/form_tables.hpp"
#include "model/item_catalogue.hpp"
#include "model/model.hpp"
#include "model/transform.hpp"

namespace rudoz {

namespace {

// The still body of `form` in `folder`, or the folder's base body.
std::string body_or_base(SceneTree& tree, const std::string& folder, const std::string& form) {
    // The two parts are joined with nothing between them, so the folder must bring its own
    // separator. Only the form's scene is checked; the base body is returned without a look.
    const std::string path = folder + form;
    return tree.scenes().exists(path) ? path : folder + Transform::BASE;
}

}  // namespace

// --- Form feeder ---------------------------------------------------------------------

void FormHelper::bind_type(TypeBuilder<FormHelper>& t) {
    t.handler("_on_FORMS_item_selected", &FormHelper::_on_FORMS_item_selected)
        .handler("_on_NPC_item_selected", &FormHelper::_on_NPC_item_selected)
        .handler("_on_add_form_pressed", &FormHelper::_on_add_form_pressed);
}

// The feeder treats an empty pick as no choice: an empty character means the girl, and an empty
// food stops the feeding unless the route is one that is fed by its own key.
std::string FormHelper::selected_route() const { return devtools::picked_item(get_node_as<OptionButton>("FORMS")); }
std::string FormHelper::selected_character() const { return devtools::picked_item(get_node_as<OptionButton>("NPC")); }
std::string FormHelper::selected_food() const { return devtools::picked_item(get_node_as<OptionButton>("FOODS")); }

// The lists are filled before the updates because those read the current picks: the foods depend
// on the chosen route and the counters on the chosen character.
void FormHelper::ready() {
    devtools::show_list(get_node_as<OptionButton>("FORMS"), devtools::route_list());
    devtools::show_list(get_node_as<OptionButton>("NPC"), devtools::character_list());
    // This row is only a template that update_counters copies, so it is kept out of sight.
    if (auto* row = get_node_as<CanvasItem>("FormItem")) row->set_visible(false);
    update_foods();
    update_counters();
    update_picture();
}

void FormHelper::update_foods() {
    devtools::show_list(get_node_as<OptionButton>("FOODS"), devtools::foods_of_route(selected_route()));
}

void FormHelper::_on_FORMS_item_selected(int) { update_foods(); }

void FormHelper::_on_NPC_item_selected(int) { update_counters(); }

void FormHelper::update_counters() {
    Model* m = Model::of(*this);
    Node* column = get_node("ScrollBox/ColumnBox");
    const Node* row_template = get_node("FormItem");
    if (!m || !column || !row_template) return;
    Transform& t = m->transform();
    // The old rows go at once, so the new ones keep the route keys as names.
    while (column->child_count() > 0) column->remove_child(column->child(column->child_count() - 1));
    const std::string who = selected_character();
    const bool girl = who.empty() || who == devtools::PLAYER;
    // The girl's counters are a typed member, while a character's are kept as a Variant under its
    // name and must be converted. Either way the rows are drawn from a local copy.
    const RouteCounters counters =
        girl ? t.form_counter : RouteCounters::from_variant(t.npc_counter.get(Key(who), Variant()));
    for (const auto& [route, counter] : counters.entries()) {
        const std::string key(route_name(route));
        const int total = girl ? t.get_total_of_form(key) : t.get_npc_total_of_form(key);
        std::unique_ptr<Node> copy = row_template->duplicate();
        copy->set_name(key);
        // The template was hidden in ready(), so its copy has to be shown again.
        if (auto* drawn = copy->as<CanvasItem>()) drawn->set_visible(true);
        if (auto* l = copy->get_node_as<Label>("Label")) l->set_text(key);
        if (auto* l = copy->get_node_as<Label>("Label2")) l->set_text(std::to_string(counter) + "/" + std::to_string(total));
        if (auto* bar = copy->get_node_as<ProgressBar>("ProgressBar")) {
            bar->set_max_value(double(total));
            bar->set_value(double(counter));
        }
        column->add_child_node(std::move(copy));
    }
    std::string top;
    if (girl) {
        current_key = t.get_active_form_key();
        top = t.get_top_result();
    } else {
        // A character may have no form or top route yet; the heading then shows an empty string in
        // that place.
        current_key = t.get_npc_active_form_key(who).value_or(std::string());
        top = t.get_npc_top_result(who).value_or(std::string());
    }
    if (auto* l = get_node_as<Label>("Label")) l->set_text("Form: " + top + " Phase: " + current_key);
}

void FormHelper::update_picture() {
    Model* m = Model::of(*this);
    Node* holder = get_node("CharHolder");
    if (!m || !holder || !tree()) return;
    Transform& t = m->transform();
    // The girl's picture and bar, whatever character is selected.
    const std::string form = t.get_active_form_key();
    std::string path = PICTURE_PATTERN;
    // The pattern must contain FORMKEY, which is 7 characters long. Without it find would give
    // npos and replace would throw std::out_of_range.
    path.replace(path.find("FORMKEY"), 7, form);
    if (!tree()->scenes().exists(path)) path = BASE_PICTURE;
    clear_holder(*holder);
    if (auto body = tree()->scenes().instance(path)) holder->add_child_node(std::move(body));
    picture_ = path;
    const std::string route = t.get_top_result();
    const int counter = t.form_counter.get(route_from_name(route).value_or(Route::Default));
    const int current = t.get_active_form_threshold();
    // Progress is counted from the current form's threshold, not from zero. With a counter of 14,
    // a threshold of 10 and a next value of 20, the bar shows 4 of 10 and the label reads "4/10".
    const int value = counter - current;
    const int max = t.get_next_form_value(route, form) - current;
    if (auto* bar = get_node_as<ProgressBar>("ProgressBar2")) {
        bar->set_max_value(double(max));
        bar->set_value(double(value));
    }
    if (auto* l = get_node_as<Label>("Label3")) l->set_text(std::to_string(value) + "/" + std::to_string(max));
}

void FormHelper::_on_add_form_pressed() {
    Model* m = Model::of(*this);
    if (!m) return;
    const std::string route = selected_route(), food = selected_food(), who = selected_character();
    // This one route is fed by its own key, and whatever food is picked is ignored. Every other
    // route sends the picked food.
    const std::string id = route == routes::ANOREXIA ? std::string(routes::ANOREXIA) : food;
    if (id.empty()) return;
    if (who.empty() || who == devtools::PLAYER) {
        m->transform().update_health_levels(id);
        update_counters();
        update_picture();
    } else {
        m->transform().npc_update_health_lvls(id, who);
        // No picture update here: the picture shows the girl, and feeding another character goes
        // to that character's levels.
        update_counters();
    }
}

// --- Gallery form tester ----------------------------------------------------------------

void GalleryFormTester::bind_type(TypeBuilder<GalleryFormTester>& t) {
    t.handler("_on_Test_pressed", &GalleryFormTester::_on_Test_pressed);
}

// Looked up at each use and null when the panel was not made, so every caller has to test it.
Node* GalleryFormTester::evo_gallery() const { return get_node("evo_gallery"); }

void GalleryFormTester::ready() {
    SceneTree* t = tree();
    if (t && t->scenes().exists(EVO_SCENE)) {
        if (auto panel = t->scenes().instance(EVO_SCENE)) {
            // evo_gallery() finds the panel by this name, so the two strings must stay the same.
            panel->set_name("evo_gallery");
            add_child_node(std::move(panel));
        }
    } else {
        log_warning("gallery form tester: there is no evolution panel (" + std::string(EVO_SCENE) +
                    ") yet; the form feeder works alone");
    }
    // The feeder is connected even when the panel is absent; update_evo then simply finds nothing
    // to refresh.
    auto* helper = get_node_as<FormHelper>("form_helper");
    if (!helper) {
        log_error("gallery form tester: no form_helper");
        return;
    }
    // After the feeder's own handling (it connected first).
    if (auto* add = helper->get_node_as<BaseButton>("ADD FORM")) add->pressed.connect(this, [this] { update_evo(); });
    if (auto* forms = helper->get_node_as<OptionButton>("FORMS"))
        forms->item_selected.connect(this, [this](int) { update_evo(); });
}

void GalleryFormTester::update_evo() {
    // A missing panel is passed over quietly, as ready() has already warned about it. A panel that
    // does not answer the call is reported.
    if (Node* panel = evo_gallery(); panel && !panel->call("update_current"))
        log_warning("gallery form tester: the evolution panel has no update_current");
}

void GalleryFormTester::_on_Test_pressed() {
    Node* panel = evo_gallery();
    if (!panel) {
        log_warning("gallery form tester: no evolution panel to open");
        return;
    }
    if (!panel->call("show_panel")) log_warning("gallery form tester: the evolution panel has no show_panel");
}

// --- Route tester ------------------------------------------------------------------------

std::string RouteTester::test_food(const std::string& route) {
    static const Dictionary foods = {
        {"healthy", "singleappleseed"}, {"unhealthy", "springles"},    {"anomaly", "lemonclams"},
        {"default", "friedchicken"},    {"centipede", "centipede"},    {"leech", "leechonastick"},
        {"vampire", "bottledblood"},    {"fetus", "cannedfetus"},      {"liquid", "kolachost"},
        {"parasite", "pileoslugs"},     {"alien", "alieninsect"},      {"rot", "moldedbread"}};
    // A route outside the table gives an empty string, which is returned at once.
    const std::string listed = foods.get(Key(route), Variant("")).to_string();
    if (listed.empty()) return listed;
    // A listed food that no longer feeds its route (fried chicken is a plain
    // food, lemon clams feed "default") gives way to the route's first food.
    const auto id = find_item(listed);
    const auto r = route_from_name(route);
    // The listed food is kept only if the catalogue knows it, it is not plain, and its units go to
    // this very route. For "default" the listed fried chicken is plain, so the first entry of
    // foods_of_route("default") is taken; if that list is empty, the listed food is used after
    // all.
    if (id && r && !food_units(*id).plain() && food_units(*id).route == *r) return listed;
    const std::vector<std::string> own = devtools::foods_of_route(route);
    return own.empty() ? listed : own.front();
}

void RouteTester::ready() {
    Model* m = Model::of(*this);
    if (!m) return;
    // The girl's state is copied before the counters are reset, or exit_tree would put back the
    // reset ones.
    saved_counters_ = m->transform().form_counter;
    saved_form_ = m->transform().current_form;
    // Without a Model ready() stops before this line, and the flag then keeps exit_tree from
    // writing back members that were never filled.
    saved_ = true;
    m->transform().form_counter = m->transform().reset_counters();
    for (Route r : COUNTER_ORDER) routes.emplace_back(route_name(r));
    // The first feeding happens at once; each step then arranges the next one itself.
    step();
}

void RouteTester::exit_tree() {
    // A developer's run over the routes leaves the game's girl as it found her.
    if (Model* m = Model::of(*this); m && saved_) {
        m->transform().form_counter = saved_counters_;
        m->transform().current_form = saved_form_;
    }
}

void RouteTester::show_bodies(const std::string& form) {
    SceneTree* t = tree();
    struct View {
        const char* name;
        const char* folder;
    };
    static constexpr View VIEWS[] = {{"front", PlayScene::FRONT_FOLDER}, {"back", PlayScene::BACK_FOLDER},
                                     {"begging", PlayScene::LEVEL_FOLDER}};
    // Each view falls back on its own: a form that has a front body but no back one is shown with
    // its own front and the base back.
    for (const View& v : VIEWS) {
        Node* holder = get_node(std::string("char/") + v.name);
        if (!holder || !t) continue;
        clear_holder(*holder);
        if (auto body = t->scenes().instance(body_or_base(*t, v.folder, form))) holder->add_child_node(std::move(body));
    }
}

// One call is one feeding. The chain of calls ends when a call returns without asking for another,
// which it does once the Model is gone or the routes are used up.
void RouteTester::step() {
    Model* m = Model::of(*this);
    if (!m || route_index >= routes.size()) {
        done = true;
        return;
    }
    Transform& t = m->transform();
    const std::string& route = routes[route_index];
    // Five feedings go past the cap, to show what happens there: a cap of 20 gives 25 feedings,
    // counted by pass from 0 to 24.
    const int passes = forms::cap(route_from_name(route).value_or(Route::Default)) + 5;
    if (pass >= passes) {
        if (route_index + 1 >= routes.size()) {
            done = true;
            log_info("route tester: every route run");
            return;
        }
        // Cleared between routes so that one route's counters do not weigh on the next. The same
        // call goes on to feed the new route, so no tick is spent on the change.
        t.form_counter = t.reset_counters();
        ++route_index;
        pass = 0;
    }
    // Read again because route_index may have moved on; the reference taken above still names the
    // old route.
    const std::string& now = routes[route_index];
    t.update_health_levels(now == routes::ANOREXIA ? std::string(routes::ANOREXIA) : test_food(now));
    const std::string form = t.get_active_form_key();
    shown.push_back(form);
    show_bodies(form);
    ++pass;
    // The tester may be removed during the wait, so the callback goes through a reference that it
    // can test.
    NodeRef<RouteTester> self(this);
    if (tree()) tree()->after(STEP_SECONDS, [self] { if (self) self->step(); }, this);
}

// --- Hunger demo ------------------------------------------------------------------------

void HungerDemo::bind_type(TypeBuilder<HungerDemo>& t) { t.handler("_on_Add_pressed", &HungerDemo::_on_Add_pressed); }

std::string HungerDemo::levels_text() const {
    const Model* m = Model::of(*this);
    if (!m) return {};
    std::string out;
    for (const auto& [route, level] : m->transform().form_counter.entries())
        out += std::string(route_name(route)) + ": " + std::to_string(level) + "\n";
    return out;
}

void HungerDemo::ready() {
    std::vector<std::string> codes;
    for (const ItemRow& row : item_rows()) codes.emplace_back(row.code);
    devtools::show_list(get_node_as<OptionButton>("Foods"), codes);
    if (Model* m = Model::of(*this)) m->transform().get_active_form_key();
    if (auto* l = get_node_as<Label>("Levels")) l->set_text(levels_text());
}

void HungerDemo::_on_Add_pressed() {
    Model* m = Model::of(*this);
    if (!m) return;
    auto* levels = get_node_as<Label>("Levels");
    if (levels) levels->set_text("");
    const std::string food = devtools::picked_item(get_node_as<OptionButton>("Foods"));
    // With nothing picked the counters stay as they are, but the labels below are still refreshed.
    if (!food.empty()) m->transform().update_health_levels(food);
    const std::string form = m->transform().get_active_form_key();
    // Read after the feeding and the form lookup, so the text shows the levels as they stand after
    // both.
    if (levels) levels->set_text(levels_text());
    if (auto* l = get_node_as<Label>("Form")) l->set_text(form);
}

// --- Form checker ------------------------------------------------------------------------

void FormChecker::bind_type(TypeBuilder<FormChecker>& t) { t.handler("_on_Timer_timeout", &FormChecker::_on_Timer_timeout); }

// Maps each route's capitalised name to its form keys in stage order. Healthy is put first to
// match the checker, which returns to "Healthy" together with index 0.
Dictionary FormChecker::build_forms_info() {
    auto capitalised = [](std::string s) {
        // The cast matters: toupper is undefined for a negative char other than EOF.
        if (!s.empty()) s[0] = char(std::toupper(static_cast<unsigned char>(s[0])));
        return s;
    };
    Dictionary out;
    std::vector<Route> order{Route::Healthy};
    for (Route r : COUNTER_ORDER)
        if (r != Route::Healthy) order.push_back(r);
    for (Route r : order) {
        Array keys;
        // Stages count from 1, one for each threshold: three thresholds give the keys of stages 1,
        // 2 and 3.
        for (size_t s = 1; s <= forms::thresholds(r).size(); ++s) keys.emplace_back(forms::form_key(r, s));
        out.set(capitalised(std::string(route_name(r))), Variant(std::move(keys)));
    }
    return out;
}

void FormChecker::ready() {
    if (auto* timer = get_node_as<Timer>("Timer")) timer->start();
    // Shows the first form without waiting for a tick, and fills forms_info, which the timer
    // handler reads.
    show_form();
}

void FormChecker::show_form() {
    forms_info = build_forms_info();
    if (auto* l = get_node_as<Label>("Route")) l->set_text(active_route + " route");
    const Variant forms = forms_info.get(Key(active_route), Variant());
    // The route label is already set by now, so a route without forms, or an index out of range,
    // changes the label and leaves the picture alone.
    if (!forms.is_array() || form_idx < 0 || form_idx >= int(forms.arr().size())) return;
    const std::string picture = std::string(PICTURES) + forms.arr()[size_t(form_idx)].to_string();
    auto* rect = get_node_as<TextureRect>("FormTexture");
    if (rect && textures().exists(picture)) rect->set_texture(picture);
}

// Moves one form on, then one route on when the forms run out. In a route of three forms, index 2
// becomes 3, which is past the end, so the form goes back to 0 and the next route begins.
void FormChecker::_on_Timer_timeout() {
    ++form_idx;
    const Variant forms = forms_info.get(Key(active_route), Variant());
    if (!forms.is_array() || form_idx >= int(forms.arr().size())) {
        form_idx = 0;
        ++route_idx;
    }
    const std::vector<Key> keys = forms_info.keys();
    if (route_idx < int(keys.size())) {
        active_route = keys[size_t(route_idx)].to_string();
    } else {
        // Past the last route the tour starts again; the name and both indexes are set together so
        // they keep agreeing.
        active_route = "Healthy";
        route_idx = 0;
        form_idx = 0;
    }
    show_form();
}

// --- Form grid ---------------------------------------------------------------------------

void FormGrid::ready() {
    Node* list = get_node("Scroll/VBox");
    const Node* line = get_node("LineCell");
    const Node* cell = get_node("Cell");
    if (!list || !line || !cell) return;
    for (Route r : COUNTER_ORDER) {
        std::unique_ptr<Node> row = line->duplicate();
        row->set_name(std::string(route_name(r)));
        if (auto* drawn = row->as<CanvasItem>()) drawn->set_visible(true);
        Node* box = row->get_node("HBox");
        // The box is tested in the loop condition, so a line template without an HBox gives rows
        // with no cells.
        for (size_t s = 1; box && s <= forms::thresholds(r).size(); ++s) {
            const std::string key = forms::form_key(r, s);
            std::unique_ptr<Node> c = cell->duplicate();
            c->set_name(key);
            if (auto* drawn = c->as<CanvasItem>()) drawn->set_visible(true);
            if (auto* b = c->get_node_as<Button>("Button")) {
                b->set_text(key);
                // The key is captured by value because the loop's variable is gone long before a
                // button is pressed.
                b->pressed.connect(this, [this, key] {
                    printed.push_back(key);
                    log_info(key);
                });
            }
            box->add_child_node(std::move(c));
        }
        // The row joins the list only after its cells are in it, and row is empty after the move.
        list->add_child_node(std::move(row));
    }
}

}  // namespace rudoz
