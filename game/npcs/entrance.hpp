#pragma once
// The gatekeeper `game/locations/entrance` (root "entrance"): Stefano keeps
// the line before the tree that clones items and lets the girl through for
// his wish, a sum of yen or one food (model/gatekeeper.hpp). Once paid, the
// tree opens and the scene goes straight to the item cloner; his return
// button leads back to the entrance gate's side view.
#include <string>

#include "game/npcs/special_npc_scene.hpp"

namespace rudoz {

class Entrance : public SpecialNpcScene {
    RUDOZ_NODE(Entrance, SpecialNpcScene)
public:
    static void bind_type(TypeBuilder<Entrance>&) {}
    using SpecialNpcScene::SpecialNpcScene;

    static constexpr const char* SCENE = "game/locations/entrance";
    static constexpr const char* CLONER = "game/item_cloner";
    static constexpr const char* GATE = "game/locations/npc_hovers/entrancegate";
    static constexpr const char* TABLE = "entrance_dialogue";

    std::string npc_key() const override { return "stefano"; }
    std::string tag() const override { return "Stefano"; }
    std::string return_path() const override { return GATE; }
    void talk() override;
    void on_dialogue_finished(const Variant& outcome) override;

    // The wallet's total in yen.
    int64_t count_wallet() const;

protected:
    void ready() override;
};

}  // namespace rudoz
