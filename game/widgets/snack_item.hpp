#pragma once
// The item node `snack_item`: the root of every item scene. It carries the
// record of the item it shows (`info`: [price, code, extras]) and gives out its
// picture, the one of "Control/PicBox". Places that only need the picture make
// the scene, take it and drop the node again (`item_texture`).
//
// Item scenes are found only through the item catalogue: a code without a row
// has no scene, whatever a save or a list says, so no path is ever built from a
// stored string.
#include <memory>
#include <string>
#include <string_view>

#include "engine/canvas_item.hpp"

namespace rudoz {

class SceneTree;

class SnackItem : public Node2D {
    RUDOZ_NODE(SnackItem, Node2D)
public:
    static void bind_type(TypeBuilder<SnackItem>& t);
    using Node2D::Node2D;

    // The item record; null until its creator sets it. Also the property
    // "info", which the item viewer reads on item nodes and inventory cells alike.
    Variant info;

    // The asset path of "Control/PicBox"'s picture; empty when the scene has none.
    std::string get_texture() const;
};

// The code of an item record ([price, code, extras]); empty for anything else.
std::string item_code_of(const Variant& record);

// A new item scene for the record's code carrying the record as `info`, or
// null with one log line when the code has no catalogue row or no scene.
std::unique_ptr<SnackItem> make_item_node(SceneTree& tree, const Variant& record);
// The same for a bare code (`info` stays null).
std::unique_ptr<SnackItem> make_item_scene(SceneTree& tree, std::string_view code);
// The picture of the code's item scene; empty (and one log line) when there is none.
std::string item_texture(SceneTree& tree, std::string_view code);

}  // namespace rudoz
