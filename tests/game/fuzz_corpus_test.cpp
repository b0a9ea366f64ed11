// Every fuzz target's seed corpus, and inputs mutated from it with a fixed seed,
// run through its reader in the normal test suite (no clang needed). The seeds
// hold the inputs that once broke the readers: a number out of range, nesting
// tens of thousands deep.
#include <gtest/gtest.h>

#include "fuzz/fuzz_readers.hpp"
#include "support/fuzz_corpus.hpp"

using namespace rudoz;
using rudoz::test_support::mutate;
using rudoz::test_support::seed_corpus;

TEST(FuzzCorpus, EveryReaderTakesItsSeedsAndTheirMutations) {
    struct Target {
        const char* corpus;
        void (*check)(std::string_view);
    };
    const Target targets[] = {
        {"web_reply", fuzz::web_reply},
        {"content_pack", fuzz::content_pack},
        {"scene_file", fuzz::scene_file},
        {"text_table", fuzz::text_table},
    };
    for (const Target& t : targets) {
        const auto seeds = seed_corpus(t.corpus);
        ASSERT_GE(seeds.size(), 4u) << t.corpus;
        Rng rng(7);
        for (const std::string& s : seeds) {
            t.check(s);  // aborts on a broken promise
            for (int i = 0; i < 40; ++i) t.check(mutate(s, rng));
        }
    }
}
