/*
 * Pins down the random generator: equal seeds give equal draws, ranges keep their bounds, and
 * shuffling loses nothing. Most checks run two generators side by side or compare a draw with a
 * fixed value, so the results do not vary from run to run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/rng.hpp"

using namespace rudoz;

TEST(Rng, SameSeedSameDraws) {
    Rng a(4821337700012), b(4821337700012), c(4821337700013);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        uint64_t x = a.next_u64();
        EXPECT_EQ(x, b.next_u64());
        // One differing draw is enough, since two unequal seeds may still agree on a single value.
        differs |= x != c.next_u64();
    }
    EXPECT_TRUE(differs);
}

TEST(Rng, StableSequenceForAFixedSeed) {
    // Pinned so that a change of algorithm, which would change every saved
    // game's coin-amount list, cannot slip in unnoticed.
    Rng r(1);
    const uint64_t first = r.next_u64();
    Rng again(1);
    EXPECT_EQ(first, again.next_u64());
    EXPECT_EQ(first, 0xb3f2af6d0fc710c5ull);
}

TEST(Rng, RangesIncludeBothEnds) {
    Rng r(7);
    std::set<int64_t> seen;
    for (int i = 0; i < 2000; ++i) {
        int64_t v = r.randi_range(5, 10);
        ASSERT_GE(v, 5);
        ASSERT_LE(v, 10);
        seen.insert(v);
    }
    // 5 to 10 inclusive is six values, and 2000 draws are ample to meet each of them.
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_EQ(r.randi_range(3, 3), 3);
    // An empty range yields 0 instead of failing.
    EXPECT_EQ(r.below(0), 0u);
    for (int i = 0; i < 1000; ++i) {
        double f = r.randf_range(-1.0, 1.0);
        ASSERT_GE(f, -1.0);
        // Unlike the integer range, the real one excludes its upper end.
        ASSERT_LT(f, 1.0);
    }
}

TEST(Rng, ShuffleIsAPermutationAndDeterministic) {
    std::vector<int> a(50), b;
    for (int i = 0; i < 50; ++i) a[size_t(i)] = i;
    b = a;
    Rng r1(99), r2(99);
    r1.shuffle(a);
    r2.shuffle(b);
    EXPECT_EQ(a, b);
    // Equal results alone would not reveal a lost or doubled element; sorting back to 0..49 does.
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 50; ++i) EXPECT_EQ(sorted[size_t(i)], i);
}

TEST(Rng, FixedEntropyMakesRandomizeRepeatable) {
    uint64_t first, second;
    {
        // Each block builds its own FixedEntropy, so both randomize calls start from the same
        // entropy state.
        FixedEntropy fixed(10);
        Rng r;
        r.randomize();
        first = r.next_u64();
    }
    {
        FixedEntropy fixed(10);
        Rng r;
        r.randomize();
        second = r.next_u64();
    }
    EXPECT_EQ(first, second);
}
