/*
 * Runs the main menu: ready() checks the save, sets which buttons can be pressed and fits the
 * layout to the steam mode, and the button handlers then lead into a game, the gallery, the
 * credits or a popup. New Game and Continue both prepare the state in Globals and Save first and
 * meet in initialize_game(), which picks the first scene. New Game may pass through the shared
 * action box, whose answer comes back by code to _action_done(). Most handlers return quietly when
 * a singleton or node they need is absent.
 */
#include "game/menus/main_menu.hpp"

#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "game/core/globals_hud.hpp"
#include "game/menus/link_bar.hpp"
#include "game/menus/menu_util.hpp"
#include "game/menus/settings_screen.hpp"
#include "game/widgets/action_box.hpp"
#include "model/form_tables.hpp"
#include "model/globals.hpp"
#include "model/item_catalogue.hpp"
#include "model/model.hpp"
#include "model/save.hpp"
#include "model/vender.hpp"
#include "model/world_tables.hpp"
#include "text/translate.hpp"

namespace rudoz {

namespace {
const char* const BUTTONS[] = {"NewGame",  "LoadGame",  "Gallery", "Download", "Settings",
                               "QuitGame", "QuitGame2", "Credits", "Dlc"};

std::string lower(std::string s) {
    // The cast matters: tolower is undefined for negative values, which a plain char can hold for
    // non-ASCII bytes.
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

void MainMenu::bind_type(TypeBuilder<MainMenu>& t) {
    t.handler("_on_NewGame_pressed", &MainMenu::_on_NewGame_pressed);
    t.handler("_on_LoadGame_pressed", &MainMenu::_on_LoadGame_pressed);
    t.handler("_on_Gallery_pressed", &MainMenu::_on_Gallery_pressed);
    t.handler("_on_Download_pressed", &MainMenu::_on_Download_pressed);
    t.handler("_on_Settings_pressed", &MainMenu::_on_Settings_pressed);
    t.handler("_on_QuitGame_pressed", &MainMenu::_on_QuitGame_pressed);
    t.handler("_on_QuitGame2_pressed", &MainMenu::_on_QuitGame2_pressed);
    t.handler("_on_Credits_pressed", &MainMenu::_on_Credits_pressed);
    t.handler("_on_Dlc_pressed", &MainMenu::_on_Dlc_pressed);
    t.handler("_on_PopupTimer_timeout", &MainMenu::_on_PopupTimer_timeout);
}

std::string MainMenu::version_text(const Globals& g) {
    // Only the name is lowered: name "Beta", code "12" and build "Full" give "beta_build_12 (Full
    // version)".
    return lower(g.version_name) + "_build_" + g.version_code + " (" + g.build_name + " version)";
}

Dictionary MainMenu::developer_wallet() {
    return Dictionary{{1, 10},  {5, 10},   {10, 10},  {50, 10},   {100, 10},
                      {500, 5}, {1000, 5}, {5000, 5}, {10000, 1}, {50000, 1}};
}

Globals* MainMenu::globals() const { return globals_of(*this); }

std::string MainMenu::damaged_save_text(const std::string& kept_as, const std::string& folder,
                                        const std::string& language) {
    // An empty kept_as means the damaged save was not moved, so there is no file or folder to
    // name.
    if (kept_as.empty()) return "Your save could not be read, and it could not be moved aside either.";
    // The file's name and folder are put between the translated pieces.
    return Translate::translate_text(language, "Your save could not be read. It was kept aside as\n") + kept_as +
           Translate::translate_text(language, "\nin ") + folder;
}

bool MainMenu::has_save() const {
    const Save* save = Save::of(*this);
    // Asks only whether a save exists, not whether it reads as ready() does, so New Game also asks
    // before replacing a save that Continue cannot load.
    return save && save->exists();
}

void MainMenu::ready() {
    Globals* g = globals();
    if (!g) {
        log_error("main_menu: the game's singletons are not installed");
        return;
    }
    // initialize_game() branches on new_game and loadgame() does not clear it itself, so a flag
    // left from an earlier run is dropped here.
    g->new_game = false;
    g->active = false;

    if (auto* box = get_node_as<ActionBox>("action_box"))
        box->done.connect(this, [this](Variant code, bool answer) { _action_done(code, answer); });

    // The extra pack's button shows only when the pack is loaded.
    if (Node* dlc = get_node("Dlc")) dlc->set("visible", Variant(g->is_dlc_loaded));
    if (auto* version = get_node_as<Label>("VersionLabel")) version->set_text(version_text(*g));

    // Continue and the gallery need a save that reads; a damaged one is set
    // aside by the check and the player is told where it went, once.
    Save* save = Save::of(*this);
    const Save::SaveCheck check = save ? save->check_save() : Save::SaveCheck{};
    const bool saved = check.status == SaveFiles::Status::Ok;
    if (auto* box = get_node_as<ActionBox>("action_box"); box && check.status == SaveFiles::Status::Damaged)
        box->show_action("damaged_save",
                         damaged_save_text(check.kept_as, save->files().storage().dir().string(), g->language), true,
                         "Confirm", "Okay");
    if (auto* box = get_node_as<ActionBox>("action_box"); box && check.status == SaveFiles::Status::Unreadable)
        box->show_action("unreadable_save", UNREADABLE_SAVE_TEXT, true, "Confirm", "Okay");
    // Both read grey while they cannot be pressed, not only their frames.
    for (const char* name : {"LoadGame", "Gallery"}) {
        if (auto* b = get_node_as<BaseButton>(name)) {
            b->set_disabled(!saved);
            set_caption_color(b, saved ? "#ffffff" : "#494949");
        }
    }

    for (const char* name : BUTTONS)
        if (auto* b = get_node_as<TextureButton>(name)) b->set_click_mask(true);

    // The two quit buttons stand in for each other: steam mode hides QuitGame with the links and
    // shows QuitGame2, other builds hide QuitGame2. Both lead to the same handler.
    if (g->steam_mode) {
        if (Node* s = get_node("Settings")) s->set("position", Variant(Array{13, 246}));
        for (const char* name : {"external_links", "Download", "QuitGame"})
            if (Node* n = get_node(name)) n->set("visible", Variant(false));
        if (Node* q2 = get_node("QuitGame2")) q2->set("visible", Variant(true));
    } else if (Node* q2 = get_node("QuitGame2")) {
        q2->set("visible", Variant(false));
    }

    Translate::translate_nodes(g->language, *this);
    g->model().vender().update_list();
}

void MainMenu::_on_NewGame_pressed() {
    auto* box = get_node_as<ActionBox>("action_box");
    // With no save to lose, or no box to ask in, the game starts at once.
    if (has_save() && box) {
        box->show_action("newgame", NEW_GAME_QUESTION);
        return;
    }
    newgame();
}

void MainMenu::_action_done(const Variant& code, bool answer) {
    // The box also shows the save notices from ready(), whose codes are "damaged_save" and
    // "unreadable_save"; the code check keeps their Okay from starting a new game.
    if (code.is_string() && code.str() == "newgame" && answer) newgame();
}

void MainMenu::newgame() {
    Globals* g = globals();
    Save* save = Save::of(*this);
    if (!g || !save) return;
    // Set before initialize_game(), which reads it to choose the intro and build the vendor's
    // list. A failed write is logged but does not stop the game from starting.
    g->new_game = true;
    if (!save->update_save(true)) log_error("main_menu: the new game could not be written");
    initialize_game();
}

void MainMenu::loadgame() {
    Save* save = Save::of(*this);
    // continue_save() must succeed first, since initialize_game() reads the location from the game
    // data.
    if (!save || !save->continue_save()) {
        log_error("main_menu: there is no save to continue");
        return;
    }
    initialize_game();
}

void MainMenu::initialize_game() {
    Globals* g = globals();
    if (!g) return;
    g->active = true;
    if (g->dev_mode) developer_mode();
    // A continued game skips this call and goes on with the list it has.
    if (g->new_game) g->model().vender().create_dynamiclist();
    // With skip_intro set, a new game falls through to the saved location like a continued one.
    if (g->new_game && !g->skip_intro) {
        g->change_scene(INTRO_VN);
        return;
    }
    std::string target = g->game_data["curr_loc"].str();
    const bool exists = !target.empty() && tree() && tree()->scenes().exists(target);
    // Only a location that names no known scene is logged. An empty one, or the menu itself, is
    // replaced silently; going to the menu would just loop back here.
    if (!exists && !target.empty() && target != SCENE) log_error(target);
    if (target == SCENE || !exists) {
        target = world::path_map;
        // Written back so the game data agrees with the scene that is really entered.
        g->game_data.set("curr_loc", target);
    }
    g->change_scene(target);
}

// Fills the loaded game data with the developer kit. It runs again on every developer start,
// Continue and gallery visit, so each part below checks what is already there before adding.
void MainMenu::developer_mode() {
    Globals* g = globals();
    if (!g) return;
    Variant& data = g->game_data;
    data.set("wallet", developer_wallet());

    Array kept;
    // Inventory records are {price, code, extra data}, so index 1 is the item code. The kept
    // records are gathered in a separate array because the list must not change while it is being
    // walked.
    for (const Variant& record : data["inventory"].arr())
        if (record.at(1).str() != "chocodildo") kept.push_back(record);
    Array& inventory = data.edit("inventory").edit_arr();
    inventory = std::move(kept);

    for (ItemId id : Vender::pricelist()) {
        const std::string code(item_code(id));
        if (code == "bottledfetus2" || code == "bottledfetus3" || code == "bottledfetus4") continue;
        const Variant record = Array{int64_t(item_price(id)), code, Dictionary{}};
        for (int i = 0; i < 3; ++i) {
            // Counts equal whole records, so a copy with another price or with extra data does not
            // count. Up to three are added per run while at most three exist: from none a run
            // reaches 3, the next adds one to make 4, and later runs add nothing.
            int64_t same = 0;
            for (const Variant& r : inventory)
                if (r == record) ++same;
            if (same <= 3) inventory.push_back(record);
        }
    }

    Array& items = data.edit("save_items").edit_arr();
    for (const ItemRow& row : item_rows()) {
        const Variant code = std::string(row.code);
        bool found = false;
        // Codes already recorded are skipped, so repeated runs add no duplicates.
        for (const Variant& v : items) found = found || v == code;
        if (!found) items.push_back(code);
    }
    Array& seen_forms = data.edit("save_forms").edit_arr();
    for (Route r : COUNTER_ORDER) {
        // Stages count from 1, one for each threshold: a route with three thresholds yields the
        // keys for stages 1, 2 and 3.
        for (size_t stage = 1; stage <= forms::thresholds(r).size(); ++stage) {
            const Variant key = forms::form_key(r, stage);
            bool found = false;
            for (const Variant& v : seen_forms) found = found || v == key;
            if (!found) seen_forms.push_back(key);
        }
    }
}

void MainMenu::_on_Gallery_pressed() {
    Globals* g = globals();
    Save* save = Save::of(*this);
    // The gallery works on the saved game's data, so the save is loaded before the kit is added
    // and the scene changes; if loading fails the menu stays.
    if (!g || !save || !save->continue_save()) return;
    if (g->dev_mode) developer_mode();
    g->change_scene(world::path_gallery);
}

void MainMenu::_on_Download_pressed() {
    if (auto* popup = get_node_as<PlatformsPopup>("popup")) popup->show_popup(true);
}

void MainMenu::_on_Settings_pressed() {
    if (auto* s = get_node_as<SettingsScreen>("settings")) s->show_settings();
}

void MainMenu::_on_QuitGame_pressed() {
    if (tree()) tree()->quit();
}

void MainMenu::_on_Credits_pressed() {
    Globals* g = globals();
    if (!g) return;
    g->after_credit_path = SCENE;
    g->change_scene(GlobalsHud::CREDITS);
}

void MainMenu::_on_Dlc_pressed() {
    if (Globals* g = globals()) g->change_scene(DLC_GALLERY);
}

void MainMenu::_on_PopupTimer_timeout() {
    Globals* g = globals();
    auto* popup = get_node_as<PlatformsPopup>("popup");
    // An open popup is left alone, since showing it again would restart its animation. Steam mode
    // never gets the timed popup.
    if (!g || !popup || g->steam_mode || popup->showing) return;
    popup->show_popup(true);
}

}  // namespace rudoz
