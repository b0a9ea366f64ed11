/*
 * Fetches the two credit lists one after the other, builds the roll from them and scrolls it until
 * it ends or the player leaves. `ready` lays out the lead-in and logo and asks for the staff list;
 * `on_team` stores it and asks for the patrons; `on_patrons` merges them and calls `build_roll`.
 * Scrolling starts at once, but `process` may end the roll only after `built_` is set. The ways
 * out all meet in `leave`, which acts once.
 */
#include "game/menus/credits.hpp"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/json.hpp"
#include "engine/log.hpp"
#include "engine/render/sprite.hpp"
#include "engine/resource_paths.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/containers.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "game/core/json_fetch.hpp"
#include "game/menus/menu_util.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/world_tables.hpp"
#include "text/translate.hpp"

namespace rudoz {

std::string Credits::team_url = "https://rudoz.example/credits/team.json";
std::string Credits::patrons_url = "https://rudoz.example/credits/patrons.json";

namespace {
constexpr int ROLL_WIDTH = 1280;

// Addresses not to ask again while the game runs: unset, or their list could
// not be had (no answer, an error status, a reply of the wrong shape).
std::set<std::string>& given_up() {
    // Static, so the set is shared by all credits scenes and outlives each of them.
    static std::set<std::string> urls;
    return urls;
}

// Gives null both for a file that cannot be opened and for text that does not parse;
// `builtin_team` turns either into an empty dictionary.
Variant read_json_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log_error("credits: " + path + " is missing");
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto v = parse_json_variant(text.str());
    return v ? *v : Variant();
}
}  // namespace

void Credits::bind_type(TypeBuilder<Credits>& t) {
    t.handler("_on_SkipButton_pressed", &Credits::_on_SkipButton_pressed);
    t.handler("_on_MenuButton_pressed", &Credits::_on_MenuButton_pressed);
}

Variant Credits::builtin_team() {
    // Read once per file found, so a content pack's list replaces the game's.
    static std::map<std::string, Variant> teams;
    auto file = ResourcePaths::active().find_data("credits/team.json");
    if (!file) {
        log_error("credits: no staff list (credits/team.json)");
        return Variant(Dictionary{});
    }
    // The path found is the cache key. A file with bad contents is remembered as an empty list and
    // not read again, while a file that is not found is looked up afresh on the next call.
    auto known = teams.find(file->string());
    if (known != teams.end()) return known->second;
    Variant v = read_json_file(file->string());
    if (!is_team_list(v)) v = Variant(Dictionary{});
    return teams.emplace(file->string(), std::move(v)).first->second;
}

bool Credits::is_team_list(const Variant& v) {
    if (!v.is_dict()) return false;
    // An empty dictionary passes, and so does a section with no names.
    for (const auto& [title, names] : v.dict()) {
        (void)title;
        if (!names.is_array()) return false;
        for (const Variant& n : names.arr())
            if (!n.is_string()) return false;
    }
    return true;
}

bool Credits::is_patron_list(const Variant& v) {
    if (!v.is_array()) return false;
    // An empty list is a valid answer: the patrons' section then stays, with whatever names the
    // staff list gave it.
    for (const Variant& p : v.arr())
        if (!p.is_dict() || !p["Name"].is_string()) return false;
    return true;
}

ScrollContainer* Credits::scroll() const { return get_node_as<ScrollContainer>("Scroll"); }
VBoxContainer* Credits::roll() const { return get_node_as<VBoxContainer>("Scroll/Roll"); }

void Credits::ready() {
    if (Globals* g = globals_of(*this)) {
        // The game's clock stands still while the roll runs, and runs again
        // when the roll hands back to the game it was opened from.
        game_was_running_ = g->active;
        g->active = false;
        Translate::translate_nodes(g->language, *this);
    }
    if (VBoxContainer* r = roll()) {
        for (Node* child : r->children()) child->queue_free();
        // A transparent row 720 pixels high comes first, so the logo starts that far down and
        // moves into view as the roll scrolls.
        auto* lead_in = r->make_child<Panel>("LeadIn");
        lead_in->set_size({double(ROLL_WIDTH), 720});
        lead_in->set_color(Color{0, 0, 0, 0});
        lead_in->set_mouse_filter(MouseFilter::Ignore);
        auto* logo_row = r->make_child<Control>("Logo");
        logo_row->set_size({double(ROLL_WIDTH), 460});
        logo_row->set_mouse_filter(MouseFilter::Ignore);
        auto* logo = logo_row->make_child<Sprite>("Picture");
        logo->set_texture("menus/logo");
        // Half of 1280 by half of 460, the middle of the logo row.
        logo->set_position({ROLL_WIDTH / 2.0, 230});
    }
    fetch(team_url, "staff list", is_team_list, &Credits::on_team);
}

void Credits::fetch(const std::string& url, const char* list, bool (*usable)(const Variant&),
                    void (Credits::*then)(const Variant&)) {
    // An unset address joins the given-up set here, so the check below handles both cases.
    if (note_unset_address(url, std::string("credits: no address is set for the ") + list + "; it is not asked for"))
        given_up().insert(url);
    if (given_up().count(url)) {
        // Answered later, as a request is, once the roll stands.
        call_deferred([this, then] { (this->*then)(Variant()); });
        return;
    }
    // A failed request arrives as null, which neither shape check accepts, so the address is given
    // up. The reply is still passed on unchanged, letting the handler tell silence (null) from a
    // wrong shape, which it logs.
    get_json(*this, url, {}, [this, url, usable, then](const Variant& v) {
        if (!usable(v)) given_up().insert(url);
        (this->*then)(v);
    });
}

