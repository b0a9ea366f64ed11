/*
 * Walks the game's form and item tables and tests whether the scenes they lead to can be found or
 * loaded. SceneChecker sorts catalogue paths into lists on a button press and then prints them
 * line by line; AssetAutotest and FoodTest start by themselves in ready(). The slow parts are
 * chains of timed steps: each step handles one index and asks the tree to run the next one after a
 * pause, until the index passes the end and `done` is set. A NodeRef guards these callbacks, so a
 * chain stops if its node has gone.
 */
#include "game/devtools/asset_checks.hpp"

#include <algorithm>

#include "engine/log.hpp"
#include "engine/node_ref.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene_tree.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "game/play/play_scene.hpp"
#include "game/shell/animation_catalogue.hpp"
#include "model/form_tables.hpp"
#include "model/item_catalogue.hpp"
#include "model/transform.hpp"

namespace rudoz {

namespace {

// Keeps the order of first appearance, which a set would not; the search is linear in the list's
// length.
void add_once(std::vector<std::string>& list, const std::string& s) {
    if (std::find(list.begin(), list.end(), s) == list.end()) list.push_back(s);
}

// The three body views and their still-scene folders.
struct BodyView {
    const char* view;
    const char* folder;
};
// The folders come from PlayScene, so the check looks where the play scene's constants point. A
// form key is joined to the folder with nothing in between.
constexpr BodyView BODY_VIEWS[] = {
    {"back", PlayScene::BACK_FOLDER}, {"front", PlayScene::FRONT_FOLDER}, {"level", PlayScene::LEVEL_FOLDER}};

}  // namespace

// --- Scene checker ------------------------------------------------------------------

void SceneChecker::bind_type(TypeBuilder<SceneChecker>& t) {
    t.handler("_on_check_scenes_pressed", &SceneChecker::_on_check_scenes_pressed);
}

std::vector<std::string> SceneChecker::girl_forms() {
    std::vector<std::string> out;
    for (Route r : COUNTER_ORDER)
        for (size_t s = 1; s <= forms::thresholds(r).size(); ++s) add_once(out, forms::form_key(r, s));
    return out;
}

// Several thresholds may lead to the same form, which is then listed once; the threshold itself is
// not used. A route whose stages are not a dictionary adds nothing.
std::vector<std::string> SceneChecker::npc_form_keys() {
    std::vector<std::string> out;
    for (const auto& [route, stages] : Transform::npc_forms())
        if (stages.is_dict())
            for (const auto& [threshold, form] : stages.dict()) add_once(out, form.to_string());
    return out;
}

// Puts one catalogue entry into exactly one of three lists. `found` and `missing` hold paths while
// `no_path` holds forms, so a form left unnamed in two views counts once there, though its error
// is logged both times. A missing path is logged only when first met. Without a tree no scene can
// be looked up, and a named path counts as missing.
void SceneChecker::classify(const std::string& form, const std::string& path, bool named) {
    if (!named) {
        add_once(no_path, form);
        log_error("file has null value : " + form);
        return;
    }
    if (tree() && tree()->scenes().exists(path)) {
        add_once(found, path);
        return;
    }
    if (std::find(missing.begin(), missing.end(), path) == missing.end()) {
        missing.push_back(path);
        log_error("no existing file : " + path);
    }
}

void SceneChecker::append(const std::string& text) {
    if (auto* log = get_node_as<RichTextLabel>("Log")) log->set_text(log->text() + text);
}

void SceneChecker::_on_check_scenes_pressed() {
    if (auto* log = get_node_as<RichTextLabel>("Log")) log->set_text("");
    // The lists are emptied so that a second run does not add to the first one's counts.
    found.clear();
    missing.clear();
    no_path.clear();
    done = false;
    const Variant& catalogue = AnimationCatalogue::animation_path();
    auto check = [&](const std::string& character, const std::vector<std::string>& forms) {
        const Variant& views = catalogue[Key(character)];
        if (!views.is_dict()) {
            log_error("scene checker: the catalogue has no views for " + character);
            // A character without views ends up in none of the three lists; the error line is its
            // only trace.
            return;
        }
        for (const auto& [view, paths] : views.dict())
            for (const std::string& form : forms) {
                // The conditional yields a temporary, which the const reference keeps alive to the
                // end of the loop body.
                const Variant& p = paths.is_dict() ? paths[Key(form)] : Variant();
                // An absent entry, one that is not text and an empty text all count as naming
                // nothing.
                classify(form, p.is_string() ? p.as_string() : std::string(), p.is_string() && !p.as_string().empty());
            }
    };
    check("rudoz", girl_forms());
    const std::vector<std::string> npc_forms = npc_form_keys();
    // All NPCs share one list of forms, so it is built once before the loop.
    for (const std::string& npc : Transform::npc_keys()) check(npc, npc_forms);
    // The checks are complete by now; only the printing is spread over time.
    log_next(0);
}

// Prints the missing path at `index` and schedules the next. With two missing paths the calls are
// 0, 1 and 2, the last of which writes the summary; with none missing the summary comes at once.
void SceneChecker::log_next(size_t index) {
    if (index >= missing.size() || !tree()) {
        summary();
        return;
    }
    append("[color=#ff0000][FAILED][/color] " + missing[index] + " not found!\n");
    NodeRef<SceneChecker> self(this);
    tree()->after(LINE_PAUSE, [self, index] { if (self) self->log_next(index + 1); }, this);
}

void SceneChecker::summary() {
    log_info("success values count : " + std::to_string(found.size()));
    log_info("failed values count : " + std::to_string(missing.size()));
    log_info("null values count : " + std::to_string(no_path.size()));
    append("\n[b]Process done.\n[color=#00ff00]Files existing count [/color]: " + std::to_string(found.size()) +
           "\n[color=#ff0000]Non existing Files count [/color]: " + std::to_string(missing.size()) +
           "\n[color=#ff0000]Null values Forms count [/color]: " + std::to_string(no_path.size()) + "\n[/b]");
    // Set last, so whoever sees `done` finds the lists and the log complete.
    done = true;
}

// --- Asset autotest ---------------------------------------------------------------------

std::vector<std::string> AssetAutotest::expected_animations(const std::string& view) {
    if (view == "back") return {"bend", "point", "default"};
    return {"talk", "default"};
}

// Only the first child is looked at. If it is not an animated sprite, that is the single finding,
// since there are no animations to look through. A sprite without a frames dictionary gets one
// line per expected animation, so three for the back view and two for any other.
std::vector<std::string> AssetAutotest::body_problems(const Node& body, const std::string& path, const std::string& view) {
    std::vector<std::string> out;
    const auto* sprite = body.child_count() > 0 ? dynamic_cast<const AnimatedSprite*>(body.child(0)) : nullptr;
    if (!sprite) {
        out.push_back(path + " has no frame-animated sprite as its first child");
        return out;
    }
    for (const std::string& anim : expected_animations(view))
        if (!sprite->frames().is_dict() || !sprite->frames().dict().has(Key(anim)))
            out.push_back(path + " Missing " + anim + " animation");
    return out;
}

void AssetAutotest::say(const std::string& line) {
    report.push_back(line);
    log_info(line);
}

void AssetAutotest::ready() {
    SceneTree* t = tree();
    if (!t) return;
    for (const std::string& form : SceneChecker::girl_forms())
        for (const BodyView& v : BODY_VIEWS) {
            const std::string path = std::string(v.folder) + form;
            Node* holder = get_node(v.view);
            // A scene that exists but cannot be instanced also leaves `body` null and is reported
            // with the same line as a missing one.
            std::unique_ptr<Node> body = t->scenes().exists(path) ? t->scenes().instance(path) : nullptr;
            if (!body) {
                say("no existing file: " + path);
                continue;
            }
            // The check has to come before the move below, which leaves `body` empty. Without a
            // holder the body is still checked, then freed at the end of the turn.
            for (const std::string& problem : body_problems(*body, path, v.view)) say(problem);
            if (holder) holder->add_child_node(std::move(body));
        }
    // All bodies are loaded within ready(); the items follow one per step.
    check_item(0);
}

// Loads the item whose id equals `index`, so the rows are expected to be in id order. The closing
// count covers the whole report, body findings included.
void AssetAutotest::check_item(size_t index) {
    const auto rows = item_rows();
    SceneTree* t = tree();
    if (index >= rows.size() || !t) {
        done = true;
        log_info("asset autotest done: " + std::to_string(report.size()) + " findings");
        return;
    }
    if (Node* food = get_node("food")) {
        // The previous item is cleared away first, so the items do not pile up under the holder.
        for (Node* old : food->children()) old->queue_free();
        const std::string path = item_scene_path(ItemId(index));
        if (t->scenes().exists(path)) {
            if (auto made = t->scenes().instance(path)) food->add_child_node(std::move(made));
            else say("broken file: " + path);
        } else {
            say("no existing file: " + path);
        }
    }
    NodeRef<AssetAutotest> self(this);
    t->after(ITEM_PAUSE, [self, index] { if (self) self->check_item(index + 1); }, this);
}

// --- Item scene test ------------------------------------------------------------------------

void FoodTest::ready() { show(0); }

// Shows one item and schedules the next. A missing tree or spawner ends the run just as the end of
// the table does, so `done` alone does not prove that every item was shown; `shown` tells how far
// it got.
void FoodTest::show(size_t index) {
    SceneTree* t = tree();
    Node* spawner = get_node("spawner");
    if (!t || !spawner || index >= item_rows().size()) {
        done = true;
        return;
    }
    const std::string code(item_code(ItemId(index)));
    std::unique_ptr<Node> made = t->scenes().instance(item_scene_path(ItemId(index)));
    Node* shown_node = made ? spawner->add_child_node(std::move(made)) : nullptr;
    log_info(code);
    // The code is listed even when its scene gave no node, so `shown` records the items tried.
    shown.push_back(code);
    NodeRef<FoodTest> self(this);
    NodeRef<Node> node(shown_node);
    t->after(SHOW_SECONDS, [self, node, index] {
        // The old item is removed before the next is shown. The two references are tested
        // separately because the item may have gone while the test itself still runs.
        if (node) node->queue_free();
        if (self) self->show(index + 1);
    }, this);
}

}  // namespace rudoz
