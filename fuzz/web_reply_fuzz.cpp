// libFuzzer entry for the web reply reader; the checks live in fuzz_readers.cpp.
//   ./build/fuzz/fuzz/web_reply_fuzz fuzz/corpus/web_reply -max_total_time=60
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_readers.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    rudoz::fuzz::web_reply(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
