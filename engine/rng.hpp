#pragma once
// The game's random generator: xoshiro256** seeded through splitmix64, with our
// own range mapping and shuffle, so one seed gives the same draws on every
// platform and standard library.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace rudoz {

class Rng {
public:
    explicit Rng(uint64_t seed = 0) { set_seed(seed); }

    void set_seed(uint64_t seed);
    uint64_t get_seed() const { return seed_; }
    // Reseeds from the unpredictable source (see set_entropy_source).
    void randomize();

    uint64_t next_u64();
    uint32_t randi() { return uint32_t(next_u64() >> 32); }   // a random unsigned 32-bit number
    uint64_t below(uint64_t n);                               // uniform in [0, n), 0 when n == 0
    int64_t randi_range(int64_t from, int64_t to);            // both ends included, in either order
    double randf();                                           // uniform in [0, 1)
    double randf_range(double from, double to);
    bool chance(uint64_t one_in);                             // true once in `one_in` draws

    template <class T>
    void shuffle(std::vector<T>& v) {  // Fisher-Yates, last to first
        for (size_t i = v.size(); i > 1; --i) {
            size_t j = size_t(below(i));
            std::swap(v[i - 1], v[j]);
        }
    }
    template <class T>
    const T* pick(const std::vector<T>& v) {
        return v.empty() ? nullptr : &v[size_t(below(v.size()))];
    }

    // The "unpredictable" seeds of the whole program come from here: the clock
    // and the OS by default, a fixed sequence in tests.
    static void set_entropy_source(std::function<uint64_t()> source);
    static uint64_t entropy();

private:
    uint64_t s_[4];
    uint64_t seed_ = 0;
};

// Swaps in a deterministic entropy source for the lifetime of a test.
class FixedEntropy {
public:
    explicit FixedEntropy(uint64_t start = 1);
    ~FixedEntropy();
    FixedEntropy(const FixedEntropy&) = delete;
    FixedEntropy& operator=(const FixedEntropy&) = delete;
};

}  // namespace rudoz
