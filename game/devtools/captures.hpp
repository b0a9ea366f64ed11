#pragma once
// Developer scenes that take a picture of the screen for every form and every
// item, opened directly as the running scene (or with --scene under a window).
// The pictures go only into the game's data folder: "forms/<form key>.png"
// and "item/<item code>.png", folders the tools make; the names come from the
// game's own tables, never from outside input.
//
// Each tick of the repeating "Timer" saves the entry on show (none at the first
// tick) and shows the next; the tick after the last entry saves it too, so
// every entry gets its picture, then the timer stops. The screen is read after
// the frame is drawn, so the entry stays on show until the frame after the
// tick; a tick that comes before that frame waits for the next one.
//
// FormCapturer ("game/demo/form_capturer"): each form's front body under
// "Char". ItemCapturer ("game/demo/item_capturer"): each item's picture on
// "Hands/Item", in the girl's hands.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/canvas_item.hpp"

namespace rudoz {

class CaptureCycle : public Node2D {
    RUDOZ_NODE(CaptureCycle, Node2D)
public:
    static void bind_type(TypeBuilder<CaptureCycle>& t);
    using Node2D::Node2D;

    // The entries in order, and the one on show (-1 before the first tick).
    std::vector<std::string> entries;
    int shown = -1;
    // The pictures asked for, in order (full paths).
    std::vector<std::string> saved;
    bool done = false;
    // Ends the program once every picture is taken (for command-line runs).
    bool quit_when_done = false;

    void _on_Timer_timeout();
    // "<data folder>/<folder>/<entry>.png"; empty when the folder cannot be made.
    std::filesystem::path picture_path(const std::string& entry) const;

protected:
    void ready() override;
    void process(double delta) override;
    virtual std::string folder() const = 0;
    virtual std::vector<std::string> list() const = 0;
    virtual void show_entry(const std::string& entry) = 0;

private:
    void save_shown();
    uint64_t asked_frame_ = 0;
    bool waiting_ = false;
};

class FormCapturer : public CaptureCycle {
    RUDOZ_NODE(FormCapturer, CaptureCycle)
public:
    static void bind_type(TypeBuilder<FormCapturer>&) {}
    using CaptureCycle::CaptureCycle;
    static constexpr const char* SCENE = "game/demo/form_capturer";

protected:
    std::string folder() const override { return "forms"; }
    std::vector<std::string> list() const override;
    void show_entry(const std::string& entry) override;
};

class ItemCapturer : public CaptureCycle {
    RUDOZ_NODE(ItemCapturer, CaptureCycle)
public:
    static void bind_type(TypeBuilder<ItemCapturer>&) {}
    using CaptureCycle::CaptureCycle;
    static constexpr const char* SCENE = "game/demo/item_capturer";

protected:
    std::string folder() const override { return "item"; }
    std::vector<std::string> list() const override;
    void show_entry(const std::string& entry) override;
};

}  // namespace rudoz
