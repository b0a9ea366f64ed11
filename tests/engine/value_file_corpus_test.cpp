// The fuzz target's seed corpus, and a few hundred inputs mutated from it with a
// fixed seed, run through the reader in the normal test suite (no clang needed).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/rng.hpp"
#include "engine/value_file.hpp"

using namespace rudoz;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> seed_corpus() {
    std::vector<std::string> inputs;
    for (const auto& e : fs::directory_iterator(fs::path(RUDOZ_SOURCE_ROOT) / "fuzz" / "corpus" / "value_file")) {
        std::ifstream in(e.path(), std::ios::binary);
        inputs.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return inputs;
}

std::string mutate(std::string s, Rng& rng) {
    int steps = 1 + int(rng.below(4));
    for (int i = 0; i < steps; ++i) {
        size_t at = s.empty() ? 0 : size_t(rng.below(s.size()));
        switch (rng.below(6)) {
        case 0: if (!s.empty()) s[at] = char(s[at] ^ (1 << rng.below(8))); break;     // flip a bit
        case 1: s.insert(s.begin() + long(at), char(rng.below(256))); break;          // insert a byte
        case 2: if (!s.empty()) s.erase(at, 1 + rng.below(8)); break;                 // drop a few
        case 3: s.resize(at); break;                                                  // truncate
        case 4: s.insert(at, s.substr(size_t(rng.below(s.size() + 1)), 16)); break;   // duplicate a chunk
        case 5: if (!s.empty()) s[at] = "[]{}\",:\\ 0-.enx"[rng.below(16)]; break;    // a syntax byte
        }
    }
    return s;
}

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
    auto seeds = seed_corpus();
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
