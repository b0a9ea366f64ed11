#pragma once
// The credits roll `game/credits`: the staff by section and the patrons roll
// upward, one pixel a frame, then the scene recorded in
// `Globals.after_credit_path` comes back. Both lists are fetched from the
// maker's endpoints; a list is used only when its reply came in whole and has
// the right shape, otherwise the staff list is the built-in one and the
// patrons' section is left out. An address that is not set is never asked,
// and one whose list could not be had is not asked again in the same run: a
// missing endpoint is one log line, not one each time the credits open.
//
// Nodes: Background, Scroll (a ScrollContainer) with Roll (a VBoxContainer),
// SkipButton, MenuButton, DebugLabel.
#include <string>

#include "engine/canvas_item.hpp"
#include "engine/variant.hpp"

namespace rudoz {

class ScrollContainer;
class VBoxContainer;

class Credits : public Node2D {
    RUDOZ_NODE(Credits, Node2D)
public:
    static void bind_type(TypeBuilder<Credits>& t);
    using Node2D::Node2D;

    static constexpr const char* SCENE = "game/credits";
    static constexpr const char* PATRONS = "Our Patrons";
    static constexpr int SKIP_PIXELS = 200;
    // A section rolls at most this many names (about twelve minutes of roll);
    // a fetched list longer than that is cut, with a log line.
    static constexpr size_t MAX_SECTION_NAMES = 1000;
    // Endpoint addresses (build settings); tests point them elsewhere.
    static std::string team_url;
    static std::string patrons_url;

    // The built-in staff list ("credits/team.json" of the game's data).
    static Variant builtin_team();
    // Shape checks of fetched lists: an object of string lists; a list of
    // objects each with a string "Name".
    static bool is_team_list(const Variant& v);
    static bool is_patron_list(const Variant& v);

    // The sections the roll shows, once built.
    const Variant& sections() const { return sections_; }
    bool built() const { return built_; }
    int end_position() const;
    ScrollContainer* scroll() const;

    void _on_SkipButton_pressed();
    void _on_MenuButton_pressed() { leave(); }
    void leave();

protected:
    void ready() override;
    void process(double delta) override;

private:
    // Asks `url` for a list, answering `then` with it or (unset, given up
    // before, failed or misshapen) with null.
    void fetch(const std::string& url, const char* list, bool (*usable)(const Variant&),
               void (Credits::*then)(const Variant&));
    void on_team(const Variant& team);
    void on_patrons(const Variant& patrons);
    void build_roll();
    void add_line(const std::string& text, int size, const char* color, int height);
    VBoxContainer* roll() const;

    Variant sections_;
    int start_range_ = 0;
    bool built_ = false;
    bool left_ = false;
    bool game_was_running_ = false;
    double carry_ = 0;
};

}  // namespace rudoz
