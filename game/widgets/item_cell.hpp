#pragma once
// One cell of an inventory pager: the item's picture ("PicBox"), a button over
// it ("Button") and the stack count ("Label"). Like an item node it carries
// the item record it shows as `info`.
#include "engine/ui/button.hpp"
#include "engine/ui/control.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/texture_rect.hpp"

namespace rudoz {

class ItemCell : public Control {
    RUDOZ_NODE(ItemCell, Control)
public:
    static void bind_type(TypeBuilder<ItemCell>& t) {
        t.property(
            "info", PropType::Variant, [](const ItemCell& c) { return c.info; },
            [](ItemCell& c, const Variant& v) {
                c.info = v;
                return true;
            });
    }
    ItemCell() { set_mouse_filter(MouseFilter::Pass); }
    Variant info;

    TextureRect* pic_box() const { return get_node_as<TextureRect>("PicBox"); }
    BaseButton* button() const { return get_node_as<BaseButton>("Button"); }
    Label* count_label() const { return get_node_as<Label>("Label"); }
    // The picture's texture path, empty when the cell has none.
    std::string picture() const {
        const TextureRect* p = pic_box();
        return p ? p->texture() : std::string();
    }
};

}  // namespace rudoz
