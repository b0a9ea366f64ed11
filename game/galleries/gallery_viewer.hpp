#pragma once
// The route gallery `gallery_viewer` (scene "game/gallery_viewer"): for the
// route chosen in the gallery menu (`gallery_form` of Globals), three tabs in
// pages of twelve: the girl's forms ("rudoz"), the five NPCs' forms ("npc")
// and the route's foods ("foods"). What was never found is drawn as its black
// picture (foods black and locked); a found form can be looked at in a pose
// viewer that slides in from the right.
//
// Nodes: Title; ColumnBox/rudoz, ColumnBox/npc, ColumnBox/foods (the tabs);
// panel/GridBox; the templates form (PicBox, Button) and FoodItem (PicBox,
// Lock, Button); view, left, right; Viewer/rudoz and Viewer/npc, each with
// pose buttons under ColumnBox and pose slots of the same names under Panel;
// Viewer/filter; back (to the gallery menu) and close (the pose viewer).
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas_item.hpp"
#include "engine/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/control.hpp"

namespace rudoz {

class GalleryViewer : public Node2D {
    RUDOZ_NODE(GalleryViewer, Node2D)
public:
    static void bind_type(TypeBuilder<GalleryViewer>& t);
    using Node2D::Node2D;

    static constexpr size_t PER_PAGE = 12;
    static constexpr double SLIDE_SECONDS = 0.5;
    static constexpr double AWAY = 1200;

    // The chosen route.
    std::string route;
    // Character ("rudoz" or an NPC key) -> its forms found.
    Dictionary found;
    // Tab -> its entries ("healthy3", "crippled_healthy1", "barbecue").
    Dictionary tabs;
    std::string current_tab;
    std::vector<std::vector<std::string>> pages;
    int64_t page_idx = 0;
    // The last form cell pressed.
    std::string selected_character;
    std::string selected_form;

    void open_tab(const std::string& tab);
    void refill_grid();
    void select(const std::string& character, const std::string& form);
    bool is_found(const std::string& character, const std::string& form) const;
    void show_pose(const std::string& pose);

    void _on_view_pressed();
    void _on_left_pressed();
    void _on_right_pressed();
    void _on_gallery_pressed();
    void _on_close_pressed();

    // For tests: the cells shown, the page buttons and the viewers.
    std::vector<Control*> cells() const;
    BaseButton* view_button() const { return view_; }
    BaseButton* left_button() const { return left_; }
    BaseButton* right_button() const { return right_; }
    CanvasItem* viewer(const std::string& tab) const;
    Vector2 shown_place() const { return shown_; }
    bool viewer_open() const { return viewer_open_; }

protected:
    void ready() override;

private:
    void build_lists();
    void slide(CanvasItem* viewer, Vector2 to, bool open);
    Control* grid_ = nullptr;
    Control* form_template_ = nullptr;
    Control* food_template_ = nullptr;
    BaseButton* view_ = nullptr;
    BaseButton* left_ = nullptr;
    BaseButton* right_ = nullptr;
    CanvasItem* filter_ = nullptr;
    Vector2 shown_;
    bool viewer_open_ = false;
    std::shared_ptr<Tween> slide_;
};

}  // namespace rudoz
