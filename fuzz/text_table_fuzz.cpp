// libFuzzer entry for the text table reader; the checks live in fuzz_readers.cpp.
//   ./build/fuzz/fuzz/text_table_fuzz fuzz/corpus/text_table -max_total_time=60
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_readers.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    rudoz::fuzz::text_table(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
