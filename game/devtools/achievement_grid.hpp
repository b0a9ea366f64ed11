#pragma once
// The achievement mock-up "core/achievement": 30 made-up achievements in a
// grid, each cell counting clicks towards its goal. It touches no game state.
//
// `data` maps "t0".."t29" to {"title", "count" (the goal), "desc", "amount"}.
// Nodes: Template (the hidden cell: Title, Progress, ProgressBar, Desc,
// Button) and the grid Panel/ScrollBox/GridBox.
#include "engine/ui/control.hpp"
#include "engine/variant.hpp"

namespace rudoz {

class AchievementGrid : public Control {
    RUDOZ_NODE(AchievementGrid, Control)
public:
    static void bind_type(TypeBuilder<AchievementGrid>&) {}
    using Control::Control;

    static constexpr const char* SCENE = "core/achievement";
    static constexpr int COUNT = 30;

    Dictionary data;

    // One click on the cell of `key`: its amount goes up by one, up to its goal.
    void add_progress(const std::string& key);
    // The grid's cell of `key`.
    Control* cell(const std::string& key) const;

protected:
    void ready() override;

private:
    void draw_cell(const std::string& key);
};

}  // namespace rudoz
