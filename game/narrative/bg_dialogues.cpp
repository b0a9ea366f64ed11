/*
 * Shows lines picked by the girl's form as labels that write themselves out, wait and fade.
 * ready() loads the lines and fills `pool_`; add_comment() takes a line from the front of that
 * pool and hands it to show_remark(), which add_warning() also uses with its own template.
 * `refill_` keeps the current form's full list, from which a spent pool is restored. Until ready()
 * has found the column and the templates, nothing can be shown.
 */
#include "game/narrative/bg_dialogues.hpp"

#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "engine/tween.hpp"
#include "engine/ui/label.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/transform.hpp"
#include "text/translate.hpp"

namespace rudoz {

namespace {
constexpr const char* FALLBACK_FORM = "healthy0";
}

void BgDialogues::bind_type(TypeBuilder<BgDialogues>& t) { t.method("add_comment", &BgDialogues::add_comment); }

BgDialogues::BgDialogues() { set_mouse_filter(MouseFilter::Ignore); }

std::string BgDialogues::current_form() const {
    Model* m = Model::of(*this);
    return m ? m->transform().get_active_form_key() : std::string(FALLBACK_FORM);
}

// Falls back to the FALLBACK_FORM lines only when the form has no array at all; a form with an
// empty array yields no lines. Entries that are empty or not strings are dropped.
std::vector<std::string> BgDialogues::lines_of(const std::string& form) const {
    const Variant* list = remarks.is_dict() ? remarks.dict().find(Key(form)) : nullptr;
    if (!list || !list->is_array()) list = remarks.is_dict() ? remarks.dict().find(Key(FALLBACK_FORM)) : nullptr;
    std::vector<std::string> out;
    if (list && list->is_array())
        for (const Variant& line : list->arr())
            if (line.is_string() && !line.str().empty()) out.push_back(line.str());
    return out;
}

void BgDialogues::ready() {
    column_ = get_node_as<VBoxContainer>("Column");
    remark_template_ = get_node_as<Control>("RemarkTemplate");
    warning_template_ = get_node_as<Control>("WarningTemplate");
    if (!column_ || !remark_template_) log_error("remarks: the scene lacks its column or remark template");
    if (remark_template_) remark_template_->hide();
    if (warning_template_) warning_template_->hide();
    rng_.randomize();
    remarks = Translate::get_bg_dialouges(language_of(*this));
    curr_form = current_form();
    refill_ = lines_of(curr_form);
    pool_ = refill_;
    rng_.shuffle(pool_);
}

// Warnings count as well as remarks, and a fading label counts until it is queued for deletion.
// Three remarks and one warning make 4, so add_comment() then skips.
size_t BgDialogues::showing() const {
    if (!column_) return 0;
    size_t n = 0;
    for (Node* c : column_->children())
        if (!c->is_queued_for_deletion()) ++n;
    return n;
}

void BgDialogues::add_comment() {
    if (showing() >= max) return;
    const std::string form = current_form();
    if (form != curr_form) {
        curr_form = form;
        refill_ = lines_of(form);
        pool_ = refill_;
    }
    // Lines leave the pool as they are used, so a form's list is gone through before it starts
    // over in a new order.
    if (pool_.empty()) {
        pool_ = refill_;
        rng_.shuffle(pool_);
    }
    if (pool_.empty()) {
        // Said once per form, not at every passer-by.
        if (unvoiced_form_ != form) log_warning("remarks: no lines for the form '" + form + "'");
        unvoiced_form_ = form;
        return;
    }
    const std::string line = pool_.front();
    pool_.erase(pool_.begin());
    show_remark(remark_template_, line);
}

void BgDialogues::add_warning(const std::string& text) { show_remark(warning_template_, text); }

void BgDialogues::show_remark(Control* tmpl, const std::string& text) {
    if (!tmpl || !column_) return;
    auto copy = tmpl->duplicate();
    auto* label = dynamic_cast<Control*>(copy.get());
    if (!label) return;
    label->show();
    auto* rich = label->get_node_as<RichTextLabel>("Text");
    if (rich) {
        rich->set_text(text);
        // Set before the label joins the column, so the full text does not flash up before the
        // tween writes it out.
        rich->set_visible_ratio(0);
    }
    column_->add_child_node(std::move(copy));
    if (rich) {
        auto write = label->create_tween();
        write->tween_property(rich, "visible_ratio", Variant(1.0), WRITE_SECONDS);
    }
    // The hold runs from now, not from the end of the writing: the text is complete at 1.0 s,
    // stands until 6.0 s and is freed after the fade at 8.5 s. The label can go sooner with its
    // scene, so the callbacks hold a NodeRef and check it.
    NodeRef<Control> ref(label);
    if (SceneTree* t = tree())
        t->after(
            HOLD_SECONDS,
            [ref] {
                Control* l = ref.get();
                if (!l) return;
                auto fade = l->create_tween();
                fade->tween_property(l, "modulate:a", Variant(0.0), FADE_SECONDS);
                fade->tween_callback([ref] {
                    if (Control* gone = ref.get()) gone->queue_free();
                });
            },
            label);
}

}  // namespace rudoz
