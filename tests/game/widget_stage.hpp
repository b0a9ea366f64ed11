#pragma once
// What the headless widget stages share: a fresh set of rules singletons with
// their texts, a host scene named as a place, widget scene files instanced
// under it, simulated clicks and the fake clock.
#include <memory>
#include <string>

#include "engine/input/input_state.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/scene_tree.hpp"
#include "engine/ui/control.hpp"
#include "engine/ui/gui.hpp"
#include "game/dialogue/dialogue_types.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "support/ui_driver.hpp"
#include "text/translate.hpp"

namespace rudoz::test {

struct WidgetStage {
    SceneTree tree;
    Model& model = Model::install(tree);
    Globals& globals = model.globals();
    Gui gui;
    Node* scene = nullptr;

    WidgetStage() {
        register_dialogue_types();
        Translate::init_refs(model);
        Translate::init_progression(model);
        input().reset();
    }
    ~WidgetStage() { input().reset(); }
    WidgetStage(const WidgetStage&) = delete;
    WidgetStage& operator=(const WidgetStage&) = delete;

    // Instances a scene file under the host scene and answers its root as a T;
    // then runs `frames_after_add` frames.
    template <class T>
    T* add(const std::string& path) {
        std::unique_ptr<Node> n = tree.scenes().instance(path);
        if (!n) return nullptr;
        T* typed = dynamic_cast<T*>(n.get());
        scene->add_child_node(std::move(n));
        if (frames_after_add > 0) tree.step_frames(frames_after_add);
        return typed;
    }

    // A left click at a canvas point, pressed and released within one frame.
    void click_at(Vector2 p) { send_click(gui, tree.root(), p); }
    // A click on the middle of a control, where the layout puts it.
    void click(const Control* c) {
        collect_draw_list(tree.root());
        click_at(c->global_transform().apply(c->size() * 0.5));
    }

protected:
    int frames_after_add = 0;

    // The host scene, a plain node named as the place, made the current scene.
    void open_host(const std::string& place) {
        auto host = std::make_unique<Node2D>();
        host->set_name(place);
        scene = host.get();
        tree.change_scene_to(std::move(host));
    }
};

}  // namespace rudoz::test
