/*
 * Edits and draws typed text for the one-line and multi-line fields. The text is held twice:
 * chars_ has one element per character, so caret_ can index it directly, and text_ is its UTF-8
 * form. Input events edit chars_ at the caret, and edits that alter it end in changed, which
 * rebuilds text_ and emits. The caret stays between 0 and the number of characters.
 */
#include "engine/ui/text_fields.hpp"

#include <cmath>

#include "engine/render/canvas.hpp"
#include "engine/render/text_layout.hpp"
#include "engine/render/utf8.hpp"
#include "engine/input/input_map.hpp"

namespace rudoz {

void TextField::bind_type(TypeBuilder<TextField>& t) {
    t.property("text", &TextField::text, &TextField::set_text)
        .property("placeholder_text", &TextField::placeholder_text, &TextField::set_placeholder_text)
        .property("max_length", &TextField::max_length, &TextField::set_max_length)
        .property("editable", &TextField::editable, &TextField::set_editable)
        .property("font_size", &TextField::font_size, &TextField::set_font_size)
        .property("font_color", &TextField::font_color, &TextField::set_font_color)
        .signal("text_changed", &TextField::text_changed);
}

void LineEdit::bind_type(TypeBuilder<LineEdit>& t) { t.signal("text_entered", &LineEdit::text_entered); }

void TextField::set_text(const std::string& t) {
    chars_ = utf8_to_u32(t);
    // The limit counts characters, not bytes, so cutting here cannot split a multi-byte character.
    // text_ is then encoded from the cut text, not copied from the argument.
    if (max_length_ > 0 && chars_.size() > size_t(max_length_)) chars_.resize(size_t(max_length_));
    text_ = u32_to_utf8(chars_);
    caret_ = chars_.size();
}

void TextField::set_caret(size_t c) { caret_ = c > chars_.size() ? chars_.size() : c; }

void TextField::changed() {
    text_ = u32_to_utf8(chars_);
    // The caret shows during the first 0.6 of each second of blink_, so starting over at 0 makes
    // it visible right after an edit.
    blink_ = 0;
    text_changed.emit(text_);
}

void TextField::insert(const std::u32string& s) {
    std::u32string add;
    // Control characters, tabs included, are dropped; a newline passes only in a multi-line field.
    for (char32_t c : s)
        if (c >= 0x20 || (c == U'\n' && multi_line())) add += c;
    if (max_length_ > 0) {
        // Lowering max_length does not shorten the text, so it may already be over the limit, and
        // a plain unsigned subtraction would wrap to a huge number. With a limit of 5 and 4
        // characters present, inserting 3 keeps just the first.
        size_t room = chars_.size() >= size_t(max_length_) ? 0 : size_t(max_length_) - chars_.size();
        if (add.size() > room) add.resize(room);
    }
    // Nothing left to insert means no change and no signal.
    if (add.empty()) return;
    chars_.insert(caret_, add);
    caret_ += add.size();
    changed();
}

void TextField::gui_input(InputEvent& event) {
    Control::gui_input(event);
    if (!editable_ || !has_focus()) return;
    if (event.kind == InputEvent::Kind::Text) {
        insert(utf8_to_u32(event.text));
        event.handled = true;
        return;
    }
    if (event.kind != InputEvent::Kind::Key || !event.pressed) return;
    const std::string& k = event.key;
    // Set before the key is looked at, so an editing key with no effect, such as Backspace at the
    // start, still counts as handled.
    event.handled = true;
    if (same_key(k, "Backspace")) {
        if (caret_ > 0) {
            // The caret steps back first and the character now at it goes: "abc" with the caret at
            // 2 becomes "ac" with the caret at 1.
            chars_.erase(--caret_, 1);
            changed();
        }
    } else if (same_key(k, "Delete")) {
        if (caret_ < chars_.size()) {
            chars_.erase(caret_, 1);
            changed();
        }
    } else if (same_key(k, "Left")) {
        if (caret_ > 0) --caret_;
    } else if (same_key(k, "Right")) {
        if (caret_ < chars_.size()) ++caret_;
    } else if (same_key(k, "Home")) {
        caret_ = 0;
    } else if (same_key(k, "End")) {
        caret_ = chars_.size();
    } else if (same_key(k, "Return") || same_key(k, "Keypad Enter")) {
        if (multi_line()) insert(U"\n");
        else submit();
    } else {
        // Letters and the like come as text; other keys are not ours.
        event.handled = k.size() == 1 || same_key(k, "Space");
    }
}

void TextField::draw_field(Canvas& canvas, bool wrap) {
    const Rect2 box{{0, 0}, size()};
    canvas.draw_rect(box, Color{0.08, 0.07, 0.09, 0.92});
    canvas.draw_rect(box, has_focus() ? Color{0.43, 1.0, 0.07, 0.9} : Color{0.34, 0.31, 0.36, 1}, false, 2);
    const double pad = 10;
    TextLayoutOptions o;
    o.font_size = font_size_;
    o.wrap_width = wrap ? float(size().x - 2 * pad) : 0;
    TextSpan span;
    const bool empty = chars_.empty();
    span.text = empty ? utf8_to_u32(placeholder_) : chars_;
    TextLayout layout = layout_text({span}, o, font_metrics());
    // Keep the end of the text in view.
    Vector2 at{pad, wrap ? pad : (size().y - font_metrics().line_height(FontStyle{font_size_, false})) * 0.5};
    const double room_w = size().x - 2 * pad, room_h = size().y - 2 * pad;
    // Text 500 wide in a field 300 wide has 280 of room, so it starts at 10 - 220 = -210 and ends
    // at 290, on the right margin.
    if (!wrap && layout.size.x > room_w) at.x -= layout.size.x - room_w;
    if (wrap && layout.size.y > room_h) at.y -= layout.size.y - room_h;
    canvas.push_clip(Rect2{{pad * 0.5, pad * 0.5}, {size().x - pad, size().y - pad}});
    Color color = font_color_;
    // The placeholder uses the font colour at 45% of its alpha.
    if (empty) color.a *= 0.45;
    draw_text_layout(canvas, layout, at, color);
    // A blinking caret after the character before it.
    if (has_focus() && editable_ && std::fmod(blink_, 1.0) < 0.6) {
        // With an empty field or the caret at 0 the search below is skipped and this start
        // position stands.
        Vector2 caret_at = at;
        double line_h = font_metrics().line_height(FontStyle{font_size_, false});
        if (!empty && caret_ > 0) {
            for (const TextRun& r : layout.runs) {
                // The first test also keeps the length passed to substr above zero. The loop has
                // no break, so when two runs match, the later one places the caret.
                if (r.first_visible < caret_ && caret_ <= r.first_visible + r.count + 1) {
                    std::u32string part = utf8_to_u32(r.text).substr(0, caret_ - r.first_visible);
                    double w = 0;
                    // The caret's x is the sum of the advances of the run's characters before it.
                    for (char32_t c : part) w += font_metrics().advance(c, r.style);
                    caret_at = at + r.position + Vector2{w, 0};
                }
            }
            // After a newline the caret goes to the left edge, one line below the place found
            // above.
            if (chars_[caret_ - 1] == U'\n') caret_at = Vector2{at.x, caret_at.y + line_h};
        }
        canvas.draw_rect(Rect2{caret_at, {2, line_h}}, font_color_);
    }
    canvas.pop_clip();
}

}  // namespace rudoz
