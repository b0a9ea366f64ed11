/*
 * Advances one queued food per timeout, finding its slot by serial each time instead of keeping a
 * pointer to it.
 */
#include "model/queue_timer.hpp"

#include "model/digest.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"

namespace rudoz {

QueueTimer::QueueTimer(Digest& digest, std::string id_, uint64_t serial)
    : id(std::move(id_)), digest_(digest), serial_(serial) {}

void QueueTimer::update_wait_time() {
    Digest::Slot* slot = digest_.find_slot(serial_, slot_hint_);
    if (!slot) return;
    set_wait_time(
        Digest::get_curve_value(double(slot->entry.is_drink() ? digest_.data.absorb_rate : digest_.data.digest_rate)));
}

void QueueTimer::_on_timeout() {
    const Globals& g = digest_.model_.globals();
    // The timer keeps running here, but the cycle is dropped and the food does not advance.
    if (!g.active || g.new_game || g.dialogue_active) return;
    Digest::Slot* slot = digest_.find_slot(serial_, slot_hint_);
    if (!slot) {
        stop();
        queue_free();
        return;
    }
    slot->entry.current += slot->entry.tick;
    // With maxvalue 3 and tick 1 the third counted cycle ends the food. The slot pointer must not
    // be used after the erase.
    if (slot->entry.current >= slot->entry.maxvalue) {
        digest_.erase_slot(serial_);
        stop();
        queue_free();
    }
}

}  // namespace rudoz
