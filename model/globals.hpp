#pragma once
// The per-game record, the run-time flags and the coin arithmetic that every
// scene reads and writes directly.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/node.hpp"
#include "engine/rng.hpp"
#include "engine/variant.hpp"
#include "model/build_version.hpp"
#include "model/model.hpp"
#include "model/settings.hpp"
#include "model/world_tables.hpp"

namespace rudoz {

// The player's settings (text speed, window, volumes, the install seed, the
// cross-save storage) are members of Globals, as every screen reads them there.
class Globals : public Node, public PlayerSettings {
    RUDOZ_NODE(Globals, Node)
public:
    Globals();

    // The other singletons and the hooks to the rest of the game.
    Model& model() { return model_; }
    const Model& model() const { return model_; }

    // Build settings (copied in by the boot scene). A scene opened on its own,
    // without the boot scene, is a developer's run: it tells the build itself.
    std::string version_code = build_version_code();
    std::string version_name = "DEV";
    std::string build_name = build_id();
    bool dev_mode = false;
    bool steam_mode = false;
    bool gameeditor_disabled = false;
    bool dynamiclist_rng = false;
    bool skip_intro = false;
    int STARTER_DAY = 1;
    int MAX_HUNGER = 620;
    int MAX_THIRST = 430;

    static constexpr int STARTER_HUNGER = 500;
    static constexpr int STARTER_THIRST = 300;
    static constexpr const char* INIT_ITEM = "barbecue";
    // Where a fresh game record starts.
    static constexpr const char* NEW_GAME_LOCATION = world::path_machine;

    // Phase flags and values that live only while the program runs.
    bool new_game = false;
    bool active = false;
    bool gameover = false;
    Variant end_info;  // null, or {"title", "subtitle", "desc", optional "type"}
    bool dialogue_active = false;
    Variant gallery_form;  // null or a route key
    std::string language = "eng";
    std::string curr_loc = "main";
    int64_t crippled_money = 0;
    int64_t queue_change = 0;
    Dictionary choice_value = {{"choice1", 1000}, {"choice2", 5000}, {"choice3", 10000}, {"choice4", 50000}};
    bool is_dlc_loaded = false;
    bool reset = false;
    // Where the credits roll returns to.
    std::string after_credit_path;

    // The game record: 28 keys, saved whole.
    Variant game_data;

    // Text colours, also written into colour markup.
    static constexpr const char* green = "#6EFF11";
    static constexpr const char* red = "#FC1131";
    static constexpr const char* yellow = "#FFBE11";
    static constexpr const char* purple = "#A611F5";
    static constexpr const char* blue = "#6FE6FC";
    static constexpr const char* orange = "#ea8500";

    // The one random generator of the game; every rule draws from it.
    Rng rng;

    // Every scene change of the game goes through here (fade, loading screen,
    // the location recorded in the game record).
    void change_scene(std::string_view path);

    // Tutorial steps done in this game ("tutokeys_done" of the record).
    void _append_tutorial(const std::string& key);
    bool tutorial_done(std::string_view key) const;

    // Builds a fresh game record and puts the model back to a new game.
    void reset_data();

    // Wallet arithmetic on the record's "wallet".
    Dictionary get_coin_list() const;
    int64_t count_wallet() const;
    // Pays from the wallet when it holds enough (change comes back as random
    // coins); otherwise nothing changes and false is answered.
    bool reduct_wallet(int64_t amount);
    void add_wallet(int64_t amount);
    void add_wallet_fixed(int64_t amount, std::vector<int64_t> denoms);
    Dictionary get_random_wallet(int64_t amount);
    std::vector<int64_t> random_cut(int64_t n);
    Dictionary count_denominations(int64_t amount, std::vector<int64_t>& denoms) const;
    Dictionary count_denominations(int64_t amount) const;
    Dictionary& merge_amounts(Dictionary& a, const Dictionary& b) const;

    // The begging streets, in the order their cups and boxes are made.
    static const std::vector<std::string>& begging_streets();

private:
    Dictionary& wallet();
    Model model_;
};

}  // namespace rudoz
