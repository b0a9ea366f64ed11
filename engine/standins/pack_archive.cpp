/*
 * Reads and writes content packs. Both readers hand a stream and its length to read_entries, which
 * walks the entries in order, checks each header before allocating room for its data, and gives up
 * on the whole pack at the first fault, so a caller gets the full list or nothing. Path rules live
 * in is_safe_pack_path, which the writer applies too.
 */
#include "engine/standins/pack_archive.hpp"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace rudoz {

namespace {
constexpr uint8_t KIND_FILE = 0;
constexpr size_t MAX_PATH = 255;

bool read_exact(std::istream& in, char* out, size_t n) {
    in.read(out, std::streamsize(n));
    return size_t(in.gcount()) == n;
}

template <class T>
bool read_le(std::istream& in, T& out) {
    unsigned char b[sizeof(T)];
    if (!read_exact(in, reinterpret_cast<char*>(b), sizeof(T))) return false;
    out = 0;
    // Assembling the value byte by byte gives the same result on any host byte order: the bytes
    // 0x34 0x12 read as a uint16_t become 0x1234.
    for (size_t i = 0; i < sizeof(T); ++i) out |= T(b[i]) << (8 * i);
    return true;
}

template <class T>
void write_le(std::string& out, T v) {
    for (size_t i = 0; i < sizeof(T); ++i) out.push_back(char((uint64_t(v) >> (8 * i)) & 0xff));
}
}  // namespace

bool is_safe_pack_path(std::string_view path) {
    if (path.empty() || path.size() > MAX_PATH) return false;
    if (path.front() == '/') return false;
    size_t start = 0;
    while (true) {
        const size_t end = path.find('/', start);
        // Each pass takes the piece up to the next slash. "a//b" yields an empty middle piece and
        // "a/" an empty last one, so doubled and trailing slashes are both refused by the test
        // below.
        const std::string_view part = path.substr(start, end == std::string_view::npos ? path.npos : end - start);
        if (part.empty() || part == "." || part == "..") return false;
        // The cast matters where char is signed: UTF-8 bytes from 0x80 up would otherwise be
        // negative and count as control characters.
        for (char c : part)
            if (static_cast<unsigned char>(c) < 0x20 || c == '\\' || c == ':' || c == 0x7f) return false;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return true;
}

namespace {
std::optional<std::vector<PackEntry>> read_entries(std::istream& in, uint64_t file_size, std::string& error,
                                                   const PackLimits& limits) {
    std::string magic(PACK_MAGIC.size(), '\0');
    if (!read_exact(in, magic.data(), magic.size()) || magic != PACK_MAGIC) {
        error = "not a content pack (bad header)";
        return std::nullopt;
    }
    uint32_t count = 0;
    if (!read_le(in, count)) {
        error = "truncated header";
        return std::nullopt;
    }
    if (count > limits.max_entries) {
        error = "too many entries (" + std::to_string(count) + ")";
        return std::nullopt;
    }
    // consumed counts the bytes read so far, header included, and is compared with the file's
    // length; total counts entry data alone, for the size limit.
    uint64_t consumed = PACK_MAGIC.size() + 4, total = 0;
    std::vector<PackEntry> entries;
    std::set<std::string> seen;
    for (uint32_t i = 0; i < count; ++i) {
        const std::string where = "entry " + std::to_string(i) + ": ";
        uint16_t len = 0;
        if (!read_le(in, len) || len == 0 || len > MAX_PATH) {
            error = where + "bad path length";
            return std::nullopt;
        }
        PackEntry e;
        e.path.resize(len);
        uint8_t kind = 0;
        uint64_t size = 0;
        if (!read_exact(in, e.path.data(), len) || !read_le(in, kind) || !read_le(in, size)) {
            error = where + "truncated";
            return std::nullopt;
        }
        // Two bytes of path length, the path, one of kind and eight of size: a 10-byte path makes
        // a 21-byte entry header.
        consumed += 2 + len + 1 + 8;
        if (!is_safe_pack_path(e.path)) {
            error = where + "unsafe path '" + e.path + "'";
            return std::nullopt;
        }
        if (kind != KIND_FILE) {
            error = where + "'" + e.path + "' is not a plain file";
            return std::nullopt;
        }
        if (!seen.insert(e.path).second) {
            error = where + "'" + e.path + "' appears twice";
            return std::nullopt;
        }
        // Under the default limits, a size big enough to wrap this sum is still refused, because
        // the per-entry limit is tested on size itself.
        total += size;
        if (size > limits.max_entry_bytes || total > limits.max_total_bytes) {
            error = where + "'" + e.path + "' is too large";
            return std::nullopt;
        }
        // Written as a subtraction because consumed + size could overflow. consumed holds only
        // bytes already read, so it does not exceed the stream's length.
        if (size > file_size - consumed) {
            error = where + "'" + e.path + "' runs past the end of the file";
            return std::nullopt;
        }
        // The buffer is allocated only after the size has passed the limits and the remaining
        // length, so a header cannot claim memory that the file has no bytes for.
        e.data.resize(size_t(size));
        if (!read_exact(in, e.data.data(), size_t(size))) {
            error = where + "truncated data";
            return std::nullopt;
        }
        consumed += size;
        entries.push_back(std::move(e));
    }
    // Every byte must belong to the header or an entry, which also makes a pack with a count of 0
    // exactly 12 bytes long.
    if (consumed != file_size) {
        error = "unexpected bytes after the last entry";
        return std::nullopt;
    }
    return entries;
}
}  // namespace

std::optional<std::vector<PackEntry>> read_pack(const std::string& file, std::string& error, const PackLimits& limits) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = "not a readable file";
        return std::nullopt;
    }
    const uint64_t file_size = std::filesystem::file_size(file, ec);
    std::ifstream in(file, std::ios::binary);
    // ec still holds the outcome of file_size here, so a failed size query and a failed open are
    // reported alike.
    if (ec || !in) {
        error = "cannot be opened";
        return std::nullopt;
    }
    return read_entries(in, file_size, error, limits);
}

std::optional<std::vector<PackEntry>> read_pack_data(std::string_view data, std::string& error,
                                                     const PackLimits& limits) {
    std::istringstream in{std::string(data)};
    return read_entries(in, data.size(), error, limits);
}

bool write_pack(const std::string& file, const std::vector<PackEntry>& entries, std::string& error) {
    // The whole pack is built in memory first; an unsafe path returns before the file is opened
    // and truncated, leaving an existing pack untouched.
    std::string out(PACK_MAGIC);
    write_le(out, uint32_t(entries.size()));
    for (const PackEntry& e : entries) {
        if (!is_safe_pack_path(e.path)) {
            error = "unsafe path '" + e.path + "'";
            return false;
        }
        write_le(out, uint16_t(e.path.size()));
        out += e.path;
        out.push_back(char(KIND_FILE));
        write_le(out, uint64_t(e.data.size()));
        out += e.data;
    }
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    f.write(out.data(), std::streamsize(out.size()));
    if (!f) {
        error = "cannot write " + file;
        return false;
    }
    return true;
}

}  // namespace rudoz
