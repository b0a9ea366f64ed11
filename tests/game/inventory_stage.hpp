#pragma once
// A headless stage for the inventory widgets: a fresh set of rules singletons
// with texts, a host play scene named as a place, the widgets' scene files,
// simulated clicks and the fake clock.
#include <memory>
#include <string>

#include "engine/render/draw_list.hpp"
#include "engine/scene_tree.hpp"
#include "engine/ui/control.hpp"
#include "engine/ui/gui.hpp"
#include "game/dialogue/dialogue_types.hpp"
#include "game/widgets/widget_types.hpp"
#include "model/content.hpp"
#include "model/digest.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/transform.hpp"
#include "model/vender.hpp"
#include "support/ui_driver.hpp"
#include "text/translate.hpp"

namespace rudoz::test {

struct InventoryStage {
    SceneTree tree;
    Model& model = Model::install(tree);
    Globals& globals = model.globals();
    Gui gui;
    Node* scene = nullptr;

    explicit InventoryStage(const std::string& place = "main") {
        register_dialogue_types();
        register_widget_types();
        Translate::init_refs(model);
        Translate::init_progression(model);
        globals.reset_data();
        globals.active = true;
        auto host = std::make_unique<Node2D>();
        host->set_name(place);
        scene = host.get();
        tree.change_scene_to(std::move(host));
        tree.step_frames(1);
    }

    template <class T>
    T* add(const std::string& path) {
        std::unique_ptr<Node> n = tree.scenes().instance(path);
        if (!n) return nullptr;
        T* typed = dynamic_cast<T*>(n.get());
        scene->add_child_node(std::move(n));
        return typed;
    }

    Variant& inventory() { return globals.game_data["inventory"]; }
    // A new record of a food, as the machine makes it.
    Variant record(const std::string& code) { return model.vender().get_new_item(code); }
    void give(const std::string& code, int n = 1) {
        for (int i = 0; i < n; ++i) inventory().arr().push_back(record(code));
    }

    void click_at(Vector2 p) { send_click(gui, tree.root(), p); }
    void click(const Control* c) {
        collect_draw_list(tree.root());
        click_at(c->global_transform().apply(c->size() * 0.5));
    }
    void frames(int n) { tree.step_frames(n); }
};

}  // namespace rudoz::test
