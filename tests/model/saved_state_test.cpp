// The saved blocks of the rules read back whatever a damaged file hands them:
// wrong shapes are logged and replaced, never a crash.
#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "headless.hpp"

using namespace rudoz;

namespace {
// One value per kind a reader may be handed, including an array of mixed members and a dictionary
// with an integer key beside a string one.
std::vector<Variant> odd_values() {
    return {Variant(),
            Variant(true),
            Variant(int64_t(-7)),
            Variant(3.5),
            Variant("text"),
            Variant(Array{1, "two", Array{}}),
            Variant(Dictionary{{Key(1), "x"}, {"k", Array{}}}),
            Variant(ResourceRef{"items/ramen"})};
}
}  // namespace

TEST(SavedState, DamagedBlocksReadAsSomethingSound) {
    model_test::Headless h;
    h.start_game();
    LogCapture log;
    // Nothing is reset between values, so each round also runs on whatever the earlier ones left
    // behind.
    for (const Variant& v : odd_values()) {
        SCOPED_TRACE(v.to_string());
        RouteCounters c = RouteCounters::from_variant(v);
        EXPECT_LE(c.size(), 13u);
        CoinAmountList l = CoinAmountList::from_variant(v);
        EXPECT_TRUE(l.empty() || l.size() == 1u);
        MeterRecord m = MeterRecord::from_variant(v, h.digest.reset_digest());
        EXPECT_EQ(m.hunger_max, 620);
        QueueEntry e = QueueEntry::from_variant(v);
        EXPECT_EQ(e.tick, 1);
        h.digest.queue_from_variant(v);
        // The loop walks a copy, so its range stays valid even if add_queue changes the queue
        // being read.
        for (const auto& slot : std::vector<Digest::Slot>(h.digest.queue_data()))
            h.digest.add_queue(slot.entry, slot.id);
        h.vender.foodcount_perday = h.vender.foodcount_from_variant(v);
        h.progression.sync_data(v);
        EXPECT_TRUE(h.progression.notes.is_dict());
        EXPECT_TRUE(h.progression.other_data.is_dict());
        // Counters read from a damaged value may lack routes, and the updates and the form lookup
        // have to cope with that.
        h.transform.form_counter = c;
        h.transform.update_health_levels("ramen");
        h.transform.update_health_levels("moldyorange");
        h.transform.get_active_form_key();
        h.seconds(2);
    }
    // After all that the rules still run a day.
    h.globals.reset_data();
    // The reset has to come first: the day check holds only for a game that starts afresh, not one
    // carrying the loop's leftovers.
    h.start_game();
    h.seconds(240);
    EXPECT_EQ(h.progression.DAY, 2);
}
