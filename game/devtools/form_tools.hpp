#pragma once
// Developer scenes for watching the transformation rules at work, opened
// directly as the running scene; none writes the save. They all run on the
// current model (Transform's counters and forms).
//
// FormHelper ("game/demo/form_helper"): feeds the selected food (or a
// starvation step) to the girl or an NPC, lists every route counter of that
// character and shows the girl's front body and her progress to the next
// form. Nodes: FORMS, NPC, FOODS, "ADD FORM", CharHolder, ProgressBar2,
// Label3, ScrollBox/ColumnBox, FormItem (row: Label, Label2, ProgressBar), Label.
//
// GalleryFormTester ("game/demo/gallery_form_tester"): a form feeder
// "form_helper" beside the evolution panel "evo_gallery", which follows every
// feeding and route choice; "Test" opens and closes the panel.
//
// RouteTester ("game/demo/route_tester"): runs every route from the base form
// to its end with the route's test food, showing the girl's front, back and
// begging bodies at each step; the girl's counters are given back on leaving.
//
// HungerDemo ("game/demo/hunger_demo"): feeds one chosen food at a time and
// lists the route counters. FormChecker ("core/form_checker"): the forms'
// selection pictures route by route on its timer. FormGrid
// ("game/demo/testdemogamegallery"): one cell per form; a click prints its key.
#include <string>
#include <vector>

#include "engine/canvas_item.hpp"
#include "engine/ui/control.hpp"
#include "engine/variant.hpp"
#include "model/route_counters.hpp"

namespace rudoz {

class FormHelper : public Control {
    RUDOZ_NODE(FormHelper, Control)
public:
    static void bind_type(TypeBuilder<FormHelper>& t);
    using Control::Control;

    static constexpr const char* SCENE = "game/demo/form_helper";
    static constexpr const char* BASE_PICTURE = "game/character/front/healthy0";
    static constexpr const char* PICTURE_PATTERN = "game/character/front/FORMKEY";

    std::string current_key;

    void _on_FORMS_item_selected(int index);
    void _on_NPC_item_selected(int index);
    void _on_add_form_pressed();

    std::string selected_route() const;
    std::string selected_character() const;
    std::string selected_food() const;
    // The scene path the picture holder shows.
    std::string picture_scene() const { return picture_; }

protected:
    void ready() override;

private:
    void update_foods();
    void update_counters();
    void update_picture();
    std::string picture_;
};

class GalleryFormTester : public Control {
    RUDOZ_NODE(GalleryFormTester, Control)
public:
    static void bind_type(TypeBuilder<GalleryFormTester>& t);
    using Control::Control;

    static constexpr const char* SCENE = "game/demo/gallery_form_tester";
    static constexpr const char* EVO_SCENE = "game/character/evo_gallery";

    void _on_Test_pressed();
    // The evolution panel, when its scene exists.
    Node* evo_gallery() const;

protected:
    void ready() override;

private:
    void update_evo();
};

class RouteTester : public Node2D {
    RUDOZ_NODE(RouteTester, Node2D)
public:
    static void bind_type(TypeBuilder<RouteTester>&) {}
    using Node2D::Node2D;

    static constexpr const char* SCENE = "game/demo/route_tester";
    static constexpr double STEP_SECONDS = 0.01;

    // The food each route is run with ("" for the starvation route).
    static std::string test_food(const std::string& route);

    std::vector<std::string> routes;
    size_t route_index = 0;
    int pass = 0;
    bool done = false;
    // Every form shown, in order (one per pass).
    std::vector<std::string> shown;

protected:
    void ready() override;
    void exit_tree() override;

private:
    void step();
    void show_bodies(const std::string& form);
    RouteCounters saved_counters_;
    std::string saved_form_;
    bool saved_ = false;
};

class HungerDemo : public Control {
    RUDOZ_NODE(HungerDemo, Control)
public:
    static void bind_type(TypeBuilder<HungerDemo>& t);
    using Control::Control;
    static constexpr const char* SCENE = "game/demo/hunger_demo";

    void _on_Add_pressed();
    // "default: 0\nhealthy: 3\n..."
    std::string levels_text() const;

protected:
    void ready() override;
};

class FormChecker : public Control {
    RUDOZ_NODE(FormChecker, Control)
public:
    static void bind_type(TypeBuilder<FormChecker>& t);
    using Control::Control;
    static constexpr const char* SCENE = "core/form_checker";
    static constexpr const char* PICTURES = "character_selection/";

    int form_idx = 0;
    int route_idx = 0;
    std::string active_route = "Healthy";
    // Capitalised route name -> its form keys, the healthy route first.
    Dictionary forms_info;

    void _on_Timer_timeout();
    void show_form();
    static Dictionary build_forms_info();

protected:
    void ready() override;
};

class FormGrid : public Control {
    RUDOZ_NODE(FormGrid, Control)
public:
    static void bind_type(TypeBuilder<FormGrid>&) {}
    using Control::Control;
    static constexpr const char* SCENE = "game/demo/testdemogamegallery";

    // The form keys printed by clicks, in order.
    std::vector<std::string> printed;

protected:
    void ready() override;
};

}  // namespace rudoz
