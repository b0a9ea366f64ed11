#pragma once
// Developer scenes that check the game's assets, opened directly as the
// running scene (or with --scene); they report on the console and the error
// channel and change nothing.
//
// SceneChecker ("game/demo/scene_checker"): for every form of the girl and of
// the NPCs, in every view of the animation catalogue, whether the catalogue
// names a scene and whether that scene exists. The check button runs it; the
// log "Log" lists each missing path and a summary. Nodes: Log, Check.
//
// AssetAutotest ("game/demo/autotest"): on creation loads every form's body in
// the three body views under the holders "back", "front" and "level" and
// reports the animations a body lacks; then loads every item scene under
// "food", one every 0.01 s, and reports the missing ones.
//
// FoodTest ("game/demo/food_test"): shows every item scene under "spawner"
// for 0.1 s in turn and prints its code.
#include <string>
#include <vector>

#include "engine/ui/control.hpp"

namespace rudoz {

class SceneChecker : public Control {
    RUDOZ_NODE(SceneChecker, Control)
public:
    static void bind_type(TypeBuilder<SceneChecker>& t);
    using Control::Control;

    static constexpr const char* SCENE = "game/demo/scene_checker";
    static constexpr double LINE_PAUSE = 0.05;

    std::vector<std::string> found, missing, no_path;
    bool done = false;

    void _on_check_scenes_pressed();
    // The girl's 62 forms and the NPCs' forms, each once, in table order.
    static std::vector<std::string> girl_forms();
    static std::vector<std::string> npc_form_keys();
    // One entry of the catalogue: a form whose view names `path` (or, with
    // `named` false, names nothing). Each path and form is listed once.
    void classify(const std::string& form, const std::string& path, bool named);

private:
    void log_next(size_t index);
    void summary();
    void append(const std::string& text);
};

class AssetAutotest : public Node2D {
    RUDOZ_NODE(AssetAutotest, Node2D)
public:
    static void bind_type(TypeBuilder<AssetAutotest>&) {}
    using Node2D::Node2D;

    static constexpr const char* SCENE = "game/demo/autotest";
    static constexpr double ITEM_PAUSE = 0.01;

    // The animations a body of a view is expected to have.
    static std::vector<std::string> expected_animations(const std::string& view);
    // What is wrong with a loaded body of `view` at `path`, one line each.
    static std::vector<std::string> body_problems(const Node& body, const std::string& path, const std::string& view);

    // Every line reported, in order; done once the item pass has ended.
    std::vector<std::string> report;
    bool done = false;

protected:
    void ready() override;

private:
    void say(const std::string& line);
    void check_item(size_t index);
};

class FoodTest : public Node2D {
    RUDOZ_NODE(FoodTest, Node2D)
public:
    static void bind_type(TypeBuilder<FoodTest>&) {}
    using Node2D::Node2D;

    static constexpr const char* SCENE = "game/demo/food_test";
    static constexpr double SHOW_SECONDS = 0.1;

    std::vector<std::string> shown;
    bool done = false;

protected:
    void ready() override;

private:
    void show(size_t index);
};

}  // namespace rudoz
