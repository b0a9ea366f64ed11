#pragma once
// The tree's clone jobs, apart from the scene: what a job is in
// `cloner_queue` of Progression (job id -> {"val": seconds done, "maxval":
// seconds needed, "item": the item record}), how long an item takes, and
// collecting a finished one. The seconds are counted by Progression's
// one-second static timer in every scene while a game runs.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/rng.hpp"
#include "engine/variant.hpp"

namespace rudoz::cloner {

// The tree takes a new item only while fewer jobs than this exist.
inline constexpr size_t MAX_QUEUE_SIZE = 1;
// A job needing longer than this is damage, not play.
inline constexpr double MAX_SECONDS = 1.0e7;

// The price the tree times an item by: its price in the price list (0 for a
// code the list lacks); a price of 0 or less (a grown food) becomes a random
// 300..1000 and then the price of the first positively priced code that
// begins with the item's code or that the item's code begins with.
int64_t clone_price(const std::string& code, Rng& rng);
// Seconds to clone an item of that price: the price times a random factor of
// its band (below 1000: 0.7..1.2; below 2000: 0.5..1.0; below 3000: 0.4..0.9;
// else 0.3..0.8).
double clone_seconds(int64_t price, Rng& rng);
// "<playtime>s<random><random>".
std::string new_job_id(int64_t playtime, Rng& rng);
Variant make_job(const Variant& record, double seconds);

struct Job {
    int64_t val = 0;
    double maxval = 0;
    Variant item;  // a record of a catalogued item
    bool complete() const { return double(val) >= maxval; }
};
// A job of the queue as the tree can use it; nothing for a job whose shape
// is damaged or whose item the catalogue does not know (one log line each).
std::optional<Job> read_job(const Variant& job);

// Collects a complete job: it leaves the queue and two records equal to its
// item go to the front of the inventory. Answers false (changing nothing)
// for a missing, unreadable or running job.
bool collect(Variant& cloner_queue, const std::string& id, Variant& inventory);

}  // namespace rudoz::cloner
