#pragma once
// A fuzz target's seed corpus (fuzz/corpus/<target>/) and a small mutator, for
// the tests that run the corpora through the readers without a fuzzer.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/rng.hpp"

namespace rudoz::test_support {

inline std::vector<std::string> seed_corpus(const std::string& target) {
    std::vector<std::string> inputs;
    for (const auto& e :
         std::filesystem::directory_iterator(std::filesystem::path(RUDOZ_SOURCE_ROOT) / "fuzz" / "corpus" / target)) {
        std::ifstream in(e.path(), std::ios::binary);
        inputs.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return inputs;
}

// One to four random edits: bit flips, inserted, dropped or repeated bytes, a cut.
inline std::string mutate(std::string s, Rng& rng) {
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

}  // namespace rudoz::test_support
