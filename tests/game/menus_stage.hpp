#pragma once
// A headless run of the game for the menus: the game's singletons, the save
// service over a temporary data folder, a window stand-in that records what
// the settings asked of it, scene changes recorded instead of waited for, and
// simulated clicks.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/input_state.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/scene_tree.hpp"
#include "engine/ui/control.hpp"
#include "engine/ui/gui.hpp"
#include "engine/ui/option_button.hpp"
#include "game/core/game_setup.hpp"
#include "game/core/globals_hud.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/save.hpp"
#include "model/settings.hpp"
#include "support/ui_driver.hpp"

namespace rudoz::test {

struct RecordingSink : SettingsSink {
    std::vector<std::string> calls;
    void set_window_mode(bool fullscreen, bool borderless) override {
        calls.push_back(std::string("mode ") + (fullscreen ? "fullscreen" : borderless ? "borderless" : "windowed"));
    }
    void set_window_size(int w, int h) override {
        calls.push_back("size " + std::to_string(w) + "x" + std::to_string(h));
    }
    ScreenRect usable_screen_area() const override { return {0, 0, 1920, 1080}; }
    ScreenRect window_frame() const override { return {0, 0, 1280, 720}; }
    bool window_embedded() const override { return false; }
    void set_window_position(int, int) override {}
    void set_bus_volume_db(std::string_view bus, double db) override {
        calls.push_back("bus " + std::string(bus) + " " + std::to_string(int(db)));
    }
};

// One run of the program over `data_dir`.
inline GameServices services_for(const std::filesystem::path& data_dir, SettingsSink* sink,
                                 std::unique_ptr<HttpClient> http = nullptr) {
    GameServices s;
    s.data_dir = data_dir;
    s.settings_sink = sink;
    s.http = std::move(http);
    return s;
}

struct MenuRun {
    RecordingSink sink;
    SceneTree tree;
    Model& model;
    Globals& globals;
    Save& save;
    Gui gui;
    std::vector<std::string> switched;  // scene changes asked of the overlay

    explicit MenuRun(const std::filesystem::path& data_dir, bool follow_changes = false,
                     std::unique_ptr<HttpClient> http = nullptr)
        : model(install_game(tree, services_for(data_dir, &sink, std::move(http)))),
          globals(model.globals()),
          save(*Save::of(tree)) {
        save.save_name = "wdata";
        input().reset();
        auto* hud = globals.get_node_as<GlobalsHud>("HUD");
        if (hud && !follow_changes) hud->switch_scene = [this](const std::string& p) { switched.push_back(p); };
        tree.step_frames(1);
    }
    ~MenuRun() { input().reset(); }

    Node* open(const std::string& path) {
        tree.change_scene(path);
        tree.step_frames(1);
        return tree.current_scene();
    }
    // Lets a scene change behind the fade run to its end.
    void settle() { tree.advance(1.0); }
    std::string last_switch() const { return switched.empty() ? std::string() : switched.back(); }

    template <class T = Control>
    T* node(const std::string& path) const {
        Node* scene = tree.current_scene();
        return scene ? scene->get_node_as<T>(path) : nullptr;
    }

    // A left click at a canvas point, then one frame for the scene to answer it.
    void click_at(Vector2 p) {
        send_click(gui, tree.root(), p);
        tree.step_frames(1);
    }
    // A click on the middle of a control, where the layout puts it.
    void click(const Control* c) {
        ASSERT_NE(c, nullptr);
        collect_draw_list(tree.root());
        click_at(c->global_transform().apply(c->combined_size() * 0.5));
    }
    void click(const std::string& path) { click(node(path)); }
    // Opens a drop-down list by a click and clicks the row showing `item`.
    void pick(OptionButton* list, const std::string& item) {
        ASSERT_NE(list, nullptr);
        const auto& items = list->items();
        const auto it = std::find(items.begin(), items.end(), item);
        ASSERT_NE(it, items.end()) << item << " is not in the list";
        click(list);
        ASSERT_TRUE(list->is_open());
        const int index = int(it - items.begin());
        // Rows lie below the box, 44 px each after an 8 px margin; scroll the row into view.
        InputEvent wheel;
        wheel.kind = InputEvent::Kind::MouseWheel;
        wheel.position = list->global_transform().apply(Vector2{10, list->size().y + 20});
        wheel.wheel = list->first_visible_item() - index;
        gui.handle(tree.root(), wheel);
        const double row = list->size().y + 8 + OptionButton::ITEM_HEIGHT * (index - list->first_visible_item() + 0.5);
        click_at(list->global_transform().apply(Vector2{40, row}));
        ASSERT_EQ(list->text(), item);
    }
};

}  // namespace rudoz::test
