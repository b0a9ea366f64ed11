#pragma once
// Keeps the girl's body running: hunger and thirst meters that drain every
// second, and a digestion queue in which every eaten food lasts a number of
// ticks on a timer of its own and feeds the meters while it lasts.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/variant.hpp"
#include "model/item_catalogue.hpp"
#include "model/meter_record.hpp"
#include "model/queue_entry.hpp"

namespace rudoz {

class Model;
class QueueTimer;

class Digest {
public:
    explicit Digest(Model& model);
    ~Digest();
    Digest(const Digest&) = delete;
    Digest& operator=(const Digest&) = delete;

    static constexpr const char* CURRENT = "current";
    static constexpr const char* MAXVAL = "maxvalue";
    static constexpr const char* ITEMCODE = "itemcode";
    static constexpr const char* RATE = "rate";
    static constexpr const char* TICK = "tick";
    static constexpr const char* THIRST = "thirstrate";
    static constexpr const char* HUNGER = "hungerrate";
    static constexpr const char* ABSORB = "absorbrate";
    static constexpr const char* DIGESTR = "digestrate";
    static constexpr const char* TEXTURE = "texture";

    MeterRecord data;  // saved as "digest_data"
    int64_t playtime = 0;
    int64_t pause_hunger = 0;
    int64_t pause_dv = 0;
    int64_t anorexia_count = 0;

    // The digestion table row of a code, or nullptr for a code it lacks.
    static const DigestRow* items(std::string_view code);

    MeterRecord reset_digest() const;

    // The queue, id -> entry in insertion order; saved as "queue_data".
    struct Slot {
        std::string id;
        QueueEntry entry;
        uint64_t serial;  // stable while the id stays queued; lets timers find their entry fast
    };
    const std::vector<Slot>& queue_data() const { return queue_; }
    QueueEntry* find_entry(std::string_view id);
    Variant queue_to_variant() const;
    // Replaces the queue by a saved one; its timers come back when the entries
    // are handed back with add_queue.
    void queue_from_variant(const Variant& v);
    void clear_queue();

    // A fresh queue entry for a food, as the digestion list builds it.
    QueueEntry make_entry(std::string_view code, Variant texture = {}) const;
    // Queues an entry (a new id when none is given) and makes sure it has
    // exactly one timer; answers the id.
    std::string add_queue(const QueueEntry& info, std::optional<std::string> id = std::nullopt);
    void update_queue_timers();
    static double get_curve_value(double x, double max = 120.0);

    // The one-second tick.
    void _on_global_timer_timeout();

    // Timers of the queue, one per entry still digesting.
    const std::vector<std::unique_ptr<QueueTimer>>& queue_timers() const { return timers_; }
    QueueTimer* find_timer(std::string_view id);
    // Runs one cycle of a timer (as its timeout does); frees it when done.
    void run_timer(QueueTimer& timer);

private:
    friend class QueueTimer;
    Slot* find_slot(uint64_t serial);
    void erase_slot(uint64_t serial);
    void free_timer(QueueTimer& timer);
    std::string new_id();

    Model& model_;
    std::vector<Slot> queue_;
    std::vector<std::unique_ptr<QueueTimer>> timers_;
    uint64_t next_serial_ = 1;
};

// The repeating timer of one queued food. Its wait follows the digestion or
// absorption speed; every cycle moves its entry on by "tick".
class QueueTimer {
public:
    QueueTimer(Digest& digest, std::string id, uint64_t serial, double wait);
    std::string id;
    double wait_time;
    double time_left;
    void update_wait_time();
    void _on_timeout();
    bool freed = false;

private:
    friend class Digest;
    Digest& digest_;
    uint64_t serial_;
};

}  // namespace rudoz
