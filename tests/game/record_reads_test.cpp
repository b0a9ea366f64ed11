// Looking around never changes the saved game: places opened over a loaded
// record that lacks entries, or holds one of the wrong type, save it as it was
// loaded but for what the places mean to write.
#include <gtest/gtest.h>

#include "engine/value_file.hpp"
#include "game/machine/coffee_machine.hpp"
#include "model/save.hpp"
#include "model/transform.hpp"
#include "support/dict_keys.hpp"
#include "tests/game/machine_stage.hpp"

namespace rudoz::test {
namespace {

using test_support::keys_of;

TEST(RecordReads, PlacesOpenedOverADamagedRecordSaveItAsLoaded) {
    test_support::TempDir data;
    MachineRun m{data.path()};
    m.running_game();
    // A record from an older or hand-edited save.
    Variant& r = m.record();
    r.edit_dict().erase("rent_paid");
    r.edit_dict().erase("npc_first_dialogue");
    r.edit_dict().erase("coffeemachine_queue");
    r.set("vending_queue", "junk");
    r.edit("npc_hunger").edit_dict().erase("youngboy");
    ASSERT_TRUE(Save::of(m.tree())->update_save());

    m.start();
    ASSERT_TRUE(Save::of(m.tree())->continue_save());
    m.running_game();
    const Variant loaded = m.record();
    ASSERT_FALSE(loaded.has("rent_paid"));
    ASSERT_EQ(loaded["vending_queue"], Variant("junk"));

    struct Visit {
        const char* place;
        const char* press;  // a button looked at there, or none
    };
    const Visit visits[] = {
        {world::path_machine, nullptr},
        {CoffeeMachine::SCENE, nullptr},
        {"game/locations/outdoor", nullptr},
        {"game/locations/landlord", "Character/Body2/button"},  // his talk begins, and is left
        {world::path_map, nullptr},
    };
    std::string last;
    for (const Visit& v : visits) {
        SCOPED_TRACE(v.place);
        ASSERT_NE(m.go(v.place), nullptr);
        if (v.press) m.click(v.press);
        m.seconds(12);  // the HUD's clocks run; the NPCs' hunger ticks
        last = v.place;
    }

    // The places' own writes: where the player is, the form she was seen in,
    // and the NPCs' hunger going down.
    Variant expected = loaded;
    expected.set("curr_loc", last);
    expected.set("save_forms", Array{Variant(m.model().transform().current_form)});
    expected.set("npc_hunger", m.record()["npc_hunger"]);
    EXPECT_EQ(keys_of(m.record()["npc_hunger"]), keys_of(loaded["npc_hunger"]));
    ASSERT_TRUE(Save::of(m.tree())->update_save());
    const Variant saved = Save::of(m.tree())->_game_load(Save::of(m.tree())->save_name)["main"];
    EXPECT_EQ(keys_of(saved), keys_of(loaded));
    EXPECT_EQ(*write_value_file(saved), *write_value_file(expected));
}

}  // namespace
}  // namespace rudoz::test
