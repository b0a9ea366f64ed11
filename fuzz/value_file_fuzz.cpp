// Feeds arbitrary bytes to the reader of stored values. Besides not crashing,
// whatever it accepts must store again and read back to the very same text.
//   ./build/fuzz/fuzz/value_file_fuzz fuzz/corpus/value_file -max_total_time=60
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/log.hpp"
#include "engine/value_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    rudoz::LogCapture quiet;
    auto read = rudoz::read_value_file(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!read.value) {
        if (read.fault.message.empty() || read.fault.offset > size) std::abort();
        return 0;
    }
    auto text = rudoz::write_value_file(*read.value);
    if (!text) std::abort();  // the reader accepted what the writer cannot store
    auto again = rudoz::read_value_file(*text);
    if (!again.value) std::abort();
    auto text2 = rudoz::write_value_file(*again.value);
    if (!text2 || *text2 != *text) std::abort();
    return 0;
}
