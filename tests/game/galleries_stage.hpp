#pragma once
// A headless run of the game for the galleries: the menus' run with a game
// that has found a few of the girl's forms, a few NPC forms and a few foods.
#include <string>
#include <vector>

#include "engine/ui/button.hpp"
#include "engine/ui/texture_rect.hpp"
#include "model/progress_facts.hpp"
#include "model/progression.hpp"
#include "support/temp_dir.hpp"
#include "tests/game/menus_stage.hpp"

namespace rudoz::test {

struct GalleryRun {
    test_support::TempDir data;
    MenuRun run{data.path()};

    Variant& record() { return run.globals.game_data; }
    Variant& facts() { return run.model.progression().other_data; }

    void see_forms(std::initializer_list<const char*> forms) {
        for (const char* f : forms) record().edit("save_forms").edit_arr().push_back(std::string(f));
    }
    void see_npc_forms(std::initializer_list<const char*> entries) {
        for (const char* e : entries) facts::add_unique(facts(), facts::FORMINDEX, Variant(std::string(e)));
    }
    void claim(std::initializer_list<const char*> codes) {
        for (const char* c : codes) record().edit("save_items").edit_arr().push_back(std::string(c));
    }
    void index_foods(std::initializer_list<const char*> codes) {
        for (const char* c : codes) facts::add_unique(facts(), facts::FOODINDEX, Variant(std::string(c)));
    }

    template <class T = Control>
    T* node(const std::string& path) const { return run.node<T>(path); }
    void click(const Control* c) { run.click(c); }
    void click(const std::string& path) { run.click(path); }
    void wait(double seconds) { run.tree.advance(seconds); }
};

// The picture of a cell's "PicBox".
inline std::string picture_of(const Control* cell) {
    const auto* pic = cell ? cell->get_node_as<TextureRect>("PicBox") : nullptr;
    return pic ? pic->texture() : std::string();
}

}  // namespace rudoz::test
