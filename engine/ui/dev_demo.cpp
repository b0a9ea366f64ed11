/*
 * Runs the demo scene from signals and timers, leaving gradual changes to tweens. The dialogue
 * types itself out once the scene is ready; after that the bound handlers do the work. A dropped
 * paper either vanishes into the bin and starts the reset timer, whose handler brings it back, or
 * drifts home. Nodes are looked up by path at each use, and a missing one skips the step that
 * needs it.
 */
#include "engine/ui/dev_demo.hpp"

#include "engine/timer.hpp"
#include "engine/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"

namespace rudoz {

namespace {
const Vector2 PAPER_HOME{190, 410};  // where the scene file puts it

const char* const COUNT_LINES[] = {
    "Thirteen yen. Still thirteen yen.",
    "She counts again, slower, as if that helps.",
    "One of the coins is a button. It always was.",
    "Her stomach counts along, louder than she does.",
};
}  // namespace

void DevDemo::bind_type(TypeBuilder<DevDemo>& t) {
    t.handler("_on_CountButton_pressed", &DevDemo::_on_CountButton_pressed)
        .handler("_on_Paper_drag_ended", &DevDemo::_on_Paper_drag_ended)
        .handler("_on_Blink_timeout", &DevDemo::_on_Blink_timeout)
        .handler("_on_Reset_timeout", &DevDemo::_on_Reset_timeout);
}

void DevDemo::ready() {
    // Type the dialogue line out, one character every 30 ms.
    if (auto* text = get_node_as<RichTextLabel>("Dialogue/Text")) {
        // Hides the whole line before the tween begins; 100 characters then take 3 seconds.
        text->set_visible_characters(0);
        auto tw = create_tween();
        tw->tween_property(text, "visible_characters", Variant(text->total_character_count()),
                           0.03 * double(text->total_character_count()));
    }
}

void DevDemo::say(const std::string& line) {
    if (auto* status = get_node_as<Label>("Status")) status->set_text(line);
}

void DevDemo::_on_CountButton_pressed() {
    // The 4 is the number of entries in COUNT_LINES and must change with it. The fifth press shows
    // the first line again.
    say(COUNT_LINES[counts_ % 4]);
    ++counts_;
    if (auto* lamp_glow = get_node_as<CanvasItem>("Glow")) {
        auto tw = create_tween();
        tw->tween_property(lamp_glow, "modulate:a", 1.0, 0.08);
        tw->tween_property(lamp_glow, "modulate:a", 0.35, 0.5);
    }
}

void DevDemo::_on_Paper_drag_ended() {
    auto* paper = get_node_as<Control>("Paper");
    auto* bin = get_node_as<Control>("Bin");
    if (!paper || !bin) return;
    // The size is in the control's own units, so it is scaled to match the global position: 100
    // wide at scale 0.5 covers 50. The x scale serves both axes, which takes the scale to be even.
    const Rect2 p{paper->global_position(), paper->combined_size() * paper->scale().x};
    const Rect2 b{bin->global_position(), bin->combined_size() * bin->scale().x};
    if (p.intersects(b)) {
        paper->hide();
        say("Into the bin. It was a love letter, probably.");
        if (auto* reset = get_node_as<Timer>("Reset")) reset->start();
        // Leaving here keeps the drift home from starting on the hidden paper.
        return;
    }
    // Dropped anywhere else: it drifts back to the kerb.
    auto tw = create_tween();
    tw->tween_property(paper, "position", to_variant(PAPER_HOME), 0.4).trans(Trans::Back).ease(Ease::Out);
}

void DevDemo::_on_Blink_timeout() {
    // Flips at each timeout, so a full blink takes two.
    if (auto* more = get_node_as<CanvasItem>("Dialogue/More")) more->set_visible(!more->visible());
}

void DevDemo::_on_Reset_timeout() {
    auto* paper = get_node_as<Control>("Paper");
    if (!paper) return;
    paper->set_position(PAPER_HOME);
    // Made transparent before show(), so the paper does not appear at full strength before the
    // fade starts.
    paper->set_modulate(Color{1, 1, 1, 0});
    paper->show();
    auto tw = create_tween();
    tw->tween_property(paper, "modulate:a", 1.0, 0.6);
    say("Another one blows in from the street.");
}

}  // namespace rudoz
