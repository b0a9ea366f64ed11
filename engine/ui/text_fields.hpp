#pragma once
// Text the player types. LineEdit holds one line ("text_entered" on Return);
// TextEdit holds several (Return breaks the line). A click focuses the field;
// typed text and editing keys (Backspace, Delete, Left, Right, Home, End) then
// go to it.
#include <string>

#include "engine/ui/control.hpp"

namespace rudoz {

class TextField : public Control {
    RUDOZ_NODE(TextField, Control)
public:
    static void bind_type(TypeBuilder<TextField>& t);
    using Control::Control;

    const std::string& text() const { return text_; }
    // Emits nothing (as a program's own change should not look like typing).
    void set_text(const std::string& t);
    const std::string& placeholder_text() const { return placeholder_; }
    void set_placeholder_text(const std::string& t) { placeholder_ = t; }
    // Characters at most; 0 for no limit.
    int max_length() const { return max_length_; }
    void set_max_length(int n) { max_length_ = n < 0 ? 0 : n; }
    bool editable() const { return editable_; }
    void set_editable(bool e) { editable_ = e; }
    int font_size() const { return font_size_; }
    void set_font_size(int s) { font_size_ = s > 0 ? s : 1; }
    Color font_color() const { return font_color_; }
    void set_font_color(const Color& c) { font_color_ = c; }
    // Caret position in characters.
    size_t caret() const { return caret_; }
    void set_caret(size_t c);

    bool wants_focus() const override { return editable_; }
    void gui_input(InputEvent& event) override;

    Signal<std::string> text_changed;

protected:
    virtual bool multi_line() const = 0;
    virtual void submit() {}
    void draw_field(Canvas& canvas, bool wrap);
    void process(double delta) override { blink_ += delta; }

private:
    void insert(const std::u32string& s);
    void changed();
    std::string text_;
    std::u32string chars_;
    std::string placeholder_;
    int max_length_ = 0;
    bool editable_ = true;
    int font_size_ = 24;
    Color font_color_{0.95, 0.93, 0.86, 1};
    size_t caret_ = 0;
    double blink_ = 0;
};

class LineEdit : public TextField {
    RUDOZ_NODE(LineEdit, TextField)
public:
    static void bind_type(TypeBuilder<LineEdit>& t);
    LineEdit() { set_size(Vector2{300, 44}); }
    void draw(Canvas& canvas) override { draw_field(canvas, false); }

    Signal<std::string> text_entered;

protected:
    bool multi_line() const override { return false; }
    void submit() override { text_entered.emit(text()); }
};

class TextEdit : public TextField {
    RUDOZ_NODE(TextEdit, TextField)
public:
    TextEdit() { set_size(Vector2{400, 200}); }
    void draw(Canvas& canvas) override { draw_field(canvas, true); }

protected:
    bool multi_line() const override { return true; }
};

}  // namespace rudoz
