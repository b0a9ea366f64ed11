/*
 * Draws and drives a drop-down list whose popup is painted and hit-tested by the control itself
 * rather than by a child node. One press opens the list; the next closes it and, if it lands on a
 * row, stores the pick with select before the signal goes out. open raises the z index and close
 * puts it back, with open_ keeping the two paired. first_, the index of the top row shown, ties
 * drawing, hit testing and wheel scrolling together.
 */
#include "engine/ui/option_button.hpp"

#include <algorithm>

#include "engine/render/canvas.hpp"
#include "engine/render/text_layout.hpp"
#include "engine/render/utf8.hpp"

namespace rudoz {

namespace {
// Z added while the list is open, so it draws (and is hit) above everything else.
constexpr int OPEN_Z = 4096;

// Centres the text vertically in a strip `height` tall that starts at at.y. Text taller than the
// strip gets a negative offset and spills equally above and below.
void draw_caption(Canvas& canvas, const std::string& text, int size, Vector2 at, double height, Color color) {
    TextSpan span;
    span.text = utf8_to_u32(text);
    TextLayoutOptions o;
    o.font_size = size;
    TextLayout l = layout_text({span}, o, font_metrics());
    draw_text_layout(canvas, l, Vector2{at.x, at.y + (height - l.size.y) * 0.5}, color);
}
}  // namespace

void OptionButton::bind_type(TypeBuilder<OptionButton>& t) {
    t.property(
         "items", PropType::Variant,
         [](const OptionButton& b) {
             Array a;
             for (const auto& s : b.items()) a.push_back(Variant(s));
             return Variant(a);
         },
         [](OptionButton& b, const Variant& v) {
             // Anything but an array is refused before the list is touched.
             if (!v.is_array()) return false;
             std::vector<std::string> items;
             for (const Variant& s : v.arr()) items.push_back(s.as_string());
             b.set_items(std::move(items));
             return true;
         })
        .property("selected", &OptionButton::selected, &OptionButton::select)
        .property("text", &OptionButton::text, &OptionButton::set_text)
        .property("font_size", &OptionButton::font_size, &OptionButton::set_font_size)
        .property("font_color", &OptionButton::font_color, &OptionButton::set_font_color)
        .property("disabled", &OptionButton::disabled, &OptionButton::set_disabled)
        .property("max_visible_items", &OptionButton::max_visible_items, &OptionButton::set_max_visible_items)
        .signal("item_selected", &OptionButton::item_selected);
}

OptionButton::OptionButton() {
    box_normal_.set_path("ui/optionlist_box_normal");
    box_hover_.set_path("ui/optionlist_box_hover");
    arrow_.set_path("ui/optionlist_arrow");
    popup_.set_path("ui/optionlist_popup");
    // The control takes its size from the box picture, so the path has to be set before this.
    set_size(box_normal_.size());
}

void OptionButton::set_items(std::vector<std::string> items) {
    items_ = std::move(items);
    // An index that still fits the new list is kept, and the shown text stays as it was.
    if (selected_ >= int(items_.size())) selected_ = -1;
}

void OptionButton::select(int index) {
    // An index out of range clears the selection but leaves text_ alone, so the box goes on
    // showing its last caption.
    if (index < 0 || index >= int(items_.size())) {
        selected_ = -1;
        return;
    }
    selected_ = index;
    text_ = items_[size_t(index)];
}

void OptionButton::open() {
    // Opening twice would save the raised z index as the one to restore, so an open list returns
    // here.
    if (open_ || disabled_ || items_.empty()) return;
    open_ = true;
    hover_item_ = -1;
    // The picked row shows near the top of a long list.
    const int last_first = item_count() - visible_item_count();
    // With 20 items, 5 of them visible and item 10 selected, first_ becomes 9 and the pick is the
    // second row shown. With item 19 selected, 18 is cut to 15 so that the last page stays full.
    first_ = std::clamp(selected_ < 0 ? 0 : selected_ - 1, 0, last_first < 0 ? 0 : last_first);
    saved_z_ = z_index();
    set_z_index(saved_z_ + OPEN_Z);
}

void OptionButton::close() {
    // set_disabled calls this on a closed list too; without the return, an outdated saved_z_ would
    // overwrite the current z index.
    if (!open_) return;
    open_ = false;
    set_z_index(saved_z_);
}

int OptionButton::visible_item_count() const {
    return max_visible_ > 0 ? std::min(max_visible_, item_count()) : item_count();
}

Rect2 OptionButton::popup_rect() const {
    // The 16 is a margin of 8 above the rows and 8 below, so five rows give 5 * 44 + 16 = 236.
    // item_at and draw start their rows at the same 8 and must change along with it.
    return Rect2{{0, size().y}, {size().x, ITEM_HEIGHT * double(visible_item_count()) + 16}};
}

int OptionButton::item_at(Vector2 local) const {
    Rect2 r = popup_rect();
    if (!r.has_point(local)) return -1;
    // For a box 60 high, a point at y 160 gives (160 - 60 - 8) / 44 = 2.09, so row 2; with first_
    // at 9 that is item 11.
    const double row = (local.y - r.position.y - 8) / ITEM_HEIGHT;
    // The test for a negative row must come before the cast: in the top margin row is about -0.1,
    // which int() would turn into 0 and so into a hit on the first row.
    if (row < 0 || row >= visible_item_count()) return -1;
    const int i = first_ + int(row);
    // set_items and clear do not move first_, so a list shortened while open can give an index
    // past its end.
    return i < int(items_.size()) ? i : -1;
}

bool OptionButton::has_point(Vector2 local) const { return open_ || Control::has_point(local); }

void OptionButton::gui_input(InputEvent& event) {
    const Vector2 local = to_local(event.position);
    if (event.kind == InputEvent::Kind::MouseMotion && open_) hover_item_ = item_at(local);
    if (event.kind == InputEvent::Kind::MouseWheel && open_) {
        const int last_first = std::max(0, item_count() - visible_item_count());
        first_ = std::clamp(first_ - int(event.wheel), 0, last_first);
        // Scrolling moves the rows under a still pointer, so the hovered row is looked up again.
        hover_item_ = item_at(local);
        event.handled = true;
        return;
    }
    if (!is_left_button(event) || !event.pressed || disabled_) return;
    if (!open_) {
        open();
        return;
    }
    const int i = item_at(local);
    // The list is closed and the pick stored before the signal, so listeners already see the new
    // selected() and text(). A press outside the rows only closes the list, while picking the row
    // already selected emits again.
    close();
    if (i < 0) return;
    select(i);
    item_selected.emit(i);
}

void OptionButton::draw(Canvas& canvas) {
    const Rect2 box{{0, 0}, size()};
    const TextureSlot& pic = (is_hovered() || open_) && box_hover_ ? box_hover_ : box_normal_;
    if (pic) canvas.draw_texture(pic.texture(), box);
    else canvas.draw_rect(box, Color{0.13, 0.12, 0.15, 1});
    Color color = font_color_;
    if (disabled_) color.a *= 0.5;
    // Text in x 14..276 and the arrow in x 284..328 of a 340-wide box.
    const double k = size().x / 340.0;
    // At a width of 170, k is 0.5: the clip spans x 7 to 138 and cuts a long caption before the
    // arrow, which is centred on 153. The arrow picture itself keeps its own size.
    canvas.push_clip(Rect2{{14 * k, 0}, {262 * k, size().y}});
    draw_caption(canvas, text_, font_size_, Vector2{16 * k, 0}, size().y, color);
    canvas.pop_clip();
    if (arrow_) {
        Vector2 as = arrow_.size();
        canvas.draw_texture(arrow_.texture(), Rect2{{306 * k - as.x * 0.5, (size().y - as.y) * 0.5}, as});
    }
    if (!open_) return;
    const Rect2 pr = popup_rect();
    if (popup_) canvas.draw_texture(popup_.texture(), pr);
    else canvas.draw_rect(pr, Color{0.11, 0.1, 0.13, 0.97});
    const int shown = visible_item_count();
    for (int i = first_; i < first_ + shown && i < int(items_.size()); ++i) {
        const Vector2 at{pr.position.x, pr.position.y + 8 + ITEM_HEIGHT * (i - first_)};
        // The highlight is drawn before the caption so that it lies behind the text.
        if (i == hover_item_) canvas.draw_rect(Rect2{{at.x + 6, at.y}, {pr.size.x - 12, ITEM_HEIGHT}}, Color{0.43, 1, 0.07, 0.18});
        draw_caption(canvas, items_[size_t(i)], font_size_, Vector2{at.x + 16, at.y}, ITEM_HEIGHT,
                     i == selected_ ? Color{1, 0.75, 0.07, 1} : font_color_);
    }
    if (shown < item_count()) {
        // Where the shown rows lie in the whole list.
        const double track = pr.size.y - 16;
        // With 20 items, 5 shown and first_ at 15, the track is 220, the bar 55 high and its
        // offset 165, so it ends exactly at the bottom. Since track is a double and comes first,
        // no integer division takes place.
        const double h = track * shown / item_count();
        const double y = pr.position.y + 8 + track * first_ / item_count();
        canvas.draw_rect(Rect2{{pr.size.x - 10, y}, {4, h}}, Color{1, 0.82, 0.54, 0.7});
    }
}

}  // namespace rudoz
