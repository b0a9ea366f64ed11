/*
 * Fills the caller's registry with the drawing and UI classes, one add call per class; nothing is
 * kept here, so each registry passed in gets its own full set. Control goes in ahead of
 * TextureRect, which derives from it. A new class needs both its header above and a line in the
 * function.
 */
#include "engine/ui/ui_types.hpp"

#include "engine/render/sprite.hpp"
#include "engine/type_info.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/containers.hpp"
#include "engine/ui/dev_demo.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/option_button.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/range_controls.hpp"
#include "engine/ui/text_fields.hpp"
#include "engine/ui/texture_rect.hpp"

namespace rudoz {

void add_ui_types(TypeRegistry& r) {
    r.add<Sprite>();
    r.add<AnimatedSprite>();
    r.add<Line2D>();
    r.add<Control>();
    r.add<Panel>();
    r.add<TextureRect>();
    r.add<Label>();
    r.add<RichTextLabel>();
    r.add<BaseButton>();
    r.add<Button>();
    r.add<TextureButton>();
    r.add<OptionButton>();
    r.add<Range>();
    r.add<ProgressBar>();
    r.add<HSlider>();
    r.add<BoxContainer>();
    r.add<VBoxContainer>();
    r.add<HBoxContainer>();
    r.add<GridContainer>();
    r.add<ScrollContainer>();
    r.add<LineEdit>();
    r.add<TextEdit>();
    r.add<DevDemo>();  // the script of the layer's demo scene, dev/demo
}

}  // namespace rudoz
