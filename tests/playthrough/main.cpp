// The play-through's test program: Google Test's flags, then --days and --seed.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/playthrough/options.hpp"

namespace rudoz::playthrough {
// Parses the command line into one shared Options object, then runs the tests. The function-local
// static is built on first call, so main and any caller of options() see the same values.
Options& options() {
    static Options o;
    return o;
}
}  // namespace rudoz::playthrough

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    auto& o = rudoz::playthrough::options();
    // InitGoogleTest has already removed the flags it knows from argv, so what remains must be
    // ours.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool has_value = i + 1 < argc;
        char* end = nullptr;
        if ((arg == "--days" || arg == "--seed") && has_value) {
            const long long v = std::strtoll(argv[++i], &end, 10);
            // Trailing characters, as in "12x", leave *end non-zero and end the program with 2
            // before a test runs.
            if (!end || *end || v < 0) {
                std::fprintf(stderr, "rudoz_playthrough: %s wants a whole number\n", arg.c_str());
                return 2;
            }
            if (arg == "--days")
                o.days = v;
            else
                o.seed = uint64_t(v);
        } else {
            std::fprintf(stderr, "rudoz_playthrough: unknown argument %s (--days N, --seed N)\n", arg.c_str());
            return 2;
        }
    }
    return RUN_ALL_TESTS();
}
