// libFuzzer entry for the content pack reader; the checks live in fuzz_readers.cpp.
//   ./build/fuzz/fuzz/content_pack_fuzz fuzz/corpus/content_pack -max_total_time=60
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_readers.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    rudoz::fuzz::content_pack(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
