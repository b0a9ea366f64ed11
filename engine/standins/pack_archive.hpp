#pragma once
// Content pack archives: data files (scenes, pictures, sounds, text) that are laid
// over the asset tree. The format is our own and deliberately plain, so reading
// it needs nothing beyond the standard library:
//
//   "RDZPACK1"                        8 bytes
//   entry count                       u32, little-endian
//   per entry:
//     path length                     u16, little-endian, 1..255
//     path                            UTF-8, '/'-separated, relative
//     kind                            u8, 0 = regular file (nothing else exists)
//     size                            u64, little-endian
//     data                            `size` bytes
//
// and nothing after the last entry. A reader refuses, before reading any data,
// anything that could reach outside the pack's folder or exhaust memory: absolute
// paths, "..", ".", empty or backslashed components, drive letters, control
// characters, links or folders (any kind but 0), duplicate paths, and sizes
// over the limits. tools/make_pack.py writes packs.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rudoz {

struct PackEntry {
    std::string path;
    std::string data;
};

struct PackLimits {
    size_t max_entries = 4096;
    uint64_t max_entry_bytes = 64ull << 20;
    uint64_t max_total_bytes = 256ull << 20;
};

inline constexpr std::string_view PACK_MAGIC = "RDZPACK1";

// A relative path a pack may hold.
bool is_safe_pack_path(std::string_view path);
// The pack's entries; nullopt with a readable `error` when it is damaged or unsafe.
std::optional<std::vector<PackEntry>> read_pack(const std::string& file, std::string& error,
                                                const PackLimits& limits = {});
// The same from the pack's bytes.
std::optional<std::vector<PackEntry>> read_pack_data(std::string_view data, std::string& error,
                                                     const PackLimits& limits = {});
// Writes a pack (tests and tools); false with `error` when an entry is unsafe or
// the file cannot be written.
bool write_pack(const std::string& file, const std::vector<PackEntry>& entries, std::string& error);

}  // namespace rudoz
