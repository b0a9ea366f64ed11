#pragma once
// The play-through's own command line, after Google Test has taken its flags:
//   --days N   day changes to play (30 by default)
//   --seed N   the game's and the driver's seed (1 by default)
#include <cstdint>

namespace rudoz::playthrough {

struct Options {
    int64_t days = 30;
    uint64_t seed = 1;
};
Options& options();

}  // namespace rudoz::playthrough
