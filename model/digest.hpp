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

#include "engine/node_ref.hpp"
#include "engine/timer.hpp"
#include "engine/variant.hpp"
#include "model/food_effects.hpp"
#include "model/item_catalogue.hpp"
#include "model/meter_record.hpp"
#include "model/queue_entry.hpp"
#include "model/queue_timer.hpp"

namespace rudoz {

class Model;

class Digest : public Node {
    RUDOZ_NODE(Digest, Node)
public:
    explicit Digest(Model& model);
    ~Digest() override;
    void on_create();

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

    // Rating words of the food viewer, tables of the food effects and the
    // stomach cut-scenes (food_effects.hpp), and the eating step.
    static constexpr const char* TOXIC = food::TOXIC;
    static constexpr const char* SICKLY = food::SICKLY;
    static constexpr const char* NASTY = food::NASTY;
    static constexpr const char* AWFUL = food::AWFUL;
    static constexpr const char* NONE = food::NONE;
    static constexpr const char* BAD = food::BAD;
    static constexpr const char* POOR = food::POOR;
    static constexpr const char* DECENT = food::DECENT;
    static constexpr const char* GOOD = food::GOOD;
    static constexpr const char* HEAVY = food::HEAVY;
    static constexpr const char* ULTRA = food::ULTRA;
    static std::string rate_food(int64_t maxvalue, int64_t rate, int64_t player_max) {
        return food::rate_food(maxvalue, rate, player_max);
    }
    static const Dictionary& food_effects() { return food::food_effects(); }
    static const Dictionary& stomach_scenes() { return food::stomach_scenes(); }
    static const Dictionary& drink_scenes() { return food::drink_scenes(); }
    // After the player eats or drinks an item: removes its record from the
    // inventory (answering whether it was there), plays a drink's stomach
    // cut-scene and applies the food's effect. Developer mode skips it all.
    bool food_consumed(const Variant& item);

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

    // The one-second tick, run by the child timer "global_timer".
    void _on_global_timer_timeout();
    Timer& global_timer() { return *global_timer_; }

    // The queue's timers (children in the group "queue_timers"), one per entry
    // still digesting, in the order they were made.
    std::vector<QueueTimer*> queue_timers();
    QueueTimer* find_timer(std::string_view id);

private:
    friend class QueueTimer;
    Slot* find_slot(uint64_t serial, size_t& hint);
    void erase_slot(uint64_t serial);
    std::string new_id();

    Model& model_;
    Timer* global_timer_;
    std::vector<Slot> queue_;
    std::vector<NodeRef<QueueTimer>> timers_;
    uint64_t next_serial_ = 1;
};

}  // namespace rudoz
