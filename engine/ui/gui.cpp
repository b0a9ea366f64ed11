/*
 * Finds the controls under the pointer, routes each event to them and tracks which one is hovered,
 * pressed or focused. Handlers can change the tree while an event is on its way, so these are kept
 * as node references, and hit lists are built again where a handler may have made them stale. A
 * left press picks the pressed and the focused control; the matching release goes back to the
 * pressed one. Events that are not from the mouse go to the focus.
 */
#include "engine/ui/gui.hpp"

#include "engine/render/draw_list.hpp"

namespace rudoz {

std::vector<Control*> Gui::controls_at(Node* root, Vector2 point) const {
    std::vector<Control*> out;
    const std::vector<DrawItem> items = collect_draw_list(root, Gather::MouseTargets);
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        Control* c = it->item->as_control();
        // The clip is tested in canvas coordinates, while has_point() wants local ones, hence the
        // inverse transform below.
        if (it->clip && !it->clip->has_point(point)) continue;
        if (!c->can_process()) continue;
        if (c->has_point(it->transform.inverse().apply(point))) out.push_back(c);
    }
    return out;
}

Control* Gui::control_at(Node* root, Vector2 point) const {
    auto all = controls_at(root, point);
    return all.empty() ? nullptr : all.front();
}

void Gui::set_focus(Control* c) {
    if (c == focused_.get()) return;
    NodeRef<Control> old = focused_;
    // The new focus is in place before either control is told, so a hook that asks focused() gets
    // the new answer.
    focused_ = c;
    if (old) old->notify_focus(false);
    if (c) c->notify_focus(true);
}

bool Gui::move_hover(Control* top) {
    if (top == hovered_.get()) return false;
    NodeRef<Control> old = hovered_;
    hovered_ = top;
    if (old) old->notify_hover(false);
    // Handlers of the old control's mouse_exited may have moved the hover on; top must not be told
    // of an entry that no longer holds.
    if (top && hovered_.get() == top) top->notify_hover(true);
    return true;
}

bool Gui::handle(Node* root, InputEvent& event) {
    using Kind = InputEvent::Kind;
    if (event.kind == Kind::MouseMotion) {
        // The controls under the pointer are found once; again only when the
        // hover moved, for its handlers may have changed what lies there.
        std::vector<Control*> under = controls_at(root, event.position);
        const bool moved = move_hover(under.empty() ? nullptr : under.front());
        // The held control gets the motion even when the pointer has left it, so a fast drag does
        // not lose it.
        if (Control* p = pressed_.get()) {
            p->gui_input(event);
            return true;
        }
        if (moved) under = controls_at(root, event.position);
        for (Control* c : under) {
            c->gui_input(event);
            if (c->mouse_filter() == MouseFilter::Stop) return true;
        }
        return false;
    }
    if (event.kind == Kind::MouseWheel) {
        // The wheel goes to the top-most control and on up through its parents
        // until one uses it, so a list of buttons still scrolls.
        std::vector<Control*> under = controls_at(root, event.position);
        Control* top = under.empty() ? nullptr : under.front();
        if (move_hover(top)) top = control_at(root, event.position);
        // Only the handled flag stops this climb; mouse filters play no part in it.
        for (Node* n = top; n && !event.handled; n = n->parent())
            if (Control* c = n->as_control()) c->gui_input(event);
        return top != nullptr;
    }
    if (event.kind == Kind::MouseButton) {
        if (!event.pressed) {
            if (pressed_ && event.button == 1) {
                NodeRef<Control> p = std::move(pressed_);
                p->gui_input(event);
                // The drag or the release handlers may have changed what lies under the pointer.
                move_hover(control_at(root, event.position));
                return true;
            }
        }
        bool taken = false;
        Control* stopper = nullptr;
        for (Control* c : controls_at(root, event.position)) {
            NodeRef<Control> keep = c;
            c->gui_input(event);
            taken = true;
            // The reference is tested before c is read, as the input handler may have deleted the
            // control.
            if (keep && c->mouse_filter() == MouseFilter::Stop) {
                stopper = c;
                break;
            }
        }
        if (event.pressed && event.button == 1) {
            if (stopper) pressed_ = stopper;
            // A left press that no Stop control wanting focus received clears the focus, even if
            // Pass controls took it.
            set_focus(stopper && stopper->wants_focus() ? stopper : nullptr);
        }
        return taken;
    }
    if (Control* f = focused_.get()) {
        // A hidden control gives up the focus, and the event is reported as not taken.
        if (!f->is_visible_in_tree()) {
            set_focus(nullptr);
            return false;
        }
        f->gui_input(event);
        return event.handled;
    }
    return false;
}

}  // namespace rudoz
