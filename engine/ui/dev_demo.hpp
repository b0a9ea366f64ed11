#pragma once
// The script of the development demo scene (assets/scenes/dev/demo.json): a
// street at night with the drawing and UI layer at work - pictures, a typed
// rich-text line in English and Chinese, a button, a paper to drag into a bin,
// tweens and timers.
#include "engine/canvas_item.hpp"
#include "engine/type_info.hpp"

namespace rudoz {

class DevDemo : public Node2D {
    RUDOZ_NODE(DevDemo, Node2D)
public:
    static void bind_type(TypeBuilder<DevDemo>& t);

    void _on_CountButton_pressed();
    void _on_Paper_drag_ended();
    void _on_Blink_timeout();
    void _on_Reset_timeout();

protected:
    void ready() override;

private:
    void say(const std::string& line);
    int counts_ = 0;
};

}  // namespace rudoz
