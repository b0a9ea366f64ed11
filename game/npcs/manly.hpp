#pragma once
// The gift-giver `game/locations/manly` (root "manly"): Manly, at the far end
// of the furthest street, hands the girl one costly item, picked on the first
// visit after he was armed and renewed every fifth day once it has been taken
// (model/gift_giver.hpp). His return button leads back to the furthest street.
#include <string>

#include "game/npcs/special_npc_scene.hpp"

namespace rudoz {

class Manly : public SpecialNpcScene {
    RUDOZ_NODE(Manly, SpecialNpcScene)
public:
    static void bind_type(TypeBuilder<Manly>&) {}
    using SpecialNpcScene::SpecialNpcScene;

    static constexpr const char* SCENE = "game/locations/manly";
    static constexpr const char* FURTHEST = "game/locations/furthest";
    static constexpr const char* TABLE = "manly_dialogue";

    std::string npc_key() const override { return "manly"; }
    std::string tag() const override { return "Manly"; }
    std::string return_path() const override { return FURTHEST; }
    void talk() override;
    void on_dialogue_finished(const Variant& outcome) override;

protected:
    void ready() override;
};

}  // namespace rudoz
