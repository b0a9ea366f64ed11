// libFuzzer entry for the scene file reader; the checks live in fuzz_readers.cpp.
//   ./build/fuzz/fuzz/scene_file_fuzz fuzz/corpus/scene_file -max_total_time=60
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_readers.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    rudoz::fuzz::scene_file(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
