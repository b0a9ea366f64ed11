#pragma once
// A plain rectangle: a picture stretched over it, or a flat colour, or nothing.
// With the default mouse filter (stop) a full-screen Panel keeps clicks from
// reaching what is behind it.
#include "engine/ui/control.hpp"
#include "engine/ui/texture_prop.hpp"

namespace rudoz {

class Panel : public Control {
    RUDOZ_NODE(Panel, Control)
public:
    static void bind_type(TypeBuilder<Panel>& t);
    using Control::Control;

    const std::string& texture() const { return texture_.path(); }
    void set_texture(const std::string& p) { texture_.set_path(p); }
    Color color() const { return color_; }
    void set_color(const Color& c) { color_ = c; }

    void draw(Canvas& canvas) override;

private:
    TextureSlot texture_;
    Color color_{0, 0, 0, 0};
};

}  // namespace rudoz
