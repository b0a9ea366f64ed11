#pragma once
// A headless stage for the dialogue and narrative widgets: a fresh set of rules
// singletons, the widgets' scene files, simulated clicks and input actions and
// the fake clock.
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
#include "model/progression.hpp"
#include "support/ui_driver.hpp"
#include "text/translate.hpp"

namespace rudoz::test {

struct NarrativeStage {
    SceneTree tree;
    Model& model = Model::install(tree);
    Globals& globals = model.globals();
    Gui gui;
    Node* scene = nullptr;

    NarrativeStage() {
        register_dialogue_types();
        Translate::init_refs(model);
        Translate::init_progression(model);
        input().reset();
        auto host = std::make_unique<Node2D>();
        host->set_name("machine");
        scene = host.get();
        tree.change_scene_to(std::move(host));
    }
    ~NarrativeStage() { input().reset(); }

    // Instances a scene file under the host scene and answers its root as a T.
    template <class T>
    T* add(const std::string& path) {
        std::unique_ptr<Node> n = tree.scenes().instance(path);
        if (!n) return nullptr;
        T* typed = dynamic_cast<T*>(n.get());
        scene->add_child_node(std::move(n));
        return typed;
    }

    // A left click at a canvas point, pressed and released within one frame.
    void click_at(Vector2 p) { send_click(gui, tree.root(), p); }
    // A click on the middle of a control, where the layout puts it.
    void click(const Control* c) {
        collect_draw_list(tree.root());
        click_at(c->global_transform().apply(c->size() * 0.5));
    }

    // An input action pressed for one frame, then released.
    void action(const std::string& name) {
        InputEvent e;
        e.kind = InputEvent::Kind::Action;
        e.action = name;
        e.pressed = true;
        input().begin_frame();
        input().feed(e);
        tree.step_frames(1);
        e.pressed = false;
        input().begin_frame();
        input().feed(e);
        tree.step_frames(1);
    }
};

}  // namespace rudoz::test
