#pragma once
// Development scenes that show the inventory screens in the running game
// (`rudoz --scene dev/consumption`, "dev/storage", "dev/begging_box",
// "dev/carousel"), so they
// can be looked at and captured. One script serves the four and branches on
// the root node's name. Each fills the girl's inventory with a handful of
// foods in memory and opens its panel; nothing is saved until the player
// moves a food (the storage panel then writes the data folder's files, so run
// it with --data-dir when the real ones must stay untouched).
#include "engine/canvas_item.hpp"

namespace rudoz {

class InventoryDemo : public Node2D {
    RUDOZ_NODE(InventoryDemo, Node2D)
public:
    static constexpr double PICK_SECONDS = 1.0;

protected:
    void ready() override;

private:
    void fill_inventory();
    void run_consumption();
    void run_storage();
    void run_carousel();
};

}  // namespace rudoz
