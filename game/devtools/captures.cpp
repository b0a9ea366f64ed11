/*
 * Walks through a list of names, putting one on screen at a time and saving the window between
 * changes. The timer handler saves what is shown and raises a flag, and process() sees the flag on
 * a later frame and brings in the next entry. The subclasses supply the list, the folder and the
 * way an entry is drawn.
 */
#include "game/devtools/captures.hpp"

#include <system_error>

#include "engine/log.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene_tree.hpp"
#include "engine/timer.hpp"
#include "engine/ui/texture_rect.hpp"
#include "game/devtools/asset_checks.hpp"
#include "game/play/play_scene.hpp"
#include "game/widgets/snack_item.hpp"
#include "model/item_catalogue.hpp"
#include "model/save.hpp"

namespace rudoz {

void CaptureCycle::bind_type(TypeBuilder<CaptureCycle>& t) {
    t.property("quit_when_done", PropType::Bool,
               [](const CaptureCycle& c) { return Variant(c.quit_when_done); },
               [](CaptureCycle& c, const Variant& v) {
                   c.quit_when_done = v.as_bool();
                   return true;
               })
        .handler("_on_Timer_timeout", &CaptureCycle::_on_Timer_timeout);
}

// list() is pure virtual in this class, so it is asked for here and not in a constructor, where
// the subclass's version could not be reached.
void CaptureCycle::ready() { entries = list(); }

std::filesystem::path CaptureCycle::picture_path(const std::string& entry) const {
    const Save* save = Save::of(*this);
    if (!save) return {};
    const std::filesystem::path dir = save->files().storage().dir() / folder();
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // create_directories returns false for a folder that already exists, so its result is not
    // used; the error code and a second look at the path decide.
    if (ec || !std::filesystem::is_directory(dir, ec)) {
        log_error("capture: the folder " + dir.string() + " cannot be made; " + entry + " is not saved");
        return {};
    }
    return dir / (entry + ".png");
}

void CaptureCycle::save_shown() {
    // At the first tick shown is -1, so there is nothing to save yet.
    if (shown < 0 || shown >= int(entries.size())) return;
    const std::filesystem::path path = picture_path(entries[size_t(shown)]);
    if (path.empty()) return;
    Screen* s = screen();
    if (!s || !s->save_screenshot(path.string())) {
        log_error("capture: no window to take " + path.string() + " from (run it in a window)");
        return;
    }
    saved.push_back(path.string());
}

void CaptureCycle::_on_Timer_timeout() {
    // The entry on show has not been drawn yet: wait for the next tick.
    if (waiting_ || done) return;
    save_shown();
    // With three entries, the first tick saves nothing, the next two save entries 0 and 1, and the
    // fourth saves entry 2 and falls through to the end. An empty list ends at the first tick.
    if (shown + 1 < int(entries.size())) {
        // The screen is read once this frame is drawn; the next entry follows after it.
        waiting_ = true;
        asked_frame_ = tree() ? tree()->frame_count() : 0;
        return;
    }
    done = true;
    if (auto* timer = get_node_as<Timer>("Timer")) timer->stop();
    log_info("capture done: " + std::to_string(saved.size()) + " pictures in " + folder() + "/");
    if (quit_when_done && tree()) tree()->quit(0);
}

void CaptureCycle::process(double) {
    if (!waiting_ || !tree() || tree()->frame_count() == asked_frame_) return;
    waiting_ = false;
    ++shown;
    show_entry(entries[size_t(shown)]);
}

std::vector<std::string> FormCapturer::list() const { return SceneChecker::girl_forms(); }

void FormCapturer::show_entry(const std::string& form) {
    Node* holder = get_node("Char");
    if (!holder || !tree()) return;
    // The old body goes before the lookup, so a form without a scene is not pictured with the
    // previous form's body.
    clear_holder(*holder);
    const std::string path = std::string(PlayScene::FRONT_FOLDER) + form;
    if (auto body = tree()->scenes().instance(path))
        holder->add_child_node(std::move(body));
    else
        log_error("form capture: no front body " + path);
}

std::vector<std::string> ItemCapturer::list() const {
    std::vector<std::string> out;
    for (const ItemRow& row : item_rows()) out.emplace_back(row.code);
    return out;
}

void ItemCapturer::show_entry(const std::string& code) {
    auto* item = get_node_as<TextureRect>("Hands/Item");
    if (!item || !tree()) return;
    item->set_texture(item_texture(*tree(), code));
}

}  // namespace rudoz