void Credits::on_team(const Variant& team) {
    if (is_team_list(team)) {
        sections_ = team;
        // Only a fetched list is cut here; the built-in one is taken as it is.
        for (auto& [title, names] : sections_.edit_dict())
            if (names.size() > MAX_SECTION_NAMES) {
                log_warning("credits: the section " + title.to_string() + " has " + std::to_string(names.size()) +
                            " names; the first " + std::to_string(MAX_SECTION_NAMES) + " are rolled");
                names.edit_arr().resize(MAX_SECTION_NAMES);
            }
    } else {
        if (!team.is_null()) log_warning("credits: the staff list has an unexpected shape; the built-in list is shown");
        sections_ = builtin_team();
    }
    // Asked for only now because `on_patrons` edits `sections_`, which must already hold the
    // staff.
    fetch(patrons_url, "patron list", is_patron_list, &Credits::on_patrons);
}

void Credits::on_patrons(const Variant& patrons) {
    Dictionary& sections = sections_.edit_dict();
    if (is_patron_list(patrons)) {
        // Patrons are added to a section the staff list must already have under this title;
        // without it none are shown. The limit counts names already there: with 990 present, ten
        // patrons fit and the eleventh brings the warning.
        if (Variant* section = sections.find(PATRONS)) {
            for (const Variant& p : patrons.arr()) {
                if (section->size() >= MAX_SECTION_NAMES) {
                    log_warning("credits: " + std::to_string(patrons.size()) + " patrons fetched; the roll holds " +
                                std::to_string(MAX_SECTION_NAMES));
                    break;
                }
                section->edit_arr().push_back(p["Name"]);
            }
        }
    } else {
        if (!patrons.is_null()) log_warning("credits: the patron list has an unexpected shape; it is left out");
        // The section goes as a whole, along with any names the staff list had put in it.
        sections.erase(PATRONS);
    }
    build_roll();
}

void Credits::add_line(const std::string& text, int size, const char* color, int height) {
    VBoxContainer* r = roll();
    if (!r) return;
    auto* line = r->make_child<Label>("Line");
    line->set_text(text);
    line->set_font_size(size);
    line->set("font_color", Variant(color));
    line->set_align("center");
    line->set_size({double(ROLL_WIDTH), double(height)});
    line->set_mouse_filter(MouseFilter::Ignore);
}

void Credits::build_roll() {
    VBoxContainer* r = roll();
    ScrollContainer* s = scroll();
    // The roll ends when everything after the lead-in and the logo has gone by.
    if (s) start_range_ = s->scroll_range();
    if (r) {
        // A section of three names adds 64 + 3 * 42 + 36 = 226 pixels of rows, the last being a
        // blank line that parts it from the next.
        for (const auto& [title, names] : sections_.dict()) {
            add_line(title.to_string(), 34, "#f0a040", 64);
            for (const Variant& n : names.arr()) add_line(n.str(), 28, "#e6dcc6", 42);
            add_line("", 20, "#e6dcc6", 36);
        }
        auto* exit_row = r->make_child<Control>("ExitRow");
        exit_row->set_size({double(ROLL_WIDTH), 120});
        // The other rows ignore the pointer; this one holds a button that has to receive it.
        exit_row->set_mouse_filter(MouseFilter::Pass);
        auto* exit = exit_row->make_child<Button>("ExitButton");
        exit->set_text("Exit");
        // Centres the button in its row: (1280 - 260) / 2 = 510 across and (120 - 72) / 2 = 24
        // down.
        exit->set_position({510, 24});
        exit->set_size({260, 72});
        exit->pressed.connect(this, [this] { leave(); });
        // `ready` translated the scene before these rows existed, so the roll needs its own pass.
        if (Globals* g = globals_of(*this)) Translate::translate_nodes(g->language, *r);
    }
    // Set even when there is no roll node, so the scene can still end.
    built_ = true;
}

int Credits::end_position() const {
    const ScrollContainer* s = scroll();
    if (!s) return 0;
    // If the range was 1180 before the lines were added and is 5000 after, the end lies at 3820.
    return s->scroll_range() - start_range_;
}

void Credits::process(double delta) {
    (void)delta;
    ScrollContainer* s = scroll();
    if (!s || left_) return;
    // The step is per frame and takes no account of `delta`, so the speed follows the frame rate.
    // At 60 frames a second, the 42000 pixels of a full section's names take 700 seconds.
    s->set_scroll_vertical(s->scroll_vertical() + 1);
    // Compared below with the furthest the container can scroll, and the smaller one counts: with
    // an end of 300 and a maximum of 200, the roll leaves at 200.
    const int end = end_position();
    if (auto* debug = get_node_as<Label>("DebugLabel"))
        debug->set_text("Scroll_vertical: " + std::to_string(s->scroll_vertical()) + " (max: " + std::to_string(end) +
                        ")");
    // A roll shorter than the screen cannot scroll to its end: it ends where it stops.
    if (built_ && s->scroll_vertical() >= std::min(end, s->max_scroll())) leave();
}

void Credits::_on_SkipButton_pressed() {
    // Only moves the roll; if this passes the end, the next `process` notices and leaves.
    if (ScrollContainer* s = scroll()) s->set_scroll_vertical(s->scroll_vertical() + SKIP_PIXELS);
}

void Credits::leave() {
    // The Exit button, the menu button and the end of the roll can all arrive here, and a second
    // call must not change the scene again.
    if (left_) return;
    left_ = true;
    Globals* g = globals_of(*this);
    if (!g) return;
    const std::string back = g->after_credit_path.empty() ? std::string(world::path_menu) : g->after_credit_path;
    // The clock state saved in `ready` is restored only on the way back to a game. Going to the
    // main menu leaves the clock stopped.
    if (back != world::path_menu) g->active = game_was_running_;
    g->change_scene(back);
}

}  // namespace rudoz
