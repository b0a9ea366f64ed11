/*
 * Holds the digestion queue and moves the hunger and thirst meters by the sum of its entries'
 * rates. Each queued entry sits in a slot with an id and a serial, and add_queue pairs it with a
 * QueueTimer child carrying the same two. Separately, the global timer sums all slots on each
 * tick, refreshes the rates and tops, and then applies them to the meters. The constructor only
 * builds that timer; on_create must run to fill the meters and start it.
 */
#include "model/digest.hpp"

#include <algorithm>
#include <cmath>

#include "engine/log.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"

namespace rudoz {

Digest::Digest(Model& model) : Node("Digest"), model_(model) {
    global_timer_ = make_child<Timer>("global_timer");
    global_timer_->set_wait_time(1.0);
    global_timer_->timeout.connect(this, &Digest::_on_global_timer_timeout);
}

void Digest::on_create() {
    model_.globals().rng.randomize();
    data = reset_digest();
    global_timer_->start();
}

Digest::~Digest() = default;

const DigestRow* Digest::items(std::string_view code) {
    auto id = find_item(code);
    return id ? &digest_row(*id) : nullptr;
}

// The current tops and their bases start equal, and both meters have a base rate of -1, so an
// empty queue without bonuses costs each meter 1 per tick.
MeterRecord Digest::reset_digest() const {
    const Globals& g = model_.globals();
    MeterRecord m;
    m.hunger_val = Globals::STARTER_HUNGER;
    m.hunger_max = g.MAX_HUNGER;
    m.thirst_val = Globals::STARTER_THIRST;
    m.thirst_max = g.MAX_THIRST;
    m.hunger_maxbase = g.MAX_HUNGER;
    m.thirst_maxbase = g.MAX_THIRST;
    m.hunger_ratebase = -1;
    m.thirst_ratebase = -1;
    m.digest_ratebase = 1;
    m.absorb_ratebase = 1;
    return m;
}

// The pointer leads into the queue itself and is good only until a slot is added or removed.
QueueEntry* Digest::find_entry(std::string_view id) {
    for (auto& s : queue_)
        if (s.id == id) return &s.entry;
    return nullptr;
}

Digest::Slot* Digest::find_slot(uint64_t serial, size_t& hint) {
    // The hint is the caller's last known position. Erasing shifts slots, so the serial must match
    // before it is used; otherwise a full search finds the slot and corrects the hint.
    if (hint < queue_.size() && queue_[hint].serial == serial) return &queue_[hint];
    for (size_t i = 0; i < queue_.size(); ++i)
        if (queue_[i].serial == serial) {
            hint = i;
            return &queue_[i];
        }
    return nullptr;
}

void Digest::erase_slot(uint64_t serial) {
    // Matched by serial rather than id, so a newer slot that reuses the id is left alone.
    std::erase_if(queue_, [&](const Slot& s) { return s.serial == serial; });
}

Variant Digest::queue_to_variant() const {
    Dictionary d;
    for (const auto& s : queue_) d.set(s.id, s.entry.to_variant());
    return Variant(std::move(d));
}

void Digest::queue_from_variant(const Variant& v) {
    queue_.clear();
    if (!v.is_dict()) {
        if (!v.is_null()) log_warning("queue_data: expected a dictionary, got " + v.type_name());
        return;
    }
    for (const auto& [key, entry] : v.dict()) {
        if (!entry.is_dict()) {
            log_warning("queue_data: dropping entry " + key.to_string() + " that is no dictionary");
            continue;
        }
        // Restored slots get fresh serials and no timer; add_queue with the same id keeps the slot
        // and starts its timer.
        queue_.push_back({key.to_string(), QueueEntry::from_variant(entry), next_serial_++});
    }
}

void Digest::clear_queue() { queue_.clear(); }

QueueEntry Digest::make_entry(std::string_view code, Variant texture) const {
    QueueEntry e;
    if (const DigestRow* row = items(code)) {
        // The bonus is added once, when the entry is made, so a later change of it does not reach
        // entries already built.
        e.maxvalue = row->maxvalue + data.maxval_bonus;
        e.thirstrate = row->thirstrate;
        e.hungerrate = row->hungerrate;
    } else {
        // An unknown code still yields an entry with its code and texture, but the row's values
        // stay at their defaults.
        log_warning("make_entry: no digestion row for '" + std::string(code) + "'");
    }
    e.itemcode = std::string(code);
    e.texture = std::move(texture);
    return e;
}

std::string Digest::new_id() {
    Rng& rng = model_.globals().rng;
    const uint32_t a = rng.randi();
    const uint32_t b = rng.randi();
    // A playtime of 12 with draws 7 and 90 gives "12s790".
    return std::to_string(playtime) + "s" + std::to_string(a) + std::to_string(b);
}

std::string Digest::add_queue(const QueueEntry& info, std::optional<std::string> id) {
    std::string key = id ? std::move(*id) : new_id();
    uint64_t serial = 0;
    for (auto& s : queue_)
        if (s.id == key) {
            // An id already queued has its entry replaced in place and keeps its serial, so
            // whatever refers to the slot by serial still finds it.
            s.entry = info;
            serial = s.serial;
        }
    if (serial == 0) {
        serial = next_serial_++;
        queue_.push_back({key, info, serial});
    }
    if (QueueTimer* existing = find_timer(key)) {
        // A timer can outlast its slot; it is then pointed at the new one instead of a second
        // timer starting under the same id.
        existing->serial_ = serial;
    } else {
        auto* t = add_child(std::make_unique<QueueTimer>(*this, key, serial));
        t->set_name(key);
        t->add_to_group("queue_timers");
        t->timeout.connect(t, &QueueTimer::_on_timeout);
        // A rate of zero or less cannot serve as a period, so 1.0 stands in.
        t->start(info.rate > 0 ? info.rate : 1.0);
        timers_.emplace_back(t);
    }
    update_queue_timers();
    return key;
}

std::vector<QueueTimer*> Digest::queue_timers() {
    // Dead references go first, so the list handed out holds no null and no timer about to be
    // deleted.
    std::erase_if(timers_, [](const NodeRef<QueueTimer>& t) { return !t || t->is_queued_for_deletion(); });
    std::vector<QueueTimer*> out;
    out.reserve(timers_.size());
    for (auto& t : timers_) out.push_back(t.get());
    return out;
}

QueueTimer* Digest::find_timer(std::string_view id) {
    for (auto& t : timers_)
        if (t && !t->is_queued_for_deletion() && t->id == id) return t.get();
    return nullptr;
}

void Digest::update_queue_timers() {
    for (auto& t : timers_)
        if (t && !t->is_queued_for_deletion()) t->update_wait_time();
}

// Falls from 1.0 to 0.2 as x goes from 1 to max, and rises from 1.0 to 3.0 as x goes from -1 to
// -max. With max 11, 6 gives about 0.55 and -6 about 1.71. The max must be above 1, as max - 1 is
// the divisor.
double Digest::get_curve_value(double x, double max) {
    if (x >= 0) {
        const double t = std::clamp((x - 1.0) / (max - 1.0), 0.0, 1.0);
        return 0.2 + 0.8 * std::pow(1.0 - t, 1.2);
    }
    const double t = std::clamp((std::fabs(x) - 1.0) / (max - 1.0), 0.0, 1.0);
    return 1.0 + 2.0 * std::pow(t, 1.5);
}

void Digest::_on_global_timer_timeout() {
    const Globals& g = model_.globals();
    if (!g.active) return;
    ++playtime;
    int64_t hunger = 0, thirst = 0, absorb = 0, digest = 0;
    for (const auto& s : queue_) {
        // The bonus counts once per slot: three entries with a bonus of 2 add 6.
        hunger += s.entry.hungerrate + data.hunger_bonus;
        thirst += s.entry.thirstrate + data.thirst_bonus;
        if (s.entry.absorbrate) absorb += *s.entry.absorbrate;
        if (s.entry.digestrate) digest += *s.entry.digestrate;
    }
    data.digest_rate = data.digest_ratebase + digest + data.digest_rateplus;
    data.absorb_rate = data.absorb_ratebase + absorb + data.absorb_rateplus;
    data.hunger_rate = data.hunger_ratebase + hunger;
    data.thirst_rate = data.thirst_ratebase + thirst;
    data.hunger_max = data.hunger_maxbase + data.hunger_maxplus + data.hunger_maxbaseplus;
    data.thirst_max = data.thirst_maxbase + data.thirst_maxplus + data.thirst_maxbaseplus;
    // Rates and tops above are already refreshed, so they stay current during a dialogue while the
    // meters and pause counters stand still.
    if (g.new_game || g.dialogue_active) return;
    if (pause_hunger == 0) {
        // Both rates apply together: 3 with -1 and -4 would be -2 and stops at 0. The inner max
        // keeps the upper bound from falling below the lower one, which std::clamp does not allow.
        data.hunger_val = std::clamp(data.hunger_val + data.hunger_rate + data.hunger_rateplus, int64_t(0),
                                     std::max(data.hunger_max, int64_t(0)));
        data.thirst_val = std::clamp(data.thirst_val + data.thirst_rate + data.thirst_rateplus, int64_t(0),
                                     std::max(data.thirst_max, int64_t(0)));
    }
    if (pause_dv > 0) --pause_dv;
    // Lowered after the test above, so a pause of 3 spares the meters exactly three ticks.
    if (pause_hunger > 0) --pause_hunger;
}

}  // namespace rudoz
