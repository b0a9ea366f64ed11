/*
 * Draws repeatable random numbers from a four-word state that set_seed fills from a single number.
 * The range, float and chance draws all come down to next_u64, so the number and order of calls
 * decide what later draws return. Seeds for randomize come from a separate, process-wide entropy
 * function that can be swapped.
 */
#include "engine/rng.hpp"

#include <chrono>
#include <memory>
#include <random>

namespace rudoz {

namespace {
uint64_t splitmix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

uint64_t default_entropy() {
    static std::random_device rd;
    uint64_t t = uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    return (uint64_t(rd()) << 32) ^ rd() ^ t;
}

std::function<uint64_t()>& entropy_source() {
    static std::function<uint64_t()> source = default_entropy;
    return source;
}
}  // namespace

void Rng::set_seed(uint64_t seed) {
    seed_ = seed;
    uint64_t x = seed;
    // x moves on with each call, so the four words come from different inputs and cannot all be
    // zero, a state next_u64 would never leave.
    for (auto& s : s_) s = splitmix64(x);
}

void Rng::randomize() { set_seed(entropy()); }

uint64_t Rng::next_u64() {
    const uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

uint64_t Rng::below(uint64_t n) {
    if (n == 0) return 0;
    // Rejection keeps every value equally likely.
    const uint64_t limit = UINT64_MAX - (UINT64_MAX % n);
    uint64_t r;
    // For n = 10 the limit ends in 610, so the six highest values are drawn again.
    do { r = next_u64(); } while (r >= limit);
    return r % n;
}

int64_t Rng::randi_range(int64_t from, int64_t to) {
    if (from > to) std::swap(from, to);
    uint64_t span = uint64_t(to) - uint64_t(from);
    // Here span + 1 would wrap to 0, and below(0) gives 0 each time.
    if (span == UINT64_MAX) return int64_t(next_u64());
    return int64_t(uint64_t(from) + below(span + 1));
}

double Rng::randf() { return double(next_u64() >> 11) * 0x1.0p-53; }

double Rng::randf_range(double from, double to) { return from + (to - from) * randf(); }

bool Rng::chance(uint64_t one_in) { return one_in <= 1 || below(one_in) == 0; }

void Rng::set_entropy_source(std::function<uint64_t()> source) {
    entropy_source() = source ? std::move(source) : std::function<uint64_t()>(default_entropy);
}

uint64_t Rng::entropy() { return entropy_source()(); }

FixedEntropy::FixedEntropy(uint64_t start) {
    // Copies of the function share this counter, so copying does not restart the sequence.
    auto counter = std::make_shared<uint64_t>(start);
    Rng::set_entropy_source([counter] { return (*counter)++; });
}

FixedEntropy::~FixedEntropy() { Rng::set_entropy_source(nullptr); }

}  // namespace rudoz
