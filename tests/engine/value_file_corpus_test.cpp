// The fuzz target's seed corpus, and a few hundred inputs mutated from it with a
// fixed seed, run through the reader in the normal test suite (no clang needed).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/rng.hpp"
#include "engine/value_file.hpp"
#include "support/fuzz_corpus.hpp"

using namespace rudoz;
using rudoz::test_support::mutate;
using rudoz::test_support::seed_corpus;

namespace {

// What the fuzz target checks: a refusal names a fault inside the input, and an
// accepted input stores again to a text that reads back to itself.
void check(const std::string& input) {
    auto r = read_value_file(input);
    if (!r.value) {
        EXPECT_FALSE(r.fault.message.empty());
        EXPECT_LE(r.fault.offset, input.size());
        return;
    }
    auto text = write_value_file(*r.value);
    ASSERT_TRUE(text);
    auto again = read_value_file(*text);
    ASSERT_TRUE(again.value) << again.fault.describe();
    EXPECT_EQ(write_value_file(*again.value), text);
}

}  // namespace

TEST(ValueFileCorpus, SeedsAndMutationsReadSafely) {
    auto seeds = seed_corpus("value_file");
    ASSERT_FALSE(seeds.empty());
    size_t accepted = 0;
    for (const auto& s : seeds) {
        check(s);
        accepted += read_value_file(s).value.has_value();
    }
    EXPECT_GT(accepted, seeds.size() / 2);  // most seeds are whole files
    Rng rng(77031);
    for (int i = 0; i < 400; ++i) {
        const std::string& seed = seeds[size_t(rng.below(seeds.size()))];
        check(mutate(seed, rng));
    }
}
