/*
 * Fills a panel with the details of one food and rates how it feeds hunger and thirst.
 * update_viewer starts with reset_viewer, so an early return leaves a blank panel instead of the
 * previous food. The rating words are written and coloured in their untranslated form, and the
 * translation of the whole panel comes last. Hosts change the action button's caption and
 * visibility from outside through the accessors.
 */
#include "game/widgets/food_viewer.hpp"

#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "game/widgets/item_records.hpp"
#include "model/content.hpp"
#include "model/digest.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "text/translate.hpp"

namespace rudoz {

void FoodViewer::bind_type(TypeBuilder<FoodViewer>& t) {
    t.property("show_instant", &FoodViewer::show_instant, &FoodViewer::set_show_instant);
}

void FoodViewer::ready() {
    title_ = get_node_as<Label>("Title");
    pic_ = get_node_as<TextureRect>("PicBox");
    desc_ = get_node_as<RichTextLabel>("Desc");
    count_ = get_node_as<Label>("Count");
    hunger_ = get_node_as<Control>("Hunger");
    thirst_ = get_node_as<Control>("Thirst");
    hunger_word_ = get_node_as<Label>("Hunger/Label");
    thirst_word_ = get_node_as<Label>("Thirst/Label");
    column_ = get_node_as<Control>("ColumnBox");
    consume_ = get_node_as<BaseButton>("ColumnBox/Consume");
    inspect_ = get_node_as<BaseButton>("ColumnBox/Inspect");
    discard_ = get_node_as<BaseButton>("ColumnBox/Discard");
    instant_ = get_node_as<BaseButton>("ColumnBox/Instant");
    // Just the nodes named in the test are reported. The others may be absent too, since the code
    // below checks them for null before use.
    if (!title_ || !pic_ || !desc_ || !hunger_word_ || !thirst_word_ || !column_ || !consume_)
        log_error("food viewer: the scene lacks some of its nodes; the food may show incompletely");
    // The panel starts blank with its action column hidden, until a food is chosen.
    reset_viewer();
}

// The whole name has to match, including case: "dog" hides the ratings, "Dog" doesn't.
bool FoodViewer::hides_ratings(const std::string& root) {
    static const char* places[] = {"crippled", "oldwoman", "youngboy", "starving", "pregnant",
                                   "cat",      "dog",      "pigeon",   "raven",    "rat"};
    for (const char* p : places)
        if (root == p) return true;
    return false;
}

// Compares with the Digest constants, so it needs the word before translation. A word that fits
// none of the tests gets white.
std::string FoodViewer::get_rating_color(const std::string& word) {
    if (word == Digest::TOXIC) return Globals::purple;
    if (word == Digest::SICKLY || word == Digest::NASTY) return Globals::red;
    if (word == Digest::AWFUL) return Globals::orange;
    if (word == Digest::BAD || word == Digest::POOR) return Globals::yellow;
    if (word == Digest::DECENT || word == Digest::GOOD || word == Digest::HEAVY) return Globals::green;
    if (word == Digest::ULTRA) return "#00d499";
    return "#FFFFFF";
}

void FoodViewer::set_action_label(const std::string& text) {
    if (!consume_) return;
    // A child label takes precedence over the button's own text. action_label looks in the same
    // order, so it reads back what was set here.
    if (auto* l = consume_->get_node_as<Label>("Label"))
        l->set_text(text);
    else if (auto* b = dynamic_cast<Button*>(consume_))
        b->set_text(text);
}

std::string FoodViewer::action_label() const {
    if (!consume_) return "";
    if (const auto* l = consume_->get_node_as<Label>("Label")) return l->text();
    if (const auto* b = dynamic_cast<const Button*>(consume_)) return b->text();
    return "";
}

void FoodViewer::translate() { Translate::translate_nodes(language_of(*this), *this); }

static void show_word(Label* label, const std::string& word) {
    if (!label) return;
    label->set_text(word);
    // The colour is worked out from the word passed in, not from the label, so it stays right
    // after the text is translated. If the colour can't be parsed, the label keeps its old one.
    if (auto c = Color::parse(FoodViewer::get_rating_color(word))) label->set_font_color(*c);
}

void FoodViewer::reset_viewer() {
    const Globals* g = globals_of(*this);
    // Discarding isn't offered in a new game. Without Globals the button is shown.
    if (discard_) discard_->set_visible(!(g && g->new_game));
    // Without a food there is nothing to act on, so the buttons go as a group; update_viewer
    // brings them back.
    if (column_) column_->hide();
    if (title_) title_->set_text("");
    if (pic_) pic_->set_texture("");
    if (desc_) desc_->set_text("");
    if (count_) count_->set_text("");
    show_word(hunger_word_, Digest::NONE);
    show_word(thirst_word_, Digest::NONE);
    if (hunger_) hunger_->hide();
    if (thirst_) thirst_->hide();
    translate();
}

void FoodViewer::update_viewer(const ItemCell* cell) {
    reset_viewer();
    if (!cell) return;
    const auto code = shown_item_code(cell->info, "food viewer");
    // A record that yields no code leaves the panel as reset_viewer made it, with the buttons
    // hidden.
    if (!code) return;
    const Model* m = Model::of(*this);
    // Without a digest row or a model the words stay at Digest::NONE, but the rest of the food is
    // still shown.
    if (const DigestRow* row = Digest::items(*code); row && m) {
        const MeterRecord& data = m->digest().data;
        // Both ratings share the food's maxvalue; each pairs its own rate with the matching
        // meter's maximum, so the same food can rate differently for hunger and thirst.
        show_word(hunger_word_, Digest::rate_food(row->maxvalue, row->hungerrate, data.hunger_max));
        show_word(thirst_word_, Digest::rate_food(row->maxvalue, row->thirstrate, data.thirst_max));
    }
    const Node* scene = tree() ? tree()->current_scene() : nullptr;
    // The words are set even in these scenes, and just their containers are hidden. Without a
    // current scene the ratings are shown.
    const bool hidden = scene && hides_ratings(scene->name());
    if (hunger_) hunger_->set_visible(!hidden);
    if (thirst_) thirst_->set_visible(!hidden);
    if (column_) column_->show();
    if (instant_) instant_->set_visible(show_instant_);
    // The panel describes a single piece, whatever count the cell shows for its stack.
    if (count_) count_->set_text("x1");
    if (pic_) pic_->set_texture(cell->picture());
    if (title_) title_->set_text(Content::get_title(*code));
    if (desc_) {
        const std::string lang = language_of(*this);
        // The English table decides whether a description exists, whatever language is in use. A
        // code that isn't in it is logged and the text stays empty.
        if (Translate::english().table("item_desc").has(Key(*code))) {
            desc_->set_text(Translate::item_description(lang, *code));
            // Fitting depends on the length of the text, so it comes after set_text; the size
            // ranges from 19 down to 12.
            desc_->fit_font_size(DESC_SIZE, SMALLEST_DESC_SIZE);
        } else
            log_info("no Description: " + *code);
    }
    // reset_viewer has translated already, but the texts written since then need it again.
    translate();
}

}  // namespace rudoz
