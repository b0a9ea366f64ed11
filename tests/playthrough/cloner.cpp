// The tree that clones: a finished job's Done button gives the item back with
// its copy; with the tree free, pressing it opens the inventory, a food is
// picked and "Clone" hands it to the tree, which holds it for a time drawn
// from its price while the job counts on in every scene. The map button
// leads back to the street map.
#include "game/cloner/item_cloner.hpp"
#include "game/widgets/food_viewer.hpp"
#include "game/widgets/item_gallery.hpp"
#include "tests/playthrough/driver.hpp"

namespace rudoz::playthrough {

namespace {

std::vector<ClonePanel*> panels(Driver& d) {
    std::vector<ClonePanel*> out;
    if (Node* row = d.scene() ? d.scene()->get_node("ScrollBox/RowBox") : nullptr)
        for (Node* n : row->children())
            if (auto* p = dynamic_cast<ClonePanel*>(n); p && !n->is_queued_for_deletion()) out.push_back(p);
    return out;
}

void collect(Driver& d) {
    for (ClonePanel* panel : panels(d)) {
        if (!panel->complete()) continue;
        const int64_t held = d.foods().inventory;
        d.click("ScrollBox/RowBox/" + panel->name() + "/Done");
        if (d.foods().inventory != held + 2)
            return d.fail("a finished clone gave " + std::to_string(d.foods().inventory - held) + " foods");
        d.expect_foods(+1, "a clone collected with its copy");
        ++d.figures.clones;
    }
}

void clone_one(Driver& d, ItemCloner* tree) {
    if (d.foods().clones > 0 || d.record()["inventory"].size() == 0) return;
    d.click("BG/Tree");
    d.pass(ItemCloner::SLIDE_SECONDS + 0.2);
    if (!tree->inventory_open) return d.fail("the free tree does not open the inventory");
    ItemGallery* gallery = tree->get_node_as<ItemGallery>("ItemGallery");
    const std::vector<ItemCell*> cells = gallery ? gallery->cells() : std::vector<ItemCell*>{};
    if (cells.empty()) return d.fail("the tree's inventory shows no food of a full inventory");
    d.click(cells[d.choose.below(cells.size())]->button());
    const int64_t held = d.foods().inventory;
    d.click(tree->get_node_as<FoodViewer>("FoodViewer")->consume_button());  // "Clone"
    d.pass(ItemCloner::SLIDE_SECONDS + 0.2);
    d.expect_foods(0, "a food handed to the tree");
    if (d.foods().inventory != held - 1 || d.foods().clones != 1) d.fail("Clone did not hand the food to the tree");
    if (tree->inventory_open) d.fail("Clone leaves the inventory open");
}

}  // namespace

void item_cloner(Driver& d) {
    auto* tree = dynamic_cast<ItemCloner*>(d.scene());
    if (!tree) return d.fail("no tree in " + d.scene_name());
    d.visited("everythingtree");
    d.pass(ClonePanel::REFRESH_SECONDS + 0.1);  // the panels show how far their jobs are
    collect(d);
    if (d.choose.chance(3) || d.foods().inventory > 2) clone_one(d, tree);
    d.check("the tree");
    d.click("UI/map");
    if (d.settle() != "map") d.fail("the tree's map button leads to " + d.scene_name());
}

}  // namespace rudoz::playthrough
